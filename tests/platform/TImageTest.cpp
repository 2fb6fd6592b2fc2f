/*
 * Tests TImage by drawing it and reading pixels back, not only by reading its properties. The
 * ImageTest fixture builds a borderless 200 x 120 form holding a white, bevel-less panel of the
 * same size, with the image inside the panel. BoxOf grabs the panel through BackendProbe and
 * returns the bounding box of one exact colour, so each case compares that box with an expected
 * rectangle in panel coordinates. The parameterised suites reuse the fixture through tables whose
 * Name field becomes the test name, and the last test reads an image from a text layout whose
 * picture is a hex-encoded BMP.
 */
#include "controls/TImage.h"
#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "controls/TForm.h"
#include "graphics/TBitmap.h"
#include "graphics/TPicture.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);

// A picture holding a bitmap of one colour.
std::unique_ptr<TPicture> SolidPicture(int width, int height, const QColor& color) {
    // The bitmap takes this image through SetImage, and the grab is later compared by exact
    // colour.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetImage(image);
    auto picture = std::make_unique<TPicture>();
    // The bitmap's ownership moves into the picture, and the caller then owns the picture alone.
    picture->SetGraphic(std::move(bitmap));
    return picture;
}

class ImageTest : public ::testing::Test {
protected:
    // Form owns both the panel and the image, so they are destroyed with it. The white background
    // with no bevel means only the picture gives red or green pixels.
    ImageTest() : Form(std::make_unique<TForm>(nullptr)) {
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(0, 0, 200, 120);
        Panel = new TCustomPanel(Form.get());
        Panel->SetParent(Form.get());
        Panel->SetBevelOuter(bvNone);
        Panel->SetColor(clWhite);
        Panel->SetBounds(0, 0, 200, 120);
        // The owner is the form but the parent is the panel, so the image is drawn, and placed, in
        // panel coordinates.
        Image = new TImage(Form.get());
        Image->SetParent(Panel);
    }

    // The smallest rectangle around the pixels of Color in the panel.
    TRect BoxOf(const QColor& color) const {
        const QImage image = BackendProbe::Grab(Panel);
        // The box starts empty and grows by United with each matching 1 x 1 pixel rectangle. A
        // colour missing from the grab therefore gives an empty box, which the transparency test
        // checks with IsEmpty.
        TRect box{};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Exact equality skips blended or anti-aliased pixels, so only solid picture
                // colour counts.
                if (image.pixelColor(x, y) == color) {
                    box = box.United(Bounds(x, y, 1, 1));
                }
            }
        }
        return box;
    }

    std::unique_ptr<TForm> Form;
    TCustomPanel* Panel; // owned by Form
    TImage* Image;       // owned by Form
};

} // namespace

TEST(TImage, Defaults) {
    TImage image(nullptr);
    EXPECT_EQ(image.Width(), 105);
    EXPECT_EQ(image.Height(), 105);
    EXPECT_FALSE(image.AutoSize());
    EXPECT_FALSE(image.Center());
    EXPECT_FALSE(image.Stretch());
    EXPECT_FALSE(image.Proportional());
    EXPECT_FALSE(image.Transparent());
    EXPECT_TRUE(image.Visible());
    ASSERT_NE(image.Picture(), nullptr);
    EXPECT_EQ(image.Picture()->Graphic(), nullptr);
}

