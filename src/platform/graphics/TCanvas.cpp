/*
 * Draws every shape through FillShape, which works out one horizontal span per row with RowSpan
 * and then paints the fill and the outline as one-pixel-high rectangles. Each painted call goes
 * through WithPainter, so it uses the lent painter if one is set, else the canvas's own image.
 * Image copies also go through Qt's painter, except one case: a same-size copy of a premultiplied
 * surface onto an RGB32 image with no painter lent, which is copied row by row. When the device
 * pixel ratio is not 1, DrawDeviceImage, DeviceRect and Pixel use MapToDevice to turn logical
 * rectangles into device pixels.
 */
#include "graphics/TCanvas.h"

#include "graphics/Colors.h"
#include "graphics/QtRectConversions.h"
#include "graphics/TGraphic.h"
#include "system/Exception.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Span {
    int Left;  // first pixel covered
    int Right; // one past the last pixel covered; Right <= Left means none
};

// The pixels of row Y covered by a rounded rectangle: those whose centre lies inside the
// shape. The shape is convex, so a row is one span.
Span RowSpan(int Y, int X1, int Y1, int X2, int Y2, double A, double B) {
    // The pixel's centre row decides coverage. For Ellipse(0, 0, 10, 10), a = b = 5 and row 0 has
    // yc = 0.5, dy = 4.5, ratio 0.9 and halfWidth ≈ 2.18, which gives left = ceil(2.32) = 3 and
    // right = floor(6.68) + 1 = 7, so the span is [3, 7).
    const double yc = Y + 0.5;
    // With no corner radius in either direction the shape is a plain rectangle, so every row
    // covers the whole width.
    if (A <= 0.0 || B <= 0.0) {
        return {X1, X2};
    }
    // dy is how far the row centre lies into the top or bottom corner band; rows in the straight
    // middle keep dy = 0 and full width.
    double dy = 0.0;
    if (yc < Y1 + B) {
        dy = (Y1 + B) - yc;
    } else if (yc > Y2 - B) {
        dy = yc - (Y2 - B);
    }
    const double ratio = dy / B;
    // A row centre beyond the corner ellipse's reach covers nothing.
    if (ratio > 1.0) {
        return {0, 0};
    }
    const double halfWidth = A * std::sqrt(1.0 - ratio * ratio);
    // Pixel x is covered when its centre x + 0.5 is at or right of the ellipse edge, so the first
    // covered x is the ceiling of edge - 0.5.
    const int left = static_cast<int>(std::ceil(X1 + A - halfWidth - 0.5));
    // The last covered x is the floor of edge - 0.5, and the +1 makes the span one past the end.
    const int right = static_cast<int>(std::floor(X2 - A + halfWidth - 0.5)) + 1;
    // Clamping keeps the span inside the box even when rounding reaches past it.
    return {std::max(left, X1), std::min(right, X2)};
}

// The device pixels between the logical rectangle's edges mapped by ToDevice, each edge
// rounded to the nearest pixel boundary.
QRect MapToDevice(const QTransform& ToDevice, const TRect& Rect) {
    const QRectF mapped =
        ToDevice.mapRect(QRectF(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()));
    // Each edge is rounded on its own rather than the width. At ratio 1.5, logical [1, 2) maps to
    // 1.5..3.0, which rounds to [2, 3), and [2, 3) maps to 3.0..4.5, which rounds to [3, 5).
    // Neighbouring rectangles therefore meet with no gap or overlap.
    const auto left = static_cast<int>(std::lround(mapped.left()));
    const auto top = static_cast<int>(std::lround(mapped.top()));
    const auto right = static_cast<int>(std::lround(mapped.right()));
    const auto bottom = static_cast<int>(std::lround(mapped.bottom()));
    return {left, top, right - left, bottom - top};
}

} // namespace

void TCanvas::BeginPaint(QPainter* Painter, const QImage* Surface, TPoint Origin) {
    FPainter = Painter;
    FSurface = Surface;
    FSurfaceOrigin = Origin;
}

void TCanvas::EndPaint() {
    FPainter = nullptr;
    FSurface = nullptr;
}

void TCanvas::FillRect(const TRect& Rect) {
    if (Brush.Style == bsClear || Rect.IsEmpty()) {
        return;
    }
    const QColor color = ColorToQColor(Brush.Color);
    WithPainter([&](QPainter& p) { p.fillRect(ToQRect(Rect), color); });
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    FillShape(X1, Y1, X2, Y2, 0, 0);
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    // Corners as wide and high as the box make each row follow the full ellipse.
    FillShape(X1, Y1, X2, Y2, X2 - X1, Y2 - Y1);
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight) {
    // Clamping to the box size stops the corner ellipses from growing past the shape.
    FillShape(X1, Y1, X2, Y2, std::min(CornerWidth, X2 - X1), std::min(CornerHeight, Y2 - Y1));
}

