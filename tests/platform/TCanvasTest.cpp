/*
 * Tests TCanvas drawing and BitBlt by reading pixels back. The fixture fills a 48×24 TBitmap with
 * silver and then selects a black pen and a yellow brush, so each pixel shows whether a shape left
 * it alone, outlined it or filled it. A parameterised test paints a two-coloured panel, either
 * grabbed or in its window, and checks that a graphic control child copies its parent's pixels
 * through its own canvas. BitBlt is compared word for word with QPainter in Source mode, including
 * source rectangles that reach outside the picture, and is then checked between two plain bitmaps.
 */
#include "graphics/TCanvas.h"
#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "graphics/TBitmap.h"
#include "system/SystemCalls.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Silver differs from both the black pen and the yellow brush, so every pixel can be told apart.
constexpr TColor kBackground = clSilver;

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        Bitmap.SetSize(48, 24);
        // The background is filled while the brush is still silver; only afterwards are the shape
        // colours selected.
        Canvas().Brush.Color = kBackground;
        Canvas().FillRect(Bounds(0, 0, 48, 24));
        Canvas().Pen.Color = clBlack;
        Canvas().Brush.Color = clYellow;
    }
    TCanvas& Canvas() { return *Bitmap.Canvas(); }
    TColor At(int x, int y) { return Canvas().Pixel(x, y); }

    TBitmap Bitmap;
};

} // namespace

TEST_F(CanvasTest, RectangleCoversFromFirstCornerUpToTheSecond) {
    // Covers x 2..5 and y 3..7: the second corner is exclusive, the outline is one pixel wide, and
    // the inside takes the brush.
    Canvas().Rectangle(2, 3, 6, 8);
    EXPECT_EQ(At(2, 3), clBlack);     // first corner is inside, on the outline
    EXPECT_EQ(At(5, 7), clBlack);     // last covered pixel
    EXPECT_EQ(At(6, 7), kBackground); // x2 is outside
    EXPECT_EQ(At(5, 8), kBackground); // y2 is outside
    EXPECT_EQ(At(3, 4), clYellow);
    EXPECT_EQ(At(4, 6), clYellow);
    EXPECT_EQ(At(1, 3), kBackground);
}

TEST_F(CanvasTest, ClearPenDrawsNoOutlineAndClearBrushNoFill) {
    // Without an outline, the corner pixels (2,3) and (5,7) take the brush colour. With a clear
    // brush, the outline is still drawn and the inside keeps the background.
    Canvas().Pen.Style = psClear;
    Canvas().Rectangle(2, 3, 6, 8);
    EXPECT_EQ(At(2, 3), clYellow);
    EXPECT_EQ(At(5, 7), clYellow);
    Canvas().Pen.Style = psSolid;
    Canvas().Brush.Style = bsClear;
    Canvas().Rectangle(10, 3, 14, 8);
    EXPECT_EQ(At(10, 3), clBlack);
    EXPECT_EQ(At(11, 4), kBackground);
}

TEST_F(CanvasTest, SmallCircleIsSymmetricWithCutCorners) {
    Canvas().Pen.Style = psClear;
    // The 4×4 box spans x 7..10 and y 6..9. The top and bottom rows fill only their middle two
    // pixels, the middle rows fill fully, and the four box corners stay background, as do the
    // pixels just outside the box.
    Canvas().Ellipse(7, 6, 11, 10); // radius 2 around (9, 8)
    for (const auto& [x, y] :
         {std::pair{9, 8}, {8, 6}, {9, 6}, {7, 7}, {10, 7}, {7, 8}, {10, 8}, {8, 9}, {9, 9}}) {
        EXPECT_EQ(At(x, y), clYellow) << x << "," << y;
    }
    for (const auto& [x, y] :
         {std::pair{7, 6}, {10, 6}, {7, 9}, {10, 9}, {11, 8}, {6, 8}, {9, 10}, {9, 5}}) {
        EXPECT_EQ(At(x, y), kBackground) << x << "," << y;
    }
}

TEST_F(CanvasTest, EmptyShapesDrawNothing) {
    // A zero-size ellipse, a zero-width rectangle, and a round rectangle whose second corner lies
    // above and left of its first.
    Canvas().Ellipse(9, 8, 9, 8);
    Canvas().Rectangle(5, 5, 5, 9);
    Canvas().RoundRect(20, 20, 10, 10, 4, 4);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 48; ++x) {
            // ASSERT stops at the first changed pixel instead of reporting up to 1152 failures.
            ASSERT_EQ(At(x, y), kBackground) << x << "," << y;
        }
    }
}

