#pragma once
// The Qt widget set's form: a top-level window (QtFormWindow) that holds the menu bar above the
// client widget, which is the windowed-control part. Window flags follow the border and form
// styles; the outer frame the form keeps is turned into the window's inner size here.

#include "QtWinControl.h"
#include "ws/WSForm.h"

#include <QScopedValueRollback>
#include <memory>

class QtFormWindow;
class TForm;

class QtForm : public QtWinControl, public WSForm {
public:
    // For the form's window, which reports the window's events, and the back end's probe.
    using WSForm::Key;

    explicit QtForm(TForm* Form);
    ~QtForm() override;

    void SetFrame(const TRect& Outer, int ClientWidth, int ClientHeight) override;
    void ShowHide(bool Visible) override;
    bool IsShowing() const override;
    void ShowWindow(TWindowState State) override;
    void BringToFront() override;
    void SetCaption(const QString& Caption) override;
    void SetWindowStyle(TFormBorderStyle Border, TFormStyle Style) override;
    void SetSizeLimits(int MinClientWidth, int MinClientHeight, int MaxClientWidth,
                       int MaxClientHeight) override;
    void SetPlacedByWindowManager(bool Value) override;
    void SetMenuBarShown(bool Shown) override;
    int MenuBarHeight() const override;
    void AttachMenu(WSMenuItem* Root) override;
    void DetachMenu(WSMenuItem* Root) override;

    // Set while the platform itself changes the window, and while the form takes in what the
    // window reported, so that the echo is not fed back.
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
