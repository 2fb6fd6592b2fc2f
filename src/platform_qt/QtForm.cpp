#include "QtForm.h"

#include "QtFormWindow.h"
#include "QtMenuItem.h"
#include "controls/TForm.h"
#include "system/TextCatalog.h"

#include <QMenuBar>
#include <QWidget>
#include <QWindow>

QtForm::QtForm(TForm* Form)
    : QtWinControl(Form), FForm(Form),
      FWindow(std::make_unique<QtFormWindow>(this, Form, Widget())) {}

QtForm::~QtForm() {
    // The client widget is the windowed-control part's; take it out before the window goes.
    Widget()->setParent(nullptr);
}

void QtForm::SetFrame(const TRect& Outer, int ClientWidth, int ClientHeight) {
    // The window itself reported this size or place: sending it back would also take a
    // maximised window out of its state.
    if (FSyncing) {
        return;
    }
    const auto syncing = Syncing();
    // Qt places a top-level window by its frame and sizes it by its inside. A window that the
    // window manager places is not moved before its first show; shown again, it comes back
    // where it was, not where the window manager would place a new window.
    if (!FPlacedByWindowManager || FWindow->isVisible() || FShownBefore) {
        FWindow->move(Outer.Left, Outer.Top);
    }
    // Qt asks for no place when a hidden window's place has not changed since it was last
    // shown, and the window manager would then place it as a new window.
    if (FPlacedByWindowManager && FShownBefore && !FWindow->isVisible() &&
        FWindow->windowHandle() != nullptr) {
        FWindow->windowHandle()->setFramePosition(QPoint(Outer.Left, Outer.Top));
    }
    FWindow->resize(std::max(1, ClientWidth), std::max(1, ClientHeight + MenuBarHeight()));
    FWindow->LayoutChildren();
}

void QtForm::ShowHide(bool Visible) {
    if (!Visible) {
        FWindow->hide();
    }
}

bool QtForm::IsShowing() const {
    return FWindow->isVisible();
}

void QtForm::ShowWindow(TWindowState State) {
    FShownBefore = true;
    switch (State) {
    case wsMaximized:
        FWindow->showMaximized();
        break;
    case wsMinimized:
        FWindow->showMinimized();
        break;
    case wsNormal:
        FWindow->showNormal();
        break;
    }
    BringToFront();
}

void QtForm::BringToFront() {
    FWindow->raise();
    FWindow->activateWindow();
}

void QtForm::SetCaption(const QString& Caption) {
    FWindow->setWindowTitle(TextCatalog::Shown(Caption));
}

void QtForm::SetWindowStyle(TFormBorderStyle Border, TFormStyle Style) {
    Qt::WindowFlags flags = Qt::Window;
    switch (Border) {
    case bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsDialog:
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsSingle:
    case bsSizeable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
        break;
    }
    if (Style == fsStayOnTop) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    if (flags == FWindow->windowFlags()) {
        return;
    }
    const bool wasVisible = FWindow->isVisible();
    FWindow->setWindowFlags(flags);
    if (wasVisible) {
        FWindow->show();
    }
}

void QtForm::SetSizeLimits(int MinClientWidth, int MinClientHeight, int MaxClientWidth,
                           int MaxClientHeight) {
    const int menu = MenuBarHeight();
    FWindow->setMinimumSize(MinClientWidth, MinClientHeight > 0 ? MinClientHeight + menu : 0);
    FWindow->setMaximumSize(MaxClientWidth > 0 ? MaxClientWidth : QWIDGETSIZE_MAX,
                            MaxClientHeight > 0 ? MaxClientHeight + menu : QWIDGETSIZE_MAX);
}

void QtForm::SetPlacedByWindowManager(bool Value) {
    FPlacedByWindowManager = Value;
    // Qt asks the window manager for the place of a window it has moved; one not shown yet
    // forgets the moves made so far (the constructor's, a layout's Left and Top).
    if (Value && !FWindow->isVisible()) {
        FWindow->setAttribute(Qt::WA_Moved, false);
    }
}

void QtForm::SetMenuBarShown(bool Shown) {
    FWindow->SetMenuBarShown(Shown);
}

int QtForm::MenuBarHeight() const {
    return FWindow->MenuBarHeight();
}

void QtForm::AttachMenu(WSMenuItem* Root) {
    static_cast<QtMenuItem*>(Root)->AttachContainer(FWindow->MenuBar());
}

void QtForm::DetachMenu(WSMenuItem* Root) {
    static_cast<QtMenuItem*>(Root)->AttachContainer(nullptr);
}
