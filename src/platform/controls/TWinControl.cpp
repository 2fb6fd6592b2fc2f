// TWinControl's window: making its widget-set object on first need and pushing its state
// there, showing and focusing it, and its looks. Its other jobs have files of their own:
// TWinControlChildren, TWinControlTabOrder, TWinControlAlign, TWinControlPaint and
// TWinControlMouse.

#include "controls/TWinControl.h"

#include "ws/WSWinControl.h"
#include "ws/WidgetSet.h"

#include <algorithm>

TWinControl::TWinControl(TComponent* AOwner) : TWinControl(AOwner, THandleCreation::Now) {}

TWinControl::TWinControl(TComponent* AOwner, THandleCreation Creation) : TControl(AOwner) {
    SetControlStyle(ControlStyle() | csAcceptsControls);
    if (Creation == THandleCreation::Now) {
        CreateHandle();
    } else {
        // A window made later needs a widget set: without one, say so now.
        WidgetSet::Current();
    }
}

void TWinControl::CreateHandle() {
    if (FHandle) {
        return;
    }
    if (Parent() != nullptr) {
        // The parent's window comes first; making it may make this one, if it shows it.
        Parent()->CreateHandle();
        if (FHandle) {
            return;
        }
    }
    FHandle = CreateWidgetSetObject();
    PushStateToHandle();
    AccessibleChanged(TAccessibleChange::Created);
    CreateShowingHandles();
}

WSWinControl& TWinControl::HandleNeeded() {
    CreateHandle();
    return *FHandle;
}

bool TWinControl::ShowsChildren() const {
    if (!HandleAllocated()) {
        return false;
    }
    return Parent() == nullptr ? TopLevelShown() : Visible() && Parent()->ShowsChildren();
}

void TWinControl::PrepareHandles() {
    CreateHandle();
    // Copy: making a window may run code that changes the list.
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children) {
        auto* win = qobject_cast<TWinControl*>(c);
        if (win != nullptr && ContainsControl(win)) {
            win->PrepareHandles();
        }
    }
}

void TWinControl::CreateShowingHandles() {
    if (!ShowsChildren()) {
        return;
    }
    // Copy: making a window may run code that changes the list.
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children) {
        auto* win = qobject_cast<TWinControl*>(c);
        if (win != nullptr && win->Visible() && ContainsControl(win)) {
            win->CreateHandleAndShowing();
        }
    }
}

void TWinControl::CreateHandleAndShowing() {
    // A window made now walks the children it shows itself.
    if (HandleAllocated()) {
        CreateShowingHandles();
    } else {
        CreateHandle();
    }
}

void TWinControl::ChildMayShow(TWinControl* Child) {
    if (Child->Visible() && ShowsChildren()) {
        Child->CreateHandleAndShowing();
    }
}

std::unique_ptr<WSWinControl> TWinControl::CreateWidgetSetObject() {
    return WidgetSet::Current().CreateWinControl(this);
}

// The place comes first, as for a window placed after it was made; then the looks.
void TWinControl::PushStateToHandle() {
    if (Parent() != nullptr) {
        FHandle->SetParent(Parent()->FHandle.get());
        Parent()->RestackAbove(this);
        UpdateHandleBounds();
        FHandle->ShowHide(Visible());
    } else if (!BoundsRect().IsEmpty()) {
        // A control without a size yet has none to push.
        UpdateHandleBounds();
    }
    UpdateBackground();
    if (FFontSet) {
        FHandle->SetFont(*Font());
    }
    if (!Enabled()) {
        FHandle->SetEnabled(false);
    }
    if (Cursor() != crDefault) {
        FHandle->SetCursor(Cursor());
    }
    FHandle->SetTabStop(FTabStop);
    if (Parent() != nullptr) {
        // Once the window may take the focus: the Tab chain leaves out those that take none.
        UpdateTabChain();
    }
}

void TWinControl::RestackAbove(const TWinControl* Child) {
    const auto it = std::find(FControls.begin(), FControls.end(), Child);
    for (auto later = it == FControls.end() ? it : std::next(it); later != FControls.end();
         ++later) {
        auto* w = qobject_cast<TWinControl*>(*later);
        if (w != nullptr && w->HandleAllocated()) {
            w->FHandle->Raise();
        }
    }
}

TWinControl::~TWinControl() {
    FMouseControl = nullptr;
    FCaptureControl = nullptr;
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        RemoveControl(child);
        delete child;
    }
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // Alignment waits while a layout is read (sizes and Align arrive in any order).
    AlignControls();
    // So do TabOrder values; the root puts the whole chain in order once.
    if (Parent() == nullptr) {
        UpdateTabChain();
    }
}

void TWinControl::UpdateHandleBounds() {
    if (HandleAllocated()) {
        FHandle->SetBounds(BoundsRect());
    }
}

void TWinControl::BoundsChanged() {
    if (Parent() == nullptr) {
        UpdateHandleBounds();
    }
    const int oldWidth = FLastClientWidth;
    const int oldHeight = FLastClientHeight;
    if (oldWidth != ClientWidth() || oldHeight != ClientHeight()) {
        ClientSizeChanged(oldWidth, oldHeight);
    }
}

void TWinControl::VisibleChanged() {
    if (Parent() == nullptr || !HandleAllocated()) {
        return;
    }
    FHandle->ShowHide(Visible());
}

TPoint TWinControl::ClientToScreen(const TPoint& Point) const {
    return const_cast<TWinControl*>(this)->HandleNeeded().ClientToScreen(Point);
}

bool TWinControl::Showing() const {
    return HandleAllocated() && FHandle->IsShowing();
}

void TWinControl::SetFocus() {
    NoteFocused();
    HandleNeeded().SetFocus();
}

bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c != nullptr; c = c->Parent()) {
        // The top-level window may be on its way to the screen; its controls count as shown.
        const bool shown = c->Visible() || c->Parent() == nullptr;
        if (!shown || !c->Enabled()) {
            return false;
        }
    }
    return true;
}

void TWinControl::NoteFocused() {
    TWinControl* root = this;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    if (root != this && !IsDestroying() && !root->IsDestroying()) {
        root->ControlFocused(this);
    }
}

void TWinControl::FocusReceived(Badge<WSWinControl>) {
    NoteFocused();
}

bool TWinControl::Focused() const {
    return HandleAllocated() && FHandle->Focused();
}

void TWinControl::Invalidate() {
    if (HandleAllocated()) {
        FHandle->Invalidate();
    }
}

void TWinControl::Repaint() {
    if (HandleAllocated()) {
        FHandle->Repaint();
    }
}

void TWinControl::InvalidateRect(const TRect& Rect) {
    if (HandleAllocated()) {
        FHandle->InvalidateRect(Rect);
    }
}

void TWinControl::SetOpaque(bool Value) {
    TControlStyle style = ControlStyle();
    style.setFlag(csOpaque, Value);
    SetControlStyle(style);
    UpdateBackground();
}

void TWinControl::UpdateBackground() {
    if (HandleAllocated()) {
        FHandle->SetColor(Color(), Opaque());
    }
}

void TWinControl::ColorChanged() {
    UpdateBackground();
    Invalidate();
    for (TControl* c : FControls) {
        c->ParentColorChanged({}, Color());
    }
}

void TWinControl::FontChanged() {
    FFontSet = true;
    if (HandleAllocated()) {
        FHandle->SetFont(*Font());
    }
    Invalidate();
    for (TControl* c : FControls) {
        c->ParentFontChanged({}, *Font());
    }
}

void TWinControl::EnabledChanged() {
    if (HandleAllocated()) {
        FHandle->SetEnabled(Enabled());
    }
}