// Fills row by row; the outline is every covered pixel with a 4-neighbour outside the shape.
void TCanvas::FillShape(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight) {
    // An empty or inverted box draws nothing, and it also keeps the reserve below from getting a
    // negative count.
    if (X2 <= X1 || Y2 <= Y1) {
        return;
    }
    // Negative corner sizes count as 0, which gives plain rectangle rows.
    const double a = std::max(CornerWidth, 0) / 2.0;
    const double b = std::max(CornerHeight, 0) / 2.0;
    // All spans are computed before painting, because the outline of a row depends on the rows
    // above and below it.
    std::vector<Span> rows;
    rows.reserve(static_cast<std::size_t>(Y2 - Y1));
    for (int y = Y1; y < Y2; ++y) {
        rows.push_back(RowSpan(y, X1, Y1, X2, Y2, a, b));
    }
    const bool fill = Brush.Style != bsClear;
    const bool outline = Pen.Style != psClear;
    const QColor fillColor = ColorToQColor(Brush.Color);
    const QColor penColor = ColorToQColor(Pen.Color);
    // Rows outside the box count as empty spans.
    const Span none{0, 0};
    WithPainter([&](QPainter& p) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Span row = rows[i];
            if (row.Right <= row.Left) {
                continue;
            }
            const int y = Y1 + static_cast<int>(i);
            if (fill) {
                p.fillRect(row.Left, y, row.Right - row.Left, 1, fillColor);
            }
            if (!outline) {
                continue;
            }
            const Span above = i > 0 ? rows[i - 1] : none;
            const Span below = i + 1 < rows.size() ? rows[i + 1] : none;
            // A row with nothing above or below it is a top or bottom edge, so the whole row is
            // drawn in the pen colour.
            if (above.Right <= above.Left || below.Right <= below.Left) {
                p.fillRect(row.Left, y, row.Right - row.Left, 1, penColor);
                continue;
            }
            // Pixels left of the wider of the neighbour spans have an outside neighbour above or
            // below. For row [3, 7) with above [4, 6) and below [3, 7), leftEnd is 4 and
            // rightStart is 6, so the outline is [3, 4) and [6, 7).
            const int leftEnd =
                std::min(std::max({row.Left + 1, above.Left, below.Left}), row.Right);
            // Taking the max with leftEnd stops the right outline from starting before the left
            // one ends on narrow rows.
            const int rightStart =
                std::max(std::min({row.Right - 1, above.Right, below.Right}), leftEnd);
            p.fillRect(row.Left, y, leftEnd - row.Left, 1, penColor);
            p.fillRect(rightStart, y, row.Right - rightStart, 1, penColor);
        }
    });
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
    if (Graphic != nullptr && !Graphic->Empty()) {
        Graphic->Draw(*this, Rect);
    }
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
    if (Graphic != nullptr && !Graphic->Empty()) {
        // Draw places the graphic at its own size with its top-left corner at (X, Y). A null or
        // empty graphic is skipped, as it is in StretchDraw.
        Graphic->Draw(*this, Bounds(X, Y, Graphic->Width(), Graphic->Height()));
    }
}

void TCanvas::CopyImage(const TRect& Dest, const QImage& Source, const TRect& SourceRect) {
    const QRect to = ToQRect(Dest);
    const QRect from = ToQRect(SourceRect);
    // The direct copy applies only when no painter is lent, the target is opaque RGB32, the source
    // is premultiplied, the sizes match (no scaling) and the ratio is 1.
    if (FPainter == nullptr && FImage != nullptr && FImage->format() == QImage::Format_RGB32 &&
        Source.format() == QImage::Format_ARGB32_Premultiplied && to.size() == from.size() &&
        FImage->devicePixelRatio() == 1.0) {
        // The offset maps source coordinates onto the target. For example, copying from (10, 10)
        // to (0, 0) gives an offset of (-10, -10).
        CopySurfaceOntoOpaqueImage(to.topLeft() - from.topLeft(), Source, from);
        return;
    }
    WithPainter([&](QPainter& p) {
        // Source composition replaces the target pixels instead of blending onto them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(to, Source, from);
    });
}

// A window's surface (premultiplied alpha) copied onto an opaque bitmap word for word, as Qt
// copies it. Qt itself takes its general path for these two formats, which hands copies of
// about a hundred rows or more to worker threads, and starts them at the first.
void TCanvas::CopySurfaceOntoOpaqueImage(const QPoint& Offset, const QImage& Source,
                                         const QRect& From) {
    // The source rectangle is clipped to the source and to the target (moved back into source
    // coordinates), so nothing outside either image is touched. An empty result skips the loop.
    const QRect from = From & Source.rect() & FImage->rect().translated(-Offset);
    for (int y = from.top(); y <= from.bottom(); ++y) {
        // Both formats use 4 bytes per pixel, so each row is one plain byte copy with no format
        // conversion.
        std::memcpy(FImage->scanLine(y + Offset.y()) + (from.left() + Offset.x()) * 4,
                    Source.constScanLine(y) + from.left() * 4,
                    static_cast<std::size_t>(from.width()) * 4);
    }
}

