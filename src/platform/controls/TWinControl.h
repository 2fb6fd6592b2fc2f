#pragma once
// A control with a native window that can hold child controls. Graphic children have no
// window: this control paints them on its own surface after itself, in their z-order, and
// routes mouse input and enter/leave notifications to them. The window itself is the widget
// set's business (WSWinControl); this class keeps the state and pushes it there. CreateHandle
// is the one place where a windowed control's widget-set object is made, of the kind that
// CreateWidgetSetObject says, and PushStateToHandle the one place where the state kept so far
// reaches it.
//
// The window is made on first need, as the classic library makes window handles: when showing
// the control would make it appear (it and every parent visible, up to a shown form), when a
// child's window needs it as a parent, or when something asks what only the window knows
// (HandleNeeded). A hidden control, or one inside a hidden parent, costs no window until then.
//
// The child controls are owned by their Owner, not by this control; but a windowed control
// that is destroyed destroys its child controls first, so that no child outlives its window.

#include "base/Badge.h"
#include "graphics/TCanvas.h"
// TControl and TWinControl know each other, as in the classic design: a control's parent is
// a windowed control, and the parent keeps the list of its children.
#include "controls/TControl.h"

#include <memory>
#include <optional>
#include <vector>

class QImage;
class QPainter;
class TGraphicControl;
class WSAccessibility;
class WSWinControl;

class TWinControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)

public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(Index); }
    bool ContainsControl(const TControl* Control) const;

    // The Tab key visits a form's windowed controls depth first, the children of each parent
    // by ascending TabOrder; equal values, and controls without one (-1) after all others,
    // keep the order in which they were inserted.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);

    TPoint ClientToScreen(const TPoint& Point) const override;
    void Loaded() override;
    // Gives the control the keyboard focus, activating its window; the form it is in keeps it
    // as its active control.
    virtual void SetFocus();
    bool Focused() const;
    // Whether the control could take the focus: it and its parents below the top-level window
    // are visible and enabled, and that window is enabled (it may be on its way to the screen).
    bool CanFocus() const;
    // The first control inside this one, in Tab order, that is a tab stop and can take the
    // focus; nullptr when there is none.
    TWinControl* FirstTabStop() const;
    bool Showing() const override;
    // Makes the windows of this control and of its windowed children now, shown or hidden,
    // so that showing them later costs only the show.
    void PrepareHandles();
    void Invalidate() override;
    void Repaint() override;
    void InvalidateRect(const TRect& Rect);
    TCanvas* Canvas() { return &FCanvas; }
    // Marks the window as painting all of its area, so the platform need not erase it first.
    void SetOpaque(bool Value);
    bool Opaque() const { return ControlStyle().testFlag(csOpaque); }

    // The topmost visible graphic child at a client point.
    TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled) const;
    // Lays out aligned and anchored children after this control's client size changed.
    void AlignControls();

    // For the accessibility bridge, which finds the window of a control it is asked about;
    // HandleNeeded for a control whose window is not made yet.
    WSWinControl* Handle(Badge<WSAccessibility>) const { return FHandle.get(); }
    WSWinControl& HandleNeeded(Badge<WSAccessibility>) { return HandleNeeded(); }
    // Entry points of the control's window. Surface is the image that Painter draws straight
    // into, with the control's (0, 0) at SurfaceOrigin, when the back end has one; else
    // nullptr. Where the surface has more device pixels than logical ones (its device pixel
    // ratio), SurfaceOrigin is rounded and the painter's device transform says where things lie.
    void PaintHandler(Badge<WSWinControl>, QPainter& Painter, const TRect& Region,
                      const QImage* Surface, const TPoint& SurfaceOrigin);
    void MouseMessage(Badge<WSWinControl>, unsigned Msg, std::intptr_t Keys, const TPoint& Pos);
    void MouseEnterWindow(Badge<WSWinControl>);
    void MouseLeaveWindow(Badge<WSWinControl>);
    // The window took the keyboard focus (the user tabbed or clicked to it, or the system
    // gave it back to its window).
    void FocusReceived(Badge<WSWinControl>);

