/*
 * Tests the JPEG decoder and the TJPEGImage picture on the board photograph. A clean decode must
 * match Qt's own JPEG reader at sample pixels, and each damaged stream in a table must raise
 * EInvalidGraphic whose message contains a given phrase. The damage is made by cutting the stream,
 * overwriting bytes with 0xFF, or rewriting the frame's width and height through WithDimensions.
 * The TJPEGImage tests read a length-prefixed copy of the photograph and clone it. They also check
 * that a bad header is refused at load, while bad image data is refused on the first decode only.
 */
#include "graphics/JpegDecoder.h"
#include "TestSupport.h"
#include "graphics/TJPEGImage.h"
#include "system/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {

QImage Decode(const QByteArray& bytes) {
    return JpegDecoder::Decode(reinterpret_cast<const unsigned char*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
}

// Rewrites the width and height in the first start-of-frame marker.
QByteArray WithDimensions(QByteArray jpeg, int width, int height) {
    // Starts past the two-byte start-of-image marker and scans byte by byte; i + 9 < size keeps
    // every byte up to i + 8 in range. Only the first baseline (C0) or progressive (C2) frame
    // marker found is changed.
    for (int i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            // After FF Cx come a two-byte length and a one-byte precision, so height sits at
            // i+5..i+6 and width at i+7..i+8, both big-endian: 65000 = 0xFDE8 is written as FD E8.
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xFF);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xFF);
            return jpeg;
        }
    }
    // The failure is recorded but not fatal; the unchanged stream is returned, so the calling case
    // still runs and fails on its own expectation.
    ADD_FAILURE() << "no frame marker";
    return jpeg;
}

} // namespace

TEST(JpegDecoder, DecodesTheBoardPhotograph) {
    const QByteArray jpeg = BoardJpeg();
    ASSERT_FALSE(jpeg.isEmpty());
    const QImage image = Decode(jpeg);
    EXPECT_EQ(image.size(), QSize(600, 484));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The pixels agree with Qt's own decoder of the same stream (both use libjpeg-turbo). Its
    // JPEG reader ships with Qt's GUI library, so a missing reference is a broken installation.
    const QImage reference = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull()) << "Qt's JPEG image reader is not available";
    // The samples include both corners, (0,0) and the last pixel (599,483), and two inner points.
    for (const QPoint p : {QPoint(0, 0), QPoint(300, 242), QPoint(599, 483), QPoint(17, 400)}) {
        EXPECT_EQ(image.pixel(p), reference.pixel(p)) << p.x() << "," << p.y();
    }
}

struct BadJpegCase {
    const char* Name;
    std::function<QByteArray(const QByteArray&)> Damage;
    const char* Expected;
};

class JpegDecoderErrors : public ::testing::TestWithParam<BadJpegCase> {};

TEST_P(JpegDecoderErrors, RaisesInvalidGraphic) {
    // Each case damages its own fresh copy of the photograph.
    const QByteArray bad = GetParam().Damage(BoardJpeg());
    try {
        Decode(bad);
        FAIL() << "decoded damaged data";
    } catch (const EInvalidGraphic& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().Expected));
    }
}

// 16000 by 16000 fits the 16-bit frame fields, yet it makes 256,000,000 pixels, so both size cases
// expect "too large". A zero width is only "not valid".
INSTANTIATE_TEST_SUITE_P(
    Table, JpegDecoderErrors,
    ::testing::Values(
        BadJpegCase{"Empty", [](const QByteArray&) { return QByteArray(); }, "empty"},
        BadJpegCase{"NotAJpeg",
                    [](const QByteArray&) { return QByteArray("GIF89a not a jpeg at all"); },
                    "not valid"},
        BadJpegCase{"HeaderOnly", [](const QByteArray& j) { return j.left(200); }, "not valid"},
        BadJpegCase{"TruncatedHalfway", [](const QByteArray& j) { return j.left(j.size() / 2); },
                    "not valid"},
        BadJpegCase{"MissingEndMarker", [](const QByteArray& j) { return j.left(j.size() - 2); },
                    "not valid"},
        BadJpegCase{"ScanDataOverwritten",
                    [](const QByteArray& j) {
                        QByteArray d = j;
                        // Overwrites 64 bytes starting a third of the way into the stream; 0xFF is
                        // the marker prefix in a JPEG stream.
                        for (int i = d.size() / 3; i < d.size() / 3 + 64; ++i) {
                            d[i] = static_cast<char>(0xFF);
                        }
                        return d;
                    },
                    "not valid"},
        BadJpegCase{"AbsurdDimensions",
                    [](const QByteArray& j) { return WithDimensions(j, 65000, 65000); },
                    "too large"},
        BadJpegCase{"TooManyPixels",
                    [](const QByteArray& j) { return WithDimensions(j, 16000, 16000); },
                    "too large"},
        BadJpegCase{"ZeroWidth", [](const QByteArray& j) { return WithDimensions(j, 0, 484); },
                    "not valid"}),
    [](const ::testing::TestParamInfo<BadJpegCase>& info) { return info.param.Name; });

TEST(TJPEGImage, ReadsStoredDataAndKeepsItsSizeOnCopy) {
    TJPEGImage image;
    QByteArray stored(4, '\0');
    const QByteArray jpeg = BoardJpeg();
    const auto size = static_cast<quint32>(jpeg.size());
    // Writes the length little-endian: a size of 0x00012345 would give the bytes 45 23 01 00 ahead
    // of the stream.
    for (int i = 0; i < 4; ++i) {
        stored[i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    }
    image.ReadData(stored + jpeg);
    EXPECT_EQ(image.Width(), 600);
    EXPECT_EQ(image.Height(), 484);
    const auto copy = image.Clone();
    EXPECT_EQ(copy->Width(), 600);
    EXPECT_EQ(copy->ClassName(), "TJPEGImage");
    EXPECT_EQ(copy->Palette(), 0u);
}

// The size comes from the header when the data arrives; the image data is decoded when the
// pixels are first needed. A header that cannot be read is refused at once, damaged image data
// when it is decoded, once: the picture then keeps its size and shows nothing.
TEST(TJPEGImage, RefusesABadHeaderAtOnceAndBadImageDataWhenDecoded) {
    TJPEGImage absurd;
    // Absurd frame dimensions are refused by LoadFromBytes itself, before any pixels are asked
    // for.
    EXPECT_THROW(absurd.LoadFromBytes(WithDimensions(BoardJpeg(), 65000, 65000)), EInvalidGraphic);

    QByteArray damaged = BoardJpeg();
    for (int i = damaged.size() / 3; i < damaged.size() / 3 + 64; ++i) {
        damaged[i] = static_cast<char>(0xFF);
    }
    TJPEGImage image;
    image.LoadFromBytes(damaged);
    EXPECT_EQ(image.Width(), 600);
    EXPECT_EQ(image.Height(), 484);
    EXPECT_FALSE(image.ImageDecoded());
    // The first request throws; the second returns a null image without throwing, because the
    // decode is tried only once.
    EXPECT_THROW(image.Image(), EInvalidGraphic);
    EXPECT_TRUE(image.Image().isNull());
    EXPECT_EQ(image.Width(), 600);
}
