#include "graphics/TBitmap.h"

#include "graphics/QtRectConversions.h"

#include "layout/StoredData.h"
#include "system/Exception.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

// What the BMP headers say, read only to refuse damaged or unsupported data with a clear
// message before Qt's reader sees it, and to know the stored bit depth, which QImage does not
// keep. Everything Qt's reader would refuse is refused here first, with the reason.
struct TBmpHeader {
    qint64 Width = 0;
    qint64 Height = 0;
    int BitCount = 0;
    qint64 PaletteEntries = 0; // in the file's colour table; 0 above 8 bits per pixel
};

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kPixelOffsetAt = 10;
constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kV4HeaderSize = 108;
constexpr quint32 kV5HeaderSize = 124;
constexpr quint32 kUncompressed = 0;
constexpr quint32 kRle8 = 1;
constexpr quint32 kRle4 = 2;
constexpr quint32 kBitFields = 3;
// Three 32-bit masks after a 40-byte header with bit fields; larger headers hold them.
constexpr qint64 kMaskBytes = 12;
constexpr qint64 kMaxPaletteEntries = 256;
// Far beyond any picture of a page: a larger size means damaged data.
constexpr qint64 kMaxPixels = qint64(1) << 24;

template <class T> T ReadLE(const QByteArray& Data, qsizetype Offset) {
    return qFromLittleEndian<T>(Data.constData() + Offset);
}

[[noreturn]] void Refuse(const QString& Reason) {
    throw EInvalidGraphic(Reason);
}

quint32 ReadInfoHeaderSize(const QByteArray& Bmp) {
    if (Bmp.size() < kFileHeaderSize + 4) {
        Refuse(QStringLiteral("Bitmap data of %1 bytes is too short for a BMP header")
                   .arg(Bmp.size()));
    }
    if (!Bmp.startsWith("BM")) {
        Refuse(QStringLiteral("Bitmap data does not start with a BMP file header"));
    }
    const quint32 infoSize = ReadLE<quint32>(Bmp, kFileHeaderSize);
    if (infoSize != kCoreHeaderSize && infoSize != kInfoHeaderSize && infoSize != kV4HeaderSize &&
        infoSize != kV5HeaderSize) {
        Refuse(QStringLiteral("BMP information header of %1 bytes is not supported").arg(infoSize));
    }
    if (Bmp.size() < kFileHeaderSize + qint64(infoSize)) {
        Refuse(QStringLiteral("BMP information header is truncated"));
    }
    return infoSize;
}

void CheckBitCount(int BitCount) {
    switch (BitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return;
    default:
        Refuse(QStringLiteral("Bitmaps of %1 bits per pixel are not supported").arg(BitCount));
    }
}

// Run-length compression is refused rather than read: Qt's reader leaves the pixels that a
// short or damaged run stream does not reach undefined instead of failing, and the kit's
// pictures are never compressed.
void CheckCompression(quint32 Compression, int BitCount) {
    if (Compression == kRle8 || Compression == kRle4) {
        Refuse(QStringLiteral("RLE-compressed bitmaps are not supported"));
    }
    if (Compression != kUncompressed && Compression != kBitFields) {
        Refuse(QStringLiteral("BMP compression %1 is not supported").arg(Compression));
    }
    if (Compression == kBitFields && BitCount != 16 && BitCount != 32) {
        Refuse(QStringLiteral("BMP bit fields need 16 or 32 bits per pixel, not %1").arg(BitCount));
    }
}

// A colour channel's mask is empty (the channel is absent) or one run of at most 8 bits: Qt's
// reader widens a channel by a whole factor of its run, which gives 0 for longer runs and a
// wrong colour for broken ones.
void CheckBitFieldMasks(const QByteArray& Bmp, qsizetype MasksAt, int Channels) {
    for (int channel = 0; channel < Channels; ++channel) {
        const quint32 mask = ReadLE<quint32>(Bmp, MasksAt + 4 * channel);
        const quint32 run = mask == 0 ? 0 : mask >> std::countr_zero(mask);
        if ((run & (run + 1)) != 0 || run > 0xFF) {
            Refuse(QStringLiteral("BMP bit field mask %1 is not supported")
                       .arg(mask, 8, 16, QLatin1Char('0')));
        }
    }
}

