#pragma once
// One panel of a status bar: a text in a field Width pixels wide (the last panel reaches the
// bar's right edge), framed by a bevel.

#include "base/TCollectionItem.h"
#include "base/Types.h"

#include <QString>

class TStatusPanel : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(Vcl::TStatusPanelBevel Bevel READ Bevel WRITE SetBevel)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)

public:
    explicit TStatusPanel(TCollection* Collection) : TCollectionItem(Collection) {}

    const QString& Text() const { return FText; }
    void SetText(const QString& Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    void Assign(const TCollectionItem& Source) override;

private:
    QString FText;
    int FWidth = 50;
    TStatusPanelBevel FBevel = pbLowered;
    TAlignment FAlignment = taLeftJustify;
};
