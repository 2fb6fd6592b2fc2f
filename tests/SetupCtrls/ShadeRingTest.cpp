#include "ShadeRing.h"
#include "RingReference.h"
#include "TestSupport.h"
#include "graphics/TBitmap.h"
#include "graphics/TJPEGImage.h"
#include "system/Exception.h"

#include <QImage>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TRgb {
    int Red;
    int Green;
    int Blue;
    bool operator==(const TRgb&) const = default;
};

// Table cases print as their names.
using ::PrintTo;

void PrintTo(const TRgb& C, std::ostream* Out) {
    *Out << "(" << C.Red << ", " << C.Green << ", " << C.Blue << ")";
}

TRgb RgbAt(const QImage& Image, int X, int Y) {
    const QRgb pixel = Image.pixel(X, Y);
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

QImage Filled(int Width, int Height, QColor Color) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Color);
    return image;
}

// A 32-bit bitmap holding a copy of Background.
void Load(TBitmap& Bitmap, const QImage& Background) {
    Bitmap.SetImage(Background.convertToFormat(QImage::Format_RGB32));
    ASSERT_EQ(Bitmap.PixelFormat(), pf32bit);
}

// The three looks of a circle: the intensities of its type, the brightest with a white core.
struct TLook {
    const char* Name;
    TColor Color;
    float Intensity;
    bool WhiteCore;
};

constexpr TLook kLooks[] = {
    {"SettingsIdle", clYellow, 0.5f, false},  {"SettingsLit", clYellow, 0.75f, false},
    {"SettingsActive", clYellow, 1.0f, true}, {"OptionsIdle", clBlue, 0.25f, false},
    {"OptionsLit", clBlue, 0.5f, false},      {"OptionsActive", clBlue, 1.0f, true},
};

// A 65 by 65 circle over black, worked out by hand: the centre has the inner tint 0.16 times
// the intensity; (60, 32) lies on radius 0.875, where the weight is 1; (64, 32) lies on the
// ellipse itself and the corners outside it.
struct TWorkedCase {
    const char* Name;
    TLook Look;
    TRgb Centre;
    TRgb OnRing;
};

class WorkedExamples : public ::testing::TestWithParam<TWorkedCase> {};

TEST_P(WorkedExamples, BlackCircleOf65Pixels) {
    const TWorkedCase& c = GetParam();
    TBitmap bitmap;
    Load(bitmap, Filled(65, 65, Qt::black));
    ShadeRing(bitmap, c.Look.Color, c.Look.Intensity, c.Look.WhiteCore);
    const QImage& result = bitmap.Image();
    EXPECT_EQ(RgbAt(result, 32, 32), c.Centre);
    EXPECT_EQ(RgbAt(result, 60, 32), c.OnRing);
    const TRgb black{0, 0, 0};
    for (const QPoint p :
         {QPoint(64, 32), QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64)}) {
        EXPECT_EQ(RgbAt(result, p.x(), p.y()), black) << "at " << p.x() << "," << p.y();
    }
}

