/*
 * Describes the widget of a plain windowed control and trusts the control only once ControlInTree
 * confirms that it is linked in. ControlInTree climbs the host widgets up to a form's client area
 * and checks each link by pointer against the screen's forms and each parent's Controls list.
 * Children builds the child list afresh on each query: the control's children in list order, then
 * Qt child widgets that no control stands for. Text, role, state and actions come from the control
 * when Described finds one, and otherwise from the widget as QAccessibleWidget would give them.
 */
#include "QtAccessibleHost.h"

#include "QtAccessibility.h"
#include "QtFormWindow.h"
#include "QtWidgetHost.h"
#include "controls/TForm.h"
#include "controls/TWinControl.h"
#include "system/TScreen.h"
#include "system/TextCatalog.h"

#include <algorithm>

namespace {
bool IsFormClient(const QtWidgetHost* Host) {
    // A host whose parent widget is a form window is that form's client area.
    return dynamic_cast<const QtFormWindow*>(Host->parentWidget()) != nullptr;
}
} // namespace

QtAccessibleHost::QtAccessibleHost(QtWidgetHost* Host) : QAccessibleWidget(Host), FHost(Host) {
    // The host learns its interface here, and the destructor clears it, so the host never keeps a
    // pointer to a deleted interface.
    FHost->SetAccessible(this);
}

QtAccessibleHost::~QtAccessibleHost() {
    FHost->SetAccessible(nullptr);
}

// Only pointers are compared on the way, so a control under construction is never touched. A
// form leaves the screen's list first thing when it goes.
TWinControl* QtAccessibleHost::ControlInTree(const QtWidgetHost* Host) {
    TWinControl* control = Host->Control();
    // For the client area, the form counts as in the tree only while the screen lists it.
    if (IsFormClient(Host)) {
        for (int i = 0; i < Screen->FormCount(); ++i) {
            if (Screen->Forms(i) == control) {
                return control;
            }
        }
        return nullptr;
    }
    // A host under a widget that is neither a host nor a form window has a null parent here and so
    // counts as out of the tree.
    const auto* parentHost = dynamic_cast<const QtWidgetHost*>(Host->parentWidget());
    const TWinControl* parent = parentHost != nullptr ? ControlInTree(parentHost) : nullptr;
    if (parent == nullptr) {
        return nullptr;
    }
    // For a button in a panel on a form, the form is found in the screen's list, the panel in the
    // form's Controls, then the button in the panel's.
    for (int i = 0; i < parent->ControlCount(); ++i) {
        if (parent->Controls(i) == control) {
            return control;
        }
    }
    return nullptr;
}

TWinControl* QtAccessibleHost::Described() const {
    return IsFormClient(FHost) ? nullptr : ControlInTree(FHost);
}

std::vector<QAccessibleInterface*> QtAccessibleHost::Children() const {
    std::vector<QAccessibleInterface*> children;
    std::vector<const QObject*> controlWidgets;
    // Outside the tree no control children are listed, only the widget's own Qt children.
    if (const TWinControl* control = ControlInTree(FHost)) {
        for (int i = 0; i < control->ControlCount(); ++i) {
            TControl* child = control->Controls(i);
            if (QAccessibleInterface* iface = QtAccessibility::InterfaceOf(child)) {
                children.push_back(iface);
            }
            if (const auto* windowed = qobject_cast<TWinControl*>(child)) {
                // These widgets are noted so that the pass over Qt's own children below does not
                // list them a second time.
                controlWidgets.push_back(QtAccessibility::WidgetOf(windowed));
            }
        }
    }
    // A widget that no control stands for keeps its place after the controls.
    const int widgetCount = QAccessibleWidget::childCount();
    for (int i = 0; i < widgetCount; ++i) {
        // Calls the base explicitly, since this class's child() would rebuild this same list and
        // recurse.
        QAccessibleInterface* iface = QAccessibleWidget::child(i);
        if (iface != nullptr && std::find(controlWidgets.begin(), controlWidgets.end(),
                                          iface->object()) == controlWidgets.end()) {
            children.push_back(iface);
        }
    }
    return children;
}

int QtAccessibleHost::childCount() const {
    // Each query rebuilds the list, so an index holds only while the controls stay unchanged.
    return static_cast<int>(Children().size());
}

QAccessibleInterface* QtAccessibleHost::child(int Index) const {
    const auto children = Children();
    // An index out of range, negative included, gives nullptr.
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
    // Windowed children are searched first, then windowless ones, each from the end of the list; a
    // label drawn under an overlapping button is never returned at the button's point.
    for (const bool windowed : {true, false}) {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            QAccessibleInterface* iface = *it;
            const bool isWidget = iface->object() != nullptr && iface->object()->isWidgetType();
            // Hidden children are skipped. Both rects are in screen coordinates, the same frame as
            // X and Y.
            if (isWidget == windowed && !iface->state().invisible && iface->rect().contains(X, Y)) {
                return iface;
            }
        }
    }
    return nullptr;
}

QString QtAccessibleHost::text(QAccessible::Text Text) const {
    const TWinControl* control = Described();
    switch (Text) {
    case QAccessible::Name:
        // A name set on the widget itself wins; otherwise the control's name is shown, and with no
        // control the widget's name is returned, even when empty.
        if (!widget()->accessibleName().isEmpty() || control == nullptr) {
            return widget()->accessibleName();
        }
        return TextCatalog::Shown(control->AccessibleName());
    case QAccessible::Description:
        if (!widget()->accessibleDescription().isEmpty() || control == nullptr) {
            return widget()->accessibleDescription();
        }
        return TextCatalog::Shown(control->AccessibleDescription());
    default:
        return QAccessibleWidget::text(Text);
    }
}

QAccessible::Role QtAccessibleHost::role() const {
    // The form's window carries its role, so the client area reports only Client.
    if (IsFormClient(FHost)) {
        return QAccessible::Client;
    }
    const TWinControl* control = ControlInTree(FHost);
    // A control not yet in the tree reads as a plain pane.
    return control != nullptr ? QtAccessibility::Role(control->AccessibleRole())
                              : QAccessible::Pane;
}

QAccessible::State QtAccessibleHost::state() const {
    // Focus, visibility and the other widget states stay as Qt finds them; only checkable and
    // checked come from the control.
    QAccessible::State state = QAccessibleWidget::state();
    const TWinControl* control = Described();
    if (control != nullptr && control->AccessibleCheckable()) {
        state.checkable = true;
        state.checked = control->AccessibleChecked();
    }
    return state;
}

bool QtAccessibleHost::HasDefaultAction() const {
    const TWinControl* control = Described();
    return control != nullptr && control->HasAccessibleDefaultAction();
}

QStringList QtAccessibleHost::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (HasDefaultAction()) {
        // Press goes first, ahead of the widget's own actions, and toggle goes last.
        names.prepend(pressAction());
        // Described is not null here, because HasDefaultAction has just checked it.
        if (Described()->AccessibleCheckable()) {
            names.append(toggleAction());
        }
    }
    return names;
}

void QtAccessibleHost::doAction(const QString& ActionName) {
    // Only press and toggle, and only when offered, go to the control; any other name, such as the
    // widget's focus action, falls to the base.
    const bool ours = ActionName == pressAction() || ActionName == toggleAction();
    if (ours && actionNames().contains(ActionName)) {
        // The action may destroy the control, and this interface with it.
        QtAccessibility::DoDefaultAction(Described());
        // Returning at once keeps this possibly deleted interface from being touched.
        return;
    }
    QAccessibleWidget::doAction(ActionName);
}
