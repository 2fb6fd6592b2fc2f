// Any text as the main window's stored layout, read with every class the program registers.
// A layout that loads must give a component tree whose references all point into that tree;
// a refused one must be refused with EReadError naming a line of the text.

#include "Exception.h"
#include "FuzzSupport.h"
#include "SetupCtrls.h"
#include "TControl.h"
#include "template.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaProperty>
#include <exception>
#include <set>

namespace {

void CollectTree(const TComponent* Component, std::set<const QObject*>& Tree) {
    Tree.insert(Component);
    for (int i = 0; i < Component->ComponentCount(); ++i) {
        CollectTree(Component->Components(i), Tree);
    }
}

// Every component-valued property of every component, and every control's parent, is empty
// or a component of the tree. A pointer outside the tree that is no component is one of the
// component's own parts (a font, a picture), which must be alive: the sanitizer sees to that.
void CheckReferences(const TComponent& Root) {
    std::set<const QObject*> tree;
    CollectTree(&Root, tree);
    const auto outside = [&](const QObject* Target) {
        return Target != nullptr && tree.count(Target) == 0 &&
               qobject_cast<const TComponent*>(Target) != nullptr;
    };
    for (const QObject* object : tree) {
        const auto* component = static_cast<const TComponent*>(object);
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
                continue;
            }
            if (outside(property.read(object).value<QObject*>())) {
                Finding(QStringLiteral("%1.%2 refers to a component outside the layout")
                            .arg(component->NamePath(), QLatin1String(property.name())));
            }
        }
        if (const auto* control = qobject_cast<const TControl*>(object);
            control != nullptr && outside(control->Parent())) {
            Finding(QStringLiteral("%1 has a parent outside the layout").arg(control->NamePath()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication();
    RegisterSetupCtrls();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    try {
        TMainForm form(nullptr, text);
        CheckReferences(form);
    } catch (const EReadError& e) {
        const long long line = NumberIn(e.Message(), QStringLiteral(R"(\(line (\d+)\)$)"));
        if (line < 1 || line > text.count(u'\n') + 1) {
            Finding(QStringLiteral("refused without a line of the layout: ") + e.Message());
        }
    } catch (const std::exception& e) {
        Finding(QStringLiteral("refused with another exception than EReadError: ") +
                QString::fromUtf8(e.what()));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
