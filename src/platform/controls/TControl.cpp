/*
 * Implements the base visual control: bounds limited by constraints, anchoring to the parent's
 * client area, the link to a parent, inherited colour and font, turning mouse messages into
 * events, and notices to assistive technology. Most setters follow one pattern: store the value,
 * run a virtual hook such as BoundsChanged or ColorChanged, tell the parent through a
 * badge-guarded call, then report an accessible change. UpdateAnchorRules records where the
 * control sits after each ordinary move. ApplyAnchors replays that record against the parent's new
 * client size through SetBoundsByAnchors, which stops the record from being taken again. Messages
 * enter through Perform, reach WndProc and end in the Mouse* and Click hooks.
 */
#include "controls/TControl.h"

#include "base/CallEvent.h"
#include "controls/Accelerators.h"
#include "controls/TWinControl.h"
#include "system/Exception.h"
#include "ws/WSAccessibility.h"
#include "ws/WidgetSet.h"

#include <QScopedValueRollback>
#include <cstdlib>

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    // Any outside change to the font ends inheritance, so a later parent font change no longer
    // overwrites it. ParentFontChanged detaches this handler while it copies, so inheriting does
    // not clear the flag.
    FFont.OnChange = [this](TObject*) {
        FParentFont = false;
        FontChanged();
    };
    // New limits are applied at once by passing the current bounds through SetBounds again.
    FConstraints.OnChange = [this](TObject*) { ConstraintsChanged(); };
}

void TControl::ConstraintsChanged() {
    // SetBounds is virtual, so a subclass's own size rules run here too, not just the constraints.
    SetBounds(FLeft, FTop, FWidth, FHeight);
}

// Assistive technology hears of the control going while it still sits in its parent; the
// control's interface goes once the control has left it.
TControl::~TControl() {
    // When no widget set is registered, neither notice is sent, but the control still leaves its
    // parent.
    WidgetSet* widgetSet = WidgetSet::Registered();
    if (widgetSet != nullptr) {
        widgetSet->Accessibility().ControlDestroying(this);
    }
    if (FParent != nullptr) {
        FParent->RemoveControl({}, this);
    }
    if (widgetSet != nullptr) {
        widgetSet->Accessibility().ControlDestroyed(this);
    }
}

void TControl::SetParentComponent(TComponent* Value) {
    // The cast yields null both for a null Value and for a component that is not windowed; the
    // message then names "nothing" or that component.
    auto* parent = qobject_cast<TWinControl*>(Value);
    if (parent == nullptr) {
        throw EInvalidOperation(
            QStringLiteral("a %1 cannot be placed on %2, which is not a windowed control")
                .arg(QLatin1String(metaObject()->className()),
                     Value != nullptr ? Value->NamePath() : QStringLiteral("nothing")));
    }
    SetParent(parent);
}

void TControl::SetParent(TWinControl* AParent) {
    // Setting the current parent again does nothing: no re-insert, no colour or font reload, no
    // hooks.
    if (AParent == FParent) {
        return;
    }
    if (AParent == this) {
        throw EInvalidOperation(QStringLiteral("A control cannot be its own parent"));
    }
    // The control leaves its old parent before joining the new one.
    if (FParent != nullptr) {
        FParent->RemoveControl({}, this);
    }
    if (AParent != nullptr) {
        AParent->InsertControl({}, this);
        // Inherited colour and font are taken from the new parent at once, before ParentChanged
        // runs.
        if (FParentColor) {
            ParentColorChanged(AParent->Color());
        }
        if (FParentFont) {
            ParentFontChanged(*AParent->Font());
        }
    }
    // These run on a detach (AParent null) as well.
    ParentChanged();
    AccessibleChanged(TAccessibleChange::Parent);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Each constrained size has a floor of 0, so a width of -5 becomes 0.
    AWidth = std::max(FConstraints.ConstrainWidth(AWidth), 0);
    AHeight = std::max(FConstraints.ConstrainHeight(AHeight), 0);
    // Bounds that are unchanged after constraining raise no hook, parent notice or accessible
    // change.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) {
        return;
    }
    // The parent receives the old rectangle so it can handle the area the control left.
    const TRect old = BoundsRect();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    // A move made by anchoring must not record the rules again; otherwise the reference would
    // shift with each resize and centring would drift.
    if (!FAnchorMove) {
        UpdateAnchorRules();
    }
    BoundsChanged();
    if (FParent != nullptr) {
        FParent->ChildBoundsChanged({}, this, old);
    }
    AccessibleChanged(TAccessibleChange::Location);
}

