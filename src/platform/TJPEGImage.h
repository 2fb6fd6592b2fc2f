#pragma once
// A JPEG picture, decoded once when its data arrives. RegisterPlatformClasses() makes it known
// to pictures in stored layouts.

#include "TGraphic.h"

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

private:
    QImage FImage;
};
