#pragma once
// The component classes a stored layout may name, by class name.

#include <QByteArray>
#include <functional>

class TComponent;

namespace ClassRegistry {
using TComponentFactory = std::function<TComponent*(TComponent* Owner)>;

void Register(const QByteArray& ClassName, TComponentFactory Factory);
// Empty when the class is not registered.
TComponentFactory Find(const QByteArray& ClassName);

template <class T> void RegisterClass() {
    Register(QByteArray(T::staticMetaObject.className()),
             [](TComponent* Owner) -> TComponent* { return new T(Owner); });
}
template <class... T> void RegisterClasses() {
    (RegisterClass<T>(), ...);
}
} // namespace ClassRegistry
