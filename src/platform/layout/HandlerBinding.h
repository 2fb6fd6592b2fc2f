#pragma once
// Binds a layout's event properties to methods of the root form. An event type TEvent, a
// std::function<R(TObject* Sender, A...)>, becomes storable once registered (TNotifyEvent is
// from the start): a layout names a Q_INVOKABLE method of the root that takes the same
// parameters (values, or references through which the method answers) and returns the same
// type, and every event type is checked and bound the same way.

#include "base/Types.h"

#include <QMetaMethod>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <type_traits>

class TComponent;

namespace HandlerBinding {

// Makes the event from a method of the root, or an empty value when the method's parameters or
// result do not fit.
using TEventBinder = std::function<QVariant(QObject* Root, const QMetaMethod& Method)>;

void RegisterEventBinder(QMetaType Type, TEventBinder Binder);
template <class TEvent> void RegisterEventType();
// nullptr when Type is no registered event type.
const TEventBinder* EventBinder(QMetaType Type);
// The event that calls Root's method named Method, made by Binder; throws EReadError, without
// a line, when Root has no method of that name, or none that fits.
QVariant BoundHandler(TComponent* Root, const TEventBinder& Binder, const QString& Method);

template <class T> QGenericArgument Argument(T& Value) {
    return QGenericArgument(QMetaType::fromType<T>().name(), &Value);
}

// Whether a method's parameter has the type A; a reference parameter has no meta type of its
// own, only its type's name with "&".
template <class A> bool ParameterIs(const QMetaMethod& Method, int Index) {
    if constexpr (std::is_lvalue_reference_v<A>) {
        using Referenced = std::remove_reference_t<A>;
        return Method.parameterTypeName(Index) ==
               QByteArray(QMetaType::fromType<Referenced>().name()) + '&';
    } else {
        return Method.parameterMetaType(Index) == QMetaType::fromType<A>();
    }
}

template <class TEvent> struct Binder;

template <class R, class... A> struct Binder<std::function<R(TObject*, A...)>> {
    static bool Fits(const QMetaMethod& Method) {
        if (Method.parameterCount() != 1 + static_cast<int>(sizeof...(A)) ||
            Method.returnMetaType() != QMetaType::fromType<R>()) {
            return false;
        }
        int index = 0;
        return ParameterIs<TObject*>(Method, index++) && (ParameterIs<A>(Method, index++) && ...);
    }

    // The event calls the method as long as the root lives, and does nothing after.
    static QVariant Bind(QObject* Root, const QMetaMethod& Method) {
        if (!Fits(Method)) {
            return {};
        }
        return QVariant::fromValue(std::function<R(TObject*, A...)>(
            [root = QPointer<QObject>(Root), Method](TObject* Sender, A... Args) {
                return Call(root, Method, Sender, Args...);
            }));
    }

    static R Call(const QPointer<QObject>& Root, const QMetaMethod& Method, TObject* Sender,
                  A... Args) {
        if constexpr (std::is_void_v<R>) {
            if (Root) {
                Method.invoke(Root.data(), Qt::DirectConnection, Argument(Sender),
                              Argument(Args)...);
            }
        } else {
            R result{};
            if (Root) {
                Method.invoke(Root.data(), Qt::DirectConnection,
                              QGenericReturnArgument(QMetaType::fromType<R>().name(), &result),
                              Argument(Sender), Argument(Args)...);
            }
            return result;
        }
    }
};

template <class TEvent> void RegisterEventType() {
    RegisterEventBinder(QMetaType::fromType<TEvent>(), &Binder<TEvent>::Bind);
}

} // namespace HandlerBinding
