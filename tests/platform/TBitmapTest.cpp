/*
 * Checks that TBitmap reads BMP data, both through TPicture::SetData with the stored-layout
 * framing (class name, 32-bit length, then the BMP bytes) and directly through LoadFromBmp. Good
 * images are built with QImage, saved as BMP by Qt, and read back; each pixel, and for 8-bit
 * images each palette entry, is compared with the formula that made it. Damaged copies, made by
 * overwriting single header fields with Poke, must throw EInvalidGraphic with a precise message
 * and leave the picture without a graphic. Fixture files, a form layout carrying Picture.Data, and
 * previously found bad inputs extend this to other BMP layouts and refusals.
 */
#include "graphics/TBitmap.h"
#include "TestSupport.h"
#include "controls/TForm.h"
#include "controls/TImage.h"
#include "graphics/TPicture.h"
#include "system/Exception.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using ::testing::HasSubstr;

namespace {

// A form whose layout holds a picture in an image control named Board.
class TPictureForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TImage* Board MEMBER Board)

public:
    // The owner is passed straight to TForm.
    explicit TPictureForm(TComponent* AOwner = nullptr) : TForm(AOwner) {}

    // Exposed through the Q_PROPERTY above; it stays nullptr until LoadLayout fills it, which the
    // layout test asserts.
    TImage* Board = nullptr;
};

// Offsets in a BMP file with the 40-byte information header.
constexpr int kPixelOffsetAt = 10;
// The 14-byte file header ends at byte 14, where the information header begins with its own size.
// Each offset is 14 plus the field's place in that header, for example width 14 + 4 = 18 and
// colours used 14 + 32 = 46.
constexpr int kInfoSizeAt = 14;
constexpr int kWidthAt = 18;
constexpr int kHeightAt = 22;
constexpr int kPlanesAt = 26;
constexpr int kBitCountAt = 28;
constexpr int kCompressionAt = 30;
constexpr int kColoursUsedAt = 46;

// Writes the image into a byte array through a QBuffer; the result of save is not checked here, so
// callers assert the bit count or size they expect.
QByteArray SaveAsBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

int BitCountOf(const QByteArray& bmp) {
    // Reads the 16-bit bits-per-pixel field, so tests can confirm which depth Qt chose when
    // saving.
    return qFromLittleEndian<quint16>(bmp.constData() + kBitCountAt);
}

// Overwrites sizeof(T) bytes at offset in little-endian order without growing the array, so offset
// plus that size must lie inside it.
template <class T> void Poke(QByteArray& bytes, int offset, T value) {
    qToLittleEndian<T>(value, bytes.data() + offset);
}

// A picture as a stored layout carries it: the class name with its length byte, then the
// bitmap's data, which starts with its own 32-bit little-endian length.
QByteArray StoredBitmap(const QByteArray& bmp) {
    // A 4-byte little-endian count of the BMP bytes that follow.
    QByteArray length(4, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(bmp.size()), length.data());
    // The 7 is the length byte of the 7-character class name, so the length field sits at byte 8
    // and the BMP starts at byte 12; the damaged cases poke byte 8 for this reason.
    return QByteArray("\x07TBitmap") + length + bmp;
}

// Reads stored picture data and hands back its bitmap; fails the test for any other graphic.
TBitmap* ReadPicture(TPicture& picture, const QByteArray& data) {
    // SetData parses the framing and the BMP; qobject_cast yields nullptr when there is no graphic
    // or it is not a TBitmap.
    picture.SetData(data);
    auto* bitmap = qobject_cast<TBitmap*>(picture.Graphic());
    // EXPECT rather than ASSERT, because ASSERT cannot return a value; callers then ASSERT on the
    // pointer themselves.
    EXPECT_NE(bitmap, nullptr);
    return bitmap;
}

// 4 x 3, 8 bits with a full palette in which every entry differs from the others.
QRgb PaletteEntry(int index) {
    // The red channel equals the index, so all 256 entries differ and any misplaced entry shows
    // up.
    return qRgb(index, 255 - index, (index * 7) & 0xFF);
}
int PaletteIndexAt(int x, int y) {
    // Spreads indexes over the palette; for example (1, 2) gives 37 + 182 + 5 = 224.
    return (x * 37 + y * 91 + 5) % 256;
}
QImage PaletteImage() {
    // An indexed image with a 256-entry table; the test asserts the saved depth is 8 rather than
    // assuming it.
    QImage image(4, 3, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i) {
        palette.append(PaletteEntry(i));
    }
    image.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, PaletteIndexAt(x, y));
        }
    }
    return image;
}

