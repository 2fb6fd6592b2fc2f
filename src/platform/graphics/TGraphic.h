#pragma once
// A picture kind (bitmap, JPEG, ...). Graphic classes register themselves with TPicture by
// class name, so that stored layouts can name them.

#include "base/Types.h"

#include <QByteArray>
#include <QObject>
#include <memory>

class TCanvas;

class TGraphic : public QObject {
    Q_OBJECT

public:
    TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Empty() const { return Width() <= 0 || Height() <= 0; }
    // Draws the graphic scaled into Rect.
    virtual void Draw(TCanvas& ACanvas, const TRect& Rect) = 0;
    // Reads the graphic from the data a stored layout carries for it. Data may be a view into
    // a larger buffer: decode from it, keep no reference to it.
    virtual void ReadData(const QByteArray& Data) = 0;
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    virtual bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool Value);
    virtual HPALETTE Palette() const { return 0; }
    bool PaletteModified() const { return FPaletteModified; }
    void SetPaletteModified(bool Value) { FPaletteModified = Value; }

    QString ClassName() const { return QString::fromLatin1(metaObject()->className()); }

    TNotifyEvent OnChange;

protected:
    void Changed();
    void CopyStateFrom(const TGraphic& Source);

private:
    bool FTransparent = false;
    bool FPaletteModified = false;
};
