#include "controls/TWinControl.h"

#include "controls/TGraphicControl.h"
#include "graphics/Colors.h"
#include "system/Exception.h"
#include "system/SystemCalls.h"
#include "ws/WSWinControl.h"
#include "ws/WidgetSet.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <limits>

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

bool TWinControl::ContainsControl(const TControl* Control) const {
    for (const TControl* c = Control; c != nullptr; c = c->Parent()) {
        if (c == this) {
            return true;
        }
    }
    return false;
}

void TWinControl::InsertControl(Badge<TControl>, TControl* Control) {
    auto* win = qobject_cast<TWinControl*>(Control);
    if (win != nullptr && win->ContainsControl(this)) {
        throw EInvalidOperation(
            QStringLiteral("%1 cannot be placed inside itself").arg(win->NamePath()));
    }
    FControls.push_back(Control);
    Control->LinkParent({}, this);
    if (win != nullptr) {
        if (win->HandleAllocated()) {
            win->FHandle->SetParent(&HandleNeeded());
            win->UpdateHandleBounds();
            win->FHandle->ShowHide(win->Visible());
            UpdateTabChain();
            win->CreateShowingHandles();
        } else {
            ChildMayShow(win);
        }
    } else {
        InvalidateRect(Control->BoundsRect());
        UpdateMouseControl();
    }
    Control->UpdateAnchorRules({});
    if (Control->Align() != alNone) {
        AlignControls();
    }
}

void TWinControl::RemoveControl(TControl* Control) {
    const auto it = std::find(FControls.begin(), FControls.end(), Control);
    if (it == FControls.end()) {
        return;
    }
    if (FMouseControl == Control) {
        // The mouse cannot stay in a control that leaves its parent.
        FMouseControl = nullptr;
        UpdateCursor();
        if (!IsDestroying() && !Control->IsDestroying()) {
            Control->Perform(CM_MOUSELEAVE, 0, 0);
        }
    }
    if (FCaptureControl == Control) {
        FCaptureControl = nullptr;
    }
    FControls.erase(std::find(FControls.begin(), FControls.end(), Control));
    Control->LinkParent({}, nullptr);
    if (auto* win = qobject_cast<TWinControl*>(Control)) {
        if (win->HandleAllocated()) {
            win->FHandle->ShowHide(false);
            win->FHandle->SetParent(nullptr);
        }
    } else {
        InvalidateRect(Control->BoundsRect());
        UpdateMouseControl();
    }
}

void TWinControl::SetChildOrder(Badge<TControl>, TControl* Child, int Position) {
    const auto it = std::find(FControls.begin(), FControls.end(), Child);
    if (it == FControls.end()) {
        return;
    }
    FControls.erase(it);
    Position = std::clamp(Position, 0, static_cast<int>(FControls.size()));
    FControls.insert(FControls.begin() + Position, Child);
    if (qobject_cast<TWinControl*>(Child) != nullptr) {
        // Restack every windowed child in list order.
        for (TControl* c : FControls) {
            auto* w = qobject_cast<TWinControl*>(c);
            if (w != nullptr && w->HandleAllocated()) {
                w->FHandle->Raise();
            }
        }
    } else {
        InvalidateRect(Child->BoundsRect());
        UpdateMouseControl();
    }
}

void TWinControl::ChildBoundsChanged(Badge<TControl>, TControl* Child, const TRect& OldBounds) {
    if (auto* win = qobject_cast<TWinControl*>(Child)) {
        win->UpdateHandleBounds();
    } else if (Child->Visible()) {
        InvalidateRect(OldBounds);
        InvalidateRect(Child->BoundsRect());
        UpdateMouseControl();
    }
}

void TWinControl::ChildVisibilityChanged(Badge<TControl>, TControl* Child) {
    if (auto* win = qobject_cast<TWinControl*>(Child)) {
        if (win->HandleAllocated()) {
            win->FHandle->ShowHide(win->Visible());
            win->CreateShowingHandles();
        } else {
            ChildMayShow(win);
        }
    } else {
        InvalidateRect(Child->BoundsRect());
        UpdateMouseControl();
    }
    if (Child->Align() != alNone) {
        AlignControls();
    }
}

void TWinControl::SetTabOrder(int Value) {
    if (Value != FTabOrder) {
        FTabOrder = Value;
        UpdateTabChain();
    }
}

