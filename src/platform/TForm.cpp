/*
 * A top-level form: a windowed control whose client widget sits in a TFormWindow under an optional
 * menu bar. The form's bounds are its outer size, frame included. FrameMetrics gives the border
 * and caption sizes used to convert between outer and client sizes. UpdateWidgetGeometry pushes
 * the bounds to the window, while WindowResized and WindowMoved pull them back. The window's
 * Syncing flag keeps these two directions from feeding each other. Visibility, window state,
 * closing and activation all pass through the form, so its events fire from one place.
 */
#include "TForm.h"

#include "LayoutReader.h"
#include "TApplication.h"
#include "TFormWindow.h"
#include "TScreen.h"

#include <QMenuBar>
#include <QTimer>

// Returns the border width and then the caption height, in pixels, for each border style. A value
// outside the switch is treated as sizeable.
TForm::TFrameMetrics TForm::FrameMetrics(TFormBorderStyle Style) {
    switch (Style) {
    case bsNone:
        return {0, 0};
    case bsSingle:
    case bsDialog:
        return {3, 19};
    case bsSizeable:
        return {4, 19};
    case bsToolWindow:
        return {3, 16};
    case bsSizeToolWin:
        return {4, 16};
    }
    return {4, 19};
}

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner), FWindow(std::make_unique<TFormWindow>(this, Widget())) {
    // A new form starts hidden.
    TControl::SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
    UpdateWindowFlags();
    // Screen keeps the list of live forms, and the destructor removes this one from it.
    Screen->AddForm(this);
}

TForm::~TForm() {
    Screen->RemoveForm(this);
    // Owned components go first, while the window still exists.
    DestroyComponents();
    // The client widget belongs to the windowed-control part; take it out before the window goes.
    Widget()->setParent(nullptr);
    FWindow.reset();
}

QWidget* TForm::Window() const {
    return FWindow.get();
}

int TForm::MenuHeight() const {
    return FWindow->MenuBarHeight();
}

// A default 320 x 240 sizeable form with no menu has a client area of 312 x 213, since 240 - 8 -
// 19 = 213.
int TForm::ClientWidth() const {
    return std::max(0, Width() - 2 * FrameMetrics(FBorderStyle).Border);
}

int TForm::ClientHeight() const {
    const TFrameMetrics m = FrameMetrics(FBorderStyle);
    return std::max(0, Height() - 2 * m.Border - m.Caption - MenuHeight());
}

void TForm::SetClientWidth(int Value) {
    SetWidth(Value + 2 * FrameMetrics(FBorderStyle).Border);
}

void TForm::SetClientHeight(int Value) {
    const TFrameMetrics m = FrameMetrics(FBorderStyle);
    SetHeight(Value + 2 * m.Border + m.Caption + MenuHeight());
}

void TForm::SetBorderStyle(TFormBorderStyle Value) {
    if (Value != FBorderStyle) {
        // The client area keeps its size; the frame around it changes.
        const int w = ClientWidth();
        const int h = ClientHeight();
        FBorderStyle = Value;
        UpdateWindowFlags();
        // For example, a 312 x 213 client area going from sizeable to dialog gives an outer size
        // of 318 x 238.
        SetClientWidth(w);
        SetClientHeight(h);
    }
}

void TForm::SetFormStyle(TFormStyle Value) {
    if (Value != FFormStyle) {
        FFormStyle = Value;
        UpdateWindowFlags();
    }
}