protected:
    // A bare windowed control, made on its own, is a window of its own from the start. A kind
    // makes its window itself: on first need, or in its constructor (CreateHandle) once the
    // part of the control that knows the kind is there.
    enum class THandleCreation { Now, ByDerivedKind };
    TWinControl(TComponent* AOwner, THandleCreation Creation);
    bool HandleAllocated() const { return FHandle != nullptr; }
    WSWinControl* Handle() const { return FHandle.get(); }
    // Makes the widget-set object once, after its parent's, and pushes the control's state
    // into it; then the windows of the children that it shows.
    void CreateHandle();
    WSWinControl& HandleNeeded();
    // Whether a visible child placed in this control would show: its window is made and it
    // and its parents are visible up to a top-level window that is shown.
    bool ShowsChildren() const;
    // A top-level control's part of ShowsChildren; a bare window shows what it holds.
    virtual bool TopLevelShown() const { return true; }
    // Makes the windows of the visible windowed children, and theirs, once this control shows
    // them.
    void CreateShowingHandles();
    // In a language longer than English: each visible child whose translated text does not fit
    // grows to it, away from its anchored side, and what holds it widens when it would leave
    // it. English, and translations that fit, change nothing.
    void GrowToTranslatedTexts();
    // The widget-set object of this control's kind; each kind keeps its own typed pointer.
    virtual std::unique_ptr<WSWinControl> CreateWidgetSetObject();
    // Hands the state kept so far to a newly made widget-set object.
    virtual void PushStateToHandle();
    // Paints this control's own surface; children are painted afterwards.
    virtual void Paint() {}
    void BoundsChanged() override;
    void VisibleChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    void EnabledChanged() override;
    void CursorChanged() override { UpdateCursor(); }
    virtual void UpdateHandleBounds();
    // Updates the window's background from Color and the opaque mark.
    void UpdateBackground();
    virtual void ClientSizeChanged(int OldWidth, int OldHeight);
    void SetMouseControl(TControl* Control);
    // Told, on the top-level control, that Control inside it takes the focus.
    virtual void ControlFocused(TWinControl* /*Control*/) {}

public:
    // For a child control: SetParent, its bounds, visibility, z-order and pointer shape.
    void InsertControl(Badge<TControl>, TControl* Control);
    void RemoveControl(Badge<TControl>, TControl* Control) { RemoveControl(Control); }
    void ChildBoundsChanged(Badge<TControl>, TControl* Child, const TRect& OldBounds);
    void ChildVisibilityChanged(Badge<TControl>, TControl* Child);
    void SetChildOrder(Badge<TControl>, TControl* Child, int Position);
    void ChildCursorChanged(Badge<TControl>) { UpdateCursor(); }
    // For a graphic child that reads back what lies beneath it: off screen, over Control's
    // whole rectangle, what this control paints beneath it, at Ratio device pixels per logical
    // pixel.
    QImage DrawBeneath(Badge<TGraphicControl>, const TGraphicControl* Control, double Ratio);

private:
    void RemoveControl(TControl* Control);
    // Paints the visible graphic children in Region, in z-order, up to (not including) Below.
    void PaintControls(QPainter& Painter, const TRect& Region, const QImage* Surface,
                       const TPoint& SurfaceOrigin, const TControl* Below = nullptr);
    bool HasGraphicChildIn(const TRect& Region) const;
    // After children moved, appeared or went away under a still cursor.
    void UpdateMouseControl();
    // The pointer over the window: that of the graphic child under it, else its own.
    void UpdateCursor();
    // Hands the Tab order of this control's whole window to the back end, once it is loaded.
    void UpdateTabChain();
    void CollectTabChain(std::vector<WSWinControl*>& Chain) const;
    void GrowToTranslatedText();
    // Widens this control, and what holds it, until its client area reaches Right.
    void MakeRoomFor(int Right);
    // The windowed children by ascending TabOrder, those without one last.
    std::vector<TWinControl*> TabOrderedChildren() const;
    // Tells the top-level control that this one takes the focus.
    void NoteFocused();
    // A child whose window is made late stacks below the windowed siblings that follow it.
    void RestackAbove(const TWinControl* Child);
    // Makes this control's window, or where it has one, the windows of the children it shows.
    void CreateHandleAndShowing();
    // Makes Child's window, and those it shows, when this control would show it.
    void ChildMayShow(TWinControl* Child);

    std::unique_ptr<WSWinControl> FHandle;
    std::vector<TControl*> FControls;
    TCanvas FCanvas;
    TControl* FMouseControl = nullptr;
    TControl* FCaptureControl = nullptr;
    bool FMouseInside = false;
    // Where on the screen the mouse was at the last mouse message, while it is inside.
    std::optional<TPoint> FLastMousePos;
    int FLastClientWidth = 0;
    int FLastClientHeight = 0;
    int FTabOrder = -1;
    bool FTabStop = false;
    // The font has been set; a widget-set object made later takes it.
    bool FFontSet = false;
};
