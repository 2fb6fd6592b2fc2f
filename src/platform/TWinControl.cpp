/*
 * A windowed control: it owns a TWidgetHost widget and keeps its children in FControls, back to
 * front. Windowed children have their widgets reparented into this one and kept at their bounds.
 * Graphic children have no widget, so changes to them invalidate their area, PaintHandler paints
 * them after this control, and MouseMessage hit-tests them. A change in client size moves anchored
 * children, then AlignControls places aligned ones.
 */
#include "TWinControl.h"

#include "Colors.h"
#include "Exception.h"
#include "TGraphicControl.h"
#include "TWidgetHost.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner), FWidget(std::make_unique<TWidgetHost>(this)) {
    // Starts hidden; InsertControl and VisibleChanged show it only once it has a parent.
    FWidget->hide();
    SetControlStyle(ControlStyle() | csAcceptsControls);
    UpdateBackground();
}

TWinControl::~TWinControl() {
    // Cleared first, then children are removed from the back and deleted, so no mouse pointer
    // refers to a deleted child.
    FMouseControl = nullptr;
    FCaptureControl = nullptr;
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        RemoveControl(child);
        delete child;
    }
}

QWidget* TWinControl::Widget() const {
    return FWidget.get();
}

bool TWinControl::ContainsControl(const TControl* Control) const {
    // Walks up the parent chain; Control equal to this also counts.
    for (const TControl* c = Control; c != nullptr; c = c->Parent()) {
        if (c == this) {
            return true;
        }
    }
    return false;
}

void TWinControl::InsertControl(TControl* Control) {
    if (auto* win = qobject_cast<TWinControl*>(Control)) {
        // Rejects a windowed control placed into itself or a descendant: for panel Q inside panel
        // P, Q->InsertControl(P) finds Q's chain reaching P and throws.
        if (win->ContainsControl(this)) {
            throw EInvalidOperation(
                QStringLiteral("%1 cannot be placed inside itself").arg(win->NamePath()));
        }
    }
    FControls.push_back(Control);
    Control->FParent = this;
    if (auto* win = qobject_cast<TWinControl*>(Control)) {
        win->FWidget->setParent(FWidget.get());
        win->UpdateWidgetGeometry();
        win->FWidget->setVisible(win->Visible());
    } else {
        InvalidateRect(Control->BoundsRect());
    }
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
        FMouseControl = nullptr;
    }
    if (FCaptureControl == Control) {
        FCaptureControl = nullptr;
    }
    FControls.erase(it);
    Control->FParent = nullptr;
    if (auto* win = qobject_cast<TWinControl*>(Control)) {
        win->FWidget->hide();
        // Hidden and unparented so it leaves this window; the child still owns the widget.
        win->FWidget->setParent(nullptr);
    } else {
        InvalidateRect(Control->BoundsRect());
    }
}

void TWinControl::SetChildOrder(TControl* Child, int Position) {
    const auto it = std::find(FControls.begin(), FControls.end(), Child);
    if (it == FControls.end()) {
        return;
    }
    FControls.erase(it);
    // Clamped after the erase, to 0 through the remaining count: with three children, moving one
    // to 10 puts it last, at 2.
    Position = std::clamp(Position, 0, static_cast<int>(FControls.size()));
    FControls.insert(FControls.begin() + Position, Child);
    if (qobject_cast<TWinControl*>(Child) != nullptr) {
        // Restack every windowed child in list order.
        for (TControl* c : FControls) {
            if (auto* w = qobject_cast<TWinControl*>(c)) {
                // Raising each in turn leaves the last one in the list on top.
                w->FWidget->raise();
            }
        }
    } else {
        InvalidateRect(Child->BoundsRect());
    }
}

void TWinControl::ChildBoundsChanged(TControl* Child, const TRect& OldBounds) {
    if (auto* win = qobject_cast<TWinControl*>(Child)) {
        win->UpdateWidgetGeometry();
    } else if (Child->Visible()) {
        InvalidateRect(OldBounds);
        InvalidateRect(Child->BoundsRect());
    }
}

void TWinControl::ChildVisibilityChanged(TControl* Child) {
    if (auto* win = qobject_cast<TWinControl*>(Child)) {
        win->FWidget->setVisible(win->Visible());
    } else {
        InvalidateRect(Child->BoundsRect());
    }
    if (Child->Align() != alNone) {
        AlignControls();
    }
}

void TWinControl::UpdateWidgetGeometry() {
    FWidget->setGeometry(Left(), Top(), Width(), Height());
}

