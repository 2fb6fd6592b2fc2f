#pragma once
// A control without a window of its own: it paints on its parent's surface, after the
// parent and in the parent's z-order, through a canvas the parent lends it while painting.

#include "TCanvas.h"
#include "TControl.h"

class QPainter;

class TGraphicControl : public TControl {
    Q_OBJECT

public:
    explicit TGraphicControl(TComponent* AOwner);

    TCanvas* Canvas() { return &FCanvas; }
    // Platform back end: paints the control through Painter, whose origin is the control's.
    void PaintOn(QPainter& Painter);

protected:
    virtual void Paint() {}

private:
    TCanvas FCanvas;
};
