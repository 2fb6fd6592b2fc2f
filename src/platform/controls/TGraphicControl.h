#pragma once
// A control without a window of its own: it paints on its parent's surface, after the
// parent and in the parent's z-order, through a canvas the parent lends it while painting.
// While it paints, its canvas reads back what the parent has drawn beneath it.

#include "base/Badge.h"
#include "controls/TControl.h"
#include "graphics/TCanvas.h"

class TBitmap;

class QPainter;

class TGraphicControl : public TControl {
    Q_OBJECT

public:
    explicit TGraphicControl(TComponent* AOwner);

    TCanvas* Canvas() { return &FCanvas; }

protected:
    virtual void Paint() {}
    // While painting: whether the parent's paint covers the whole control, so that the canvas
    // reads back everything beneath it (not so where the control lies partly outside the
    // window or outside the region being painted).
    bool WhollyPainted() const { return FWhollyPainted; }
    // Draws off screen what the parent draws beneath this control over its whole rectangle
    // (the parent's own painting and the graphic controls below this one) into Target.
    void DrawBeneath(TBitmap& Target);

public:
    // For the parent, which paints its graphic children: it lends its painter, whose origin is
    // this control's, and the surface it paints on, on which this control's (0, 0) is at
    // SurfaceOrigin. Whole: the parent's paint covers the whole control.
    void PaintOn(Badge<TWinControl>, QPainter& Painter, const QImage* Surface,
                 const TPoint& SurfaceOrigin, bool Whole);

private:
    TCanvas FCanvas;
    bool FWhollyPainted = false;
};
