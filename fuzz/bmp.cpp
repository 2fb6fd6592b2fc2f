// Any bytes as a BMP file, read the way a bitmap in a layout is (TBitmap, through Qt's image
// reader). A read bitmap has the size its information header states and the pixel format of
// its stored depth, in no more memory than rows of that format need; a refused file raises
// EInvalidGraphic with a reason of its own, never Qt's bare refusal.

#include "Exception.h"
#include "FuzzSupport.h"
#include "TBitmap.h"

#include <QtEndian>
#include <cstdlib>
#include <exception>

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
