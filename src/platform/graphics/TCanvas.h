#pragma once
// A drawing surface with the classic device conventions: a shape from (x1, y1) to (x2, y2)
// covers the pixels x1 <= x < x2, y1 <= y < y2; outlines are one-pixel pens on the outermost
// of those pixels; fills are solid; a clear pen or brush draws nothing.
//
// A canvas draws either on an image it was given (a bitmap's) or, while a control paints,
// through the painter the platform lends it. Outside painting a control's canvas draws nothing.
// While painting, the canvas can also read the surface it paints on (Pixel, BitBlt).
//
// Coordinates are logical pixels. Where the target has more than one device pixel per logical
// pixel (a device pixel ratio above 1), a logical rectangle covers the device pixels between
// its edges mapped to the device and rounded; images copied there keep their own pixels.

#include "base/Types.h"
#include "graphics/TFont.h"

#include <QImage>
#include <QPainter>
#include <QString>

class TGraphic;

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TCanvas {
public:
    TCanvas() = default;
    explicit TCanvas(QImage* Target) : FImage(Target) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void FillRect(const TRect& Rect);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    // Corners are quarter ellipses CornerWidth wide and CornerHeight high.
    void RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight);
    void StretchDraw(const TRect& Rect, TGraphic* Graphic);
    void Draw(int X, int Y, TGraphic* Graphic);
    // Copies an image region 1:1 (or scaled to Dest) replacing what is there.
    void CopyImage(const TRect& Dest, const QImage& Source, const TRect& SourceRect);
    // Draws Source scaled into Dest, leaving the pixels of TransparentColor unpainted.
    void StretchDrawTransparent(const TRect& Dest, const QImage& Source, TColor TransparentColor);
    void TextRect(const TRect& Rect, const QString& Text, int QtAlignmentFlags);
    int TextWidth(const QString& Text) const;
    int TextHeight(const QString& Text) const;
    // The rectangle that TextRect with the same flags would fill, starting at Rect's corner;
    // with Qt::TextWordWrap the lines break at Rect's width.
    TRect TextBounds(const TRect& Rect, const QString& Text, int QtAlignmentFlags) const;

    // Draws Source's SourceRect, in Source's own pixels, into Dest's device rectangle: pixel for
    // pixel where the sizes agree, else scaled, smoothly when Smooth is set.
    void DrawDeviceImage(const TRect& Dest, const QImage& Source, const QRect& SourceRect,
                         bool Smooth);
    // Device pixels per logical pixel of what this canvas draws on (1 when it draws nowhere).
    double DevicePixelRatio() const;
    // The device pixels that the logical Rect covers: on this canvas's own image, or else on
    // the device that the lent painter draws on (the surface, where there is one).
    QRect DeviceRect(const TRect& Rect) const;

    TColor Pixel(int X, int Y) const;
    void SetPixel(int X, int Y, TColor Color);

    // Lent by the platform while a control paints; the painter's origin is the control's.
    // Surface, when given, is what the painter draws on, with the control's (0, 0) at Origin.
    void BeginPaint(QPainter* Painter, const QImage* Surface = nullptr, TPoint Origin = {});
    void EndPaint();
    // What is lent now, so that a nested paint on the same canvas can put it back.
    struct TPaintTarget {
        QPainter* Painter = nullptr;
        const QImage* Surface = nullptr;
        TPoint Origin;
    };
    TPaintTarget PaintTarget() const { return {FPainter, FSurface, FSurfaceOrigin}; }
    bool CanDraw() const { return FPainter != nullptr || FImage != nullptr; }
    QImage* Image() const { return FImage; }
    void SetImage(QImage* Target) { FImage = Target; }
    // What can be read back: the image and where this canvas's (0, 0) lies on it.
    const QImage* ReadableImage() const { return FImage != nullptr ? FImage : FSurface; }
    TPoint ReadableOrigin() const { return FImage != nullptr ? TPoint() : FSurfaceOrigin; }

    // Draws through Qt's painter on whichever target is current.
    template <class F> void WithPainter(F&& Draw);

private:
    void FillShape(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight);
    void CopySurfaceOntoOpaqueImage(const QPoint& Offset, const QImage& Source, const QRect& From);

    QImage* FImage = nullptr;
    QPainter* FPainter = nullptr;
    const QImage* FSurface = nullptr;
    TPoint FSurfaceOrigin;
};

template <class F> void TCanvas::WithPainter(F&& Draw) {
    if (FPainter != nullptr) {
        FPainter->save();
        Draw(*FPainter);
        FPainter->restore();
    } else if (FImage != nullptr && !FImage->isNull()) {
        QPainter painter(FImage);
        Draw(painter);
    }
}
