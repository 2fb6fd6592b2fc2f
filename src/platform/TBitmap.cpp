/*
 * Holds a picture as a QImage together with the pixel format it stands for, and loads it from
 * stored BMP data. Loading checks the BMP headers itself, lets Qt decode the pixels, then converts
 * the result back to the stored depth where a matching format exists. SetImage then maps the
 * QImage format onto TPixelFormat and converts any other format to 32 bits. Resizing, format
 * changes and loading each end in Changed.
 */
#include "TBitmap.h"

#include "QtRect.h"

#include "Exception.h"
#include "StoredData.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace {

// What the BMP headers say, read only to refuse damaged data with a clear message before
// Qt's reader sees it, and to know the stored bit depth, which QImage does not keep.
struct TBmpHeader {
    qint64 Width = 0;
    qint64 Height = 0;
    int BitCount = 0;
};

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kPixelOffsetAt = 10;
constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kUncompressed = 0;
constexpr quint32 kBitFields = 3;
// Far beyond any picture of a page: a larger size means damaged data.
constexpr qint64 kMaxPixels = qint64(1) << 24;

// Reads a little-endian value at a byte offset. Callers check the data size before reading.
template <class T> T ReadLE(const QByteArray& Data, qsizetype Offset) {
    return qFromLittleEndian<T>(Data.constData() + Offset);
}

TBmpHeader ReadBmpHeader(const QByteArray& Bmp) {
    // The minimum is 14 bytes of file header plus the 4-byte size field of the information header.
    if (Bmp.size() < kFileHeaderSize + 4) {
        throw EInvalidGraphic(
            QStringLiteral("Bitmap data of %1 bytes is too short for a BMP header")
                .arg(Bmp.size()));
    }
    if (!Bmp.startsWith("BM")) {
        throw EInvalidGraphic(QStringLiteral("Bitmap data does not start with a BMP file header"));
    }
    const quint32 infoSize = ReadLE<quint32>(Bmp, kFileHeaderSize);
    // Only the 12-byte core header, or an information header of 40 bytes or more, is accepted. Any
    // larger header keeps the 40-byte layout at its start, which is all that is read below.
    if (infoSize != kCoreHeaderSize && infoSize < kInfoHeaderSize) {
        throw EInvalidGraphic(
            QStringLiteral("BMP information header of %1 bytes is not supported").arg(infoSize));
    }
    if (Bmp.size() < kFileHeaderSize + qint64(infoSize)) {
        throw EInvalidGraphic(QStringLiteral("BMP information header is truncated"));
    }
    const qsizetype info = kFileHeaderSize;
    TBmpHeader header;
    qint64 storedHeight = 0;
    quint32 compression = kUncompressed;
    if (infoSize == kCoreHeaderSize) {
        // The core header stores width and height as unsigned 16-bit values, so they cannot be
        // negative.
        header.Width = ReadLE<quint16>(Bmp, info + 4);
        storedHeight = ReadLE<quint16>(Bmp, info + 6);
        header.BitCount = ReadLE<quint16>(Bmp, info + 10);
    } else {
        header.Width = ReadLE<qint32>(Bmp, info + 4);
        // Negative for rows stored from the top down.
        storedHeight = ReadLE<qint32>(Bmp, info + 8);
        header.BitCount = ReadLE<quint16>(Bmp, info + 14);
        compression = ReadLE<quint32>(Bmp, info + 16);
    }
    header.Height = std::abs(storedHeight);
    // Width and height come from 32-bit fields, so their product cannot overflow 64 bits. The
    // limit of 2^24 pixels admits 4096 x 4096 but not 4097 x 4096.
    if (header.Width <= 0 || header.Height <= 0 || header.Width * header.Height > kMaxPixels) {
        throw EInvalidGraphic(
            QStringLiteral("Bitmap size %1 x %2 is not valid").arg(header.Width).arg(storedHeight));
    }
    switch (header.BitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        throw EInvalidGraphic(
            QStringLiteral("Bitmaps of %1 bits per pixel are not supported").arg(header.BitCount));
    }
    // Compressed pixel data has no fixed size, so the truncation check covers only uncompressed
    // and bit-field data.
    if (compression == kUncompressed || compression == kBitFields) {
        // Qt's reader would leave the missing rows undefined instead of failing.
        const qint64 rowBytes = (header.Width * header.BitCount + 31) / 32 * 4;
        const qint64 pixelsAt = ReadLE<quint32>(Bmp, kPixelOffsetAt);
        if (pixelsAt < kFileHeaderSize + qint64(infoSize)) {
            throw EInvalidGraphic(
                QStringLiteral("BMP pixel data offset %1 lies inside the headers").arg(pixelsAt));
        }
        // A pixel offset past the end of the data counts as zero bytes present, not a negative
        // amount.
        const qint64 present = std::max<qint64>(Bmp.size() - pixelsAt, 0);
        if (present < rowBytes * header.Height) {
            throw EInvalidGraphic(
                QStringLiteral("Bitmap data is truncated: %1 bytes of pixels needed, %2 present")
                    .arg(rowBytes * header.Height)
                    .arg(present));
        }
    }
    return header;
}

} // namespace

