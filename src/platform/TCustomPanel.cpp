/*
 * A panel control that paints itself in layers. From the outside in, these are an optional
 * one-pixel black border, the outer bevel, a gap of BorderWidth pixels and the inner bevel. The
 * remaining area is filled with Color and carries the caption. Each setter stores a changed value
 * and invalidates, so the next Paint uses it.
 */
#include "TCustomPanel.h"

TCustomPanel::TCustomPanel(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
    SetParentColor(false);
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
    if (Value != FBevelOuter) {
        FBevelOuter = Value;
        Invalidate();
    }
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
    if (Value != FBevelInner) {
        FBevelInner = Value;
        Invalidate();
    }
}

void TCustomPanel::SetBevelWidth(int Value) {
    if (Value != FBevelWidth) {
        FBevelWidth = Value;
        Invalidate();
    }
}

void TCustomPanel::SetBorderWidth(int Value) {
    if (Value != FBorderWidth) {
        FBorderWidth = Value;
        Invalidate();
    }
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
    if (Value != FBorderStyle) {
        FBorderStyle = Value;
        Invalidate();
    }
}

void TCustomPanel::SetAlignment(TAlignment Value) {
    if (Value != FAlignment) {
        FAlignment = Value;
        Invalidate();
    }
}

void TCustomPanel::DrawBevel(TRect& Rect, TBevelCut Cut) {
    if (Cut == bvNone) {
        return;
    }
    TCanvas& c = *Canvas();
    // Raised cuts light the top and left edges. Lowered cuts swap the two colours.
    const TColor topLeft = Cut == bvLowered ? clBtnShadow : clBtnHighlight;
    const TColor bottomRight = Cut == bvLowered ? clBtnHighlight : clBtnShadow;
    // Each pass draws a one-pixel ring and shrinks the rectangle by one on every side. QRect's
    // right and bottom are the last pixels inside, so on a 100 x 50 rectangle the first pass draws
    // row 49 and column 99.
    for (int i = 0; i < FBevelWidth && Cut != bvSpace; ++i) {
        c.Brush.Color = topLeft;
        c.FillRect(TRect(Rect.left(), Rect.top(), Rect.width(), 1));
        c.FillRect(TRect(Rect.left(), Rect.top(), 1, Rect.height()));
        c.Brush.Color = bottomRight;
        c.FillRect(TRect(Rect.left(), Rect.bottom(), Rect.width(), 1));
        c.FillRect(TRect(Rect.right(), Rect.top(), 1, Rect.height()));
        Rect.adjust(1, 1, -1, -1);
    }
    // bvSpace draws nothing but still takes up BevelWidth pixels.
    if (Cut == bvSpace) {
        Rect.adjust(FBevelWidth, FBevelWidth, -FBevelWidth, -FBevelWidth);
    }
}

void TCustomPanel::Paint() {
    TCanvas& c = *Canvas();
    TRect rect = ClientRect();
    if (FBorderStyle == bsSingle) {
        c.Pen.Color = clBlack;
        c.Pen.Style = psSolid;
        c.Brush.Style = bsClear;
        c.Rectangle(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
        c.Brush.Style = bsSolid;
        rect.adjust(1, 1, -1, -1);
    }
    // Worked case: a 185 x 41 client rectangle with a single border, a raised outer bevel of width
    // 1, no gap and no inner bevel leaves a fill area from (2, 2) to (182, 38).
    DrawBevel(rect, FBevelOuter);
    rect.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
    DrawBevel(rect, FBevelInner);
    c.Brush.Color = Color();
    c.FillRect(rect);
    if (!Caption().isEmpty()) {
        c.Font.Assign(*Font());
        const int horizontal = FAlignment == taLeftJustify    ? Qt::AlignLeft
                               : FAlignment == taRightJustify ? Qt::AlignRight
                                                              : Qt::AlignHCenter;
        // The caption is always centred vertically, whatever its horizontal alignment.
        c.TextRect(rect, Caption(), horizontal | Qt::AlignVCenter);
    }
}