void TForm::UpdateWindowFlags() {
    Qt::WindowFlags flags = Qt::Window;
    switch (FBorderStyle) {
    case bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        // Tool and dialog styles replace the flags instead of adding them to Qt::Window.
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
    if (FFormStyle == fsStayOnTop) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    // Qt hides a visible widget when its window flags change, so a window that was visible is
    // shown again.
    const bool wasVisible = FWindow->isVisible();
    FWindow->setWindowFlags(flags);
    if (wasVisible) {
        FWindow->show();
    }
    // The frame may have changed, so the window's inside size is recomputed.
    UpdateWidgetGeometry();
}

void TForm::SetWindowState(TWindowState Value) {
    if (Value == FWindowState) {
        return;
    }
    FWindowState = Value;
    // A hidden form only records the state. VisibleChanged applies it when the form is shown.
    if (!FWindow->isVisible()) {
        return;
    }
    switch (Value) {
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
}

void TForm::SetMenu(TMainMenu* Value) {
    if (Value == FMenu) {
        return;
    }
    if (FMenu != nullptr) {
        // The old menu's items are detached from the bar before the new menu's items are attached.
        FMenu->Items()->AttachContainer(nullptr);
    }
    // The outer size stays; the client area gives room to the menu bar.
    FMenu = Value;
    if (FMenu != nullptr) {
        FMenu->Items()->AttachContainer(FWindow->MenuBar());
    }
    FWindow->SetMenuBarShown(FMenu != nullptr);
    UpdateWidgetGeometry();
    // BoundsChanged lets the client area's controls react to the changed client height.
    BoundsChanged();
}

void TForm::Notification(TComponent* AComponent, bool Removing) {
    TWinControl::Notification(AComponent, Removing);
    // A menu being destroyed is detached first, so the form keeps no pointer to it.
    if (Removing && AComponent == FMenu) {
        SetMenu(nullptr);
    }
}

void TForm::SetCaption(const QString& Value) {
    TControl::SetCaption(Value);
    FWindow->setWindowTitle(Value);
}

void TForm::UpdateWidgetGeometry() {
    // While Syncing is set the form is taking its geometry from the window, so pushing it back is
    // skipped. The null check covers calls made while no window exists.
    if (!FWindow || FWindow->Syncing) {
        return;
    }
    FWindow->Syncing = true;
    // Qt places a top-level window by its frame and sizes it by its inside.
    FWindow->move(Left(), Top());
    // Each size is at least one pixel.
    FWindow->resize(std::max(1, ClientWidth()), std::max(1, ClientHeight() + MenuHeight()));
    FWindow->LayoutChildren();
    FWindow->Syncing = false;
}

void TForm::WindowResized(int ClientW, int ClientH) {
    const TFrameMetrics m = FrameMetrics(FBorderStyle);
    const int width = ClientW + 2 * m.Border;
    // ClientH excludes the menu bar, so the menu height is added back along with the frame.
    const int height = ClientH + 2 * m.Border + m.Caption + MenuHeight();
    if (width == Width() && height == Height()) {
        return;
    }
    // Syncing is set so that UpdateWidgetGeometry, if SetBounds reaches it, does not push the size
    // back to the window that reported it.
    FWindow->Syncing = true;
    SetBounds(Left(), Top(), width, height);
    FWindow->Syncing = false;
}

void TForm::WindowMoved(int X, int Y) {
    if (X == Left() && Y == Top()) {
        return;
    }
    FWindow->Syncing = true;
    SetBounds(X, Y, Width(), Height());
    FWindow->Syncing = false;
}

void TForm::WindowStateChanged(Qt::WindowStates States) {
    // A minimised window may also carry the maximised flag; minimised takes precedence.
    if (States.testFlag(Qt::WindowMinimized)) {
        FWindowState = wsMinimized;
    } else if (States.testFlag(Qt::WindowMaximized)) {
        FWindowState = wsMaximized;
    } else {
        FWindowState = wsNormal;
    }
}

bool TForm::Showing() const {
    return FWindow->isVisible();
}

void TForm::PlaceByPosition() {
    if (Align() == alClient) {
        // A form aligned to the client fills the desktop's work area, frame included.
        const TRect area = Screen->WorkAreaRect();
        SetBounds(area.left(), area.top(), area.width(), area.height());
        return;
    }
    const auto centreOn = [this](const TRect& area) {
        // A 320 x 240 form centred on a 1920 x 1080 screen lands at (800, 420).
        SetBounds(area.left() + (area.width() - Width()) / 2,
                  area.top() + (area.height() - Height()) / 2, Width(), Height());
    };
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        centreOn(TRect(0, 0, Screen->Width(), Screen->Height()));
        break;
    case poMainFormCenter:
        // Centring on the main form needs a different form to be the main one; otherwise the
        // bounds stay as they are.
        if (Application != nullptr && Application->MainForm() != nullptr &&
            Application->MainForm() != this) {
            centreOn(Application->MainForm()->BoundsRect());
        }
        break;
    // Any other position keeps the stored bounds.
    default:
        break;
    }
}

void TForm::VisibleChanged() {
    if (!Visible()) {
        FWindow->hide();
        if (OnHide) {
            OnHide(this);
        }
        return;
    }
    // Placement happens only when the window was hidden, so showing an already visible form keeps
    // its position.
    if (!FWindow->isVisible()) {
        PlaceByPosition();
        UpdateWidgetGeometry();
    }
    switch (FWindowState) {
    case wsMaximized:
        FWindow->showMaximized();
        break;
    case wsMinimized:
        FWindow->showMinimized();
        break;
    case wsNormal:
        FWindow->show();
        break;
    }
    // Raising and activating happen on every show, even when the window was already visible.
    FWindow->raise();
    FWindow->activateWindow();
    if (OnShow) {
        OnShow(this);
    }
}

TPoint TForm::ClientOrigin() const {
    return Widget()->mapToGlobal(QPoint(0, 0));
}

void TForm::Close() {
    bool canClose = true;
    if (OnCloseQuery) {
        OnCloseQuery(this, canClose);
    }
    if (!canClose) {
        return;
    }
    const bool isMain = Application != nullptr && Application->MainForm() == this;
    // The main form defaults to caFree and any other form to caHide. OnClose may change the
    // action, and caNone cancels the close.
    TCloseAction action = isMain ? caFree : caHide;
    if (OnClose) {
        OnClose(this, action);
    }
    if (action == caNone) {
        return;
    }
    // For the main form, any remaining action hides it and ends the loop. The form itself is freed
    // later with the application's components.
    if (isMain) {
        Hide();
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide:
        Hide();
        break;
    case caMinimize:
        SetWindowState(wsMinimized);
        break;
    case caFree:
        Release();
        break;
    case caNone:
        break;
    }
}

void TForm::Release() {
    Hide();
    // Deletion waits for the event loop, so the handler that called Release can finish with the
    // form intact. The timer is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] { delete this; });
}

void TForm::LoadLayout(const QString& LayoutText) {
    LayoutReader reader(this);
    reader.Read(LayoutText);
    // OnCreate runs only after the whole layout has been read, including the fixups and Loaded
    // calls.
    DoCreate();
}

void TForm::DoCreate() {
    if (OnCreate) {
        OnCreate(this);
    }
}

void TForm::WndProc(TMessage& Message) {
    // WM_ACTIVATE is handled here and is not passed on to TWinControl.
    if (Message.Msg == WM_ACTIVATE) {
        if (Message.WParam == WA_INACTIVE) {
            Deactivate();
        } else {
            Activate();
        }
        return;
    }
    TWinControl::WndProc(Message);
}

void TForm::WindowActivationChanged(bool IsActive) {
    // Repeated reports of the same state are ignored, so each change runs OnActivate or
    // OnDeactivate once.
    if (IsActive == FActive) {
        return;
    }
    FActive = IsActive;
    if (IsActive) {
        // Screen's active form is updated before the message is sent, so OnActivate already sees
        // this form as active.
        Screen->SetActiveForm(this);
    }
    Perform(WM_ACTIVATE, IsActive ? WA_ACTIVE : WA_INACTIVE, 0);
}

void TForm::Activate() {
    if (OnActivate) {
        OnActivate(this);
    }
}

void TForm::Deactivate() {
    if (OnDeactivate) {
        OnDeactivate(this);
    }
}