TBitmap::TBitmap() : FCanvas(&FImage) {}

QImage::Format TBitmap::QtFormat(TPixelFormat Format) {
    switch (Format) {
    case pf8bit:
        return QImage::Format_Indexed8;
    case pf24bit:
        return QImage::Format_RGB888;
    case pfDevice:
    case pf32bit:
        break;
    }
    // pfDevice, pf32bit and any value outside the switch all map to 32-bit RGB.
    return QImage::Format_RGB32;
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    // Negative sizes count as zero, and a zero width or height leaves a null image.
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (AWidth == Width() && AHeight == Height()) {
        return;
    }
    if (AWidth == 0 || AHeight == 0) {
        FImage = QImage();
    } else if (FImage.isNull()) {
        FImage = QImage(AWidth, AHeight, QtFormat(FPixelFormat));
        // Qt leaves a new image's memory as it found it: start white, as a new canvas's brush.
        if (FPixelFormat == pf8bit) {
            FImage.setColorCount(256);
            // For an indexed image this sets every pixel to palette index 0.
            FImage.fill(0);
        } else {
            FImage.fill(Qt::white);
        }
    } else {
        // An existing image keeps its pixels where the old and new sizes overlap. QImage::copy
        // sets any pixels beyond the old image to 0.
        FImage = FImage.copy(0, 0, AWidth, AHeight);
    }
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    if (Value == FPixelFormat) {
        return;
    }
    FPixelFormat = Value;
    if (!FImage.isNull()) {
        // Existing pixels are converted to the new format, not discarded.
        FImage = FImage.convertToFormat(QtFormat(Value));
    }
    Changed();
}

uchar* TBitmap::ScanLine(int Row) {
    if (Row < 0 || Row >= Height()) {
        throw EInvalidOperation(QStringLiteral("Scan line index out of range (%1)").arg(Row));
    }
    return FImage.scanLine(Row);
}

void TBitmap::SetImage(const QImage& Image) {
    FImage = Image;
    switch (Image.format()) {
    case QImage::Format_Indexed8:
        FPixelFormat = pf8bit;
        break;
    case QImage::Format_RGB888:
        FPixelFormat = pf24bit;
        break;
    default:
        // Any format other than 8-bit indexed and 24-bit RGB becomes 32-bit RGB, including Qt's
        // Mono format for 1-bit data.
        FImage = Image.convertToFormat(QImage::Format_RGB32);
        FPixelFormat = pf32bit;
        break;
    }
    Changed();
}

void TBitmap::Draw(TCanvas& ACanvas, const TRect& Rect) {
    ACanvas.WithPainter([&](QPainter& p) { p.drawImage(ToQRect(Rect), FImage); });
}

void TBitmap::ReadData(const QByteArray& Data) {
    LoadFromBmp(StoredData::LengthPrefixed(Data, "bitmap"));
}

void TBitmap::LoadFromBmp(const QByteArray& Bmp) {
    // The header checks run first and throw on damaged data. The header's bit count then chooses
    // the conversion below.
    const TBmpHeader header = ReadBmpHeader(Bmp);
    QImage image;
    if (!image.loadFromData(Bmp, "BMP")) {
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    }
    // Qt reads palette images as indexed ones (1-bit ones as Mono) and every deeper one as
    // 32 bits per pixel; keep the stored depth where this class has a format for it.
    if (header.BitCount <= 8) {
        // Data of 1, 4 and 8 bits all becomes 8-bit indexed. Data of 16 and 32 bits stays as Qt
        // read it, and SetImage then turns it into 32-bit RGB.
        image = image.convertToFormat(QImage::Format_Indexed8);
    } else if (header.BitCount == 24) {
        image = image.convertToFormat(QImage::Format_RGB888);
    }
    SetImage(image);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    // The fields are assigned directly, so building the copy does not call Changed.
    copy->FImage = FImage;
    copy->FPixelFormat = FPixelFormat;
    copy->CopyStateFrom(*this);
    return copy;
}
