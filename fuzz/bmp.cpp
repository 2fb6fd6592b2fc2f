// Any bytes as a BMP file, read the way a bitmap in a layout is (TBitmap, through Qt's image
// reader). A read bitmap has the size its information header states and the pixel format of
// its stored depth, in no more memory than rows of that format need, and the colours that a
// small decoder of our own, written from the file format alone, reads from the same bytes; a
// refused file raises EInvalidGraphic with a reason of its own, never Qt's bare refusal.

#include "FuzzSupport.h"
#include "graphics/TBitmap.h"
#include "system/Exception.h"

#include <QtEndian>
#include <bit>
#include <cstdlib>
#include <exception>
#include <optional>
#include <vector>

namespace {

// The one message that names no reason: Qt refused a file that the header checks passed.
const QString kUnexplained = QStringLiteral("Bitmap image is not valid");

struct StatedSize {
    long long Width;
    long long Height;
    int BitCount;
};

// Read from the information header: the 12-byte one of OS/2 with 16-bit fields, or a larger
// one with 32-bit fields, where a negative height means rows stored from the top down.
StatedSize StatedByHeader(const QByteArray& Bmp) {
    const auto* info = reinterpret_cast<const uchar*>(Bmp.constData()) + 14;
    if (qFromLittleEndian<quint32>(info) == 12) {
        return {qFromLittleEndian<quint16>(info + 4), qFromLittleEndian<quint16>(info + 6),
                qFromLittleEndian<quint16>(info + 10)};
    }
    return {qFromLittleEndian<qint32>(info + 4), std::llabs(qFromLittleEndian<qint32>(info + 8)),
            qFromLittleEndian<quint16>(info + 14)};
}

long long RowBytes(TPixelFormat Format, long long Width) {
    const long long bytesPerPixel = Format == pf8bit ? 1 : Format == pf24bit ? 3 : 4;
    return (Width * bytesPerPixel + 3) / 4 * 4;
}

void CheckRead(const TBitmap& Bitmap, const QByteArray& Bmp) {
    const StatedSize stated = StatedByHeader(Bmp);
    if (Bitmap.Width() != stated.Width || Bitmap.Height() != stated.Height) {
        Finding(QStringLiteral("the header states %1 x %2, the bitmap is %3 x %4")
                    .arg(stated.Width)
                    .arg(stated.Height)
                    .arg(Bitmap.Width())
                    .arg(Bitmap.Height()));
    }
    const TPixelFormat expected = stated.BitCount <= 8    ? pf8bit
                                  : stated.BitCount == 24 ? pf24bit
                                                          : pf32bit;
    if (Bitmap.PixelFormat() != expected) {
        Finding(QStringLiteral("a %1-bit bitmap was read into pixel format %2")
                    .arg(stated.BitCount)
                    .arg(Bitmap.PixelFormat()));
    }
    const long long allowed = RowBytes(expected, stated.Width) * stated.Height;
    if (Bitmap.Image().sizeInBytes() > allowed || Bitmap.Image().colorCount() > 256) {
        Finding(QStringLiteral("%1 x %2 pixels take %3 bytes, rows of the format need %4")
                    .arg(stated.Width)
                    .arg(stated.Height)
                    .arg(Bitmap.Image().sizeInBytes())
                    .arg(allowed));
    }
}

// A second BMP decoder, independent of Qt's: the 12-byte core header and the 40-byte
// information header with its later versions (52 and 56 bytes with masks, 108 and 124), rows
// bottom-up or top-down, each padded to 4 bytes; 1-, 4- and 8-bit palettes, 24-bit BGR, 16- and
// 32-bit pixels through bit fields (the default 5-5-5 and 8-8-8 ones without BI_BITFIELDS).
struct ReferenceImage {
    enum class Outcome { Decoded, Invalid, Unsupported };
    Outcome Result = Outcome::Invalid;
    QString Why;
    long long Width = 0;
    long long Height = 0;
    std::vector<QRgb> Pixels; // row by row from the top, opaque
};

class ReferenceBmpDecoder {
public:
    explicit ReferenceBmpDecoder(const QByteArray& Bmp) : FBmp(Bmp) {}
    ReferenceImage Decode();

private:
    static constexpr quint32 kRgb = 0;
    static constexpr quint32 kBitFields = 3;

    struct Channel {
        quint32 Mask = 0;
        int Shift = 0;
        int Bits = 0;
    };

    bool Has(qint64 Offset, qint64 Count) const {
        return Offset >= 0 && Count >= 0 && Offset + Count <= FBmp.size();
    }
    template <class T> T At(qint64 Offset) const {
        return qFromLittleEndian<T>(FBmp.constData() + Offset);
    }
    static std::optional<Channel> ChannelOf(quint32 Mask);
    static int Widened(quint32 Pixel, const Channel& C);
    QRgb PixelAt(qint64 RowStart, long long X) const;
    ReferenceImage Fail(ReferenceImage::Outcome Outcome, const QString& Why) const {
        ReferenceImage image;
        image.Result = Outcome;
        image.Why = Why;
        return image;
    }

