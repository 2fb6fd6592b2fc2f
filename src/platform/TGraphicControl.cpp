#include "TGraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

void TGraphicControl::PaintOn(QPainter& Painter, const QImage* Surface,
                              const TPoint& SurfaceOrigin) {
    FCanvas.BeginPaint(&Painter, Surface, SurfaceOrigin);
    struct EndPaint {
        TCanvas& Canvas;
        ~EndPaint() { Canvas.EndPaint(); }
    } endPaint{FCanvas};
    FCanvas.Font.Assign(*Font());
    Paint();
}
