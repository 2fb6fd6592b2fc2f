/*
 * Draws a windowless line or paragraph of text and, with AutoSize, keeps the control's size
 * matched to that text. Setters that change only how the text looks call Invalidate. Setters that
 * can change the text's size also call AdjustBounds. AdjustBounds measures the shown caption
 * through TextExtent on a scratch canvas that carries the label's font. It does nothing while
 * loading or with AutoSize off, so Loaded and FontChanged run it again once the font and streamed
 * values are final. Paint fills the background unless Transparent, moves the text down for centre
 * or bottom layout, and draws with the same flags used for measuring.
 */
#include "controls/TLabel.h"

#include "system/TextCatalog.h"

namespace {
// Any alignment that is not matched below, taLeftJustify included, falls out of the switch to
// AlignLeft.
int HorizontalFlag(TAlignment Alignment) {
    switch (Alignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    case taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}
} // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    // Keeps the position and gives a default size of 65 by 17, which AdjustBounds later replaces.
    SetBounds(Left(), Top(), 65, 17);
    // Stores the flag directly rather than through SetAutoSize, so no measuring runs during
    // construction.
    StoreAutoSize(true);
    SetParentColor(true);
    // csOpaque holds while Transparent is off, because Paint then fills the whole client
    // rectangle.
    SetControlStyle(ControlStyle() | csOpaque | csReplicatable);
}

void TLabel::SetCaption(const QString& Value) {
    if (Value != Caption()) {
        TGraphicControl::SetCaption(Value);
        AdjustBounds();
    }
}

void TLabel::SetAlignment(TAlignment Value) {
    if (Value != FAlignment) {
        FAlignment = Value;
        Invalidate();
    }
}

void TLabel::SetLayout(TTextLayout Value) {
    if (Value != FLayout) {
        FLayout = Value;
        Invalidate();
    }
}

void TLabel::SetAutoSize(bool Value) {
    if (Value != AutoSize()) {
        StoreAutoSize(Value);
        AdjustBounds();
    }
}

void TLabel::SetWordWrap(bool Value) {
    if (Value != FWordWrap) {
        FWordWrap = Value;
        // Wrapping changes both the measured height and which width AdjustBounds keeps; the
        // repaint covers a change in line breaks that leaves the size as it was.
        AdjustBounds();
        Invalidate();
    }
}

void TLabel::SetTransparent(bool Value) {
    if (Value != FTransparent) {
        FTransparent = Value;
        TControlStyle style = ControlStyle();
        // csOpaque is kept as the opposite of Transparent.
        style.setFlag(csOpaque, !Value);
        SetControlStyle(style);
        Invalidate();
    }
}

void TLabel::SetShowAccelChar(bool Value) {
    if (Value != FShowAccelChar) {
        FShowAccelChar = Value;
        AdjustBounds();
        Invalidate();
    }
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    // Streamed values were set while IsLoading made AdjustBounds return early, so the size is
    // worked out once here.
    AdjustBounds();
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustBounds();
}

int TLabel::TextFlags() const {
    // Measuring and drawing share these flags, so the measured height matches what Paint draws.
    int flags = Qt::TextExpandTabs;
    if (FWordWrap) {
        flags |= Qt::TextWordWrap;
    }
    if (FShowAccelChar) {
        flags |= Qt::TextShowMnemonic;
    }
    return flags;
}

TRect TLabel::TextExtent(TCanvas& Measure) const {
    QString text = TextCatalog::Shown(Caption());
    // An empty caption still measures one line of the font's height.
    if (text.isEmpty() || (FShowAccelChar && text == QLatin1String("&"))) {
        // A lone "&" with ShowAccelChar draws nothing, so it also gets a space to keep one line's
        // height.
        text += u' ';
    }
    // With WordWrap the lines break at the label's current width.
    return Measure.TextBounds(Rect(0, 0, Width(), Height()), text, TextFlags());
}

void TLabel::AdjustBounds() {
    if (!AutoSize() || IsLoading()) {
        return;
    }
    TCanvas measure;
    measure.Font.Assign(*Font());
    const TRect text = TextExtent(measure);
    // Example: a right-justified label at Left 100, Width 80, with text 50 wide, gets left 130, so
    // its right edge stays at 180.
    const int width = FWordWrap ? Width() : text.Width();
    int left = Left();
    if (FAlignment == taRightJustify) {
        left += Width() - width;
    }
    SetBounds(left, Top(), width, text.Height());
    // An aligned label gets its other extent back from its parent.
    if (Align() != alNone) {
        // Only the edge the text decides is set here.
        RequestAlign();
    }
}

void TLabel::Paint() {
    TCanvas& canvas = *Canvas();
    if (!FTransparent) {
        canvas.Brush.Color = Color();
        canvas.Brush.Style = bsSolid;
        canvas.FillRect(ClientRect());
    }
    TRect rect = ClientRect();
    if (FLayout != tlTop) {
        // Example: Height 40 and text 16 high leave 24 spare; tlBottom moves the text down 24, and
        // tlCenter moves it by half of that through Div.
        const int spare = Height() - TextExtent(canvas).Height();
        rect = rect.Offset(0, FLayout == tlBottom ? spare : Div(spare, 2));
    }
    // AlignTop, because the vertical place was already set by offsetting rect.
    const int flags = TextFlags() | HorizontalFlag(FAlignment) | Qt::AlignTop;
    const QString text = TextCatalog::Shown(Caption());
    if (!Enabled()) {
        // Embossed: a light copy one pixel down and right, the grey text over it.
        canvas.Font.SetColor(clBtnHighlight);
        canvas.TextRect(rect.Offset(1, 1), text, flags);
        canvas.Font.SetColor(clBtnShadow);
    }
    canvas.TextRect(rect, text, flags);
}
