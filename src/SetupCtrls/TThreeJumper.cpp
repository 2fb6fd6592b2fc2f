#include "TThreeJumper.h"

#include "controls/TWinControl.h"
#include "system/SystemCalls.h"

#include <algorithm>
#include <cstdint>

namespace {

// The measures of the upright picture W x H.
struct TJumperMeasures {
    int PinOffset; // x of the left pin's centre; the right pin's is W minus it
    int PinRadius; // 0 on small pictures: no pins then
    int CentreX;   // the middle pin's centre
    int CentreY;
    int ShuntReach; // how far the shunt reaches past the middle pin toward the free one
};

TJumperMeasures MeasuresFor(int W, int H) {
    const int t = Round((W - 2) / 4.5);
    const int cx = Div(W, 2);
    const int s = t + 1;
    return {s, std::min(Div(t, 3), Round((H - 2) / 4.0)), cx, Div(H, 2), Div(cx - s + 2, 2)};
}

std::uint32_t* PixelRow(TBitmap& Bitmap, int Row) {
    // 32-bit bitmaps hold one word per pixel.
    return reinterpret_cast<std::uint32_t*>(Bitmap.ScanLine(Row));
}

enum class TScreenSide { Left, Right, Top, Bottom };

// Where the end of the upright picture (its left or right pin) lies on the screen.
TScreenSide ScreenSide(bool UprightLeft, TOrientationType Orientation) {
    switch (Orientation) {
    case otUp:
        break;
    case otDown:
        return UprightLeft ? TScreenSide::Right : TScreenSide::Left;
    case otLeft:
        return UprightLeft ? TScreenSide::Bottom : TScreenSide::Top;
    case otRight:
        return UprightLeft ? TScreenSide::Top : TScreenSide::Bottom;
    }
    return UprightLeft ? TScreenSide::Left : TScreenSide::Right;
}

} // namespace

TThreeJumper::TThreeJumper(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetControlStyle(ControlStyle() | csReplicatable);
    SetBounds(Left(), Top(), 43, 18);
    FDrawBitmap->SetPixelFormat(pf32bit);
    FTurnBitmap->SetPixelFormat(pf32bit);
}

TThreeJumper::~TThreeJumper() = default;

void TThreeJumper::SetJumperState(TJumperState Value) {
    if (Value == FJumperState || (Value == jsOpen && !FAllowOpen)) {
        return;
    }
    FJumperState = Value;
    Invalidate();
    AccessibleChanged(TAccessibleChange::Name);
}

void TThreeJumper::SetBaseColor(TColor Value) {
    if (Value != FBaseColor) {
        FBaseColor = Value;
        Invalidate();
    }
}

void TThreeJumper::SetPinColor(TColor Value) {
    if (Value != FPinColor) {
        FPinColor = Value;
        Invalidate();
    }
}

void TThreeJumper::SetJumperColor(TColor Value) {
    if (Value != FJumperColor) {
        FJumperColor = Value;
        Invalidate();
    }
}

void TThreeJumper::SetOrientation(TOrientationType Value) {
    if (Value == FOrientation) {
        return;
    }
    // Toggled rather than set: going to the other pair and back before the next paint must
    // leave the size alone.
    if (IsVertical(Value) != IsVertical(FOrientation)) {
        FSwapSize = !FSwapSize;
    }
    FOrientation = Value;
    Invalidate();
    AccessibleChanged(TAccessibleChange::Name);
}

void TThreeJumper::SetBorderStyle(TBorderStyle Value) {
    // The window border styles beyond these two mean nothing for a jumper.
    if (Value == FBorderStyle || (Value != bsNone && Value != bsSingle)) {
        return;
    }
    FBorderStyle = Value;
    Invalidate();
}

void TThreeJumper::SetAllowOpen(bool Value) {
    if (Value == FAllowOpen) {
        return;
    }
    FAllowOpen = Value;
    if (!FAllowOpen && FJumperState == jsOpen) {
        FJumperState = jsLeft;
        AccessibleChanged(TAccessibleChange::Name);
    }
    Invalidate();
}

TJumperState TThreeJumper::NextState() const {
    switch (FJumperState) {
    case jsOpen:
        return jsLeft;
    case jsLeft:
        return jsRight;
    case jsRight:
        break;
    }
    return FAllowOpen ? jsOpen : jsLeft;
}

void TThreeJumper::Click() {
    SetJumperState(NextState());
    TGraphicControl::Click();
}

QString TThreeJumper::AccessibleName() const {
    //: A jumper as a screen reader names it: %1 which jumper ("Jumper 2 of 3"), %2 where its
    //: shunt sits ("shunt on the middle and right pins").
    return tr("%1: %2").arg(AccessibleTitle(), AccessibleShuntPlace());
}

QString TThreeJumper::AccessibleTitle() const {
    int place = 0;
    int count = 0;
    if (Parent() != nullptr) {
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            const TControl* sibling = Parent()->Controls(i);
            if (qobject_cast<const TThreeJumper*>(sibling) != nullptr) {
                ++count;
                if (sibling == this) {
                    place = count;
                }
            }
        }
    }
    if (count < 2) {
        //: A three-pin jumper on the board, as a screen reader names it.
        return tr("Jumper");
    }
    //: A three-pin jumper among several in one panel: %1 its place, %2 how many there are.
    return tr("Jumper %1 of %2").arg(place).arg(count);
}

