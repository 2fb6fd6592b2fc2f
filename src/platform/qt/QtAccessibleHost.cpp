/*
 * Gives a plain windowed control's widget its accessible interface: the children are the control's
 * own child list followed by any Qt child widget that no control stands for. Every child query
 * rebuilds that list, so answers follow the controls as they change. Name, description, role,
 * state and actions come from the control, except for a form's client area, which leaves them to
 * Qt.
 */
#include "QtAccessibleHost.h"

#include "QtAccessibility.h"
#include "QtWidgetHost.h"
#include "TForm.h"

#include <algorithm>

// Registers itself with the host widget at once; the destructor clears that link, so the host
// never holds a deleted interface.
QtAccessibleHost::QtAccessibleHost(QtWidgetHost* Host)
    : QAccessibleWidget(Host), FHost(Host), FControl(Host->Control()),
      FFormClient(qobject_cast<TForm*>(Host->Control()) != nullptr) {
    FHost->SetAccessible(this);
}

QtAccessibleHost::~QtAccessibleHost() {
    FHost->SetAccessible(nullptr);
}

std::vector<QAccessibleInterface*> QtAccessibleHost::Children() const {
    std::vector<QAccessibleInterface*> children;
    std::vector<const QObject*> controlWidgets;
    // A windowed child is looked up through its widget, which is also recorded so the second loop
    // skips it; a child with no interface is left out, which shifts the indices of later ones.
    for (int i = 0; i < FControl->ControlCount(); ++i) {
        QObject* object = FControl->Controls(i);
        if (const auto* windowed = qobject_cast<TWinControl*>(object)) {
            object = QtAccessibility::WidgetOf(windowed);
            controlWidgets.push_back(object);
        }
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object)) {
            children.push_back(iface);
        }
    }
    // A widget that no control stands for keeps its place after the controls.
    const int widgetCount = QAccessibleWidget::childCount();
    for (int i = 0; i < widgetCount; ++i) {
        QAccessibleInterface* iface = QAccessibleWidget::child(i);
        if (iface != nullptr && std::find(controlWidgets.begin(), controlWidgets.end(),
                                          iface->object()) == controlWidgets.end()) {
            children.push_back(iface);
        }
    }
    return children;
}

int QtAccessibleHost::childCount() const {
    return static_cast<int>(Children().size());
}

QAccessibleInterface* QtAccessibleHost::child(int Index) const {
    const auto children = Children();
    // Any index out of range, negative ones included, gives nullptr.
    return Index >= 0 && Index < static_cast<int>(children.size()) ? children[Index] : nullptr;
}

int QtAccessibleHost::indexOfChild(const QAccessibleInterface* Child) const {
    const auto children = Children();
    const auto it = std::find(children.begin(), children.end(), Child);
    return it != children.end() ? static_cast<int>(it - children.begin()) : -1;
}

// Windowed children lie above everything painted on this widget, whatever their place in the
// list; among each kind, later ones lie above earlier ones.
QAccessibleInterface* QtAccessibleHost::childAt(int X, int Y) const {
    const auto children = Children();
    // Two passes: windowed children first, then windowless ones, each from last to first; a label
    // listed after a panel it overlaps still loses to the panel, which the first pass finds.
    for (const bool windowed : {true, false}) {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            QAccessibleInterface* iface = *it;
            const bool isWidget = iface->object() != nullptr && iface->object()->isWidgetType();
            if (isWidget == windowed && !iface->state().invisible && iface->rect().contains(X, Y)) {
                return iface;
            }
        }
    }
    return nullptr;
}

QString QtAccessibleHost::text(QAccessible::Text Text) const {
    switch (Text) {
    case QAccessible::Name:
        // The widget's own name wins when set; a form client returns it even when empty, leaving
        // the form's name to the window around it. Otherwise the control's name is used.
        if (!widget()->accessibleName().isEmpty() || FFormClient) {
            return widget()->accessibleName();
        }
        return FControl->AccessibleName();
    case QAccessible::Description:
        if (!widget()->accessibleDescription().isEmpty() || FFormClient) {
            return widget()->accessibleDescription();
        }
        return FControl->AccessibleDescription();
    default:
        return QAccessibleWidget::text(Text);
    }
}

QAccessible::Role QtAccessibleHost::role() const {
    return FFormClient ? QAccessible::Client : QtAccessibility::Role(FControl->AccessibleRole());
}

QAccessible::State QtAccessibleHost::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (!FFormClient && FControl->AccessibleCheckable()) {
        state.checkable = true;
        state.checked = FControl->AccessibleChecked();
    }
    return state;
}

bool QtAccessibleHost::HasDefaultAction() const {
    return !FFormClient && FControl->HasAccessibleDefaultAction();
}

QStringList QtAccessibleHost::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (HasDefaultAction()) {
        names.prepend(pressAction());
        // Press is put ahead of Qt's own actions; toggle is added at the end only for a checkable
        // control.
        if (FControl->AccessibleCheckable()) {
            names.append(toggleAction());
        }
    }
    return names;
}

void QtAccessibleHost::doAction(const QString& ActionName) {
    // Press and toggle both run the same default action.
    if (HasDefaultAction() && (ActionName == pressAction() ||
                               (ActionName == toggleAction() && FControl->AccessibleCheckable()))) {
        // The action may destroy the control, and this interface with it.
        QtAccessibility::DoDefaultAction(FControl);
        return;
    }
    QAccessibleWidget::doAction(ActionName);
}