void TWinControl::BoundsChanged() {
    // Only a parentless control places its own widget; a parent places its children's through
    // ChildBoundsChanged.
    if (Parent() == nullptr) {
        UpdateWidgetGeometry();
    }
    const int oldWidth = FLastClientWidth;
    const int oldHeight = FLastClientHeight;
    // Compared with the last recorded client size, so a move alone lays out nothing.
    if (oldWidth != ClientWidth() || oldHeight != ClientHeight()) {
        ClientSizeChanged(oldWidth, oldHeight);
    }
}

void TWinControl::ClientSizeChanged(int OldWidth, int OldHeight) {
    // Recorded even while loading, so the first change after loading is measured from the loaded
    // size. Example: width 200 growing to 260 gives dw 60.
    FLastClientWidth = ClientWidth();
    FLastClientHeight = ClientHeight();
    if (IsLoading()) {
        return;
    }
    const int dw = FLastClientWidth - OldWidth;
    const int dh = FLastClientHeight - OldHeight;
    for (TControl* child : FControls) {
        if (child->Align() == alNone) {
            ApplyAnchors(child, dw, dh);
        }
    }
    AlignControls();
}

void TWinControl::ApplyAnchors(TControl* Child, int DeltaWidth, int DeltaHeight) {
    const TAnchors a = Child->Anchors();
    int left = Child->Left();
    int top = Child->Top();
    int width = Child->Width();
    int height = Child->Height();
    // Left and right anchors stretch, right alone moves, neither centres by moving half, left
    // alone stays; vertical works alike. With dw 60 an unanchored child moves 30; integer division
    // gives -2 for dw -5.
    if (a.testFlag(akRight)) {
        if (a.testFlag(akLeft)) {
            width += DeltaWidth;
        } else {
            left += DeltaWidth;
        }
    } else if (!a.testFlag(akLeft)) {
        left += DeltaWidth / 2;
    }
    if (a.testFlag(akBottom)) {
        if (a.testFlag(akTop)) {
            height += DeltaHeight;
        } else {
            top += DeltaHeight;
        }
    } else if (!a.testFlag(akTop)) {
        top += DeltaHeight / 2;
    }
    Child->SetBounds(left, top, width, height);
}