// 5 x 3, 24 bits: rows of 15 bytes, padded to 16 in the file.
QRgb TrueColourAt(int x, int y) {
    // Stays within 0..255 for the 5 x 3 image: at (4, 2) red is 203, green 167 and blue 255 - 80 -
    // 2 = 173.
    return qRgb(x * 50 + 3, y * 80 + 7, 255 - x * 20 - y);
}
QImage TrueColourImage() {
    QImage image(5, 3, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, TrueColourAt(x, y));
        }
    }
    return image;
}

// In pf8bit each scan line holds one index byte per pixel, so raw indexes are compared before the
// palette. A failed ASSERT here returns only from this helper.
void ExpectPalettePixels(TBitmap& bitmap) {
    ASSERT_EQ(bitmap.PixelFormat(), pf8bit);
    ASSERT_EQ(bitmap.Width(), 4);
    ASSERT_EQ(bitmap.Height(), 3);
    for (int y = 0; y < 3; ++y) {
        const uchar* row = bitmap.ScanLine(y);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(row[x], PaletteIndexAt(x, y)) << x << "," << y;
        }
    }
    ASSERT_EQ(bitmap.Image().colorCount(), 256);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(bitmap.Image().color(i), PaletteEntry(i)) << "palette entry " << i;
    }
}

} // namespace

TEST(TBitmap, ReadsAnEightBitBitmapWithItsPalette) {
    const QByteArray bmp = SaveAsBmp(PaletteImage());
    ASSERT_EQ(BitCountOf(bmp), 8);
    TPicture picture;
    TBitmap* bitmap = ReadPicture(picture, StoredBitmap(bmp));
    ASSERT_NE(bitmap, nullptr);
    ExpectPalettePixels(*bitmap);
}

// The scan lines must hold red, green, blue per pixel in that order, whatever order the file used.
TEST(TBitmap, ReadsATwentyFourBitBitmapAsRedGreenBlueRows) {
    const QByteArray bmp = SaveAsBmp(TrueColourImage());
    ASSERT_EQ(BitCountOf(bmp), 24);
    TPicture picture;
    TBitmap* bitmap = ReadPicture(picture, StoredBitmap(bmp));
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->PixelFormat(), pf24bit);
    ASSERT_EQ(bitmap->Width(), 5);
    ASSERT_EQ(bitmap->Height(), 3);
    for (int y = 0; y < 3; ++y) {
        const uchar* row = bitmap->ScanLine(y);
        for (int x = 0; x < 5; ++x) {
            const QRgb expected = TrueColourAt(x, y);
            EXPECT_EQ(row[3 * x], qRed(expected)) << x << "," << y;
            EXPECT_EQ(row[3 * x + 1], qGreen(expected)) << x << "," << y;
            EXPECT_EQ(row[3 * x + 2], qBlue(expected)) << x << "," << y;
        }
    }
}

TEST(TBitmap, ReadsAHandWrittenBitmapStoredBottomUpInBlueGreenRedOrder) {
    // 2 x 2, 24 bits: red, green over blue, white. Rows are stored bottom first, each pixel
    // as blue, green, red, each row padded to 8 bytes.
    const QByteArray bmp = QByteArray::fromHex("424D46000000000000003600000028000000"
                                               "02000000020000000100180000000000"
                                               "10000000000000000000000000000000"
                                               "00000000"
                                               "FF0000FFFFFF0000"
                                               "0000FF00FF000000");
    // 70 bytes: 54 of headers, then 2 rows of 8 padded bytes.
    ASSERT_EQ(bmp.size(), 70);
    TPicture picture;
    TBitmap* bitmap = ReadPicture(picture, StoredBitmap(bmp));
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->PixelFormat(), pf24bit);
    // Takes 6 bytes, two pixels of 3 each, so the row padding is left out of the comparison.
    const auto rowBytes = [&](int y) {
        return QByteArray(reinterpret_cast<const char*>(bitmap->ScanLine(y)), 6).toHex();
    };
    // The top row comes out as red then green in red-green-blue order, although the file stores it
    // last and in blue-green-red order.
    EXPECT_EQ(rowBytes(0), "ff000000ff00");
    EXPECT_EQ(rowBytes(1), "0000ffffffff");
}

