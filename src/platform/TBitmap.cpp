#include "TBitmap.h"

#include "QtRect.h"

#include "Exception.h"
#include "StoredData.h"

#include <QPainter>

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
        if (FPixelFormat == pf8bit) {
            FImage.setColorCount(256);
        }
    } else {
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
    QImage image;
    if (!image.loadFromData(Bmp, "BMP")) {
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    }
    SetImage(image);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    copy->FImage = FImage;
    copy->FPixelFormat = FPixelFormat;
    copy->CopyStateFrom(*this);
    return copy;
}
