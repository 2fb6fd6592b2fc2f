// Any bytes as a JPEG stream, decoded the way a picture in a layout is (TJPEGImage). A decoded
// image has the size its frame header states, in 32-bit pixels and no more memory than that;
// a refused stream raises EInvalidGraphic that says why.

#include "Exception.h"
#include "FuzzSupport.h"
#include "JpegDecoder.h"
#include "TJPEGImage.h"

#include <QRegularExpression>
#include <algorithm>
#include <exception>
#include <optional>

namespace {

struct FrameSize {
    long long Width;
    long long Height;
};

// The size in the first frame header (SOF0 to SOF15, less DHT, JPG and DAC), found by walking
// the marker segments from the start of the image as a decoder does.
std::optional<FrameSize> FrameHeaderSize(const std::uint8_t* Data, std::size_t Size) {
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
        if (frame && pos + 9 <= Size) {
            return FrameSize{Data[pos + 7] << 8 | Data[pos + 8],
                             Data[pos + 5] << 8 | Data[pos + 6]};
        }
        pos += 2 + length;
    }
    return std::nullopt;
}

void CheckDecoded(const TJPEGImage& Picture, const std::uint8_t* Data, std::size_t Size) {
    const std::optional<FrameSize> stated = FrameHeaderSize(Data, Size);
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const QRegularExpression named(
        QStringLiteral(R"(^JPEG image is (empty|not valid: \S.*)$)"));
    const QByteArray jpeg(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    TJPEGImage picture;
    try {
        picture.LoadFromBytes(jpeg);
        CheckDecoded(picture, Data, Size);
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