void TControl::SetBoundsByAnchors(int ALeft, int ATop, int AWidth, int AHeight) {
    // FAnchorMove goes back to its previous value on exit, even if SetBounds throws.
    const QScopedValueRollback anchoring(FAnchorMove, true);
    SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TControl::UpdateAnchorRules() {
    if (FParent == nullptr) {
        return;
    }
    // Each axis stores one number. With both sides anchored it is the size; with only the far
    // side, the position; with only the near side, the position; with neither, the centre. For
    // example, left 40 and width 20 store 50.
    const auto rule = [](bool Near, bool Far, int Position, int Size) {
        if (Far) {
            return Near ? Size : Position;
        }
        return Near ? Position : Position + Size / 2;
    };
    FAnchorRules =
        TPoint(rule(FAnchors.testFlag(akLeft), FAnchors.testFlag(akRight), FLeft, FWidth),
               rule(FAnchors.testFlag(akTop), FAnchors.testFlag(akBottom), FTop, FHeight));
    // The parent's client size at the moment the rules were recorded; ApplyAnchors measures every
    // later change from it.
    FOriginalParentSize = QSize(FParent->ClientWidth(), FParent->ClientHeight());
}

namespace {
// Rounds a * b / c to the nearest integer, halves away from zero, as the classic MulDiv.
int MulDiv(int A, int B, int C) {
    // A zero divisor returns A unscaled; for anchoring, that is the recorded centre.
    if (C == 0) {
        return A;
    }
    // The product is taken in 64 bits, so A * B cannot overflow before the division.
    const long long product = static_cast<long long>(A) * B;
    // half carries the sign of the quotient, and integer division truncates toward zero, so halves
    // round away from it. MulDiv(5,1,2) gives 6/2 = 3, and MulDiv(-5,1,2) gives -6/2 = -3.
    const long long half = (product < 0) != (C < 0) ? -std::abs(C) / 2 : std::abs(C) / 2;
    return static_cast<int>((product + half) / C);
}
} // namespace

// Anchored sides keep their distance from the parent's edges; an axis anchored on neither
// side keeps the control's centre at the same fraction of the parent, worked out from the
// size the rules were taken at, so that a series of resizes adds no rounding drift.
void TControl::ApplyAnchors(Badge<TWinControl>) {
    // This is called only by the windowed parent, so FParent is set. The rules are copied before
    // SetBoundsByAnchors runs.
    const TAnchors a = FAnchors;
    const TPoint rules = FAnchorRules;
    const QSize origin = FOriginalParentSize;
    const int parentWidth = FParent->ClientWidth();
    const int parentHeight = FParent->ClientHeight();
    int left = FLeft;
    int top = FTop;
    int width = FWidth;
    int height = FHeight;
    // Right and left anchored: the width stretches. Parent 200 and width 150 growing to 300 give
    // 300 - (200 - 150) = 250. Right only: the left edge moves the same way. Left only: unchanged.
    if (a.testFlag(akRight)) {
        if (a.testFlag(akLeft)) {
            width = parentWidth - (origin.width() - rules.x());
        } else {
            left = parentWidth - (origin.width() - rules.x());
        }
    } else if (!a.testFlag(akLeft)) {
        // Neither side anchored: the recorded centre 50 at parent width 200 becomes 75 at 300, so
        // left = 75 - 20/2 = 65.
        left = MulDiv(rules.x(), parentWidth, origin.width()) - width / 2;
    }
    if (a.testFlag(akBottom)) {
        if (a.testFlag(akTop)) {
            height = parentHeight - (origin.height() - rules.y());
        } else {
            top = parentHeight - (origin.height() - rules.y());
        }
    } else if (!a.testFlag(akTop)) {
        top = MulDiv(rules.y(), parentHeight, origin.height()) - height / 2;
    }
    SetBoundsByAnchors(left, top, width, height);
}

// The default accepts the proposed size as it is.
bool TControl::CanAutoSize(int& /*NewWidth*/, int& /*NewHeight*/) {
    return true;
}

void TControl::AdjustSize() {
    // Nothing happens while a layout is read, which stores its own bounds.
    if (!FAutoSize || IsLoading()) {
        return;
    }
    int w = FWidth;
    int h = FHeight;
    if (CanAutoSize(w, h)) {
        // When the proposal is unchanged, SetBounds' equality check makes this call do nothing.
        SetBounds(FLeft, FTop, w, h);
    }
}

void TControl::SetAutoSize(bool Value) {
    if (Value != FAutoSize) {
        FAutoSize = Value;
        AdjustSize();
    }
}

TPoint TControl::ClientToScreen(const TPoint& Point) const {
    // Each level adds its own offset. At a control with no parent, the point is returned as it
    // stands.
    const TPoint inParent = Point + TPoint(FLeft, FTop);
    return FParent != nullptr ? FParent->ClientToScreen(inParent) : inParent;
}

TPoint TControl::ScreenToClient(const TPoint& Point) const {
    // Subtracts the screen position of this control's client origin.
    return Point - ClientToScreen(TPoint(0, 0));
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible) {
        return;
    }
    FVisible = Value;
    VisibleChanged();
    if (FParent != nullptr) {
        // The parent hears of the change so it can re-align or repaint.
        FParent->ChildVisibilityChanged({}, this);
    }
    AccessibleChanged(Value ? TAccessibleChange::Shown : TAccessibleChange::Hidden);
}

