#pragma once
// A line (or, with WordWrap, a paragraph) of text without a window of its own. An "&" in the
// caption underlines the next character as the accelerator and "&&" shows one "&", unless
// ShowAccelChar is off. With AutoSize on (the default) the label takes the size of its text;
// with WordWrap as well it keeps its width and only its height follows the text. A label
// that is not Transparent fills its rectangle with Color (by default its parent's) first.
// A disabled label draws its text embossed in grey.

#include "controls/TGraphicControl.h"

class TLabel : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(Vcl::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick READ GetOnDblClick WRITE SetOnDblClick)

public:
    explicit TLabel(TComponent* AOwner);

    void SetCaption(const QString& Value) override;
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    void SetAutoSize(bool Value) override;
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);

    void Loaded() override;
    TAccessibleRole AccessibleRole() const override { return arStaticText; }

protected:
    void Paint() override;
    void FontChanged() override;

private:
    // Sizes the label to its text, keeping the right edge of a right-justified one in place.
    void AdjustBounds();
    // The flags for TCanvas' TextRect and TextBounds, without the alignment.
    int TextFlags() const;
    // The size of the text drawn in a rectangle as wide as the label.
    TRect TextExtent(TCanvas& Measure) const;

    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FTransparent = false;
    bool FShowAccelChar = true;
};
