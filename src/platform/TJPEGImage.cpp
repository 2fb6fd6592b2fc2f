/*
 * A JPEG graphic that holds one decoded QImage: loading decodes the bytes and signals Changed, and
 * Draw places the image in the target rectangle.
 */
#include "TJPEGImage.h"

#include "JpegDecoder.h"
#include "QtRectConversions.h"
#include "StoredData.h"
#include "TCanvas.h"

#include <QPainter>

void TJPEGImage::Draw(TCanvas& ACanvas, const TRect& Rect) {
    ACanvas.WithPainter([&](QPainter& p) {
        // At the image's own size it is drawn unscaled at the top-left corner; any other size
        // stretches it into Rect.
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
    Changed();
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    auto copy = std::make_unique<TJPEGImage>();
    // The clone shares the decoded image instead of decoding again, then takes the base graphic
    // state.
    copy->FImage = FImage;
    copy->CopyStateFrom(*this);
    return copy;
}
