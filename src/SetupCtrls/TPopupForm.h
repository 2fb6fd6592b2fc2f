#pragma once
// A highlight group's popup window: a small sizeable tool window that stays on top and
// explains one place of the board. It holds the group's content panel at the top, a read-only
// text box with a copy of the panel's text, the Previous, Next and Done buttons and a status
// strip. It reports its activation to the highlight that built it, and in the Held state
// (CloseOnLeave) closes itself when the mouse leaves it.
//
// Created empty by a highlight, which owns it; the popup owns its buttons, text box and
// status strip. An adopted content panel stays owned by the main window.

#include "controls/TButton.h"
#include "controls/TForm.h"
#include "controls/TMemo.h"
#include "controls/TStatusBar.h"

class TBoardHighlight;
class TRadioPanel;

class TPopupForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TStatusBar* PopupStatus MEMBER PopupStatus)

public:
    explicit TPopupForm(TBoardHighlight* AHighlight);
    // Readies the toolkit for the first popup's buttons, text box and status strip, once in
    // the program's life, without making any window or control.
    static void PrepareFirstPopup();

    TStatusBar* PopupStatus = nullptr;

    TBoardHighlight* Highlight() const { return FHighlight; }
    // The highlight going away cuts the link before the popup follows it.
    void DetachHighlight() { FHighlight = nullptr; }
    bool CloseOnLeave() const { return FCloseOnLeave; }
    void SetCloseOnLeave(bool Value) { FCloseOnLeave = Value; }

    // Builds the window for its highlight's place and shows it: around the highlight's panel,
    // where the layout put the panel beside the board, or without a panel a plain window below
    // the board; captioned with the place's title and tagged with its type. The focus goes to
    // the panel, or without one to the Done button.
    void Open();
    // Takes the panel in at the top of the client area and sizes the client area for it and
    // a text box TextHeight pixels high.
    void AdoptPanel(TRadioPanel& Panel, int TextHeight);
    // The status strip, the three buttons and the text box, placed for the current client
    // size; the text box gets a copy of Lines.
    void CreateContent(int TextHeight, const TStrings* Lines);
    // The monitor that holds the main window of the highlight's page: the popup's place is
    // taken on it.
    TMonitor PageMonitor() const;
    // Moves the window so that it lies on the page's monitor where it can.
    void MoveOntoScreen();
    // The window's outer rectangle contains the mouse cursor.
    bool CursorInside() const;

    TButton* PreviousButton() const { return FPreviousButton; }
    TButton* NextButton() const { return FNextButton; }
    TButton* DoneButton() const { return FDoneButton; }
    TMemo* StatusMemo() const { return FStatusMemo; }

    void WndProc(TMessage& Message) override;

private:
    TButton* MakeButton(const QString& Name, const QString& Caption, int Left, int Top,
                        TAnchors Anchors);

    TBoardHighlight* FHighlight;
    bool FCloseOnLeave = false;
    TButton* FPreviousButton = nullptr;
    TButton* FNextButton = nullptr;
    TButton* FDoneButton = nullptr;
    TMemo* FStatusMemo = nullptr;
};
