#pragma once
// The back end of a form: a top-level window (QtFormWindow) that holds the menu bar above the
// client widget, which is the windowed-control part. Window flags follow the border and form
// styles; the outer frame the form keeps is turned into the window's inner size here.

#include "QtWinControl.h"

#include <QScopedValueRollback>
#include <memory>

class QtFormWindow;
class QtMenuItem;
class TForm;

class QtForm : public QtWinControl {
public:
    explicit QtForm(TForm* Form);
    ~QtForm() override;

    // The verbs of a form window.
    void SetFrame(const TRect& Outer, int ClientWidth, int ClientHeight);
    void ShowHide(bool Visible) override;
    bool IsShowing() const override;
    void ShowWindow(TWindowState State);
    void BringToFront();
    void SetCaption(const QString& Caption);
    void SetWindowStyle(TFormBorderStyle Border, TFormStyle Style);
    void SetSizeLimits(int MinClientWidth, int MinClientHeight, int MaxClientWidth,
                       int MaxClientHeight);
    void SetPlacedByWindowManager(bool Value);
    void SetMenuBarShown(bool Shown);
    bool MenuBarShown() const;
    // What the menu bar takes of the window's height: 0 while hidden.
    int MenuBarHeight() const;
    void AttachMenu(QtMenuItem* Root);
    void DetachMenu(QtMenuItem* Root);

    // Set while the platform itself changes the window, so that its echo is not fed back.
    QScopedValueRollback<bool> Syncing() { return QScopedValueRollback<bool>(FSyncing, true); }
    bool IsSyncing() const { return FSyncing; }
    QtFormWindow* FormWindow() const { return FWindow.get(); }

private:
    TForm* FForm;
    std::unique_ptr<QtFormWindow> FWindow;
    bool FSyncing = false;
    bool FPlacedByWindowManager = false;
    bool FShownBefore = false;
};