void TWinControl::SetTabStop(bool Value) {
    if (Value != FTabStop) {
        FTabStop = Value;
        if (HandleAllocated()) {
            FHandle->SetTabStop(Value);
        }
        UpdateTabChain();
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

void TWinControl::UpdateTabChain() {
    TWinControl* root = this;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    if (root->IsLoading() || root->IsDestroying()) {
        return;
    }
    std::vector<WSWinControl*> chain;
    root->CollectTabChain(chain);
    WidgetSet::Current().SetTabChain(chain);
}

std::vector<TWinControl*> TWinControl::TabOrderedChildren() const {
    std::vector<TWinControl*> children;
    for (TControl* c : FControls) {
        if (auto* win = qobject_cast<TWinControl*>(c)) {
            children.push_back(win);
        }
    }
    const auto key = [](const TWinControl* c) {
        return c->TabOrder() < 0 ? std::numeric_limits<int>::max() : c->TabOrder();
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](const TWinControl* a, const TWinControl* b) { return key(a) < key(b); });
    return children;
}

void TWinControl::CollectTabChain(std::vector<WSWinControl*>& Chain) const {
    for (const TWinControl* child : TabOrderedChildren()) {
        if (child->HandleAllocated()) {
            Chain.push_back(child->FHandle.get());
        }
        child->CollectTabChain(Chain);
    }
}

TWinControl* TWinControl::FirstTabStop() const {
    for (TWinControl* child : TabOrderedChildren()) {
        if (child->TabStop() && child->CanFocus()) {
            return child;
        }
        if (TWinControl* inner = child->FirstTabStop()) {
            return inner;
        }
    }
    return nullptr;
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

void TWinControl::ClientSizeChanged(int /*OldWidth*/, int /*OldHeight*/) {
    FLastClientWidth = ClientWidth();
    FLastClientHeight = ClientHeight();
    if (IsLoading()) {
        return;
    }
    for (TControl* child : FControls) {
        if (child->Align() == alNone) {
            child->ApplyAnchors({});
        }
    }
    AlignControls();
}

void TWinControl::AlignControls() {
    if (IsLoading()) {
        return;
    }
    TRect rest = ClientRect();
    const auto place = [&](TAlign which) {
        for (TControl* c : FControls) {
            if (c->Align() != which || !c->Visible()) {
                continue;
            }
            switch (which) {
            case alTop:
                c->SetBounds(rest.Left, rest.Top, rest.Width(), c->Height());
                rest.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(rest.Left, rest.Bottom - c->Height(), rest.Width(), c->Height());
                rest.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(rest.Left, rest.Top, c->Width(), rest.Height());
                rest.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(rest.Right - c->Width(), rest.Top, c->Width(), rest.Height());
                rest.Right -= c->Width();
                break;
            case alClient:
                c->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height());
                break;
            case alNone:
                break;
            }
        }
    };
    for (TAlign which : {alTop, alBottom, alLeft, alRight, alClient}) {
        place(which);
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

bool TWinControl::HasGraphicChildIn(const TRect& Region) const {
    return std::any_of(FControls.begin(), FControls.end(), [&](const TControl* c) {
        return c->Visible() && qobject_cast<const TGraphicControl*>(c) != nullptr &&
               c->BoundsRect().Intersects(Region);
    });
}

namespace {
// An image of Width x Height logical pixels to paint on off screen, filled with Background,
// with Ratio device pixels per logical pixel.
QImage OffscreenSurface(int Width, int Height, double Ratio, TColor Background) {
    const auto device = [Ratio](int Length) {
        return std::max(1, static_cast<int>(std::lround(Length * Ratio)));
    };
    QImage surface(device(Width), device(Height), QImage::Format_RGB32);
    surface.setDevicePixelRatio(Ratio);
    surface.fill(ColorToQColor(Background));
    return surface;
}
} // namespace

// A graphic child may read back what lies beneath it while it paints: straight from the image
// the painter draws into where it can, else the region is drawn off screen first.
void TWinControl::PaintHandler(Badge<WSWinControl>, QPainter& Painter, const TRect& Region,
                               const QImage* Surface, const TPoint& SurfaceOrigin) {
    const bool readsBack = HasGraphicChildIn(Region) && !Region.IsEmpty();
    const QImage* direct = readsBack ? Surface : nullptr;
    const TPoint directOrigin = direct != nullptr ? SurfaceOrigin : TPoint();
    if (!readsBack || direct != nullptr) {
        FCanvas.BeginPaint(&Painter, direct, directOrigin);
        const auto endPaint = qScopeGuard([this] { FCanvas.EndPaint(); });
        Paint();
        PaintControls(Painter, Region, direct, directOrigin);
        return;
    }
    QImage surface = OffscreenSurface(Region.Width(), Region.Height(),
                                      Painter.device()->devicePixelRatio(), Color());
    {
        QPainter offscreen(&surface);
        offscreen.translate(-Region.Left, -Region.Top);
        const TPoint origin(-Region.Left, -Region.Top);
        FCanvas.BeginPaint(&offscreen, &surface, origin);
        const auto endPaint = qScopeGuard([this] { FCanvas.EndPaint(); });
        Paint();
        PaintControls(offscreen, Region, &surface, origin);
    }
    // At its logical size: one of its pixels to one device pixel.
    Painter.drawImage(Region.Left, Region.Top, surface);
}

QImage TWinControl::DrawBeneath(Badge<TGraphicControl>, const TGraphicControl* Control,
                                double Ratio) {
    const TRect bounds = Control->BoundsRect();
    QImage surface =
        OffscreenSurface(std::max(1, bounds.Width()), std::max(1, bounds.Height()), Ratio, Color());
    // This control's canvas may be lent to a paint in progress: lend it here, then put it back.
    const TCanvas::TPaintTarget lent = FCanvas.PaintTarget();
    {
        QPainter offscreen(&surface);
        offscreen.translate(-bounds.Left, -bounds.Top);
        const TPoint origin(-bounds.Left, -bounds.Top);
        FCanvas.BeginPaint(&offscreen, &surface, origin);
        const auto putBack = qScopeGuard(
            [this, &lent] { FCanvas.BeginPaint(lent.Painter, lent.Surface, lent.Origin); });
        Paint();
        PaintControls(offscreen, bounds, &surface, origin, Control);
    }
    return surface;
}

void TWinControl::PaintControls(QPainter& Painter, const TRect& Region, const QImage* Surface,
                                const TPoint& SurfaceOrigin, const TControl* Below) {
    // Copy: a child's Paint may change the list (for instance by resizing itself).
    const std::vector<TControl*> children = FControls;
    for (TControl* child : children) {
        if (child == Below) {
            break;
        }
        auto* graphic = qobject_cast<TGraphicControl*>(child);
        if (graphic == nullptr || !child->Visible()) {
            continue;
        }
        const TRect bounds = child->BoundsRect();
        if (!Region.Intersects(bounds)) {
            continue;
        }
        Painter.save();
        const auto restore = qScopeGuard([&Painter] { Painter.restore(); });
        Painter.setClipRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                            Qt::IntersectClip);
        Painter.translate(bounds.Left, bounds.Top);
        graphic->PaintOn({}, Painter, Surface, SurfaceOrigin + bounds.TopLeft(),
                         Region.Contains(bounds));
    }
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (qobject_cast<TWinControl*>(c) != nullptr || !c->Visible()) {
            continue;
        }
        if (!AllowDisabled && !c->Enabled()) {
            continue;
        }
        if (c->BoundsRect().Contains(Pos)) {
            return c;
        }
    }
    return nullptr;
}

void TWinControl::SetMouseControl(TControl* Control) {
    if (Control == FMouseControl) {
        return;
    }
    TControl* old = FMouseControl;
    FMouseControl = Control;
    UpdateCursor();
    if (old != nullptr) {
        old->Perform(CM_MOUSELEAVE, 0, 0);
    }
    if (Control != nullptr && Control == FMouseControl) {
        Control->Perform(CM_MOUSEENTER, 0, 0);
    }
}

void TWinControl::UpdateCursor() {
    if (IsDestroying() || !HandleAllocated()) {
        return;
    }
    const bool childShape = FMouseControl != nullptr && FMouseControl->Cursor() != crDefault;
    FHandle->SetCursor(childShape ? FMouseControl->Cursor() : Cursor());
}

void TWinControl::UpdateMouseControl() {
    if (!FMouseInside || FCaptureControl != nullptr || IsDestroying()) {
        return;
    }
    // The mouse has not moved in this window since its last message, or the move waits in the
    // queue and is handled next; asking the window system would cost a round trip.
    TPoint cursor;
    if (FLastMousePos) {
        cursor = *FLastMousePos;
    } else if (!GetCursorPos(&cursor)) {
        return;
    }
    SetMouseControl(ControlAtPos(ScreenToClient(cursor), true));
}

void TWinControl::MouseMessage(Badge<WSWinControl>, unsigned Msg, std::intptr_t Keys,
                               const TPoint& Pos) {
    FLastMousePos = ClientToScreen(Pos);
    TControl* target = FCaptureControl;
    if (target == nullptr) {
        target = ControlAtPos(Pos, false);
    }
    if (Msg == WM_MOUSEMOVE && FCaptureControl == nullptr) {
        FMouseInside = true;
        SetMouseControl(ControlAtPos(Pos, true));
    }
    if (Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK) {
        FCaptureControl = (target != nullptr && target->ControlStyle().testFlag(csCaptureMouse))
                              ? target
                              : nullptr;
    }
    if (target != nullptr) {
        const TPoint local = Pos - target->BoundsRect().TopLeft();
        if (Msg == WM_LBUTTONUP) {
            FCaptureControl = nullptr;
        }
        target->Perform(Msg, Keys, PointToLParam(local.x(), local.y()));
        if (Msg == WM_LBUTTONUP) {
            SetMouseControl(ControlAtPos(Pos, true));
        }
        return;
    }
    Perform(Msg, Keys, PointToLParam(Pos.x(), Pos.y()));
}

void TWinControl::MouseEnterWindow(Badge<WSWinControl>) {
    FMouseInside = true;
    FLastMousePos.reset();
    Perform(CM_MOUSEENTER, 0, 0);
}

void TWinControl::MouseLeaveWindow(Badge<WSWinControl>) {
    FMouseInside = false;
    FLastMousePos.reset();
    SetMouseControl(nullptr);
    Perform(CM_MOUSELEAVE, 0, 0);
}
