#include "graphics/TJPEGImage.h"

#include "graphics/JpegDecoder.h"
#include "graphics/QtRectConversions.h"
#include "graphics/TCanvas.h"
#include "layout/StoredData.h"
#include "system/Exception.h"

#include <QPainter>

void TJPEGImage::Draw(TCanvas& ACanvas, const TRect& Rect) {
    if (ACanvas.DevicePixelRatio() > 1.0) {
        if (const QImage* finer = FinerImage()) {
            ACanvas.DrawDeviceImage(Rect, *finer, finer->rect(), true);
            return;
        }
    }
    ACanvas.WithPainter([&](QPainter& p) {
        if (Rect.Width() == FImage.width() && Rect.Height() == FImage.height()) {
            p.drawImage(Rect.TopLeft(), FImage);
        } else {
            p.drawImage(ToQRect(Rect), FImage);
        }
    });
}

void TJPEGImage::ReadData(const QByteArray& Data) {
    LoadFromBytes(StoredData::LengthPrefixed(Data, "JPEG"));
}

void TJPEGImage::LoadFromBytes(const QByteArray& Jpeg) {
    FImage = JpegDecoder::Decode(reinterpret_cast<const unsigned char*>(Jpeg.constData()),
                                 static_cast<std::size_t>(Jpeg.size()));
    // A finer rendering of the picture before is not one of this one.
    FFinerJpeg.clear();
    FFinerImage = QImage();
    Changed();
}

const QImage* TJPEGImage::FinerImage() {
    if (FFinerImage.isNull() && !FFinerJpeg.isEmpty()) {
        try {
            FFinerImage =
                JpegDecoder::Decode(reinterpret_cast<const unsigned char*>(FFinerJpeg.constData()),
                                    static_cast<std::size_t>(FFinerJpeg.size()));
        } catch (const EInvalidGraphic&) {
            FFinerJpeg.clear();
        }
    }
    return FFinerImage.isNull() ? nullptr : &FFinerImage;
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    auto copy = std::make_unique<TJPEGImage>();
    copy->FImage = FImage;
    copy->FFinerJpeg = FFinerJpeg;
    copy->FFinerImage = FFinerImage;
    copy->CopyStateFrom(*this);
    return copy;
}
