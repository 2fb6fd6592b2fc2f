#include "BackendProbe.h"
#include "ShadeRing.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TestSupport.h"
#include "controls/TForm.h"
#include "graphics/TBitmap.h"
#include "graphics/TPicture.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

// A board picture in which no two nearby pixels are alike, so that a look built over anything
// but the picture (stale memory, the window's background, a neighbour's pixels) shows.
QImage PatternedBoard(int Width, int Height) {
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            image.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 5 + x * 3) & 0xFF, (x ^ y) & 0xFF));
        }
    }
    return image;
}

// The look worked out straight from the picture: the ring shaded over the circle's rectangle.
QImage LookOverPicture(const QImage& Picture, const TRect& Rect, TColor Color, float Intensity,
                       bool WhiteCore) {
    TBitmap bitmap;
    bitmap.SetImage(Picture.copy(Rect.Left, Rect.Top, Rect.Width(), Rect.Height())
                        .convertToFormat(QImage::Format_RGB32));
    ShadeRing(bitmap, Color, Intensity, WhiteCore);
    return bitmap.Image();
}

std::string Differences(const QImage& Actual, const QImage& Expected) {
    if (Actual.size() != Expected.size()) {
        return "size differs";
    }
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < Expected.height(); ++y) {
        for (int x = 0; x < Expected.width(); ++x) {
            if (Actual.pixel(x, y) != Expected.pixel(x, y) && ++count == 1) {
                first << " first at (" << x << "," << y << "): " << std::hex << Actual.pixel(x, y)
                      << " instead of " << Expected.pixel(x, y);
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ;" + first.str();
}

// A 400 x 300 board in a window of 300 x 200 client pixels: at the first paint one circle is
// wholly in sight, one crosses the right edge, one the bottom edge and one the corner. Then
// the window grows to show the whole board.
TEST(BoardHighlightFirstPaint, ACircleOutOfSightAtItsFirstPaintLooksAsTheBoardBeneathIt) {
    const QImage picture = PatternedBoard(400, 300);
    TForm form(nullptr);
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    auto* board = new TBoardImage(&form);
    board->SetCenterOnForm(false);
    board->SetAutoSize(false);
    board->SetParent(&form);
    board->SetBounds(0, 0, 400, 300);
    {
        auto graphic = std::make_unique<TBitmap>();
        graphic->SetImage(picture);
        TPicture source;
        source.SetGraphic(std::move(graphic));
        board->SetPicture(&source);
    }
    const struct {
        const char* Name;
        TRect Bounds;
        THighlightType Type;
    } circles[] = {
        {"Inside", TRect{20, 20, 85, 85}, htSettings},
        {"AcrossRight", TRect{250, 40, 350, 120}, htOptions},
        {"AcrossBottom", TRect{60, 150, 160, 260}, htCalibration},
        {"AcrossCorner", TRect{270, 170, 341, 241}, htSettings},
    };
    std::vector<TBoardHighlight*> highlights;
    for (const auto& c : circles) {
        auto* h = new TBoardHighlight(&form);
        h->SetName(QString::fromLatin1(c.Name));
        h->SetParent(board);
        h->SetBounds(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width(), c.Bounds.Height());
        h->SetTitle(QString::fromLatin1(c.Name));
        h->SetHighlightType(c.Type);
        highlights.push_back(h);
    }
    form.Show();
    ASSERT_TRUE(WaitUntil([&] {
        return std::all_of(highlights.begin(), highlights.end(),
                           [](const TBoardHighlight* h) { return h->Prepared(); });
    })) << "every circle reaches into the window and is painted";
    form.SetClientWidth(420);
    form.SetClientHeight(320);
    RunEventLoopFor(50);

    for (size_t i = 0; i < highlights.size(); ++i) {
        const TBoardHighlight& h = *highlights[i];
        const TRect& r = circles[i].Bounds;
        const struct {
            const char* Look;
            const TBitmap& Image;
            float Intensity;
            bool WhiteCore;
        } looks[] = {{"idle", h.IdleImage(), h.IdleIntensity(), false},
                     {"lit", h.LitImage(), h.LitIntensity(), false},
                     {"active", h.ActiveImage(), h.ActiveIntensity(), true}};
        for (const auto& look : looks) {
            const QImage expected =
                LookOverPicture(picture, r, h.RingColor(), look.Intensity, look.WhiteCore);
            EXPECT_EQ(
                Differences(look.Image.Image().convertToFormat(QImage::Format_RGB32), expected), "")
                << circles[i].Name << " " << look.Look;
        }
    }
}

// A new bitmap holds a defined picture, not whatever its memory held before.
TEST(BitmapSize, ANewBitmapStartsWhite) {
    for (int round = 0; round < 3; ++round) {
        TBitmap bitmap;
        bitmap.SetPixelFormat(pf32bit);
        bitmap.SetSize(97, 61);
        const QImage image = bitmap.Image();
        QImage white(97, 61, QImage::Format_RGB32);
        white.fill(qRgb(255, 255, 255));
        EXPECT_EQ(Differences(image.convertToFormat(QImage::Format_RGB32), white), "");
    }
}

// A 200 x 150 patterned board, wholly in sight in a shown form, with a yellow circle (lit 0.75,
// active 1.0) that stays hidden until the case paints it.
class LitLooksAfterTheFirstPaint : public ::testing::Test {
public:
    void Build() {
        Picture = PatternedBoard(200, 150);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetClientWidth(240);
        Form->SetClientHeight(180);
        Board = new TBoardImage(Form.get());
        Board->SetCenterOnForm(false);
        Board->SetAutoSize(false);
        Board->SetParent(Form.get());
        Board->SetBounds(0, 0, 200, 150);
        ShowPicture(Picture);
        Circle = new TBoardHighlight(Form.get());
        Circle->SetName(QStringLiteral("Circle"));
        Circle->SetCreatePopup(false);
        Circle->Hide();
        Circle->SetParent(Board);
        Circle->SetBounds(kCircle.Left, kCircle.Top, kCircle.Width(), kCircle.Height());
        Circle->SetTitle(QStringLiteral("Circle"));
        Circle->SetHighlightType(htSettings);
        Form->Show();
        ASSERT_TRUE(WaitUntil([&] { return BackendProbe::Widget(Board)->isVisible(); }));
        ProcessEvents();
    }

    void ShowPicture(const QImage& Image) {
        auto graphic = std::make_unique<TBitmap>();
        graphic->SetImage(Image);
        TPicture source;
        source.SetGraphic(std::move(graphic));
        Board->SetPicture(&source);
    }

    // The circle's first paint, at once: nothing queued since has run.
    void PaintCircleNow() {
        Circle->Show();
        Board->Repaint();
        ASSERT_TRUE(Circle->Prepared());
    }

    static constexpr TRect kCircle{30, 20, 95, 85};
    QImage Picture;
    std::unique_ptr<TForm> Form;
    TBoardImage* Board = nullptr;
    TBoardHighlight* Circle = nullptr;
};

// The lit looks are made after the first paint, at the next idle moment or when first needed;
// whatever happens in between, they are those of the pixels and the ring that the first paint
// found, pixel for pixel.
TEST_F(LitLooksAfterTheFirstPaint, AreThoseOfWhatTheFirstPaintFound) {
    const struct {
        const char* Name;
        std::function<void(LitLooksAfterTheFirstPaint&)> Between;
        // Whether the idle moment comes before the looks are asked for.
        bool IdleFirst;
    } cases[] = {
        {"made at the next idle moment", [](LitLooksAfterTheFirstPaint&) {}, true},
        {"asked for before it", [](LitLooksAfterTheFirstPaint&) {}, false},
        {"its ring changed, then the idle moment",
         [](LitLooksAfterTheFirstPaint& T) { T.Circle->SetHighlightType(htCalibration); }, true},
        {"its ring changed, then asked for",
         [](LitLooksAfterTheFirstPaint& T) { T.Circle->SetHighlightType(htOptions); }, false},
        {"the picture beneath changed, then the idle moment",
         [](LitLooksAfterTheFirstPaint& T) {
             T.ShowPicture(T.Picture.mirrored(true, false));
             T.Board->Repaint();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Build();
        PaintCircleNow();
        c.Between(*this);
        if (c.IdleFirst) {
            ProcessEvents();
        }
        const struct {
            const char* Look;
            const TBitmap& Image;
            float Intensity;
            bool WhiteCore;
        } looks[] = {{"idle", Circle->IdleImage(), 0.5F, false},
                     {"lit", Circle->LitImage(), 0.75F, false},
                     {"active", Circle->ActiveImage(), 1.0F, true}};
        for (const auto& look : looks) {
            const QImage expected =
                LookOverPicture(Picture, kCircle, clYellow, look.Intensity, look.WhiteCore);
            EXPECT_EQ(
                Differences(look.Image.Image().convertToFormat(QImage::Format_RGB32), expected), "")
                << look.Look;
        }
    }
}

// The mouse comes before the idle moment: the circle paints lit all the same.
TEST_F(LitLooksAfterTheFirstPaint, ACircleLitBeforeTheIdleMomentPaintsLit) {
    Build();
    PaintCircleNow();
    Circle->Perform(CM_MOUSEENTER, 0, 0);
    ASSERT_TRUE(Circle->Lit());
    Board->Repaint();
    const QImage shown = BackendProbe::Grab(Board, kCircle).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Differences(shown, LookOverPicture(Picture, kCircle, clYellow, 0.75F, false)), "");
}

} // namespace

// At a fractional device pixel ratio the looks cover the device pixels that the circle covers
// where it stands: at 1.5, a circle 65 wide at Left 0 spans device columns 0 to 97.5, rounded
// to 0..98 (98 wide); at Left 1 it spans 1.5 to 99, rounded to 2..99 (97 wide).
struct DeviceSizeCase {
    const char* Name;
    int Left;
    int DeviceWidth;
};

class BoardHighlightDeviceSize : public ::testing::TestWithParam<DeviceSizeCase> {};

TEST_P(BoardHighlightDeviceSize, LooksCoverTheDevicePixelsOfTheCircle) {
    const DeviceSizeCase& c = GetParam();
    TWinControl holder(nullptr);
    holder.SetBounds(0, 0, 80, 80);
    TBoardHighlight circle(nullptr);
    circle.SetParent(&holder);
    circle.SetBounds(c.Left, 0, 65, 65);
    QImage surface(120, 120, QImage::Format_RGB32);
    surface.setDevicePixelRatio(1.5);
    surface.fill(Qt::white);
    {
        QPainter painter(&surface);
        BackendProbe::Paint(&holder, painter, holder.ClientRect());
    }
    EXPECT_EQ(circle.IdleImage().Width(), c.DeviceWidth);
    EXPECT_EQ(circle.IdleImage().Height(), 98);
}

INSTANTIATE_TEST_SUITE_P(Table, BoardHighlightDeviceSize,
                         ::testing::Values(DeviceSizeCase{"AtLeft0", 0, 98},
                                           DeviceSizeCase{"AtLeft1", 1, 97}),
                         [](const ::testing::TestParamInfo<DeviceSizeCase>& info) {
                             return info.param.Name;
                         });
