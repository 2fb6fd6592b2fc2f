#include "layout/HandlerBinding.h"

#include "base/TComponent.h"
#include "system/Exception.h"

#include <map>

namespace {

std::map<int, HandlerBinding::TEventBinder>& EventBinders() {
    static std::map<int, HandlerBinding::TEventBinder> binders;
    return binders;
}

} // namespace

QVariant HandlerBinding::NotifyHandler(TComponent* Root, const QString& Method) {
    const QMetaObject* meta = Root->metaObject();
    const QByteArray name = Method.toLatin1();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != 1) {
            continue;
        }
        QPointer<QObject> root(Root);
        return QVariant::fromValue(TNotifyEvent([root, method](TObject* Sender) {
            if (root) {
                method.invoke(root.data(), Qt::DirectConnection, Q_ARG(TObject*, Sender));
            }
        }));
    }
    throw EReadError(QStringLiteral("%1 has no handler %2").arg(Root->Name(), Method));
}

QVariant HandlerBinding::BoundHandler(TComponent* Root, const TEventBinder& Binder,
                                      const QString& Method) {
    const QMetaObject* meta = Root->metaObject();
    const QByteArray name = Method.toLatin1();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name) {
            continue;
        }
        if (QVariant handler = Binder(Root, method); handler.isValid()) {
            return handler;
        }
    }
    throw EReadError(
        QStringLiteral("%1 has no handler %2 that takes and returns what this event does")
            .arg(Root->Name(), Method));
}

void HandlerBinding::RegisterEventBinder(QMetaType Type, TEventBinder Binder) {
    EventBinders()[Type.id()] = std::move(Binder);
}

const HandlerBinding::TEventBinder* HandlerBinding::EventBinder(QMetaType Type) {
    const auto it = EventBinders().find(Type.id());
    return it == EventBinders().end() ? nullptr : &it->second;
}
