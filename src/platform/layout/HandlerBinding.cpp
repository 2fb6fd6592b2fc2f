/*
 * Keeps one binder per event meta type id in a static map seeded with the notify event's binder;
 * RegisterEventBinder adds or replaces one and EventBinder finds it. BoundHandler offers every
 * root method of the given name to a binder and returns the first event it makes.
 */
#include "layout/HandlerBinding.h"

#include "base/TComponent.h"
#include "system/Exception.h"

#include <map>

namespace {

// The notify event, every control's, is there from the start; the other event types come
// with the classes that publish them.
std::map<int, HandlerBinding::TEventBinder>& EventBinders() {
    static std::map<int, HandlerBinding::TEventBinder> binders{
        {QMetaType::fromType<TNotifyEvent>().id(), &HandlerBinding::Binder<TNotifyEvent>::Bind}};
    return binders;
}

} // namespace

QVariant HandlerBinding::BoundHandler(TComponent* Root, const TEventBinder& Binder,
                                      const QString& Method) {
    const QMetaObject* meta = Root->metaObject();
    const QByteArray name = Method.toLatin1();
    bool named = false;
    // Overloads share a name, so each is tried in meta-object method order, inherited methods
    // included.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name) {
            continue;
        }
        named = true;
        if (QVariant handler = Binder(Root, method); handler.isValid()) {
            return handler;
        }
    }
    // Two messages: no method of that name at all, or only ones whose parameters or result do not
    // fit.
    if (!named) {
        throw EReadError(QStringLiteral("%1 has no handler %2").arg(Root->Name(), Method));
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
