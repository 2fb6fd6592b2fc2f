/*
 * Draws a framed, bevelled panel inward from its client rectangle: an optional one-pixel black
 * line, the outer bevel, a gap of BorderWidth, the inner bevel, then a fill in Color with the
 * caption over it. Each setter stores a changed value and invalidates, so drawing happens in the
 * next Paint. DrawBevel shrinks the rectangle it is handed, so each layer lands inside the last.
 */
#include "controls/TCustomPanel.h"

#include "system/TextCatalog.h"

TCustomPanel::TCustomPanel(TComponent* AOwner)
    : TWinControl(AOwner, THandleCreation::ByDerivedKind) {
    // Starts at 185 by 41 in the button face colour, which is kept rather than taken from the
    // parent.
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
    SetParentColor(false);
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
    // An equal value skips Invalidate, so setting a property again costs no repaint.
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

// Each pass draws a one-pixel ring and shrinks Rect by one. The bottom and right edges are drawn
// last, so they own the top-right and bottom-left corners. Example: raised with width 2 on 185x41
// draws two rings and leaves 181x37. bvSpace draws nothing but shrinks Rect just as far; bvNone
// leaves Rect as it was.
void TCustomPanel::DrawBevel(TRect& Rect, TBevelCut Cut) {
    if (Cut == bvNone) {
        return;
    }
    TCanvas& c = *Canvas();
    const TColor topLeft = Cut == bvLowered ? clBtnShadow : clBtnHighlight;
    const TColor bottomRight = Cut == bvLowered ? clBtnHighlight : clBtnShadow;
    for (int i = 0; i < FBevelWidth && Cut != bvSpace; ++i) {
        c.Brush.Color = topLeft;
        c.FillRect(Bounds(Rect.Left, Rect.Top, Rect.Width(), 1));
        c.FillRect(Bounds(Rect.Left, Rect.Top, 1, Rect.Height()));
        c.Brush.Color = bottomRight;
        c.FillRect(Bounds(Rect.Left, Rect.Bottom - 1, Rect.Width(), 1));
        c.FillRect(Bounds(Rect.Right - 1, Rect.Top, 1, Rect.Height()));
        Rect = Rect.Inflate(-1, -1);
    }
    if (Cut == bvSpace) {
        Rect = Rect.Inflate(-FBevelWidth, -FBevelWidth);
    }
}

void TCustomPanel::Paint() {
    TCanvas& c = *Canvas();
    TRect rect = ClientRect();
    if (FBorderStyle == bsSingle) {
        c.Pen.Color = clBlack;
        c.Pen.Style = psSolid;
        // A clear brush makes Rectangle draw the outline only; the solid style comes back for the
        // fills below.
        c.Brush.Style = bsClear;
        c.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
        c.Brush.Style = bsSolid;
        rect = rect.Inflate(-1, -1);
    }
    DrawBevel(rect, FBevelOuter);
    rect = rect.Inflate(-FBorderWidth, -FBorderWidth);
    DrawBevel(rect, FBevelInner);
    c.Brush.Color = Color();
    c.FillRect(rect);
    if (!Caption().isEmpty()) {
        c.Font.Assign(*Font());
        const int horizontal = FAlignment == taLeftJustify    ? Qt::AlignLeft
                               : FAlignment == taRightJustify ? Qt::AlignRight
                                                              : Qt::AlignHCenter;
        c.TextRect(rect, TextCatalog::Shown(Caption()), horizontal | Qt::AlignVCenter);
    }
}