// The reference that the photograph patches are held against gives the worked values too.
TEST_P(WorkedExamples, TheReferenceGivesTheSameCentreAndRing) {
    const TWorkedCase& c = GetParam();
    const QImage result = ReferenceShading(Filled(65, 65, Qt::black),
                                           {c.Look.Color, c.Look.Intensity, c.Look.WhiteCore});
    EXPECT_EQ(RgbAt(result, 32, 32), c.Centre);
    EXPECT_EQ(RgbAt(result, 60, 32), c.OnRing);
    EXPECT_EQ(RgbAt(result, 64, 32), (TRgb{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorkedExamples,
    ::testing::Values(TWorkedCase{"SettingsIdle", kLooks[0], {20, 20, 0}, {128, 128, 0}},
                      TWorkedCase{"SettingsLit", kLooks[1], {31, 31, 0}, {191, 191, 0}},
                      TWorkedCase{"SettingsActive", kLooks[2], {41, 41, 0}, {255, 255, 255}},
                      TWorkedCase{"OptionsIdle", kLooks[3], {0, 0, 10}, {0, 0, 64}},
                      TWorkedCase{"OptionsLit", kLooks[4], {0, 0, 20}, {0, 0, 128}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Describes the pixels where two images differ: how many, and the first few.
std::string Differences(const QImage& Actual, const QImage& Expected) {
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < Expected.height(); ++y) {
        for (int x = 0; x < Expected.width(); ++x) {
            const QRgb a = Actual.pixel(x, y);
            const QRgb e = Expected.pixel(x, y);
            if (a != e) {
                if (++count <= 5) {
                    out << " (" << x << "," << y << "): " << std::hex << a << " instead of " << e
                        << std::dec << ";";
                }
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ:" + out.str();
}

const QImage& BoardPhotograph() {
    static const QImage photo = [] {
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(BoardJpeg());
        return jpeg.Image();
    }();
    return photo;
}

// A highlight rectangle of the hub board page (Name is its place) in one look of its type.
struct TPatchCase {
    const char* Name;
    QRect Rect;
    TLook Look;
};

class PhotographPatches : public ::testing::TestWithParam<TPatchCase> {};

TEST_P(PhotographPatches, MatchThePlainPerPixelShading) {
    const TPatchCase& c = GetParam();
    ASSERT_EQ(BoardPhotograph().size(), QSize(600, 484));
    const QImage background = BoardPhotograph().copy(c.Rect);
    TBitmap bitmap;
    Load(bitmap, background);
    ShadeRing(bitmap, c.Look.Color, c.Look.Intensity, c.Look.WhiteCore);
    ASSERT_EQ(bitmap.Image().size(), c.Rect.size());
    const QImage expected =
        ReferenceShading(background, {c.Look.Color, c.Look.Intensity, c.Look.WhiteCore});
    // The ring changes most of the patch, so an untouched bitmap cannot pass.
    ASSERT_NE(expected, background);
    EXPECT_EQ(Differences(bitmap.Image(), expected), "");
}

std::vector<TPatchCase> PatchCases() {
    const struct {
        const char* Name;
        QRect Rect;
        bool Settings;
    } highlights[] = {
        {"UpstreamConnector", QRect(24, 184, 121, 73), false},
        {"DownstreamLed", QRect(568, 36, 22, 22), false},
        {"DcPower", QRect(0, 264, 144, 160), true},
        {"DownstreamConnector", QRect(472, 360, 128, 74), false},
    };
    std::vector<TPatchCase> cases;
    for (const auto& h : highlights) {
        for (const TLook& look : kLooks) {
            const bool settingsLook = look.Color == clYellow;
            if (settingsLook == h.Settings) {
                cases.push_back({h.Name, h.Rect, look});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Board, PhotographPatches, ::testing::ValuesIn(PatchCases()),
                         [](const auto& Info) {
                             return std::string(Info.param.Name) + Info.param.Look.Name;
                         });

// Sizes where the coordinates would divide by zero have no ring; 2 by 2 has only corners,
// which lie outside the ellipse.
TEST(ShadeRing, TinySizesStayUnchanged) {
    const QColor gray(100, 150, 200);
    for (const QSize size : {QSize(1, 1), QSize(1, 9), QSize(9, 1), QSize(2, 2)}) {
        for (const TLook& look : kLooks) {
            TBitmap bitmap;
            Load(bitmap, Filled(size.width(), size.height(), gray));
            ShadeRing(bitmap, look.Color, look.Intensity, look.WhiteCore);
            EXPECT_EQ(bitmap.Image(), Filled(size.width(), size.height(), gray))
                << size.width() << "x" << size.height() << " " << look.Name;
        }
    }
    TBitmap empty;
    empty.SetPixelFormat(pf32bit);
    ShadeRing(empty, clYellow, 1.0f, true);
    EXPECT_EQ(empty.Width(), 0);
}

// In 3 by 3 only the centre lies inside: it gets the inner weight 0.16, (100, 150, 200)
// mixed with red: 100 * 0.84 + 255 * 0.16 = 124.8, 150 * 0.84 = 126, 200 * 0.84 = 168.
TEST(ShadeRing, ThreeByThreeTintsOnlyTheCentre) {
    const QColor gray(100, 150, 200);
    TBitmap bitmap;
    Load(bitmap, Filled(3, 3, gray));
    ShadeRing(bitmap, clRed, 1.0f, true);
    QImage expected = Filled(3, 3, gray);
    expected.setPixel(1, 1, qRgb(125, 126, 168));
    EXPECT_EQ(Differences(bitmap.Image(), expected), "");
}

// Beyond 0..1 the intensity counts as 1 or 0: the centre and the ring of the 65 by 65 circle
// over black look as at intensity 1 (the worked active look without its white core), and
// at 0 or below, or NaN, nothing changes.
TEST(ShadeRing, IntensityIsTakenWithinZeroAndOne) {
    const struct {
        float Intensity;
        TRgb Centre;
        TRgb OnRing;
    } cases[] = {
        {1.0f, {41, 41, 0}, {255, 255, 0}},
        {2.5f, {41, 41, 0}, {255, 255, 0}},
        {-1.0f, {0, 0, 0}, {0, 0, 0}},
        {std::nanf(""), {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        TBitmap bitmap;
        Load(bitmap, Filled(65, 65, Qt::black));
        ShadeRing(bitmap, clYellow, c.Intensity, false);
        EXPECT_EQ(RgbAt(bitmap.Image(), 32, 32), c.Centre) << "intensity " << c.Intensity;
        EXPECT_EQ(RgbAt(bitmap.Image(), 60, 32), c.OnRing) << "intensity " << c.Intensity;
    }
}

// The blend is double precision: pixel (33, 10) of a 129 by 129 active look over a grey of 14
// is one where single precision rounds the other way. The step is 2 / 128, so u = 33 / 64 - 1
// = -31/64 and v = 10 / 64 - 1 = -54/64, d = (961 + 2916) / 4096 = 3877 / 4096, and
// r = sqrt(3877) / 64 = 0.9728993797536..., which in single precision (24 bits) is
// 16322543 / 2^24 = 0.9728993773460... Then a = 1 - 8 * (r - 0.875) = 454673 / 2^21, and
// the white core doubles it to 454673 / 2^20 = 0.43360996... (not above 1: no white).
// Red and green: 14 * (1 - a) + 255 * a = 14 + 241 * 454673 / 2^20 = 118.5 + 1 / 2^20, which
// is 119. In single precision the two products round to 7.9294605 and 110.5705414, whose sum
// is exactly 118.5 and would give 118. Blue: 14 * (1 - a) = 7.929... gives 8.
TEST(ShadeRing, BlendsInDoublePrecision) {
    TBitmap bitmap;
    Load(bitmap, Filled(129, 129, QColor(14, 14, 14)));
    ShadeRing(bitmap, clYellow, 1.0f, true);
    EXPECT_EQ(RgbAt(bitmap.Image(), 33, 10), (TRgb{119, 119, 8}));
    // The same weight at the mirrored places.
    EXPECT_EQ(RgbAt(bitmap.Image(), 95, 118), (TRgb{119, 119, 8}));
}

TEST(ShadeRing, RefusesBitmapsThatAreNot32Bit) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(8, 8);
    EXPECT_THROW(ShadeRing(bitmap, clYellow, 1.0f, false), EInvalidOperation);
}

} // namespace

// Halves go to the even neighbour. At (60, 32) of a 65 by 65 circle, on radius 0.875, the
// weight is exactly the intensity, 0.5 here (every step is exact in binary). Over (5, 5, 5)
// blue is 5 * 0.5 = 2.5, which gives 2 (halves up would give 3); over (7, 7, 7) it is 3.5,
// which gives 4 (halves down, or cutting off, would give 3). Red and green are whole:
// (5 + 255) / 2 = 130 and (7 + 255) / 2 = 131.
TEST(ShadeRing, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        int Grey;
        TRgb OnRing;
    } cases[] = {{5, {130, 130, 2}}, {7, {131, 131, 4}}};
    for (const auto& c : cases) {
        TBitmap bitmap;
        Load(bitmap, Filled(65, 65, QColor(c.Grey, c.Grey, c.Grey)));
        ShadeRing(bitmap, clYellow, 0.5f, false);
        EXPECT_EQ(RgbAt(bitmap.Image(), 60, 32), c.OnRing) << "over grey " << c.Grey;
    }
}

// White replaces the pixel only where the doubled weight exceeds 1, not where it is 1. In a
// 33 by 33 image, (29, 16) lies on radius 13/16 = 0.8125 (exact in binary), where the weight
// is 1 - 8 * 0.0625 = 0.5, doubled exactly 1. At intensity 0.5 over black that gives yellow at
// half weight, (127.5, 127.5, 0), so (128, 128, 0); a white core there would give
// (255, 255, 128).
TEST(ShadeRing, WhiteOnlyWhereTheDoubledWeightExceedsOne) {
    TBitmap bitmap;
    Load(bitmap, Filled(33, 33, Qt::black));
    ShadeRing(bitmap, clYellow, 0.5f, true);
    EXPECT_EQ(RgbAt(bitmap.Image(), 29, 16), (TRgb{128, 128, 0}));
}
