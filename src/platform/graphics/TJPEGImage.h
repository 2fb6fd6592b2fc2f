#pragma once
// A JPEG picture. Its size is read when its data arrives, its pixels are decoded once, when they
// are first needed: a screen of more device pixels draws the finer rendering instead, and the
// picture itself is then never decoded. RegisterPlatformClasses() makes it known to pictures in
// stored layouts.

#include "graphics/TGraphic.h"

#include <QImage>

class TJPEGImage : public TGraphic {
    Q_OBJECT

public:
    TJPEGImage() = default;

    int Width() const override { return FSize.width(); }
    int Height() const override { return FSize.height(); }
    void Draw(TCanvas& ACanvas, const TRect& Rect) override;
    // A stored JPEG: a 32-bit little-endian length, then the JPEG stream. A stream whose
    // header is bad raises EInvalidGraphic here; one whose image data is bad, when decoded.
    void ReadData(const QByteArray& Data) override;
    void LoadFromBytes(const QByteArray& Jpeg);
    std::unique_ptr<TGraphic> Clone() const override;

    // The pixels, decoded on the first call. Undecodable data raises EInvalidGraphic once and
    // is dropped: the picture keeps its size and shows nothing.
    const QImage& Image() const;
    bool ImageDecoded() const { return !FImage.isNull(); }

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

    QSize FSize;
    // The stream until it is decoded into FImage.
    mutable QByteArray FJpeg;
    mutable QImage FImage;
    QByteArray FFinerJpeg;
    QImage FFinerImage;
};