TEST_F(CanvasTest, RoundRectOutlinesItsEdgesAndCutsItsCorners) {
    // Covers x 1..38 and y 1..14, with the second corner exclusive as in Rectangle.
    Canvas().RoundRect(1, 1, 39, 15, 8, 8);
    EXPECT_EQ(At(1, 1), kBackground); // corner cut away
    EXPECT_EQ(At(38, 14), kBackground);
    EXPECT_EQ(At(20, 1), clBlack);  // top edge
    EXPECT_EQ(At(20, 14), clBlack); // bottom edge
    EXPECT_EQ(At(1, 8), clBlack);   // left edge
    EXPECT_EQ(At(38, 8), clBlack);  // right edge
    EXPECT_EQ(At(20, 8), clYellow);
    EXPECT_EQ(At(39, 8), kBackground);
    // Mirror symmetry of the whole shape.
    for (int y = 1; y < 15; ++y) {
        for (int x = 1; x < 39; ++x) {
            // x mirrors to 39 - x and y to 15 - y: x 1 pairs with 38, and y 1 with 14.
            ASSERT_EQ(At(x, y), At(39 - 1 - (x - 1), y)) << x << "," << y;
            ASSERT_EQ(At(x, y), At(x, 15 - 1 - (y - 1))) << x << "," << y;
        }
    }
    // The outline is closed: every covered pixel next to an uncovered one is black.
    for (int y = 1; y < 15; ++y) {
        for (int x = 1; x < 39; ++x) {
            if (At(x, y) == clYellow) {
                // x runs from 1 to 38, so the neighbours read lie in 0..39, inside the 48-wide
                // bitmap.
                EXPECT_NE(At(x - 1, y), kBackground);
                EXPECT_NE(At(x + 1, y), kBackground);
                EXPECT_NE(At(x, y - 1), kBackground);
                EXPECT_NE(At(x, y + 1), kBackground);
            }
        }
    }
}

TEST_F(CanvasTest, SystemColoursHaveFixedValues) {
    Canvas().Brush.Color = clBtnFace;
    Canvas().FillRect(Bounds(0, 0, 1, 1));
    // The literal is a TColor, so the test expects clBtnFace to resolve to this exact value on
    // every run.
    EXPECT_EQ(At(0, 0), 0xF0F0F0);
}

namespace {

// A graphic control that copies what lies beneath it while it paints.
class Snooper : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    // Public so that the test can read what the last Paint copied.
    TBitmap Copy;

protected:
    // The format is set before the size. The test expects this control's Canvas to show what its
    // parent painted beneath it, which Paint then copies.
    void Paint() override {
        Copy.SetPixelFormat(pf32bit);
        Copy.SetSize(Width(), Height());
        BitBlt(*Copy.Canvas(), 0, 0, Width(), Height(), *Canvas(), 0, 0);
    }
};

// A panel painted in two colours: left half red, right half blue.
class TwoColourPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;

protected:
    void Paint() override {
        Canvas()->Brush.Color = clRed;
        // Splits at Width() / 2: for the 100-wide panel, x 0..49 are red and x 50..99 are blue.
        Canvas()->FillRect(Rect(0, 0, Width() / 2, Height()));
        Canvas()->Brush.Color = clBlue;
        Canvas()->FillRect(Rect(Width() / 2, 0, Width(), Height()));
    }
};

} // namespace

// The panel is painted two ways: grabbed into a picture (drawn off screen first) and in its
// window (read straight from the window's backing store, where the panel sits away from the
// window's corner).
enum class PaintPath { Grab, Window };

class CanvasReadBack : public ::testing::TestWithParam<PaintPath> {};

TEST_P(CanvasReadBack, GraphicControlReadsWhatItsParentDrewBeneathIt) {
    TForm form(nullptr);
    auto* panel = new TwoColourPanel(&form);
    panel->SetParent(&form);
    // The offset (13, 7) keeps the panel away from the window's corner, so the window path must
    // translate its coordinates.
    panel->SetBounds(13, 7, 100, 40);
    auto* snooper = new Snooper(&form);
    snooper->SetParent(panel);
    snooper->SetBounds(45, 10, 10, 10); // straddles the two halves at x = 50
    form.Show();
    // Lets the form's first paint happen before the paint under test.
    ProcessEvents();
    if (GetParam() == PaintPath::Grab) {
        BackendProbe::Grab(panel);
    } else {
        BackendProbe::Widget(panel)->repaint();
    }
    // A width of 10 shows that Paint ran and sized Copy before any pixel is read.
    ASSERT_EQ(snooper->Copy.Width(), 10);
    // Copy's x 0..4 lie over panel x 45..49, which are red; x 5..9 lie over 50..54, which are
    // blue.
    EXPECT_EQ(snooper->Copy.Canvas()->Pixel(0, 0), clRed);
    EXPECT_EQ(snooper->Copy.Canvas()->Pixel(4, 9), clRed);
    EXPECT_EQ(snooper->Copy.Canvas()->Pixel(5, 0), clBlue);
    EXPECT_EQ(snooper->Copy.Canvas()->Pixel(9, 9), clBlue);
    form.Hide();
}

