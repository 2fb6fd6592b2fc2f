#pragma once
// A form of the platform test page that reports on standard output what its window procedure
// hears: "activate <name>" and "deactivate <name>" for WM_ACTIVATE, "<name> hears leave of
// <child>" for a leave relayed from a child and "<name> hears own leave" for its own. Buttons
// whose OnClick is ButtonClick report "click <button>".

#include "controls/TForm.h"

class TPlatformTestPageForm : public TForm {
    Q_OBJECT

public:
    explicit TPlatformTestPageForm(TComponent* AOwner);

    void WndProc(TMessage& Message) override;
    Q_INVOKABLE void ButtonClick(TObject* Sender);

    // Prints one line and flushes it, so that a test reading the output sees it at once.
    static void Report(const QString& Line);
    // The line for CM_MOUSELEAVE heard by Receiver: the child named in LParam, or its own.
    static QString LeaveLine(const TComponent* Receiver, const TMessage& Message);
};
