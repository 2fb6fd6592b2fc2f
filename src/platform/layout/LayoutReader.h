#pragma once
// Reads a stored layout into a root component (a form), in two phases: every component is
// created (owner, then parent, then name) and its properties are applied in stored order
// through the published setters while it is marked as loading; references to other
// components are queued and resolved by name once the whole layout has been read; then
// every component's Loaded runs in creation order. Errors name the component path, the
// property and the line.

#include "base/Types.h"
#include "layout/LayoutLexer.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QString>
#include <functional>
#include <type_traits>
#include <vector>

class TCollection;
class TComponent;

class LayoutReader {
public:
    explicit LayoutReader(TComponent* Root) : FRoot(Root) {}
    void Read(const QString& Text);

    static constexpr int kMaxDepth = 32;

    // Makes event properties of type TEvent, a std::function<R(TObject* Sender, A...)>,
    // storable: a layout names a Q_INVOKABLE method of the root form that takes the same
    // parameters (values, or references through which the method answers) and returns the
    // same type. TNotifyEvent needs no registration.
    template <class TEvent> static void RegisterEventType();
    // Makes the event from a method of the root, or an empty value when the method's
    // parameters or result do not fit.
    using TEventBinder = std::function<QVariant(QObject* Root, const QMetaMethod& Method)>;

private:
    struct Fixup {
        TComponent* Component;
        QObject* Target;
        QMetaProperty Property;
        QString Path;
        QString Name;
        int Line;
    };

    void ReadObject(TComponent* Parent, int Depth);
    void ReadBody(TComponent* Component, int Depth);
    // Reads "Name = value" into Object, a component or an item of one of its collections;
    // Path names Object in messages.
    void ReadProperty(TComponent* Component, QObject* Object, const QString& Path,
                      const QString& Name, int Line);
    void ReadCollection(TComponent* Component, TCollection* Collection, const QString& Path);
    void ReadItem(TComponent* Component, QObject* Item, const QString& Path);
    QVariant ConvertValue(TComponent* Component, QObject* Target, const QMetaProperty& Property,
                          const QString& Path, int Line);
    QVariant HandlerFor(const QString& Method, const QString& Path, int Line) const;
    static void RegisterEventBinder(QMetaType Type, TEventBinder Binder);
    // nullptr when Type is no registered event type.
    static const TEventBinder* EventBinder(QMetaType Type);
    QVariant BoundHandler(const TEventBinder& Binder, const QString& Method, const QString& Path,
                          int Line) const;
    void ResolveFixups();
    int RootMemberIndex(const QString& Name) const;
    void BindRootMember(TComponent* Component, int Line);

    LayoutLexer::Token Lex();
    LayoutLexer::Token Take();
    const LayoutLexer::Token& Peek();
    void Expect(const QString& Symbol, const QString& Where);
    [[noreturn]] void Fail(const QString& Where, const QString& Message, int Line) const;

    TComponent* FRoot;
    LayoutLexer* FLexer = nullptr;
    LayoutLexer::Token FPeeked;
    bool FHasPeeked = false;
    QString FWhere; // the component or property being read, for the lexer's errors
    std::vector<TComponent*> FLoaded;
    std::vector<int> FLoadedLines; // where each component's object begins
    std::vector<Fixup> FFixups;
};

namespace LayoutEvents {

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

} // namespace LayoutEvents

template <class TEvent> void LayoutReader::RegisterEventType() {
    RegisterEventBinder(QMetaType::fromType<TEvent>(), &LayoutEvents::Binder<TEvent>::Bind);
}