void TWinControl::AlignControls() {
    if (IsLoading()) {
        return;
    }
    // rest starts as the client rect and shrinks as children take edges: every alTop child in list
    // order, then alBottom, alLeft, alRight; each alClient child gets the whole remainder, so
    // several overlap.
    TRect rest = ClientRect();
    const auto place = [&](TAlign which) {
        for (TControl* c : FControls) {
            if (c->Align() != which || !c->Visible()) {
                continue;
            }
            switch (which) {
            case alTop:
                c->SetBounds(rest.left(), rest.top(), rest.width(), c->Height());
                rest.setTop(rest.top() + c->Height());
                break;
            case alBottom:
                // QRect's bottom is inclusive, hence the +1: in a 300x200 client with 30 rows
                // taken at the top, a 20-high bottom child goes at y 180 and rest ends at 179,
                // leaving 150 rows for left and right children.
                c->SetBounds(rest.left(), rest.bottom() + 1 - c->Height(), rest.width(),
                             c->Height());
                rest.setBottom(rest.bottom() - c->Height());
                break;
            case alLeft:
                c->SetBounds(rest.left(), rest.top(), c->Width(), rest.height());
                rest.setLeft(rest.left() + c->Width());
                break;
            case alRight:
                c->SetBounds(rest.right() + 1 - c->Width(), rest.top(), c->Width(), rest.height());
                rest.setRight(rest.right() - c->Width());
                break;
            case alClient:
                c->SetBounds(rest.left(), rest.top(), rest.width(), rest.height());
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
    if (Parent() == nullptr) {
        return;
    }
    FWidget->setVisible(Visible());
}

TPoint TWinControl::ClientToScreen(const TPoint& Point) const {
    return FWidget->mapToGlobal(Point);
}

bool TWinControl::Showing() const {
    return FWidget->isVisible();
}

void TWinControl::SetFocus() {
    FWidget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    return FWidget->hasFocus();
}

void TWinControl::Invalidate() {
    FWidget->update();
}

void TWinControl::Repaint() {
    FWidget->repaint();
}

void TWinControl::InvalidateRect(const TRect& Rect) {
    FWidget->update(Rect);
}

void TWinControl::SetOpaque(bool Value) {
    TControlStyle style = ControlStyle();
    style.setFlag(csOpaque, Value);
    SetControlStyle(style);
    UpdateBackground();
}

void TWinControl::UpdateBackground() {
    // An opaque widget gets no background fill; otherwise Qt fills it with the Window colour taken
    // from Color.
    const bool opaque = Opaque();
    FWidget->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    FWidget->setAutoFillBackground(!opaque);
    QPalette palette = FWidget->palette();
    palette.setColor(QPalette::Window, ColorToQColor(Color()));
    FWidget->setPalette(palette);
}

void TWinControl::ColorChanged() {
    UpdateBackground();
    Invalidate();
    for (TControl* c : FControls) {
        c->ParentColorChanged(Color());
    }
}

void TWinControl::FontChanged() {
    FWidget->setFont(Font()->ToQFont());
    Invalidate();
    for (TControl* c : FControls) {
        c->ParentFontChanged(*Font());
    }
}

void TWinControl::EnabledChanged() {
    FWidget->setEnabled(Enabled());
}

void TWinControl::PaintHandler(QPainter& Painter, const QRegion& Region) {
    // The canvas draws through Painter only during Paint; EndPaint runs from the destructor even
    // if Paint throws, and children are painted afterwards so they lie on top.
    FCanvas.BeginPaint(&Painter);
    struct EndPaint {
        TCanvas& Canvas;
        ~EndPaint() { Canvas.EndPaint(); }
    } endPaint{FCanvas};
    Paint();
    PaintControls(Painter, Region);
}

void TWinControl::PaintControls(QPainter& Painter, const QRegion& Region) {
    // Copy: a child's Paint may change the list (for instance by resizing itself).
    const std::vector<TControl*> children = FControls;
    for (TControl* child : children) {
        // Windowed children paint in their own widgets; hidden children, those outside the repaint
        // region and non-graphic ones are skipped.
        if (qobject_cast<TWinControl*>(child) != nullptr || !child->Visible()) {
            continue;
        }
        const TRect bounds = child->BoundsRect();
        if (!Region.intersects(bounds)) {
            continue;
        }
        auto* graphic = qobject_cast<TGraphicControl*>(child);
        if (graphic == nullptr) {
            continue;
        }
        // The clip is set before translating, so bounds are in this control's coordinates; the
        // child then draws from its own origin and cannot paint outside its bounds. Restore undoes
        // both even on a throw.
        Painter.save();
        Painter.setClipRect(bounds, Qt::IntersectClip);
        Painter.translate(bounds.topLeft());
        struct Restore {
            QPainter& Painter;
            ~Restore() { Painter.restore(); }
        } restore{Painter};
        graphic->PaintOn(Painter);
    }
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled) const {
    // Searched back to front, so the topmost graphic child wins; windowed children get their mouse
    // input through their own widgets.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (qobject_cast<TWinControl*>(c) != nullptr || !c->Visible()) {
            continue;
        }
        if (!AllowDisabled && !c->Enabled()) {
            continue;
        }
        if (c->BoundsRect().contains(Pos)) {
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
    if (old != nullptr) {
        old->Perform(CM_MOUSELEAVE, 0, 0);
    }
    // Enter is sent only if the leave handler did not change FMouseControl in the meantime.
    if (Control != nullptr && Control == FMouseControl) {
        Control->Perform(CM_MOUSEENTER, 0, 0);
    }
}

void TWinControl::MouseMessage(unsigned Msg, std::intptr_t Keys, const TPoint& Pos) {
    // A capturing child gets every message, wherever the pointer is.
    TControl* target = FCaptureControl;
    if (target == nullptr) {
        target = ControlAtPos(Pos, false);
    }
    if (Msg == WM_MOUSEMOVE && FCaptureControl == nullptr) {
        // Hover is tracked only without capture and includes disabled children, which still get
        // enter and leave but no clicks.
        SetMouseControl(ControlAtPos(Pos, true));
    }
    if (Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK) {
        // A left press or double click captures the target if it has csCaptureMouse; otherwise any
        // capture ends.
        FCaptureControl = (target != nullptr && target->ControlStyle().testFlag(csCaptureMouse))
                              ? target
                              : nullptr;
    }
    if (target != nullptr) {
        // Converted to the target's coordinates: the pointer at (50,40) over a child at (30,20)
        // gives (20,20).
        const TPoint local = Pos - target->BoundsRect().topLeft();
        if (Msg == WM_LBUTTONUP) {
            // Capture ends before the up message is delivered, and hover is recomputed afterwards,
            // since the pointer may have left the target while the button was held.
            FCaptureControl = nullptr;
        }
        target->Perform(Msg, Keys, PointToLParam(local.x(), local.y()));
        if (Msg == WM_LBUTTONUP) {
            SetMouseControl(ControlAtPos(Pos, true));
        }
        return;
    }
    // With no graphic child hit, the message goes to this control in its own client coordinates.
    Perform(Msg, Keys, PointToLParam(Pos.x(), Pos.y()));
}

void TWinControl::MouseEnterWindow() {
    Perform(CM_MOUSEENTER, 0, 0);
}

void TWinControl::MouseLeaveWindow() {
    // The hovered child gets its leave before this control does.
    SetMouseControl(nullptr);
    Perform(CM_MOUSELEAVE, 0, 0);
}
