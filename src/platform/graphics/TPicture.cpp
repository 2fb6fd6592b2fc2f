/*
 * Keeps a registry of graphic factories by class name in a function-local static map. SetData
 * reads the length byte and class name, builds a graphic with the matching factory and has it read
 * the rest. Attach forwards each graphic's OnChange to the picture's own.
 */
#include "graphics/TPicture.h"

#include "base/CallEvent.h"
#include "system/Exception.h"

#include <map>

namespace {
std::map<QByteArray, TPicture::TGraphicFactory>& GraphicClasses() {
    static std::map<QByteArray, TPicture::TGraphicFactory> classes;
    return classes;
}
} // namespace

TPicture::~TPicture() {
    // The graphic's OnChange captures this, so it is cleared before the graphic is destroyed along
    // with the picture.
    if (FGraphic) {
        FGraphic->OnChange = nullptr;
    }
}

void TPicture::RegisterGraphicClass(const QByteArray& ClassName, TGraphicFactory Factory) {
    // Registering a name again replaces its factory.
    GraphicClasses()[ClassName] = std::move(Factory);
}

bool TPicture::IsGraphicClassRegistered(const QByteArray& ClassName) {
    return GraphicClasses().count(ClassName) != 0;
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> Value) {
    FGraphic = std::move(Value);
    // Stored data no longer describes a graphic set directly.
    FData.clear();
    Attach();
    Changed();
}

void TPicture::Assign(const TPicture* Source) {
    if (Source == this) {
        return;
    }
    // A null Source, or a source with no graphic, leaves this picture empty.
    FGraphic = (Source != nullptr && Source->FGraphic) ? Source->FGraphic->Clone() : nullptr;
    FData = Source != nullptr ? Source->FData : QByteArray();
    Attach();
    Changed();
}

void TPicture::SetData(const QByteArray& Value) {
    if (Value.isEmpty()) {
        SetGraphic(nullptr);
        return;
    }
    const int nameLength = static_cast<unsigned char>(Value.at(0));
    // A zero name length, or data shorter than the name it announces, is rejected and leaves the
    // picture unchanged.
    if (nameLength == 0 || Value.size() < 1 + nameLength) {
        throw EInvalidGraphic(
            QStringLiteral("Picture data does not start with a graphic class name"));
    }
    const QByteArray className = Value.mid(1, nameLength);
    const auto it = GraphicClasses().find(className);
    if (it == GraphicClasses().end()) {
        throw EInvalidGraphic(
            QStringLiteral("Unknown picture graphic class %1").arg(QString::fromLatin1(className)));
    }
    std::unique_ptr<TGraphic> graphic = it->second();
    // A view, not a copy: the graphic decodes the bytes while Value holds them.
    graphic->ReadData(
        QByteArray::fromRawData(Value.constData() + 1 + nameLength, Value.size() - 1 - nameLength));
    // The graphic replaces the old one only after ReadData succeeds, so a throw keeps the previous
    // graphic and data.
    FGraphic = std::move(graphic);
    FData = Value;
    Attach();
    Changed();
}

QByteArray TPicture::MakeData(const QByteArray& ClassName, const QByteArray& GraphicData) {
    QByteArray data;
    data.append(static_cast<char>(ClassName.size()));
    data.append(ClassName);
    data.append(GraphicData);
    return data;
}

void TPicture::Attach() {
    if (FGraphic) {
        // The lambda captures this, which is why the destructor clears it.
        FGraphic->OnChange = [this](TObject*) { Changed(); };
    }
}

void TPicture::Changed() {
    CallEvent(OnChange, this);
}
