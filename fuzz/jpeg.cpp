// Any bytes as a JPEG stream, decoded the way a picture in a layout is (TJPEGImage). A decoded
// image has the size its frame header states, in 32-bit pixels and no more memory than that,
// and the pixels that Qt's own JPEG reader gives for the same bytes, within 1 per channel (the
// same libjpeg-turbo decodes for both, so a difference is our colour, stride or row handling).
// A four-component (CMYK or YCCK) stream is refused; a refused stream raises EInvalidGraphic
// that says why.

#include "FuzzSupport.h"
#include "graphics/JpegDecoder.h"
#include "graphics/TJPEGImage.h"
#include "system/Exception.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>

namespace {

struct FrameHeader {
    long long Width;
    long long Height;
    int Components;
};

// The size and component count in the first frame header (SOF0 to SOF15, less DHT, JPG and DAC),
// found by walking the marker segments from the start of the image as a decoder does.
std::optional<FrameHeader> ReadFrameHeader(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 2 || Data[0] != 0xFF || Data[1] != 0xD8) {
        return std::nullopt;
    }
    std::size_t pos = 2;
    while (pos + 1 < Size && Data[pos] == 0xFF) {
        while (pos + 1 < Size && Data[pos + 1] == 0xFF) {
            ++pos; // fill bytes
        }
        if (pos + 1 >= Size) {
            break;
        }
        const int marker = Data[pos + 1];
        const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (standalone) {
            pos += 2;
            continue;
        }
        if (pos + 4 > Size) {
            break;
        }
        // A length below 2 is damaged; libjpeg-turbo reads it as an empty segment.
        const std::size_t length =
            std::max<std::size_t>(std::size_t(Data[pos + 2]) << 8 | Data[pos + 3], 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && pos + 10 <= Size) {
            return FrameHeader{Data[pos + 7] << 8 | Data[pos + 8],
                               Data[pos + 5] << 8 | Data[pos + 6], Data[pos + 9]};
        }
        pos += 2 + length;
    }
    return std::nullopt;
}

// Qt's image reader on the same bytes, as it is configured to read them: no turn from the
// EXIF orientation, which our decoder does not apply either.
QImage DecodedByQt(const QByteArray& Jpeg) {
    QBuffer buffer;
    buffer.setData(Jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(false);
    return reader.read();
}

bool Close(int A, int B) {
    return std::abs(A - B) <= 1;
}

// Where Qt accepts the stream too, every pixel matches within 1 per channel.
void ComparePixels(const QImage& Ours, const QByteArray& Jpeg) {
    const QImage decoded = DecodedByQt(Jpeg);
    if (decoded.isNull()) {
        return;
    }
    const QImage reference = decoded.convertToFormat(QImage::Format_RGB32);
    if (reference.size() != Ours.size()) {
        Finding(QStringLiteral("Qt decodes %1 x %2 pixels, we decode %3 x %4")
                    .arg(reference.width())
                    .arg(reference.height())
                    .arg(Ours.width())
                    .arg(Ours.height()));
    }
    for (int y = 0; y < Ours.height(); ++y) {
        const auto* ours = reinterpret_cast<const QRgb*>(Ours.constScanLine(y));
        const auto* theirs = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        for (int x = 0; x < Ours.width(); ++x) {
            if (!Close(qRed(ours[x]), qRed(theirs[x])) ||
                !Close(qGreen(ours[x]), qGreen(theirs[x])) ||
                !Close(qBlue(ours[x]), qBlue(theirs[x])) || qAlpha(ours[x]) != 255) {
                Finding(QStringLiteral("pixel (%1, %2) is %3, Qt decodes %4")
                            .arg(x)
                            .arg(y)
                            .arg(ours[x], 8, 16, QLatin1Char('0'))
                            .arg(theirs[x], 8, 16, QLatin1Char('0')));
            }
        }
    }
}

void CheckDecoded(const TJPEGImage& Picture, const QByteArray& Jpeg) {
    const std::optional<FrameHeader> stated =
        ReadFrameHeader(reinterpret_cast<const std::uint8_t*>(Jpeg.constData()),
                        static_cast<std::size_t>(Jpeg.size()));
    if (!stated) {
        Finding(QStringLiteral("a stream without a frame header was decoded"));
    }
    const QImage& image = Picture.Image();
    if (Picture.Width() != stated->Width || Picture.Height() != stated->Height) {
        Finding(QStringLiteral("the frame header states %1 x %2, the picture is %3 x %4")
                    .arg(stated->Width)
                    .arg(stated->Height)
                    .arg(Picture.Width())
                    .arg(Picture.Height()));
    }
    if (stated->Width * stated->Height > JpegDecoder::kMaxPixels) {
        Finding(QStringLiteral("an image beyond the decoder's pixel limit was decoded"));
    }
    if (image.depth() != 32 || image.sizeInBytes() != 4 * stated->Width * stated->Height) {
        Finding(QStringLiteral("%1 x %2 pixels take %3 bytes at %4 bits per pixel")
                    .arg(stated->Width)
                    .arg(stated->Height)
                    .arg(image.sizeInBytes())
                    .arg(image.depth()));
    }
    if (stated->Components == 4) {
        Finding(QStringLiteral("a four-component (CMYK or YCCK) stream was decoded"));
    }
    ComparePixels(image, Jpeg);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const QRegularExpression named(
        QStringLiteral(R"(^JPEG image is (empty|not valid: \S.*)$)"));
    const QByteArray jpeg(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    TJPEGImage picture;
    try {
        picture.LoadFromBytes(jpeg);
        CheckDecoded(picture, jpeg);
    } catch (const EInvalidGraphic& e) {
        if (!named.match(e.Message()).hasMatch()) {
            Finding(QStringLiteral("refused without a reason: ") + e.Message());
        }
    } catch (const std::exception& e) {
        Finding(QStringLiteral("refused with another exception than EInvalidGraphic: ") +
                QString::fromUtf8(e.what()));
    }
    return 0;
}