TBmpHeader ReadBmpHeader(const QByteArray& Bmp) {
    const quint32 infoSize = ReadInfoHeaderSize(Bmp);
    const qsizetype info = kFileHeaderSize;
    const bool core = infoSize == kCoreHeaderSize;
    TBmpHeader header;
    qint64 storedHeight = 0;
    quint32 compression = kUncompressed;
    qint64 coloursUsed = 0;
    int planes = 0;
    if (core) {
        header.Width = ReadLE<quint16>(Bmp, info + 4);
        storedHeight = ReadLE<quint16>(Bmp, info + 6);
        planes = ReadLE<quint16>(Bmp, info + 8);
        header.BitCount = ReadLE<quint16>(Bmp, info + 10);
    } else {
        header.Width = ReadLE<qint32>(Bmp, info + 4);
        // Negative for rows stored from the top down.
        storedHeight = ReadLE<qint32>(Bmp, info + 8);
        planes = ReadLE<quint16>(Bmp, info + 12);
        header.BitCount = ReadLE<quint16>(Bmp, info + 14);
        compression = ReadLE<quint32>(Bmp, info + 16);
        coloursUsed = ReadLE<quint32>(Bmp, info + 32);
    }
    header.Height = std::abs(storedHeight);
    if (header.Width <= 0 || header.Height <= 0 || header.Width * header.Height > kMaxPixels) {
        Refuse(
            QStringLiteral("Bitmap size %1 x %2 is not valid").arg(header.Width).arg(storedHeight));
    }
    if (planes != 1) {
        Refuse(QStringLiteral("BMP with %1 colour planes is not valid").arg(planes));
    }
    CheckBitCount(header.BitCount);
    CheckCompression(compression, header.BitCount);

    // The colour table follows the headers (and the masks); the pixels follow the table.
    const qint64 paletteEntries =
        header.BitCount > 8 ? 0 : (coloursUsed != 0 ? coloursUsed : qint64(1) << header.BitCount);
    if (paletteEntries > kMaxPaletteEntries) {
        Refuse(QStringLiteral("BMP palette of %1 entries is too large").arg(paletteEntries));
    }
    header.PaletteEntries = paletteEntries;
    const qint64 masks = infoSize == kInfoHeaderSize && compression == kBitFields ? kMaskBytes : 0;
    const qint64 headersEnd =
        kFileHeaderSize + qint64(infoSize) + masks + paletteEntries * (core ? 3 : 4);
    if (Bmp.size() < headersEnd) {
        Refuse(QStringLiteral("BMP colour table is truncated"));
    }
    if (infoSize >= kV4HeaderSize) {
        // Red, green, blue and alpha, inside the header whatever the compression.
        CheckBitFieldMasks(Bmp, info + 40, 4);
    } else if (compression == kBitFields) {
        CheckBitFieldMasks(Bmp, info + qint64(infoSize), 3); // after a 40-byte header
    }
    // Qt's reader would leave the missing rows undefined instead of failing.
    const qint64 rowBytes = (header.Width * header.BitCount + 31) / 32 * 4;
    const qint64 pixelsAt = ReadLE<quint32>(Bmp, kPixelOffsetAt);
    if (pixelsAt < headersEnd) {
        Refuse(QStringLiteral("BMP pixel data offset %1 lies inside the headers").arg(pixelsAt));
    }
    const qint64 present = std::max<qint64>(Bmp.size() - pixelsAt, 0);
    if (present < rowBytes * header.Height) {
        Refuse(QStringLiteral("Bitmap data is truncated: %1 bytes of pixels needed, %2 present")
                   .arg(rowBytes * header.Height)
                   .arg(present));
    }
    return header;
}

// The file's colours, then black for every index past them that a pixel may still use: Qt pads
// a short table differently by depth (a 1-bit file's second entry becomes white), and a lookup
// past the table is undefined.
QList<QRgb> ColourTableOf(const QImage& Indexed, qint64 FileEntries) {
    QList<QRgb> table = Indexed.colorTable().mid(0, FileEntries);
    table.resize(kMaxPaletteEntries, qRgb(0, 0, 0));
    return table;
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
    return QImage::Format_RGB32;
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (AWidth == Width() && AHeight == Height()) {
        return;
    }
    if (AWidth == 0 || AHeight == 0) {
        FImage = QImage();
    } else if (FImage.isNull()) {
        FImage = QImage(AWidth, AHeight, QtFormat(FPixelFormat));
        FImage.setDevicePixelRatio(FDevicePixelRatio);
        // Qt leaves a new image's memory as it found it: start white, as a new canvas's brush.
        if (FPixelFormat == pf8bit) {
            FImage.setColorCount(256);
            FImage.fill(0);
        } else {
            FImage.fill(Qt::white);
        }
    } else {
        FImage = FImage.copy(0, 0, AWidth, AHeight);
    }
    Changed();
}

void TBitmap::SetDevicePixelRatio(double Value) {
    if (Value <= 0.0 || Value == DevicePixelRatio()) {
        return;
    }
    FDevicePixelRatio = Value;
    if (!FImage.isNull()) {
        FImage.setDevicePixelRatio(Value);
    }
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    if (Value == FPixelFormat) {
        return;
    }
    FPixelFormat = Value;
    if (!FImage.isNull()) {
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
    FDevicePixelRatio = Image.devicePixelRatio();
    switch (Image.format()) {
    case QImage::Format_Indexed8:
        FPixelFormat = pf8bit;
        break;
    case QImage::Format_RGB888:
        FPixelFormat = pf24bit;
        break;
    default:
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
    const TBmpHeader header = ReadBmpHeader(Bmp);
    QImage image;
    if (!image.loadFromData(Bmp, "BMP")) {
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    }
    // Qt reads palette images as indexed ones (1-bit ones as Mono) and every deeper one as
    // 32 bits per pixel; keep the stored depth where this class has a format for it.
    if (header.BitCount <= 8) {
        image = image.convertToFormat(QImage::Format_Indexed8);
        image.setColorTable(ColourTableOf(image, header.PaletteEntries));
    } else if (header.BitCount == 24) {
        image = image.convertToFormat(QImage::Format_RGB888);
    }
    SetImage(image);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    copy->FImage = FImage;
    copy->FPixelFormat = FPixelFormat;
    copy->FDevicePixelRatio = FDevicePixelRatio;
    copy->CopyStateFrom(*this);
    return copy;
}