INSTANTIATE_TEST_SUITE_P(Paths, CanvasReadBack,
                         ::testing::Values(PaintPath::Grab, PaintPath::Window),
                         [](const auto& Info) {
                             return Info.param == PaintPath::Grab ? "Grabbed" : "InItsWindow";
                         });

// Reads each row through its own scan line and takes only width words, so any padding at the end
// of a row is left out of the comparison.
std::vector<QRgb> StoredWords(const QImage& Image) {
    std::vector<QRgb> words;
    for (int y = 0; y < Image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        words.insert(words.end(), line, line + Image.width());
    }
    return words;
}

// A window's surface has an alpha channel, the circles' bitmaps have none. Qt's own copy in
// Source mode is the reference, including pixels that are not opaque and source rectangles
// that reach out of the picture.
TEST(CanvasBitBlt, CopiesFromAPictureWithAlphaAsQtDoes) {
    QImage surface(140, 130, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            // Alpha changes along both axes and wraps at 256, so most pixels are not opaque;
            // qPremultiply stores valid premultiplied words.
            const int alpha = (x * 7 + y * 3) % 256;
            surface.setPixel(x, y, qPremultiply(qRgba(x * 2 % 256, y * 2 % 256, 90, alpha)));
        }
    }
    TCanvas source(&surface);
    struct Case {
        TRect Dest;
        TPoint From;
    };
    // In turn: a source fully inside; a source starting at negative coordinates; one reaching past
    // the surface's right and bottom edges; one lying wholly to the right of the 140-wide surface;
    // a destination reaching past the 120×110 bitmap; and a destination starting at negative
    // coordinates.
    for (const Case& c :
         {Case{Rect(0, 0, 120, 110), {5, 7}}, Case{Rect(3, 4, 60, 50), {-20, -9}},
          Case{Rect(0, 0, 120, 110), {100, 90}}, Case{Rect(10, 10, 30, 30), {200, 5}},
          Case{Rect(90, 80, 140, 130), {0, 0}}, Case{Rect(-15, -6, 50, 40), {30, 20}}}) {
        SCOPED_TRACE(testing::Message() << c.Dest.Left << ", " << c.Dest.Top << " from "
                                        << c.From.x() << ", " << c.From.y());
        TBitmap dest;
        dest.SetPixelFormat(pf32bit);
        dest.SetSize(120, 110);
        dest.Canvas()->Brush.Color = clBlue;
        dest.Canvas()->FillRect(Rect(0, 0, 120, 110));
        // The reference starts from a copy of the blue destination, so pixels outside the copied
        // area must also match.
        QImage expected = *dest.Canvas()->Image();
        {
            // The painter ends when the block closes, so its drawing is finished before the
            // comparison.
            QPainter reference(&expected);
            reference.setCompositionMode(QPainter::CompositionMode_Source);
            reference.drawImage(QRect(c.Dest.Left, c.Dest.Top, c.Dest.Width(), c.Dest.Height()),
                                surface,
                                QRect(c.From.x(), c.From.y(), c.Dest.Width(), c.Dest.Height()));
        }
        ASSERT_TRUE(BitBlt(*dest.Canvas(), c.Dest.Left, c.Dest.Top, c.Dest.Width(), c.Dest.Height(),
                           source, c.From.x(), c.From.y()));
        // The stored words, alpha byte included.
        EXPECT_EQ(StoredWords(*dest.Canvas()->Image()), StoredWords(expected));
    }
}

TEST(CanvasBitBlt, CopiesBetweenBitmaps) {
    TBitmap source;
    source.SetPixelFormat(pf32bit);
    source.SetSize(4, 4);
    source.Canvas()->Brush.Color = clGreen;
    source.Canvas()->FillRect(Rect(0, 0, 4, 4));
    source.Canvas()->SetPixel(3, 3, clYellow);
    TBitmap dest;
    dest.SetPixelFormat(pf32bit);
    dest.SetSize(2, 2);
    // Source (2,2) lands on destination (0,0), which is green, and source (3,3) lands on (1,1),
    // the single yellow pixel.
    ASSERT_TRUE(BitBlt(*dest.Canvas(), 0, 0, 2, 2, *source.Canvas(), 2, 2));
    EXPECT_EQ(dest.Canvas()->Pixel(0, 0), clGreen);
    EXPECT_EQ(dest.Canvas()->Pixel(1, 1), clYellow);
}