bool TControl::Showing() const {
    // A control without a parent is never showing here.
    return FVisible && FParent != nullptr && FParent->Showing();
}

void TControl::SetEnabled(bool Value) {
    if (Value != FEnabled) {
        FEnabled = Value;
        EnabledChanged();
        Invalidate();
        AccessibleChanged(TAccessibleChange::State);
    }
}

void TControl::SetAlign(TAlign Value) {
    if (Value != FAlign) {
        FAlign = Value;
        RequestAlign();
    }
}

void TControl::SetAnchors(TAnchors Value) {
    if (Value != FAnchors) {
        // The rules are recorded again from the current bounds before the parent re-aligns, so the
        // new anchors start from where the control is now.
        FAnchors = Value;
        UpdateAnchorRules();
        RequestAlign();
    }
}

void TControl::RequestAlign() {
    if (FParent != nullptr) {
        FParent->AlignControls();
    }
}

void TControl::SetColor(TColor Value) {
    // An explicit colour ends inheritance even when it equals the current one.
    FParentColor = false;
    if (Value != FColor) {
        FColor = Value;
        ColorChanged();
    }
}

void TControl::SetParentColor(bool Value) {
    if (Value != FParentColor) {
        FParentColor = Value;
        if (Value && FParent != nullptr) {
            ParentColorChanged(FParent->Color());
        }
    }
}

void TControl::ParentColorChanged(TColor ParentColor) {
    // Only an inheriting control takes the colour, and an unchanged colour causes no repaint.
    if (FParentColor && ParentColor != FColor) {
        FColor = ParentColor;
        ColorChanged();
    }
}

void TControl::SetParentFont(bool Value) {
    if (Value != FParentFont) {
        FParentFont = Value;
        if (Value && FParent != nullptr) {
            ParentFontChanged(*FParent->Font());
        }
    }
}

void TControl::ParentFontChanged(const TFont& ParentFont) {
    if (FParentFont) {
        // The font's own handler is detached so that copying does not clear FParentFont.
        // FontChanged then runs once, after the copy.
        const TNotifyEvent keep = FFont.OnChange;
        FFont.OnChange = nullptr;
        FFont.Assign(ParentFont);
        FFont.OnChange = keep;
        FontChanged();
    }
}

void TControl::SetCaption(const QString& Value) {
    if (Value != FCaption) {
        FCaption = Value;
        Invalidate();
        AccessibleChanged(TAccessibleChange::Name);
    }
}

void TControl::SetHint(const QString& Value) {
    if (Value != FHint) {
        FHint = Value;
        AccessibleChanged(TAccessibleChange::Description);
        // A class may name itself by its hint.
        AccessibleChanged(TAccessibleChange::Name);
    }
}

void TControl::SetName(const QString& NewName) {
    // A control whose caption still shows its name follows a rename, unless its class opts out
    // or a layout is being read, which stores the caption itself.
    const bool followName =
        FControlStyle.testFlag(csSetCaption) && !IsLoading() && FCaption == Name();
    TComponent::SetName(NewName);
    if (followName) {
        SetCaption(NewName);
    }
}

