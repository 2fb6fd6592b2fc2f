#pragma once
// An off-screen image with direct pixel access and a canvas. pfDevice and pf32bit rows are
// 32-bit 0xAARRGGBB words, pf24bit rows are R, G, B bytes, pf8bit rows are palette indexes.
// Width, Height and the rows are the image's own pixels; a bitmap made for a screen of more
// device pixels per logical pixel says so by its DevicePixelRatio, and its canvas then draws
// and is read in logical pixels.

#include "graphics/TCanvas.h"
#include "graphics/TGraphic.h"

#include <QImage>

class TBitmap : public TGraphic {
    Q_OBJECT

public:
    TBitmap();

    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    void SetWidth(int Value) { SetSize(Value, Height()); }
    void SetHeight(int Value) { SetSize(Width(), Value); }
    // Keeps the pixels that still fit; the rest is undefined until drawn.
    void SetSize(int AWidth, int AHeight);

    double DevicePixelRatio() const {
        return FImage.isNull() ? FDevicePixelRatio : FImage.devicePixelRatio();
    }
    void SetDevicePixelRatio(double Value);

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat Value);

    TCanvas* Canvas() { return &FCanvas; }
    uchar* ScanLine(int Row);
    const QImage& Image() const { return FImage; }
    void SetImage(const QImage& Image);

    void Draw(TCanvas& ACanvas, const TRect& Rect) override;
    // A stored bitmap: a 32-bit little-endian length, then a BMP file.
    void ReadData(const QByteArray& Data) override;
    // 1-, 4- and 8-bit files become pf8bit, 24-bit ones pf24bit, 16- and 32-bit ones pf32bit.
    // Damaged data throws EInvalidGraphic.
    void LoadFromBmp(const QByteArray& Bmp);
    std::unique_ptr<TGraphic> Clone() const override;

private:
    static QImage::Format QtFormat(TPixelFormat Format);

    QImage FImage;
    TPixelFormat FPixelFormat = pfDevice;
    double FDevicePixelRatio = 1.0;
    TCanvas FCanvas;
};
