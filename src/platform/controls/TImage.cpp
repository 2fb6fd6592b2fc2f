/*
 * Draws an owned picture, scaled and placed according to Center, Stretch and Proportional. The
 * picture's OnChange and the layout setters all lead to PictureChanged. That method resizes the
 * control under AutoSize, passes Transparent on to the graphic and invalidates. Paint then draws
 * into the rectangle DestRect computes from the picture's size and the client's size.
 */
#include "controls/TImage.h"

#include "graphics/Colors.h"
#include "graphics/TBitmap.h"

TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    SetBounds(Left(), Top(), 105, 105);
    SetControlStyle(ControlStyle() | csReplicatable);
    FPicture->OnChange = [this](TObject*) { PictureChanged(); };
}

TImage::~TImage() {
    // Detached here because the picture is destroyed after this body, and it must not call back
    // into a half-destroyed image.
    FPicture->OnChange = nullptr;
}

void TImage::SetPicture(TPicture* Value) {
    FPicture->Assign(Value);
}

void TImage::SetCenter(bool Value) {
    if (Value != FCenter) {
        FCenter = Value;
        PictureChanged();
    }
}

void TImage::SetStretch(bool Value) {
    if (Value != FStretch) {
        FStretch = Value;
        PictureChanged();
    }
}

void TImage::SetProportional(bool Value) {
    if (Value != FProportional) {
        FProportional = Value;
        PictureChanged();
    }
}

void TImage::SetTransparent(bool Value) {
    if (Value != FTransparent) {
        FTransparent = Value;
        PictureChanged();
    }
}

TRect TImage::DestRect() const {
    int w = FPicture->Width();
    int h = FPicture->Height();
    const int cw = ClientWidth();
    const int ch = ClientHeight();
    // Stretch scales both up and down; Proportional alone scales only a picture larger than the
    // client. A picture with a zero side simply fills the client.
    if (FStretch || (FProportional && (w > cw || h > ch))) {
        if (FProportional && w > 0 && h > 0) {
            // Fit the longer side first, then the other if it still sticks out.
            const double aspect = static_cast<double>(w) / h;
            // Example: a 200x100 picture in a 105x105 client with Proportional has aspect 2 and
            // becomes 105x52, which fits. A 50x200 picture becomes 26x105.
            if (w > h) {
                w = cw;
                h = static_cast<int>(cw / aspect);
                if (h > ch) {
                    h = ch;
                    w = static_cast<int>(ch * aspect);
                }
            } else {
                h = ch;
                w = static_cast<int>(ch * aspect);
                if (w > cw) {
                    w = cw;
                    h = static_cast<int>(cw / aspect);
                }
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    const TRect rect = Bounds(0, 0, w, h);
    // Center moves the rectangle by half the spare room on each axis; that amount is negative for
    // a picture larger than the client.
    return FCenter ? rect.Offset(Div(cw - w, 2), Div(ch - h, 2)) : rect;
}

bool TImage::CanAutoSize(int& NewWidth, int& NewHeight) {
    // An empty picture leaves the size alone.
    if (FPicture->Width() <= 0 || FPicture->Height() <= 0) {
        return false;
    }
    // An alignment that fixes a side leaves that side to the layout: left and right fix the
    // height, top and bottom the width. Other alignments change neither side, yet still return
    // true.
    if (Align() == alNone || Align() == alLeft || Align() == alRight) {
        NewWidth = FPicture->Width();
    }
    if (Align() == alNone || Align() == alTop || Align() == alBottom) {
        NewHeight = FPicture->Height();
    }
    return true;
}

void TImage::PictureChanged() {
    if (AutoSize() && FPicture->Width() > 0 && FPicture->Height() > 0) {
        SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
    }
    if (TGraphic* graphic = FPicture->Graphic()) {
        // Reports a change of its own when the value differs; that comes back here once.
        graphic->SetTransparent(FTransparent);
    }
    Invalidate();
}

void TImage::Paint() {
    TGraphic* graphic = FPicture->Graphic();
    // With nothing to draw, the parent shows through the whole control.
    if (graphic == nullptr || graphic->Empty()) {
        return;
    }
    const auto* bitmap = qobject_cast<const TBitmap*>(graphic);
    if (bitmap != nullptr && bitmap->Transparent()) {
        // The classic automatic transparent colour: the bottom-left pixel's.
        const QImage& image = bitmap->Image();
        const TColor key = QColorToColor(image.pixelColor(0, image.height() - 1));
        Canvas()->StretchDrawTransparent(DestRect(), image, key);
        return;
    }
    Canvas()->StretchDraw(DestRect(), graphic);
}