TEST_F(ImageTest, AutoSizeTakesThePictureSizeAndPictureIsCopied) {
    const auto source = SolidPicture(12, 7, kRed);
    // SetPicture copies the source: the graphic pointers differ, yet the copy has the same width
    // of 12.
    Image->SetPicture(source.get());
    EXPECT_EQ(Image->Width(), 105); // AutoSize off
    EXPECT_NE(Image->Picture()->Graphic(), source->Graphic());
    EXPECT_EQ(Image->Picture()->Width(), 12);

    // Turning AutoSize on resizes at once to the current 12 x 7 picture and keeps the origin at 0,
    // 0.
    Image->SetAutoSize(true);
    EXPECT_EQ(Image->BoundsRect(), Bounds(0, 0, 12, 7));
    // The temporary picture dies at the end of this statement, so this only passes because the
    // image keeps its own copy.
    Image->SetPicture(SolidPicture(30, 20, kRed).get());
    EXPECT_EQ(Image->BoundsRect(), Bounds(0, 0, 30, 20));
    // An empty picture leaves the size as it is.
    Image->SetPicture(nullptr);
    EXPECT_EQ(Image->BoundsRect(), Bounds(0, 0, 30, 20));
}

namespace {
struct PlacementCase {
    const char* Name;
    int PictureWidth;
    int PictureHeight;
    bool Center;
    bool Stretch;
    bool Proportional;
    TRect Expected; // in the panel; the image is 40 x 30 at (10, 10)
};
} // namespace

class ImagePlacement : public ImageTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ImagePlacement, PictureIsDrawnWhereTheFlagsPutIt) {
    const PlacementCase& c = GetParam();
    // Bounds are set first so that every flag applies to the same 40 x 30 control at (10, 10).
    // Each setter must repaint, because BoxOf grabs only after the last one.
    Image->SetBounds(10, 10, 40, 30);
    Image->SetPicture(SolidPicture(c.PictureWidth, c.PictureHeight, kRed).get());
    Image->SetCenter(c.Center);
    Image->SetStretch(c.Stretch);
    Image->SetProportional(c.Proportional);
    EXPECT_EQ(BoxOf(kRed), c.Expected);
}