    const QByteArray& FBmp;
    int FBits = 0;
    std::vector<QRgb> FPalette;
    Channel FRed;
    Channel FGreen;
    Channel FBlue;
};

// A mask is one run of set bits, or empty for a channel the file does not have.
std::optional<ReferenceBmpDecoder::Channel> ReferenceBmpDecoder::ChannelOf(quint32 Mask) {
    if (Mask == 0) {
        return Channel{};
    }
    const int shift = std::countr_zero(Mask);
    const quint32 run = Mask >> shift;
    if ((run & (run + 1)) != 0) {
        return std::nullopt;
    }
    return Channel{Mask, shift, std::popcount(run)};
}

// A field of n bits becomes 8 bits by shifting it left (a full 5-bit field is 248), the widening
// the program's pictures are made for; a wider field keeps its top 8 bits.
int ReferenceBmpDecoder::Widened(quint32 Pixel, const Channel& C) {
    if (C.Bits == 0) {
        return 0;
    }
    const quint32 value = (Pixel & C.Mask) >> C.Shift;
    return C.Bits >= 8 ? int(value >> (C.Bits - 8)) : int(value << (8 - C.Bits));
}

QRgb ReferenceBmpDecoder::PixelAt(qint64 RowStart, long long X) const {
    const auto* row = reinterpret_cast<const uchar*>(FBmp.constData()) + RowStart;
    if (FBits <= 8) {
        const long long bit = X * FBits;
        const int index = (row[bit / 8] >> (8 - FBits - bit % 8)) & ((1 << FBits) - 1);
        // An index past the colour table names no colour: it shows as black.
        return std::size_t(index) < FPalette.size() ? FPalette[index] : qRgb(0, 0, 0);
    }
    if (FBits == 24) {
        const uchar* p = row + X * 3;
        return qRgb(p[2], p[1], p[0]);
    }
    const quint32 pixel = FBits == 16 ? qFromLittleEndian<quint16>(row + X * 2)
                                      : qFromLittleEndian<quint32>(row + X * 4);
    return qRgb(Widened(pixel, FRed), Widened(pixel, FGreen), Widened(pixel, FBlue));
}

ReferenceImage ReferenceBmpDecoder::Decode() {
    using Outcome = ReferenceImage::Outcome;
    if (!Has(0, 18) || FBmp[0] != 'B' || FBmp[1] != 'M') {
        return Fail(Outcome::Invalid, QStringLiteral("no file header"));
    }
    const qint64 pixelsAt = At<quint32>(10);
    const quint32 infoSize = At<quint32>(14);
    const bool core = infoSize == 12;
    if (!core && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 &&
        infoSize != 124) {
        return Fail(Outcome::Invalid,
                    QStringLiteral("information header of %1 bytes").arg(infoSize));
    }
    if (!Has(14, infoSize)) {
        return Fail(Outcome::Invalid, QStringLiteral("truncated information header"));
    }
    long long width = 0;
    long long height = 0;
    bool topDown = false;
    int planes = 0;
    quint32 compression = kRgb;
    qint64 coloursUsed = 0;
    if (core) {
        width = At<quint16>(18);
        height = At<quint16>(20);
        planes = At<quint16>(22);
        FBits = At<quint16>(24);
    } else {
        width = At<qint32>(18);
        const qint32 storedHeight = At<qint32>(22);
        topDown = storedHeight < 0;
        height = std::llabs(storedHeight);
        planes = At<quint16>(26);
        FBits = At<quint16>(28);
        compression = At<quint32>(30);
        coloursUsed = At<quint32>(46);
    }
    if (width <= 0 || height <= 0 || planes != 1) {
        return Fail(Outcome::Invalid, QStringLiteral("size or planes"));
    }
    if (FBits != 1 && FBits != 4 && FBits != 8 && FBits != 16 && FBits != 24 && FBits != 32) {
        return Fail(Outcome::Invalid, QStringLiteral("%1 bits per pixel").arg(FBits));
    }
    // Run-length (1, 2), JPEG (4) and PNG (5) pixel data are not decoded here: their files
    // are not compared (the reader refuses all of them today, so none are skipped).
    if (compression != kRgb && compression != kBitFields) {
        return Fail(Outcome::Unsupported, QStringLiteral("compression %1").arg(compression));
    }
    if (compression == kBitFields && FBits != 16 && FBits != 32) {
        return Fail(Outcome::Invalid, QStringLiteral("bit fields at %1 bits").arg(FBits));
    }
    qint64 tableAt = 14 + qint64(infoSize);
    quint32 masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (FBits == 32) {
        masks[0] = 0xFF0000;
        masks[1] = 0xFF00;
        masks[2] = 0xFF;
    }
    if (compression == kBitFields) {
        // After a 40-byte header the three masks follow it; later headers hold them.
        const qint64 masksAt = 14 + 40;
        if (!Has(masksAt, 12)) {
            return Fail(Outcome::Invalid, QStringLiteral("truncated masks"));
        }
        for (int i = 0; i < 3; ++i) {
            masks[i] = At<quint32>(masksAt + 4 * i);
        }
        if (infoSize == 40) {
            tableAt += 12;
        }
    }
    const auto red = ChannelOf(masks[0]);
    const auto green = ChannelOf(masks[1]);
    const auto blue = ChannelOf(masks[2]);
    if (!red || !green || !blue) {
        return Fail(Outcome::Invalid, QStringLiteral("a mask of more than one run of bits"));
    }
    FRed = *red;
    FGreen = *green;
    FBlue = *blue;
    if (FBits <= 8) {
        const qint64 entries = coloursUsed != 0 ? coloursUsed : qint64(1) << FBits;
        const int entrySize = core ? 3 : 4;
        if (entries > 256 || !Has(tableAt, entries * entrySize)) {
            return Fail(Outcome::Invalid, QStringLiteral("colour table"));
        }
        for (qint64 i = 0; i < entries; ++i) {
            const auto* e =
                reinterpret_cast<const uchar*>(FBmp.constData()) + tableAt + i * entrySize;
            FPalette.push_back(qRgb(e[2], e[1], e[0]));
        }
    }
    const qint64 stride = (width * FBits + 31) / 32 * 4;
    if (pixelsAt < 14 || !Has(pixelsAt, stride * height)) {
        return Fail(Outcome::Invalid, QStringLiteral("pixels outside the file"));
    }
    ReferenceImage image;
    image.Result = Outcome::Decoded;
    image.Width = width;
    image.Height = height;
    image.Pixels.reserve(std::size_t(width * height));
    for (long long y = 0; y < height; ++y) {
        const qint64 stored = topDown ? y : height - 1 - y;
        for (long long x = 0; x < width; ++x) {
            image.Pixels.push_back(PixelAt(pixelsAt + stored * stride, x));
        }
    }
    return image;
}

// The colour the bitmap shows at a pixel: a palette index past its colour table shows black.
QRgb ColourOf(const QImage& Image, int X, int Y) {
    switch (Image.format()) {
    case QImage::Format_Indexed8: {
        const int index = Image.constScanLine(Y)[X];
        return index < Image.colorCount() ? Image.color(index) | 0xFF000000u : qRgb(0, 0, 0);
    }
    case QImage::Format_RGB888: {
        const uchar* p = Image.constScanLine(Y) + 3 * X;
        return qRgb(p[0], p[1], p[2]);
    }
    default:
        return reinterpret_cast<const QRgb*>(Image.constScanLine(Y))[X] | 0xFF000000u;
    }
}

void CompareWithReference(const TBitmap& Bitmap, const QByteArray& Bmp) {
    const ReferenceImage reference = ReferenceBmpDecoder(Bmp).Decode();
    if (reference.Result == ReferenceImage::Outcome::Unsupported) {
        return;
    }
    if (reference.Result == ReferenceImage::Outcome::Invalid) {
        Finding(QStringLiteral("read a file that the format does not allow: ") + reference.Why);
    }
    const QImage& image = Bitmap.Image();
    if (image.width() != reference.Width || image.height() != reference.Height) {
        Finding(QStringLiteral("the reference decodes %1 x %2")
                    .arg(reference.Width)
                    .arg(reference.Height));
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb ours = ColourOf(image, x, y);
            const QRgb expected = reference.Pixels[std::size_t(y) * image.width() + x];
            if (ours != expected) {
                Finding(QStringLiteral("pixel (%1, %2) is %3, the reference decodes %4")
                            .arg(x)
                            .arg(y)
                            .arg(ours, 8, 16, QLatin1Char('0'))
                            .arg(expected, 8, 16, QLatin1Char('0')));
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const QByteArray bmp(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    TBitmap bitmap;
    try {
        bitmap.LoadFromBmp(bmp);
        CheckRead(bitmap, bmp);
        CompareWithReference(bitmap, bmp);
    } catch (const EInvalidGraphic& e) {
        if (e.Message() == kUnexplained || e.Message().isEmpty()) {
            Finding(QStringLiteral("refused without a reason of its own"));
        }
    } catch (const std::exception& e) {
        Finding(QStringLiteral("refused with another exception than EInvalidGraphic: ") +
                QString::fromUtf8(e.what()));
    }
    return 0;
}
