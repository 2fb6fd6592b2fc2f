/*
 * Paints the control through the lent painter: binds its canvas, takes the control's font, calls
 * Paint, and ends painting even when Paint throws.
 */
#include "TGraphicControl.h"

#include <QScopeGuard>

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

void TGraphicControl::PaintOn(QPainter& Painter, const QImage* Surface,
                              const TPoint& SurfaceOrigin) {
    FCanvas.BeginPaint(&Painter, Surface, SurfaceOrigin);
    const auto endPaint = qScopeGuard([this] { FCanvas.EndPaint(); });
    FCanvas.Font.Assign(*Font());
    Paint();
}
