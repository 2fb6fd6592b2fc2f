#pragma once
// A control with a native window (a Qt widget) that can hold child controls. Graphic
// children have no window: this control paints them on its own surface after itself, in
// their z-order, and routes mouse input and enter/leave notifications to them.
//
// The child controls are owned by their Owner, not by this control; but a windowed control
// that is destroyed destroys its child controls first, so that no child outlives its window.

#include "TCanvas.h"
#include "TControl.h"

#include <memory>
#include <vector>

class QWidget;
class QPainter;
class QRegion;
class TWidgetHost;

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

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value) { FTabOrder = Value; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value) { FTabStop = Value; }

    TPoint ClientToScreen(const TPoint& Point) const override;
    void SetFocus();
    bool Focused() const;
    bool Showing() const override;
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

    // Platform back end: the Qt widget that shows this control and hosts its children.
    QWidget* Widget() const;
    // Called by the widget when Qt wants this control painted.
    void PaintHandler(QPainter& Painter, const QRegion& Region);
    // Called by the widget with Qt's mouse input, already turned into a message.
    void MouseMessage(unsigned Msg, std::intptr_t Keys, const TPoint& Pos);
    void MouseEnterWindow();
    void MouseLeaveWindow();

protected:
    // Paints this control's own surface; children are painted afterwards.
    virtual void Paint() {}
    void BoundsChanged() override;
    void VisibleChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    void EnabledChanged() override;
    virtual void UpdateWidgetGeometry();
    // Updates the widget's background from Color and the opaque mark.
    void UpdateBackground();
    virtual void ClientSizeChanged(int OldWidth, int OldHeight);
    void SetMouseControl(TControl* Control);

    friend class TControl;
    void InsertControl(TControl* Control);
    void RemoveControl(TControl* Control);
    void ChildBoundsChanged(TControl* Child, const TRect& OldBounds);
    void ChildVisibilityChanged(TControl* Child);
    void SetChildOrder(TControl* Child, int Position);

private:
    void PaintControls(QPainter& Painter, const QRegion& Region);
    void ApplyAnchors(TControl* Child, int DeltaWidth, int DeltaHeight);

    std::unique_ptr<TWidgetHost> FWidget;
    std::vector<TControl*> FControls;
    TCanvas FCanvas;
    TControl* FMouseControl = nullptr;
    TControl* FCaptureControl = nullptr;
    int FTabOrder = -1;
    bool FTabStop = false;
    int FLastClientWidth = 0;
    int FLastClientHeight = 0;
};
