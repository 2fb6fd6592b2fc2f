#include "controls/TForm.h"

#include "base/CallEvent.h"
#include "layout/LayoutReader.h"
// TApplication and TForm know each other, as in the classic design: the application holds
// the main form, and closing the main form ends the application.
#include "system/SystemCalls.h"
#include "system/TApplication.h"
#include "system/TScreen.h"
#include "ws/WSForm.h"
#include "ws/WidgetSet.h"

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

// A form's window is made at once: its menu bar's height is part of the form's client size.
TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, THandleCreation::ByDerivedKind) {
    CreateHandle();
    TControl::SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
    UpdateWindowFlags();
    Screen->AddForm(this);
}

void TForm::PrepareFirstControls(const TFont& Font) {
    WidgetSet::Current().PrepareFirstControls(Font);
}

TForm::~TForm() {
    Screen->RemoveForm(this);
    DestroyComponents();
}

std::unique_ptr<WSWinControl> TForm::CreateWidgetSetObject() {
    std::unique_ptr<WSForm> window = WidgetSet::Current().CreateForm(this);
    FWindow = window.get();
    return window;
}

// The place and visibility wait for the next show, which pushes them.
void TForm::PushStateToHandle() {
    TWinControl::PushStateToHandle();
    FWindow->SetWindowStyle(FBorderStyle, FFormStyle);
    FWindow->SetPlacedByWindowManager(FPosition == poDefault || FPosition == poDefaultPosOnly);
    if (!Caption().isEmpty()) {
        FWindow->SetCaption(Caption());
    }
    if (FMenu != nullptr) {
        FWindow->AttachMenu(FMenu->Items()->Handle(Badge<TForm>()));
        FWindow->SetMenuBarShown(true);
        UpdateHandleBounds();
    }
    const TSizeConstraints& c = *Constraints();
    if (c.MinWidth() > 0 || c.MinHeight() > 0 || c.MaxWidth() > 0 || c.MaxHeight() > 0) {
        UpdateSizeLimits();
    }
}

int TForm::MenuHeight() const {
    return FWindow != nullptr ? FWindow->MenuBarHeight() : 0;
}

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

void TForm::SetPosition(TPosition Value) {
    FPosition = Value;
    if (FWindow != nullptr) {
        FWindow->SetPlacedByWindowManager(Value == poDefault || Value == poDefaultPosOnly);
    }
}

void TForm::UpdateWindowFlags() {
    if (FWindow != nullptr) {
        FWindow->SetWindowStyle(FBorderStyle, FFormStyle);
    }
    UpdateHandleBounds();
}

void TForm::SetWindowState(TWindowState Value) {
    if (Value == FWindowState) {
        return;
    }
    FWindowState = Value;
    if (Showing()) {
        FWindow->ShowWindow(Value);
    }
}

void TForm::SetMenu(TMainMenu* Value) {
    if (Value == FMenu) {
        return;
    }
    if (FMenu != nullptr && FWindow != nullptr) {
        FWindow->DetachMenu(FMenu->Items()->Handle(Badge<TForm>()));
    }
    // The outer size stays; the client area gives room to the menu bar.
    FMenu = Value;
    if (FWindow != nullptr) {
        if (FMenu != nullptr) {
            FWindow->AttachMenu(FMenu->Items()->Handle(Badge<TForm>()));
        }
        FWindow->SetMenuBarShown(FMenu != nullptr);
    }
    UpdateHandleBounds();
    BoundsChanged();
}

void TForm::Notification(TComponent* AComponent, bool Removing) {
    TWinControl::Notification(AComponent, Removing);
    if (Removing && AComponent == FMenu) {
        SetMenu(nullptr);
    }
}

void TForm::SetCaption(const QString& Value) {
    TControl::SetCaption(Value);
    if (FWindow != nullptr) {
        FWindow->SetCaption(Value);
    }
}

void TForm::UpdateHandleBounds() {
    if (FWindow != nullptr) {
        FWindow->SetFrame(BoundsRect(), ClientWidth(), ClientHeight());
    }
}

void TForm::ConstraintsChanged() {
    TWinControl::ConstraintsChanged();
    UpdateSizeLimits();
}

void TForm::UpdateSizeLimits() {
    if (FWindow == nullptr) {
        return;
    }
    const TFrameMetrics m = FrameMetrics(FBorderStyle);
    const int frameW = 2 * m.Border;
    const int frameH = 2 * m.Border + m.Caption + MenuHeight();
    const TSizeConstraints& c = *Constraints();
    const auto inside = [](int Outer, int Frame) {
        return Outer > 0 ? std::max(Outer - Frame, 1) : 0;
    };
    FWindow->SetSizeLimits(inside(c.MinWidth(), frameW), inside(c.MinHeight(), frameH),
                           inside(c.MaxWidth(), frameW), inside(c.MaxHeight(), frameH));
}

void TForm::WindowResized(Badge<WSForm>, int ClientW, int ClientH) {
    const TFrameMetrics m = FrameMetrics(FBorderStyle);
    const int width = ClientW + 2 * m.Border;
    const int height = ClientH + 2 * m.Border + m.Caption + MenuHeight();
    if (width == Width() && height == Height()) {
        return;
    }
    SetBounds(Left(), Top(), width, height);
}

void TForm::WindowMoved(Badge<WSForm>, int X, int Y) {
    if (X == Left() && Y == Top()) {
        return;
    }
    SetBounds(X, Y, Width(), Height());
}

void TForm::WindowStateChanged(Badge<WSForm>, TWindowState State) {
    FWindowState = State;
}

void TForm::WindowCloseRequested(Badge<WSForm>) {
    Close();
}