TEST(TBitmap, ReadsAOneBitBitmapAsEightBitsWithTwoColours) {
    // Nine pixels wide, so x = 8 falls in the second byte of each 1-bit row; fill(0) makes every
    // pixel index 0, black.
    QImage image(9, 2, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(0);
    image.setPixel(8, 1, 1);
    const QByteArray bmp = SaveAsBmp(image);
    ASSERT_EQ(BitCountOf(bmp), 1);
    TPicture picture;
    TBitmap* bitmap = ReadPicture(picture, StoredBitmap(bmp));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->PixelFormat(), pf8bit);
    EXPECT_EQ(bitmap->Image().pixel(8, 1), qRgb(255, 255, 255));
    // The neighbour in the same byte stays black, so only the one set bit changed.
    EXPECT_EQ(bitmap->Image().pixel(7, 1), qRgb(0, 0, 0));
}

// A colour table shorter than the depth allows, and pixels that use indexes past it: those
// show black, whatever the depth (Qt's own conversion gave a 1-bit file's second index white).
struct ShortColourTableCase {
    const char* Name;
    const char* Hex;
    // The expected colour of each pixel in the single row; its size is also the expected width.
    std::vector<QRgb> Row;
};

class TBitmapShortColourTable : public ::testing::TestWithParam<ShortColourTableCase> {};