// Each Expected rectangle includes the image's offset of (10, 10); for example, TopLeft draws the
// 10 x 6 picture at its natural size from (10, 10).
INSTANTIATE_TEST_SUITE_P(
    Table, ImagePlacement,
    ::testing::Values(
        PlacementCase{"TopLeft", 10, 6, false, false, false, Bounds(10, 10, 10, 6)},
        // (40 - 10) / 2 = 15 across, (30 - 6) / 2 = 12 down.
        PlacementCase{"Centred", 10, 6, true, false, false, Bounds(25, 22, 10, 6)},
        PlacementCase{"Stretched", 10, 6, false, true, false, Bounds(10, 10, 40, 30)},
        // Larger than the control: cut off at its edges.
        PlacementCase{"TooLargeIsClipped", 60, 50, false, false, false, Bounds(10, 10, 40, 30)},
        // 80 x 20 scaled down to the width 40 keeps its shape: 40 x 10, centred 10 down.
        PlacementCase{"ProportionalCentred", 80, 20, true, false, true, Bounds(10, 20, 40, 10)},
        // A small picture stays small under Proportional alone ...
        PlacementCase{"ProportionalSmall", 10, 6, false, false, true, Bounds(10, 10, 10, 6)},
        // ... and with Stretch grows until its wider side fills the width: 40 x 24.
        PlacementCase{"ProportionalStretched", 10, 6, false, true, true, Bounds(10, 10, 40, 24)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.Name; });

struct TransparentCase {
    const char* Name;
    // The pixel format the test picture is converted to, which covers both a true-colour and a
    // palette bitmap.
    QImage::Format Format;
};

class ImageTransparency : public ImageTest,
                          public ::testing::WithParamInterface<TransparentCase> {};

// A green frame (the bottom-left pixel's colour) around a red middle.
TEST_P(ImageTransparency, TheBottomLeftColourShowsTheParent) {
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(kGreen);
    // Red covers x 2 to 5 and y 2 to 3, a 4 x 2 block at (2, 2), which is (12, 12) in the panel.
    for (int y = 2; y < 4; ++y) {
        for (int x = 2; x < 6; ++x) {
            picture.setPixelColor(x, y, kRed);
        }
    }
    auto bitmap = std::make_unique<TBitmap>();
    // Converting to Format_Indexed8 gives the bitmap a palette, so the transparent colour must be
    // found through it.
    bitmap->SetImage(picture.convertToFormat(GetParam().Format));
    TPicture source;
    source.SetGraphic(std::move(bitmap));
    Image->SetBounds(10, 10, 8, 6);
    Image->SetPicture(&source);

    // While the image is opaque, green fills all 8 x 6 pixels, frame and corners included.
    EXPECT_EQ(BoxOf(kGreen), Bounds(10, 10, 8, 6));
    Image->SetTransparent(true);
    // Setting Transparent on the image also sets it on the copied graphic.
    EXPECT_TRUE(Image->Picture()->Graphic()->Transparent());
    EXPECT_TRUE(BoxOf(kGreen).IsEmpty());
    EXPECT_EQ(BoxOf(kRed), Bounds(12, 12, 4, 2));
    const QImage shown = BackendProbe::Grab(Panel);
    // (10, 15) is the picture's bottom-left pixel and (17, 10) is its top-right one, so the white
    // panel shows through at both corners.
    EXPECT_EQ(shown.pixelColor(10, 15), kWhite);
    EXPECT_EQ(shown.pixelColor(17, 10), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Table, ImageTransparency,
                         ::testing::Values(TransparentCase{"TrueColour", QImage::Format_RGB888},
                                           TransparentCase{"Palette", QImage::Format_Indexed8}),
                         [](const ::testing::TestParamInfo<TransparentCase>& info) {
                             return info.param.Name;
                         });

namespace {
// A bitmap as a stored layout carries it: the class name, the length, the BMP file, in hex.
QString StoredBitmap(const QImage& image) {
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // The class name is stored with its length byte first: 7, then the seven letters of TBitmap.
    QByteArray data("\x07TBitmap");
    char length[4];
    // The BMP size follows as four little-endian bytes, before the file itself.
    qToLittleEndian<quint32>(static_cast<quint32>(bmp.size()), length);
    data.append(length, 4);
    data.append(bmp);
    // Upper-case hex is what the layout text carries between the braces of Picture.Data.
    return QString::fromLatin1(data.toHex().toUpper());
}
} // namespace

TEST(TImage, LoadsFromALayoutAndSizesItselfToItsBitmap) {
    // A single black pixel at (3, 4) checks the pixel data, and its white neighbour at (4, 4)
    // shows that nothing smeared when loading. The Indexed8 conversion stores it as a palette BMP.
    QImage jack(20, 10, QImage::Format_RGB32);
    jack.fill(kWhite);
    jack.setPixelColor(3, 4, QColor(0, 0, 0));
    TForm form(nullptr);
    form.LoadLayout(QStringLiteral("object Form1: TForm\n"
                                   "  object JackImage: TImage\n"
                                   "    Left = 8\n"
                                   "    Top = 96\n"
                                   "    Width = 112\n"
                                   "    Height = 48\n"
                                   "    Anchors = [akLeft, akBottom]\n"
                                   "    AutoSize = True\n"
                                   "    Visible = False\n"
                                   "    Picture.Data = {%1}\n"
                                   "  end\n"
                                   "end\n")
                        .arg(StoredBitmap(jack.convertToFormat(QImage::Format_Indexed8))));
    const auto* image = qobject_cast<TImage*>(form.FindComponent(QStringLiteral("JackImage")));
    ASSERT_NE(image, nullptr);
    // AutoSize replaces the stored 112 x 48 with the bitmap's 20 x 10 but keeps Left 8 and Top 96.
    EXPECT_EQ(image->BoundsRect(), Bounds(8, 96, 20, 10));
    EXPECT_FALSE(image->Visible());
    EXPECT_EQ(image->Anchors(), TAnchors(akLeft) | akBottom);
    const auto* bitmap = qobject_cast<const TBitmap*>(image->Picture()->Graphic());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Image().pixelColor(3, 4), QColor(0, 0, 0));
    EXPECT_EQ(bitmap->Image().pixelColor(4, 4), kWhite);
}
