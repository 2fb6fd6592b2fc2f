// The hub board page as the screen's device pixel ratio has it. The unit tests run at 1; the
// test "unit_hidpi" runs these again with QT_SCALE_FACTOR=2.

#include "BackendProbe.h"
#include "HubPage.h"
#include "RingReference.h"
#include "TestSupport.h"
#include "graphics/TJPEGImage.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

double ScreenRatio() {
    return qGuiApp->devicePixelRatio();
}

// The photograph as Qt's own JPEG reader decodes it, at the size drawn at this ratio.
QImage PhotographAt(double Ratio) {
    const QString path =
        Ratio == 1.0 ? QStringLiteral(BOARD_JPEG_PATH) : QStringLiteral(BOARD_2X_JPEG_PATH);
    return QImage::fromData(ReadFileBytes(path), "JPEG").convertToFormat(QImage::Format_RGB32);
}

// The look over Rect of the picture.
QImage LookOver(const QImage& Picture, const QRect& Rect, const TRingLook& Look) {
    return ReferenceShading(Picture.copy(Rect), Look);
}

// Pixels farther apart than Tolerance in some channel, and the first of them.
std::string Differences(const QImage& Actual, const QImage& Expected, int Tolerance) {
    if (Actual.size() != Expected.size()) {
        std::ostringstream out;
        out << "size " << Actual.width() << " x " << Actual.height() << " instead of "
            << Expected.width() << " x " << Expected.height();
        return out.str();
    }
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < Expected.height(); ++y) {
        for (int x = 0; x < Expected.width(); ++x) {
            const QRgb a = Actual.pixel(x, y);
            const QRgb e = Expected.pixel(x, y);
            const int worst =
                std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                          std::abs(qBlue(a) - qBlue(e))});
            if (worst > Tolerance && ++count == 1) {
                first << " first at (" << x << "," << y << "): " << std::hex << (a & 0xFFFFFF)
                      << " instead of " << (e & 0xFFFFFF);
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ;" + first.str();
}

QRect Scaled(const TRect& R, int Ratio) {
    return QRect(R.Left * Ratio, R.Top * Ratio, R.Width() * Ratio, R.Height() * Ratio);
}

// Largest difference per channel: the program's JPEG decoder and Qt's agree within one, and the
// ring may round the other way where a value lies on a half.
constexpr int kTolerance = 2;

class HiDpi : public ::testing::Test {
protected:
    void SetUp() override {
        Ratio = ScreenRatio();
        if (Ratio != 1.0 && Ratio != 2.0) {
            GTEST_SKIP() << "runs at device pixel ratios 1 and 2, not " << Ratio;
        }
        Page = std::make_unique<HubPage>();
        Circles = Page->Members(Spot::Upstream);
        for (const Spot s : kAllSpots) {
            if (s != Spot::Upstream) {
                const auto members = Page->Members(s);
                Circles.insert(Circles.end(), members.begin(), members.end());
            }
        }
    }
    double Ratio = 1.0;
    std::unique_ptr<HubPage> Page;
    std::vector<TBoardHighlight*> Circles;
};

// Each circle's three looks hold a pixel for every device pixel it covers, shaded over the
// photograph rendered for that ratio.
TEST_F(HiDpi, EveryLookIsShadedOverThePhotographAtDevicePixels) {
    ASSERT_TRUE(WaitUntil([&] {
        BackendProbe::Widget(Page->Board())->repaint();
        return std::all_of(Circles.begin(), Circles.end(),
                           [](const TBoardHighlight* h) { return h->Prepared(); });
    })) << "every circle is painted";
    const int r = static_cast<int>(Ratio);
    const QImage photo = PhotographAt(Ratio);
    ASSERT_EQ(photo.size(), QSize(600 * r, 484 * r));
    const TRect picture = Page->Board()->PictureRect();
    for (const TBoardHighlight* h : Circles) {
        const TRect bounds = h->BoundsRect();
        const QRect onPhoto = Scaled(Bounds(bounds.Left - picture.Left, bounds.Top - picture.Top,
                                            bounds.Width(), bounds.Height()),
                                     r);
        const struct {
            const char* Name;
            const TBitmap& Image;
            TRingLook Look;
        } looks[] = {{"idle", h->IdleImage(), {h->RingColor(), h->IdleIntensity(), false}},
                     {"lit", h->LitImage(), {h->RingColor(), h->LitIntensity(), false}},
                     {"active", h->ActiveImage(), {h->RingColor(), h->ActiveIntensity(), true}}};
        for (const auto& look : looks) {
            EXPECT_EQ(look.Image.DevicePixelRatio(), Ratio) << h->Name().toStdString();
            EXPECT_EQ(Differences(look.Image.Image().convertToFormat(QImage::Format_RGB32),
                                  LookOver(photo, onPhoto, look.Look), kTolerance),
                      "")
                << h->Name().toStdString() << " " << look.Name;
        }
    }
}