TEST_P(TBitmapShortColourTable, IndexesPastTheTableShowBlack) {
    const ShortColourTableCase& c = GetParam();
    TBitmap bitmap;
    // Loads straight from BMP bytes, with no stored-picture framing.
    bitmap.LoadFromBmp(QByteArray::fromHex(c.Hex));
    ASSERT_EQ(bitmap.PixelFormat(), pf8bit);
    ASSERT_EQ(bitmap.Width(), static_cast<int>(c.Row.size()));
    for (int x = 0; x < bitmap.Width(); ++x) {
        EXPECT_EQ(bitmap.Image().pixel(x, 0), c.Row[x]) << "pixel " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fuzz, TBitmapShortColourTable,
    ::testing::Values(
        // 2 x 1, 1 bit, one entry (red); the pixels are indexes 0 and 1.
        ShortColourTableCase{"OneBitOneEntry",
                             "424d3e000000000000003a000000280000000200000001000000010001000000"
                             "000004000000130000001300000001000000000000000000ff0040000000",
                             {qRgb(255, 0, 0), qRgb(0, 0, 0)}},
        // 3 x 1, 8 bits, two entries (green, white); the pixels are indexes 1, 0 and 5.
        ShortColourTableCase{"EightBitsTwoEntries",
                             "424d42000000000000003e000000280000000300000001000000010008000000"
                             "0000040000001300000013000000020000000000000000ff0000ffffff000100"
                             "0500",
                             {qRgb(255, 255, 255), qRgb(0, 255, 0), qRgb(0, 0, 0)}}),
    [](const ::testing::TestParamInfo<ShortColourTableCase>& info) { return info.param.Name; });

TEST(TBitmap, LayoutPictureHoldsTheEightBitBitmap) {
    // Upper-case hex of the framed bitmap, as a layout's Picture.Data holds it.
    const QByteArray hex = StoredBitmap(SaveAsBmp(PaletteImage())).toHex().toUpper();
    QString layout = QStringLiteral("object F: TPictureForm\n  object Board: TImage\n"
                                    "    AutoSize = False\n    Picture.Data = {");
    // Lines of 64 digits, as stored layouts break them.
    for (qsizetype at = 0; at < hex.size(); at += 64) {
        // mid returns fewer than 64 digits for the last line when the total is not a multiple of
        // 64.
        layout += QStringLiteral("\n      ") + QString::fromLatin1(hex.mid(at, 64));
    }
    layout += QStringLiteral("}\n  end\nend\n");

    TPictureForm form;
    form.LoadLayout(layout);
    ASSERT_NE(form.Board, nullptr);
    auto* bitmap = qobject_cast<TBitmap*>(form.Board->Picture()->Graphic());
    ASSERT_NE(bitmap, nullptr) << "the picture did not become a TBitmap";
    ExpectPalettePixels(*bitmap);
}

// The error must carry the property path F.Board.Picture.Data in front of the reader's own
// message.
TEST(TBitmap, DamagedBitmapInALayoutNamesThePicture) {
    TPictureForm form;
    const std::string error = ErrorOf([&] {
        form.LoadLayout(QStringLiteral("object F: TPictureForm\n  object Board: TImage\n"
                                       "    Picture.Data = {07544269746D6170 02000000 4D42}\n"
                                       "  end\nend\n"));
    });
    EXPECT_THAT(error, HasSubstr("F.Board.Picture.Data: Bitmap data of 2 bytes is too short"));
}

// Damaged data must be refused with EInvalidGraphic and a message that says what is wrong.
struct DamagedBitmapCase {
    const char* Name;
    // Turns the bytes of a good 8-bit 4 x 3 BMP (1078 bytes of headers and palette, then
    // 3 rows of 4 bytes) into the stored picture data.
    std::function<QByteArray(QByteArray)> Damage;
    const char* Expected;
};

class TBitmapDamaged : public ::testing::TestWithParam<DamagedBitmapCase> {};

TEST_P(TBitmapDamaged, IsRefusedWithAClearMessage) {
    const DamagedBitmapCase& c = GetParam();
    const QByteArray good = SaveAsBmp(PaletteImage());
    // 1090 = 1078 bytes of headers and palette plus 3 rows of 4 bytes; the cases' numbers depend
    // on this size.
    ASSERT_EQ(good.size(), 1090);
    TPicture picture;
    std::string message = "no exception";
    try {
        picture.SetData(c.Damage(good));
    } catch (const EInvalidGraphic& e) {
        message = e.what();
    } catch (const std::exception& e) {
        // Any other exception type is recorded with its text, so the HasSubstr check fails and
        // shows what was thrown.
        message = std::string("wrong exception: ") + e.what();
    }
    EXPECT_THAT(message, HasSubstr(c.Expected));
    // A refused picture must be left with no graphic at all.
    EXPECT_EQ(picture.Graphic(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TBitmapDamaged,
    ::testing::Values(
        DamagedBitmapCase{"LengthPrefixTooLarge",
                          [](QByteArray bmp) {
                              QByteArray data = StoredBitmap(bmp);
                              // The length field after the 8-byte name prefix now claims one byte
                              // more than the 1090 present.
                              Poke<quint32>(data, 8, 1091);
                              return data;
                          },
                          "Stored bitmap data length 1091 does not match the 1090 bytes present"},
        DamagedBitmapCase{"LengthPrefixTooSmall",
                          [](QByteArray bmp) {
                              QByteArray data = StoredBitmap(bmp);
                              Poke<quint32>(data, 8, 1000);
                              return data;
                          },
                          "length 1000 does not match the 1090 bytes present"},
        DamagedBitmapCase{"NoLengthPrefix",
                          [](QByteArray) {
                              // Only 10 bytes: the 8-byte prefix and two more, too few for the
                              // 4-byte length field.
                              return QByteArray("\x07TBitmap"
                                                "BM",
                                                10);
                          },
                          "Stored bitmap data is too short"},
        DamagedBitmapCase{"NoBmpAtAll", [](QByteArray) { return StoredBitmap(QByteArray()); },
                          "Bitmap data of 0 bytes is too short for a BMP header"},
        DamagedBitmapCase{"NotABmp",
                          [](QByteArray bmp) {
                              // Overwrites the first byte of the BMP signature.
                              bmp[0] = 'P';
                              return StoredBitmap(bmp);
                          },
                          "Bitmap data does not start with a BMP file header"},
        DamagedBitmapCase{"TruncatedInfoHeader",
                          [](QByteArray bmp) { return StoredBitmap(bmp.left(40)); },
                          "BMP information header is truncated"},
        DamagedBitmapCase{"UnknownInfoHeaderSize",
                          [](QByteArray bmp) {
                              // 20 is not one of the information header sizes the reader accepts.
                              Poke<quint32>(bmp, kInfoSizeAt, 20);
                              return StoredBitmap(bmp);
                          },
                          "BMP information header of 20 bytes is not supported"},
        DamagedBitmapCase{"ZeroWidth",
                          [](QByteArray bmp) {
                              Poke<qint32>(bmp, kWidthAt, 0);
                              return StoredBitmap(bmp);
                          },
                          "Bitmap size 0 x 3 is not valid"},
        DamagedBitmapCase{"NegativeWidth",
                          [](QByteArray bmp) {
                              Poke<qint32>(bmp, kWidthAt, -4);
                              return StoredBitmap(bmp);
                          },
                          "Bitmap size -4 x 3 is not valid"},
        DamagedBitmapCase{"ZeroHeight",
                          [](QByteArray bmp) {
                              Poke<qint32>(bmp, kHeightAt, 0);
                              return StoredBitmap(bmp);
                          },
                          "Bitmap size 4 x 0 is not valid"},
        DamagedBitmapCase{"AbsurdSize",
                          [](QByteArray bmp) {
                              Poke<qint32>(bmp, kWidthAt, 100000);
                              Poke<qint32>(bmp, kHeightAt, -100000);
                              return StoredBitmap(bmp);
                          },
                          "Bitmap size 100000 x -100000 is not valid"},
        DamagedBitmapCase{"LargestHeightWithAnyWidth",
                          [](QByteArray bmp) {
                              Poke<qint32>(bmp, kWidthAt, 2);
                              // This height has no positive counterpart in 32 bits, yet the
                              // message must still report it as given.
                              Poke<qint32>(bmp, kHeightAt, std::numeric_limits<qint32>::min());
                              return StoredBitmap(bmp);
                          },
                          "Bitmap size 2 x -2147483648 is not valid"},
        DamagedBitmapCase{"OddBitCount",
                          [](QByteArray bmp) {
                              // 7 is not a bit depth BMP defines.
                              Poke<quint16>(bmp, kBitCountAt, 7);
                              return StoredBitmap(bmp);
                          },
                          "Bitmaps of 7 bits per pixel are not supported"},
        // Rows of 4 bytes: 12 needed, 7 left after cutting 5.
        DamagedBitmapCase{"TruncatedPixels",
                          [](QByteArray bmp) { return StoredBitmap(bmp.left(bmp.size() - 5)); },
                          "Bitmap data is truncated: 12 bytes of pixels needed, 7 present"},
        // 16 pixels wide: 16-byte rows, 48 needed where 12 are.
        DamagedBitmapCase{"WidthBeyondThePixels",
                          [](QByteArray bmp) {
                              Poke<qint32>(bmp, kWidthAt, 16);
                              return StoredBitmap(bmp);
                          },
                          "Bitmap data is truncated: 48 bytes of pixels needed, 12 present"},
        DamagedBitmapCase{"PixelOffsetPastTheEnd",
                          [](QByteArray bmp) {
                              // An offset far past the 1090-byte file; the message must report 0
                              // pixel bytes present.
                              Poke<quint32>(bmp, kPixelOffsetAt, 0xFFFFFF00u);
                              return StoredBitmap(bmp);
                          },
                          "Bitmap data is truncated: 12 bytes of pixels needed, 0 present"},
        DamagedBitmapCase{"PixelOffsetInsideTheHeaders",
                          [](QByteArray bmp) {
                              // 20 lies before byte 54, where the 40-byte information header ends.
                              Poke<quint32>(bmp, kPixelOffsetAt, 20);
                              return StoredBitmap(bmp);
                          },
                          "BMP pixel data offset 20 lies inside the headers"},
        // Qt's reader refuses more than 256 palette entries.
        DamagedBitmapCase{"PaletteTooLarge",
                          [](QByteArray bmp) {
                              // The colours-used field is set to its largest 32-bit value.
                              Poke<quint32>(bmp, kColoursUsedAt, 0xFFFFFFFFu);
                              return StoredBitmap(bmp);
                          },
                          "BMP palette of 4294967295 entries is too large"},
        DamagedBitmapCase{"TwoColourPlanes",
                          [](QByteArray bmp) {
                              // BMP requires a single colour plane.
                              Poke<quint16>(bmp, kPlanesAt, 2);
                              return StoredBitmap(bmp);
                          },
                          "BMP with 2 colour planes is not valid"},
        DamagedBitmapCase{"UnknownCompression",
                          [](QByteArray bmp) {
                              Poke<quint32>(bmp, kCompressionAt, 4);
                              return StoredBitmap(bmp);
                          },
                          "BMP compression 4 is not supported"},
        DamagedBitmapCase{"BitFieldsWithEightBits",
                          [](QByteArray bmp) {
                              // The expected message names compression 3 as bit fields, which this
                              // 8-bit file cannot use.
                              Poke<quint32>(bmp, kCompressionAt, 3);
                              return StoredBitmap(bmp);
                          },
                          "BMP bit fields need 16 or 32 bits per pixel, not 8"},
        // The 256 entries of 4 bytes end at byte 54 + 1024 = 1078.
        DamagedBitmapCase{"PaletteCutOff",
                          [](QByteArray bmp) { return StoredBitmap(bmp.left(1070)); },
                          "BMP colour table is truncated"},
        DamagedBitmapCase{"PixelOffsetInsideThePalette",
                          [](QByteArray bmp) {
                              // 1000 lies after the information header but before the palette ends
                              // at 1078, and it gets the same message as an offset inside the
                              // headers.
                              Poke<quint32>(bmp, kPixelOffsetAt, 1000);
                              return StoredBitmap(bmp);
                          },
                          "BMP pixel data offset 1000 lies inside the headers"}),
    [](const ::testing::TestParamInfo<DamagedBitmapCase>& info) { return info.param.Name; });

// The fixed cases of tests/data/bmp (written by make-bmps.py there): files in the other
// header and pixel layouts BMP allows, each read with every pixel as the script's formulas
// give it, or refused with its reason.
namespace {

// Stays in range for the 5 x 3 fixtures: blue is lowest at (4, 2), 200 - 120 - 20 = 60.
QRgb TrueColourFixtureAt(int x, int y) {
    return qRgb(40 * x + 10, 60 * y + 20, 200 - 30 * x - 10 * y);
}

// Black, red, green, yellow, blue, magenta, cyan, white: bit 0 red, bit 1 green, bit 2 blue.
QRgb EightColourFixtureAt(int x, int y) {
    // For example (3, 1) gives colour 5, bits 0 and 2, so red and blue: magenta.
    const int colour = (x + 2 * y) % 8;
    return qRgb(colour & 1 ? 255 : 0, colour & 2 ? 255 : 0, colour & 4 ? 255 : 0);
}

// The same colours in 5-6-5 bit fields: Qt's reader widens a field by shifting it left, so a
// full 5-bit field becomes 248 and a full 6-bit one 252, not 255.
QRgb EightColour565FixtureAt(int x, int y) {
    const int colour = (x + 2 * y) % 8;
    return qRgb(colour & 1 ? 248 : 0, colour & 2 ? 252 : 0, colour & 4 ? 248 : 0);
}

struct BmpFixtureCase {
    const char* Name;
    const char* File;
    // Only checked for files that are read; refused cases carry it unused.
    TPixelFormat Format;
    QRgb (*PixelAt)(int x, int y); // nullptr: the file is refused
    // A substring of the error message; nullptr for files that are read.
    const char* Refusal;
};

class TBitmapFixture : public ::testing::TestWithParam<BmpFixtureCase> {};

} // namespace

TEST_P(TBitmapFixture, IsReadPixelForPixelOrRefusedWithItsReason) {
    const BmpFixtureCase& c = GetParam();
    // TEST_DATA_DIR is a compile-time string literal joined to the folder name.
    const QByteArray bmp = ReadFileBytes(QStringLiteral(TEST_DATA_DIR "/bmp/") + c.File);
    // An empty result means the fixture file was not found, which would otherwise look like a
    // refusal.
    ASSERT_FALSE(bmp.isEmpty());
    TBitmap bitmap;
    if (c.PixelAt == nullptr) {
        EXPECT_THAT(ErrorOf([&] { bitmap.LoadFromBmp(bmp); }), HasSubstr(c.Refusal));
        // A refused load must leave the bitmap with no size.
        EXPECT_EQ(bitmap.Width(), 0);
        return;
    }
    bitmap.LoadFromBmp(bmp);
    EXPECT_EQ(bitmap.PixelFormat(), c.Format);
    ASSERT_EQ(bitmap.Width(), 5);
    ASSERT_EQ(bitmap.Height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Every fixture is 5 x 3, and each pixel is compared through Image() with the same
            // formula that wrote the file.
            EXPECT_EQ(bitmap.Image().pixel(x, y), c.PixelAt(x, y)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TBitmapFixture,
    ::testing::Values(
        BmpFixtureCase{"TopDown24", "topdown24.bmp", pf24bit, TrueColourFixtureAt, nullptr},
        BmpFixtureCase{"Os2Header24", "os2-24.bmp", pf24bit, TrueColourFixtureAt, nullptr},
        BmpFixtureCase{"Os2Header8", "os2-8.bmp", pf8bit, EightColourFixtureAt, nullptr},
        BmpFixtureCase{"BitFields565", "bitfields565.bmp", pf32bit, EightColour565FixtureAt,
                       nullptr},
        BmpFixtureCase{"BitFields32", "bitfields32.bmp", pf32bit, TrueColourFixtureAt, nullptr},
        BmpFixtureCase{"Rle8", "rle8.bmp", pf8bit, nullptr,
                       "RLE-compressed bitmaps are not supported"},
        BmpFixtureCase{"Rle4", "rle4.bmp", pf8bit, nullptr,
                       "RLE-compressed bitmaps are not supported"}),
    [](const ::testing::TestParamInfo<BmpFixtureCase>& info) { return info.param.Name; });

// Inputs the fuzz target found (fuzz/bmp.cpp), kept as they were found: each was refused by
// Qt's reader without a reason of this reader's own.
struct FoundBitmapCase {
    const char* Name;
    const char* Hex;
    const char* Expected;
};

class TBitmapFound : public ::testing::TestWithParam<FoundBitmapCase> {};

// Each input must throw with the expected text and leave the bitmap with width 0.
TEST_P(TBitmapFound, IsRefusedWithItsReason) {
    const FoundBitmapCase& c = GetParam();
    TBitmap bitmap;
    EXPECT_THAT(ErrorOf([&] { bitmap.LoadFromBmp(QByteArray::fromHex(c.Hex)); }),
                HasSubstr(c.Expected));
    EXPECT_EQ(bitmap.Width(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fuzz, TBitmapFound,
    ::testing::Values(
        // 16-bit bit fields whose red mask is two runs and whose green and blue masks cover
        // all 32 bits.
        FoundBitmapCase{
            "BitFieldMaskOfAllBits",
            "424d660000000000000042000000280000000500000003000000010010000300000024000000130b"
            "00000000000000f80000e00700001f0000ffffffffffffffffffffffffffffffffffffffffffffff"
            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffff001f001ff8ff07ffff000000"
            "00e007e0ff1f001ff8ff070000000000f8e007e0ff1f000000",
            "BMP bit field mask ff00001f is not supported"},
        // A 124-byte header with 16-bit bit fields whose alpha mask covers all 32 bits.
        FoundBitmapCase{
            "AlphaMaskOfAllBits",
            "424d02010000000000008a0000007c0000000c000000050000000100100003000000780000000000"
            "0000000000000000004247527300000000000000000000000000ffffffffffffffffffffffffffff"
            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff0000000000"
            "00000000000000000000000000000000000000000000000000000000000004000000000000000000"
            "000000000000ffffffffffffffffbef7fbde3ce7def7ffffffffffffffff9def7def7defbef779ce"
            "38c658c67defbef79def7defffffb6b5139d139d17bed6b534a555ad58c69ad658c659ceffff9def"
            "9def7defbef799cead58c69affffffffffffffffffffffffffffffffffffffffffffffffffffffff"
            "ffffffffffffffffffffd658c659ceffff9def9def7defbef799cec138c658c67defdef7def7def7"
            "ffffffffffffffffffffdef73ce75ce7def7ffffffffffffffff",
            "BMP bit field mask ffffffff is not supported"}),
    [](const ::testing::TestParamInfo<FoundBitmapCase>& info) { return info.param.Name; });

#include "TBitmapTest.moc"
