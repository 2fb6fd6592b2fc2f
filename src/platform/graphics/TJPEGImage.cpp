/*
 * Keeps a JPEG stream with the size read from its header, and decodes pixels only on demand. Image
 * decodes the main stream once and drops the bytes; FinerImage decodes the finer rendering the
 * first time a canvas above ratio 1 draws. Draw uses the finer image when there is one and falls
 * back to Image otherwise.
 */
#include "graphics/TJPEGImage.h"

#include "graphics/JpegDecoder.h"
#include "graphics/QtRectConversions.h"
#include "graphics/TCanvas.h"
#include "layout/StoredData.h"
#include "system/Exception.h"

#include <QPainter>
#include <utility>

void TJPEGImage::Draw(TCanvas& ACanvas, const TRect& Rect) {
    if (ACanvas.DevicePixelRatio() > 1.0) {
        // With no finer rendering, or with one that fails to decode, drawing falls through to the
        // normal image.
        if (const QImage* finer = FinerImage()) {
            ACanvas.DrawDeviceImage(Rect, *finer, finer->rect(), true);
            return;
        }
    }
    const QImage& image = Image();
    if (image.isNull()) {
        return;
    }
    ACanvas.WithPainter([&](QPainter& p) {
        // When the sizes match, the image is drawn unscaled at the top-left instead of being
        // stretched.
        if (Rect.Width() == image.width() && Rect.Height() == image.height()) {
            p.drawImage(Rect.TopLeft(), image);
        } else {
            p.drawImage(ToQRect(Rect), image);
        }
    });
}

void TJPEGImage::ReadData(const QByteArray& Data) {
    LoadFromBytes(StoredData::LengthPrefixed(Data, "JPEG"));
}

void TJPEGImage::LoadFromBytes(const QByteArray& Jpeg) {
    // The size comes from the header now, so Width and Height work without decoding the pixels.
    FSize = JpegDecoder::ReadSize(reinterpret_cast<const unsigned char*>(Jpeg.constData()),
                                  static_cast<std::size_t>(Jpeg.size()));
    // A copy: the caller's bytes may be a view into a layout's data, gone after reading.
    FJpeg = QByteArray(Jpeg.constData(), Jpeg.size());
    FImage = QImage();
    // A finer rendering of the picture before is not one of this one.
    FFinerJpeg.clear();
    FFinerImage = QImage();
    Changed();
}

const QImage& TJPEGImage::Image() const {
    if (FImage.isNull() && !FJpeg.isEmpty()) {
        // The stream is emptied before decoding. If Decode throws, later calls find no stream and
        // return the null image instead of raising again.
        const QByteArray jpeg = std::exchange(FJpeg, QByteArray());
        FImage = JpegDecoder::Decode(reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                     static_cast<std::size_t>(jpeg.size()));
    }
    return FImage;
}

const QImage* TJPEGImage::FinerImage() {
    if (FFinerImage.isNull() && !FFinerJpeg.isEmpty()) {
        try {
            FFinerImage =
                JpegDecoder::Decode(reinterpret_cast<const unsigned char*>(FFinerJpeg.constData()),
                                    static_cast<std::size_t>(FFinerJpeg.size()));
        } catch (const EInvalidGraphic&) {
            // A bad finer stream is dropped so that later paints do not try to decode it again.
            FFinerJpeg.clear();
        }
    }
    return FFinerImage.isNull() ? nullptr : &FFinerImage;
}

// The copy takes both streams and any decoded images, so it needs no further decoding.
std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    auto copy = std::make_unique<TJPEGImage>();
    copy->FSize = FSize;
    copy->FJpeg = FJpeg;
    copy->FImage = FImage;
    copy->FFinerJpeg = FFinerJpeg;
    copy->FFinerImage = FFinerImage;
    copy->CopyStateFrom(*this);
    return copy;
}