// What the board shows: the photograph for this ratio, one picture pixel to one device pixel,
// with every circle's idle look over it; the finer photograph is decoded only above ratio 1,
// the photograph itself only at ratio 1.
TEST_F(HiDpi, TheBoardShowsThePhotographAtDevicePixels) {
    const int r = static_cast<int>(Ratio);
    const QImage shown = BackendProbe::Grab(Page->Board()).convertToFormat(QImage::Format_RGB32);
    QImage expected = PhotographAt(Ratio);
    const TRect picture = Page->Board()->PictureRect();
    for (const TBoardHighlight* h : Circles) {
        const TRect b = h->BoundsRect();
        const QRect rect =
            Scaled(Bounds(b.Left - picture.Left, b.Top - picture.Top, b.Width(), b.Height()), r);
        const QImage look = LookOver(expected, rect, {h->RingColor(), h->IdleIntensity(), false});
        for (int y = 0; y < look.height(); ++y) {
            for (int x = 0; x < look.width(); ++x) {
                expected.setPixel(rect.left() + x, rect.top() + y, look.pixel(x, y));
            }
        }
    }
    EXPECT_EQ(Differences(shown.copy(Scaled(picture, r)), expected, kTolerance), "");
    const auto* photo = qobject_cast<const TJPEGImage*>(Page->Board()->Picture()->Graphic());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->FinerRenderingDecoded(), Ratio > 1.0);
    EXPECT_EQ(photo->ImageDecoded(), Ratio == 1.0);
}

// The page on the left of two monitors, at one device pixel per pixel, moved to the right one at
// two (the test "unit_two_monitors"): the circles' looks are made again over the finer
// photograph, as the page at ratio 2 has them from the start.
TEST(TwoMonitorsScale, ThePageMovedToAMonitorOfTwiceTheDevicePixelsRedrawsTheCircles) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2 || screens[0]->devicePixelRatio() != 1.0 ||
        screens[1]->devicePixelRatio() != 2.0) {
        GTEST_SKIP() << "needs two monitors at device pixel ratios 1 and 2";
    }
    HubPage page;
    std::vector<TBoardHighlight*> circles;
    for (const Spot s : kAllSpots) {
        const auto members = page.Members(s);
        circles.insert(circles.end(), members.begin(), members.end());
    }
    const auto allAt = [&](double Ratio) {
        BackendProbe::Widget(page.Board())->repaint();
        return std::all_of(circles.begin(), circles.end(), [Ratio](const TBoardHighlight* h) {
            return h->Prepared() && h->IdleImage().DevicePixelRatio() == Ratio;
        });
    };
    ASSERT_TRUE(WaitUntil([&] { return allAt(1.0); })) << "painted on the left monitor";

    TMainForm& form = *page.Form;
    form.SetWindowState(wsNormal);
    ProcessEvents();
    form.SetBounds(1280 + 20, 256 + 20, 900, 700);
    form.SetWindowState(wsMaximized);
    ASSERT_TRUE(WaitUntil([&] { return allAt(2.0); })) << "painted again on the right monitor";
    ASSERT_EQ(form.Monitor().MonitorNum, 1);

    const QImage photo = PhotographAt(2.0);
    const TRect picture = page.Board()->PictureRect();
    for (const TBoardHighlight* h : circles) {
        const TRect b = h->BoundsRect();
        const QRect onPhoto =
            Scaled(Bounds(b.Left - picture.Left, b.Top - picture.Top, b.Width(), b.Height()), 2);
        const struct {
            const char* Name;
            const TBitmap& Image;
            TRingLook Look;
        } looks[] = {{"idle", h->IdleImage(), {h->RingColor(), h->IdleIntensity(), false}},
                     {"lit", h->LitImage(), {h->RingColor(), h->LitIntensity(), false}},
                     {"active", h->ActiveImage(), {h->RingColor(), h->ActiveIntensity(), true}}};
        for (const auto& look : looks) {
            EXPECT_EQ(look.Image.DevicePixelRatio(), 2.0) << h->Name().toStdString();
            EXPECT_EQ(Differences(look.Image.Image().convertToFormat(QImage::Format_RGB32),
                                  LookOver(photo, onPhoto, look.Look), kTolerance),
                      "")
                << h->Name().toStdString() << " " << look.Name;
        }
    }
}

// A jumper is a classic pixel drawing: at ratio 2 each of its pixels is a 2 x 2 block of the
// colour it has at ratio 1, nothing blended.
TEST_F(HiDpi, AJumperGrowsByWholeDevicePixels) {
    TForm form(nullptr);
    form.SetClientWidth(120);
    form.SetClientHeight(80);
    auto* jumper = new TThreeJumper(&form);
    jumper->SetParent(&form);
    jumper->SetBounds(10, 10, 63, 21);
    QImage single(63, 21, QImage::Format_RGB32);
    single.fill(Qt::magenta);
    {
        QPainter painter(&single);
        painter.translate(-10, -10);
        BackendProbe::Paint(&form, painter, Bounds(10, 10, 63, 21));
    }
    form.Show();
    ProcessEvents();
    const int r = static_cast<int>(Ratio);
    const QImage shown =
        BackendProbe::Grab(&form, Bounds(10, 10, 63, 21)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Differences(shown, single.scaled(63 * r, 21 * r), 0), "");
}

} // namespace
