#include "TGraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

void TGraphicControl::PaintOn(QPainter& Painter) {
    FCanvas.BeginPaint(&Painter);
    struct EndPaint {
        TCanvas& Canvas;
        ~EndPaint() { Canvas.EndPaint(); }
    } endPaint{FCanvas};
    FCanvas.Font.Assign(*Font());
    Paint();
}
