#pragma once
// A JPEG picture, decoded once when its data arrives. RegisterPlatformClasses() makes it known
// to pictures in stored layouts.

#include "graphics/TGraphic.h"

#include <QImage>

class TJPEGImage : public TGraphic {
    Q_OBJECT

public:
    TJPEGImage() = default;

    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    void Draw(TCanvas& ACanvas, const TRect& Rect) override;
    // A stored JPEG: a 32-bit little-endian length, then the JPEG stream.
    void ReadData(const QByteArray& Data) override;
    void LoadFromBytes(const QByteArray& Jpeg);
    std::unique_ptr<TGraphic> Clone() const override;

    const QImage& Image() const { return FImage; }

    // The same picture rendered with more pixels, for screens with more device pixels per
    // logical pixel: kept as it is until a canvas of a device pixel ratio above 1 draws this
    // picture, then decoded once and drawn at the device's resolution in place of Image.
    // Undecodable data is dropped and Image drawn instead.
    void SetFinerRendering(const QByteArray& Jpeg) {
        FFinerJpeg = Jpeg;
        FFinerImage = QImage();
    }
    bool FinerRenderingDecoded() const { return !FFinerImage.isNull(); }

private:
    const QImage* FinerImage();

    QImage FImage;
    QByteArray FFinerJpeg;
    QImage FFinerImage;
};
