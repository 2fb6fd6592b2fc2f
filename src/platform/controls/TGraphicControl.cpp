/*
 * Runs one Paint on a canvas bound to the parent's painter, and fetches what the parent renders
 * beneath this control.
 */
#include "controls/TGraphicControl.h"

#include "controls/TWinControl.h"
#include "graphics/TBitmap.h"

#include <QScopeGuard>

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

void TGraphicControl::PaintOn(Badge<TWinControl>, QPainter& Painter, const QImage* Surface,
                              const TPoint& SurfaceOrigin, bool Whole) {
    FCanvas.BeginPaint(&Painter, Surface, SurfaceOrigin);
    FWhollyPainted = Whole;
    // Unbinds the canvas and clears WhollyPainted however Paint ends, so neither outlives the
    // parent's paint.
    const auto endPaint = qScopeGuard([this] {
        FCanvas.EndPaint();
        FWhollyPainted = false;
    });
    FCanvas.Font.Assign(*Font());
    Paint();
}

void TGraphicControl::DrawBeneath(TBitmap& Target) {
    // With no parent there is nothing beneath, so Target only takes the control's size.
    if (Parent() == nullptr) {
        Target.SetSize(Width(), Height());
        return;
    }
    Target.SetImage(Parent()->DrawBeneath({}, this, FCanvas.DevicePixelRatio()));
}
