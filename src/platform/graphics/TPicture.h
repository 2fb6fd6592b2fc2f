#pragma once
// Holds one graphic of any registered class. Stored layouts give a picture as its class name
// followed by that class's data; the class must have been registered first.

#include "graphics/TGraphic.h"

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>

class TPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QByteArray Data READ Data WRITE SetData)

public:
    using TGraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

    TPicture() = default;
    ~TPicture() override;

    TGraphic* Graphic() const { return FGraphic.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> Value);
    // Copies Source's graphic; the caller keeps Source.
    void Assign(const TPicture* Source);
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    // The stored form: a length byte, the graphic's class name, then the graphic's data.
    QByteArray Data() const { return FData; }
    void SetData(const QByteArray& Value);
    static QByteArray MakeData(const QByteArray& ClassName, const QByteArray& GraphicData);

    template <class T> static void RegisterFileFormat() {
        RegisterGraphicClass(QByteArray(T::staticMetaObject.className()),
                             [] { return std::make_unique<T>(); });
    }
    static void RegisterGraphicClass(const QByteArray& ClassName, TGraphicFactory Factory);
    static bool IsGraphicClassRegistered(const QByteArray& ClassName);

    TNotifyEvent OnChange;

private:
    void Changed();
    void Attach();

    std::unique_ptr<TGraphic> FGraphic;
    QByteArray FData;
};