void TCanvas::StretchDrawTransparent(const TRect& Dest, const QImage& Source,
                                     TColor TransparentColor) {
    if (Source.isNull() || Dest.IsEmpty()) {
        return;
    }
    // The image is converted to ARGB32 so that it can take an alpha channel.
    QImage masked = Source.convertToFormat(QImage::Format_ARGB32);
    // The mask is white where the pixel differs from the transparent colour: opaque there.
    masked.setAlphaChannel(
        Source.createMaskFromColor(ColorToQColor(TransparentColor).rgb(), Qt::MaskOutColor));
    // The painter's default blending leaves target pixels showing where the mask made the source
    // transparent.
    WithPainter([&](QPainter& p) { p.drawImage(ToQRect(Dest), masked); });
}

void TCanvas::TextRect(const TRect& Rect, const QString& Text, int QtAlignmentFlags) {
    WithPainter([&](QPainter& p) {
        // Font and pen are set inside WithPainter, so a lent painter gets them back to their old
        // values afterwards through save and restore.
        p.setFont(Font.ToQFont());
        p.setPen(ColorToQColor(Font.Color()));
        p.drawText(ToQRect(Rect), QtAlignmentFlags, Text);
    });
}

int TCanvas::TextWidth(const QString& Text) const {
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(Text);
}

TRect TCanvas::TextBounds(const TRect& Rect, const QString& Text, int QtAlignmentFlags) const {
    // Alignment is stripped and the text is measured from the top-left, so the result starts at
    // Rect's corner. Other flags, such as word wrap, still apply.
    const int layoutFlags = QtAlignmentFlags & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    const QFont font = Font.ToQFont();
    const QFontMetrics metrics(font);
    const QRect bounds =
        metrics.boundingRect(ToQRect(Rect), layoutFlags | Qt::AlignLeft | Qt::AlignTop, Text);
    // Qt's layout rounds each line's fractional height up; the classic height of n lines is
    // n whole text heights with the leading between them.
    const QFontMetricsF exact(font);
    // n lines measure n·h + (n-1)·l, so (H + l) / (h + l) gives n back. For example, with h =
    // 13.6, no leading and a reported height of 42, the result is 42 / 13.6 ≈ 3.09, which rounds
    // to 3. Empty text still counts as one line.
    const int lines = std::max(
        1, qRound((bounds.height() + exact.leading()) / (exact.height() + exact.leading())));
    const int height = lines * metrics.height() + (lines - 1) * metrics.leading();
    return Bounds(Rect.Left, Rect.Top, bounds.width(), height);
}

// The height is one line of the current font, whatever the text is.
int TCanvas::TextHeight(const QString& /*Text*/) const {
    return QFontMetrics(Font.ToQFont()).height();
}

void TCanvas::DrawDeviceImage(const TRect& Dest, const QImage& Source, const QRect& SourceRect,
                              bool Smooth) {
    if (Dest.IsEmpty() || Source.isNull() || SourceRect.isEmpty()) {
        return;
    }
    WithPainter([&](QPainter& p) {
        const QTransform toDevice = p.deviceTransform();
        const QRect to = MapToDevice(toDevice, Dest);
        // From here the painter's coordinates are the target's device pixels.
        p.setWorldTransform(toDevice.inverted() * p.worldTransform());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // Smoothing is used only when the image is actually scaled; equal sizes copy pixel for
        // pixel.
        p.setRenderHint(QPainter::SmoothPixmapTransform, Smooth && to.size() != SourceRect.size());
        p.drawImage(to, Source, SourceRect);
    });
}

double TCanvas::DevicePixelRatio() const {
    if (FImage != nullptr) {
        return FImage->devicePixelRatio();
    }
    const QPaintDevice* device = FPainter != nullptr ? FPainter->device() : nullptr;
    return device != nullptr ? device->devicePixelRatio() : 1.0;
}

QRect TCanvas::DeviceRect(const TRect& Rect) const {
    // The own image is scaled by its ratio alone. Through a painter, its full device transform is
    // used, and with neither the rectangle is left unchanged.
    if (FImage != nullptr) {
        const double ratio = FImage->devicePixelRatio();
        return MapToDevice(QTransform::fromScale(ratio, ratio), Rect);
    }
    return MapToDevice(FPainter != nullptr ? FPainter->deviceTransform() : QTransform(), Rect);
}

TColor TCanvas::Pixel(int X, int Y) const {
    const QImage* image = ReadableImage();
    // At ratio 1 the logical point is moved by the readable origin. Otherwise the logical pixel's
    // device rectangle is mapped and its top-left device pixel is read.
    const TPoint at = DevicePixelRatio() == 1.0 ? TPoint(X, Y) + ReadableOrigin()
                                                : TPoint(DeviceRect(Bounds(X, Y, 1, 1)).topLeft());
    if (image == nullptr || !image->valid(at)) {
        // -1 is returned when there is nothing readable or the point lies off the image.
        return -1;
    }
    return QColorToColor(image->pixelColor(at));
}

void TCanvas::SetPixel(int X, int Y, TColor Color) {
    // Only the canvas's own image is written, at X and Y used directly as image coordinates.
    // Out-of-range points are ignored.
    if (FImage != nullptr && FImage->valid(X, Y)) {
        FImage->setPixelColor(X, Y, ColorToQColor(Color));
    }
}
