#include "graphics/TBitmap.h"
#include "graphics/TCanvas.h"
#include "system/SystemCalls.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A bitmap whose pixels all differ from their neighbours, so that a blur or a shift shows.
void Checker(TBitmap& Bitmap, int Width, int Height) {
    Bitmap.SetPixelFormat(pf32bit);
    Bitmap.SetSize(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool dark = ((x + y) & 1) != 0;
            Bitmap.Canvas()->SetPixel(x, y, dark ? TColor(0x00800000 + x) : TColor(0x0000FFFF - y));
        }
    }
}

// Edges go to round(edge x ratio); halves away from zero.
TEST(DevicePixels, ALogicalRectangleCoversTheDevicePixelsBetweenItsRoundedEdges) {
    const struct {
        const char* Name;
        double Ratio;
        TRect Logical;
        QRect Device;
    } cases[] = {
        {"one", 1.0, Bounds(3, 4, 5, 6), QRect(3, 4, 5, 6)},
        {"two", 2.0, Bounds(3, 4, 5, 6), QRect(6, 8, 10, 12)},
        // 1.5 -> 2 (rounded up from a half), 4 x 1.5 = 6; 3 x 1.5 = 4.5 -> 5, 7 x 1.5 = 10.5 -> 11
        {"one and a half", 1.5, Rect(1, 3, 4, 7), QRect(2, 5, 4, 6)},
        {"one and a quarter", 1.25, Rect(2, 5, 10, 9), QRect(3, 6, 10, 5)},
    };
    for (const auto& c : cases) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.setDevicePixelRatio(c.Ratio);
        const TCanvas canvas(&image);
        EXPECT_EQ(canvas.DevicePixelRatio(), c.Ratio) << c.Name;
        EXPECT_EQ(canvas.DeviceRect(c.Logical), c.Device) << c.Name;
    }
}

// A classic pixel drawing copied onto twice the device pixels: every pixel becomes a 2 x 2
// block of its own colour, with nothing blended between blocks.
TEST(DevicePixels, APixelDrawingGrowsByWholeDevicePixelsUnblurred) {
    TBitmap drawing;
    Checker(drawing, 9, 7);
    TBitmap screen;
    screen.SetPixelFormat(pf32bit);
    screen.SetDevicePixelRatio(2.0);
    screen.SetSize(2 * 12, 2 * 10);
    screen.Canvas()->Brush.Color = clWhite;
    screen.Canvas()->FillRect(Bounds(0, 0, 12, 10));
    ASSERT_TRUE(BitBlt(*screen.Canvas(), 2, 1, 9, 7, *drawing.Canvas(), 0, 0));
    const QImage shown = screen.Image();
    const QImage source = drawing.Image();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const int sx = x / 2 - 2;
            const int sy = y / 2 - 1;
            const QRgb expected = source.valid(sx, sy) ? source.pixel(sx, sy) : qRgb(255, 255, 255);
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF)
                << "device pixel (" << x << ", " << y << ")";
        }
    }
}

// Between two surfaces of the same ratio a copy moves device pixels one for one: the finer
// pixels survive, none is dropped or doubled.
TEST(DevicePixels, ACopyBetweenSurfacesOfOneRatioKeepsEveryDevicePixel) {
    for (const double ratio : {2.0, 3.0}) {
        TBitmap fine;
        Checker(fine, 30, 24);
        fine.SetDevicePixelRatio(ratio);
        TBitmap target;
        target.SetPixelFormat(pf32bit);
        target.SetDevicePixelRatio(ratio);
        target.SetSize(30, 24);
        // Logical (2, 1) of the source, 6 x 5 logical pixels, to logical (1, 2) of the target.
        ASSERT_TRUE(BitBlt(*target.Canvas(), 1, 2, 6, 5, *fine.Canvas(), 2, 1));
        const int r = static_cast<int>(ratio);
        for (int y = 0; y < 5 * r; ++y) {
            for (int x = 0; x < 6 * r; ++x) {
                ASSERT_EQ(target.Image().pixel(r + x, 2 * r + y),
                          fine.Image().pixel(2 * r + x, r + y))
                    << "ratio " << ratio << ", pixel (" << x << ", " << y << ")";
            }
        }
    }
}

// Reading a pixel back goes to the device pixel at the logical pixel's top left.
TEST(DevicePixels, APixelIsReadAtItsDevicePosition) {
    TBitmap fine;
    Checker(fine, 20, 20);
    fine.SetDevicePixelRatio(2.0);
    const QColor expected = fine.Image().pixelColor(14, 6);
    const TColor read = fine.Canvas()->Pixel(7, 3);
    EXPECT_EQ(read, TColor(expected.red() | expected.green() << 8 | expected.blue() << 16));
}

} // namespace