std::intptr_t TControl::Perform(unsigned Msg, std::intptr_t WParam, std::intptr_t LParam) {
    // Result starts at 0; a handler that answers sets it.
    TMessage message{Msg, WParam, LParam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::SetCursor(TCursor Value) {
    if (Value == FCursor) {
        return;
    }
    FCursor = Value;
    CursorChanged();
}

void TControl::CursorChanged() {
    if (FParent != nullptr) {
        FParent->ChildCursorChanged({});
    }
}

void TControl::WndProc(TMessage& Message) {
    // Messages not listed here are ignored at this level.
    switch (Message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        HandleEnterLeave(Message);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
        HandleMouseMessage(Message);
        break;
    default:
        break;
    }
}

// The parent hears of the mouse entering or leaving any of its children, with the child as
// LParam; only the control's own notification (LParam 0) fires its events.
void TControl::HandleEnterLeave(TMessage& Message) {
    if (FParent != nullptr) {
        // The parent receives the notice with this control in LParam, so it can tell the notice
        // apart from its own.
        FParent->Perform(Message.Msg, 0, reinterpret_cast<std::intptr_t>(this));
    }
    if (Message.LParam != 0) {
        return;
    }
    if (Message.Msg == CM_MOUSEENTER) {
        MouseEnter();
    } else {
        MouseLeave();
    }
}

void TControl::MouseEnter() {
    CallEvent(OnMouseEnter, this);
}

void TControl::MouseLeave() {
    CallEvent(OnMouseLeave, this);
}

void TControl::HandleMouseMessage(TMessage& Message) {
    // The coordinates are sign-extended from 16 bits, so points left of or above the control are
    // negative.
    const TPoint p = LParamToPoint(Message.LParam);
    const auto shift = TShiftState(static_cast<int>(Message.WParam));
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
        if (FControlStyle.testFlag(csClickEvents)) {
            // FClicked marks a press that a later release inside the control turns into Click.
            FClicked = true;
        }
        MouseDown(mbLeft, shift, p.x(), p.y());
        break;
    case WM_LBUTTONDBLCLK:
        // A double-click cancels the pending click, so the release that follows raises no Click.
        FClicked = false;
        if (FControlStyle.testFlag(csClickEvents)) {
            DblClick();
        }
        MouseDown(mbLeft, shift | ssDouble, p.x(), p.y());
        break;
    case WM_LBUTTONUP: {
        const bool clicked = FClicked;
        FClicked = false;
        // A click needs both a pending press and a release inside the client rectangle.
        if (clicked && ClientRect().Contains(p)) {
            Click();
        }
        MouseUp(mbLeft, shift, p.x(), p.y());
        break;
    }
    case WM_MOUSEMOVE:
        MouseMove(shift, p.x(), p.y());
        break;
    default:
        break;
    }
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    CallEvent(OnMouseDown, this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    CallEvent(OnMouseUp, this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    CallEvent(OnMouseMove, this, Shift, X, Y);
}

void TControl::Click() {
    CallEvent(OnClick, this);
}

void TControl::DblClick() {
    CallEvent(OnDblClick, this);
}

void TControl::Invalidate() {
    // A hidden or unparented control invalidates nothing; otherwise the parent repaints the area
    // of its bounds.
    if (FParent != nullptr && FVisible) {
        FParent->InvalidateRect(BoundsRect());
    }
}

void TControl::Repaint() {
    // Repaint here only schedules a repaint, the same as Invalidate.
    Invalidate();
}

void TControl::BringToFront() {
    if (FParent != nullptr) {
        // The last index among the parent's controls is the topmost.
        FParent->SetChildOrder({}, this, FParent->ControlCount() - 1);
        AccessibleChanged(TAccessibleChange::Order);
    }
}

void TControl::SendToBack() {
    if (FParent != nullptr) {
        FParent->SetChildOrder({}, this, 0);
        AccessibleChanged(TAccessibleChange::Order);
    }
}

QString TControl::AccessibleName() const {
    return FControlStyle.testFlag(csSetCaption) ? WithoutAccelerators(FCaption) : QString();
}

QString TControl::AccessibleDescription() const {
    return FHint;
}

TAccessibleRole TControl::AccessibleRole() const {
    // Windowed subclasses are told apart by the cast alone.
    return qobject_cast<const TWinControl*>(this) != nullptr ? arPane : arGraphic;
}

bool TControl::HasAccessibleDefaultAction() const {
    switch (AccessibleRole()) {
    case arPushButton:
    case arCheckBox:
    case arRadioButton:
        return true;
    default:
        // Any other role has a default action only while an OnClick handler is set.
        return static_cast<bool>(OnClick);
    }
}

void TControl::AccessibleChanged(TAccessibleChange Change) {
    WidgetSet::Current().Accessibility().ControlChanged(this, Change);
}