TMonitor TForm::Monitor() const {
    return Screen->MonitorFromRect(BoundsRect());
}

bool TForm::Showing() const {
    return FWindow != nullptr && FWindow->IsShowing();
}

void TForm::PlaceByPosition() {
    if (Align() == alClient) {
        // A form aligned to the client fills the desktop's work area, frame included.
        const TRect area = Screen->WorkAreaRect();
        SetBounds(area.Left, area.Top, area.Width(), area.Height());
        return;
    }
    const auto centreOn = [this](const TRect& area) {
        SetBounds(area.Left + (area.Width() - Width()) / 2,
                  area.Top + (area.Height() - Height()) / 2, Width(), Height());
    };
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        centreOn(Rect(0, 0, Screen->Width(), Screen->Height()));
        break;
    case poMainFormCenter:
        if (Application != nullptr && Application->MainForm() != nullptr &&
            Application->MainForm() != this) {
            centreOn(Application->MainForm()->BoundsRect());
        }
        break;
    case poDefault:
    case poDefaultPosOnly:
        PlaceOnMainFormsMonitor(centreOn);
        break;
    default:
        break;
    }
}

// The window manager places a new window on a monitor of its own choosing, mostly the primary
// one; a window of a main window on another monitor opens there instead, in the middle of its
// work area.
void TForm::PlaceOnMainFormsMonitor(const std::function<void(const TRect&)>& CentreOn) {
    const TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
    if (main == nullptr || main == this) {
        return;
    }
    const TMonitor monitor = main->Monitor();
    if (monitor.Primary) {
        return;
    }
    FWindow->SetPlacedByWindowManager(false);
    CentreOn(monitor.WorkareaRect);
}

void TForm::VisibleChanged() {
    if (!Visible()) {
        if (FWindow != nullptr) {
            FWindow->ShowHide(false);
        }
        CallEvent(OnHide, this);
        return;
    }
    if (!FShownBefore || Align() == alClient) {
        PlaceByPosition();
    }
    FShownBefore = true;
    UpdateHandleBounds();
    HandleNeeded();
    // The windows of what the form shows are made before it appears, so that it appears whole.
    CreateShowingHandles();
    GrowToTranslatedTexts();
    FWindow->ShowWindow(FWindowState);
    // First shown, the first tab stop takes the focus; shown again, the control that had it.
    if (TWinControl* target = FocusTarget()) {
        target->SetFocus();
    }
    CallEvent(OnShow, this);
}

void TForm::BringToFront() {
    if (Showing()) {
        FWindow->BringToFront();
    }
}

TWinControl* TForm::ActiveControl() const {
    // A control taken out of the form is no longer its active control.
    return FActiveControl != nullptr && ContainsControl(FActiveControl) ? FActiveControl.data()
                                                                        : nullptr;
}

void TForm::ControlFocused(TWinControl* Control) {
    FActiveControl = Control;
}

TWinControl* TForm::FocusTarget() const {
    TWinControl* active = ActiveControl();
    if (active != nullptr && active->CanFocus()) {
        return active;
    }
    return FirstTabStop();
}

void TForm::SetFocus() {
    if (TWinControl* target = FocusTarget()) {
        target->SetFocus();
    } else {
        TWinControl::SetFocus();
    }
}

void TForm::Close() {
    bool canClose = true;
    CallEvent(OnCloseQuery, this, canClose);
    if (!canClose) {
        return;
    }
    const bool isMain = Application != nullptr && Application->MainForm() == this;
    TCloseAction action = isMain ? caFree : caHide;
    CallEvent(OnClose, this, action);
    if (action == caNone) {
        return;
    }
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
    QueueCall(this, [this] { delete this; });
}

void TForm::LoadLayout(const QString& LayoutText) {
    LayoutReader reader(this);
    reader.Read(LayoutText);
    DoCreate();
}

void TForm::DoCreate() {
    CallEvent(OnCreate, this);
}

void TForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_ACTIVATE:
        Activate();
        return;
    case CM_DEACTIVATE:
        Deactivate();
        return;
    default:
        TWinControl::WndProc(Message);
    }
}

// The window that loses activation hears of it before the one that gains it. A form class
// may handle WM_ACTIVATE completely; OnActivate and OnDeactivate still follow, through
// CM_ACTIVATE and CM_DEACTIVATE.
void TForm::WindowActivationChanged(Badge<WSForm>, bool IsActive) {
    if (IsActive == FActive) {
        return;
    }
    if (IsActive) {
        TForm* previous = Screen->ActiveForm();
        if (previous != nullptr && previous != this && previous->FActive) {
            previous->SetActive(false);
        }
    }
    SetActive(IsActive);
    // A form shown before it had controls gets its first tab stop's focus when the system
    // activates it.
    if (IsActive && ActiveControl() == nullptr) {
        if (TWinControl* first = FirstTabStop()) {
            first->SetFocus();
        }
    }
}

void TForm::SetActive(bool IsActive) {
    FActive = IsActive;
    if (IsActive) {
        Screen->SetActiveForm(this);
    } else if (Screen->ActiveForm() == this) {
        Screen->SetActiveForm(nullptr);
    }
    Perform(WM_ACTIVATE, IsActive ? WA_ACTIVE : WA_INACTIVE, 0);
    Perform(IsActive ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
}

void TForm::Activate() {
    CallEvent(OnActivate, this);
}

void TForm::Deactivate() {
    CallEvent(OnDeactivate, this);
}

TForm* GetParentForm(const TControl* Control) {
    for (const TControl* c = Control; c != nullptr; c = c->Parent()) {
        if (auto* form = qobject_cast<TForm*>(const_cast<TControl*>(c))) {
            return form;
        }
    }
    return nullptr;
}