QString TThreeJumper::AccessibleShuntPlace() const {
    // The shunt is the jumper's cap, which joins two of its three pins; whole phrases, so that
    // each language words the place as it needs.
    if (FJumperState == jsOpen) {
        //: The jumper's cap (shunt) is off: no two pins are joined.
        return tr("no shunt");
    }
    // Read in screen order: left before right, top before bottom, the middle pin between.
    switch (ScreenSide(FJumperState == jsLeft, FOrientation)) {
    case TScreenSide::Left:
        //: The jumper's cap (shunt) joins the left pin and the middle pin, as seen on screen.
        return tr("shunt on the left and middle pins");
    case TScreenSide::Top:
        //: The jumper's cap (shunt) joins the top pin and the middle pin, as seen on screen.
        return tr("shunt on the top and middle pins");
    case TScreenSide::Right:
        //: The jumper's cap (shunt) joins the middle pin and the right pin, as seen on screen.
        return tr("shunt on the middle and right pins");
    case TScreenSide::Bottom:
        break;
    }
    //: The jumper's cap (shunt) joins the middle pin and the bottom pin, as seen on screen.
    return tr("shunt on the middle and bottom pins");
}

void TThreeJumper::AccessibleDefaultAction() {
    if (Enabled()) {
        Click();
    }
}

void TThreeJumper::Paint() {
    // Exchanged before drawing, so that this paint already draws at the new size instead of
    // showing one picture drawn for the old one.
    ApplySizeSwap();
    const bool vertical = IsVertical(FOrientation);
    const int w = vertical ? Height() : Width();
    const int h = vertical ? Width() : Height();
    FDrawBitmap->SetSize(w, h);
    DrawUpright(*FDrawBitmap->Canvas(), w, h);
    TurnPicture();
    BitBlt(*Canvas(), 0, 0, Width(), Height(), *FTurnBitmap->Canvas(), 0, 0);
    FPainted = true;
}

void TThreeJumper::ApplySizeSwap() {
    if (!FSwapSize) {
        return;
    }
    FSwapSize = false;
    // A layout stores a turned jumper with its fitting size: the first paint keeps it.
    if (FPainted) {
        SetBounds(Left(), Top(), Height(), Width());
    }
}

TColor TThreeJumper::BackgroundColor() const {
    // That class itself: a class derived from it does not count.
    if (Parent() != nullptr &&
        QLatin1String(Parent()->metaObject()->className()) == QLatin1String("TRadioPanel")) {
        return Parent()->Color();
    }
    return clBtnFace;
}

void TThreeJumper::DrawUpright(TCanvas& Canvas, int W, int H) const {
    const TColor background = BackgroundColor();
    Canvas.Brush.Style = bsSolid;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Color = background;
    Canvas.Brush.Color = background;
    Canvas.Rectangle(0, 0, W, H);

    const TJumperMeasures m = MeasuresFor(W, H);
    Canvas.Pen.Color = FBorderStyle == bsSingle ? clBlack : FBaseColor;
    Canvas.Brush.Color = FBaseColor;
    Canvas.RoundRect(1, 1, W - 1, H - 1, Div(H, 2), Div(H, 2));

    Canvas.Pen.Color = clBlack;
    Canvas.Brush.Color = FJumperColor;
    if (FJumperState == jsLeft) {
        Canvas.Rectangle(0, 0, m.CentreX + m.ShuntReach, H);
    } else if (FJumperState == jsRight) {
        Canvas.Rectangle(m.CentreX - m.ShuntReach, 0, W, H);
    }

    Canvas.Pen.Style = psClear;
    Canvas.Brush.Color = FPinColor;
    const int r = m.PinRadius;
    for (const int x : {m.PinOffset, m.CentreX, W - m.PinOffset}) {
        Canvas.Ellipse(x - r, m.CentreY - r, x + r, m.CentreY + r);
    }
}

// Pixel by pixel: otDown is half a turn, otLeft a quarter turn anticlockwise (the left pin
// comes to the bottom), otRight a quarter turn clockwise (the left pin comes to the top).
void TThreeJumper::TurnPicture() {
    const int w = FDrawBitmap->Width();
    const int h = FDrawBitmap->Height();
    const bool vertical = IsVertical(FOrientation);
    FTurnBitmap->SetSize(vertical ? h : w, vertical ? w : h);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* source = PixelRow(*FDrawBitmap, y);
        switch (FOrientation) {
        case otUp:
            std::copy(source, source + w, PixelRow(*FTurnBitmap, y));
            break;
        case otDown: {
            std::uint32_t* target = PixelRow(*FTurnBitmap, h - 1 - y);
            std::reverse_copy(source, source + w, target);
            break;
        }
        case otLeft:
            for (int x = 0; x < w; ++x) {
                PixelRow(*FTurnBitmap, w - 1 - x)[y] = source[x];
            }
            break;
        case otRight:
            for (int x = 0; x < w; ++x) {
                PixelRow(*FTurnBitmap, x)[h - 1 - y] = source[x];
            }
            break;
        }
    }
}
