/*
 * Gives each windowless control one accessible interface, kept in a map keyed by the control: the
 * constructor enters it, the destructor removes it, For makes and registers one on first use, and
 * Find only looks. Every answer is read from the control at the moment Qt asks. Window, parent and
 * place come through the parent's widget, which WidgetNeeded may make on the spot. The interface
 * is a leaf with no children, and it offers press, plus toggle when checkable, only while the
 * control has a default action.
 */
#include "QtAccessibleGraphic.h"

#include "QtAccessibility.h"
#include "controls/TControl.h"
#include "system/TextCatalog.h"

#include <QWidget>
#include <QWindow>
#include <unordered_map>

namespace {
// A function-local static, so the map exists before the first interface is made, whatever the
// order of static setup.
std::unordered_map<const TControl*, QtAccessibleGraphic*>& Interfaces() {
    static std::unordered_map<const TControl*, QtAccessibleGraphic*> interfaces;
    return interfaces;
}

QWidget* ParentWidget(const TControl* Control) {
    TWinControl* parent = Control->Parent();
    return parent != nullptr ? QtAccessibility::WidgetNeeded(parent) : nullptr;
}
} // namespace

QtAccessibleGraphic::QtAccessibleGraphic(TControl* Control) : FControl(Control) {
    // For consults Find before constructing, so an interface made through For is the only entry
    // for its control.
    Interfaces()[Control] = this;
}

QtAccessibleGraphic::~QtAccessibleGraphic() {
    // Once Qt deletes the interface by id, Find returns nullptr again, and the next For makes a
    // fresh one.
    Interfaces().erase(FControl);
}

QtAccessibleGraphic* QtAccessibleGraphic::For(TControl* Control) {
    QtAccessibleGraphic* iface = Find(Control);
    if (iface == nullptr) {
        iface = new QtAccessibleGraphic(Control);
        // Registering gives Qt's cache ownership and an id; ControlDestroyed deletes the interface
        // through that id.
        QAccessible::registerAccessibleInterface(iface);
    }
    return iface;
}

QtAccessibleGraphic* QtAccessibleGraphic::Find(const TControl* Control) {
    const auto& interfaces = Interfaces();
    const auto it = interfaces.find(Control);
    return it != interfaces.end() ? it->second : nullptr;
}

bool QtAccessibleGraphic::isValid() const {
    return true;
}

QObject* QtAccessibleGraphic::object() const {
    return nullptr;
}

QWindow* QtAccessibleGraphic::window() const {
    const QWidget* widget = ParentWidget(FControl);
    // The top-level window that holds the parent's widget; nullptr while the control has no
    // parent.
    return widget != nullptr ? widget->window()->windowHandle() : nullptr;
}

QAccessibleInterface* QtAccessibleGraphic::parent() const {
    QWidget* widget = ParentWidget(FControl);
    return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QAccessibleInterface* QtAccessibleGraphic::child(int /*Index*/) const {
    return nullptr;
}

int QtAccessibleGraphic::childCount() const {
    return 0;
}

int QtAccessibleGraphic::indexOfChild(const QAccessibleInterface* /*Child*/) const {
    return -1;
}

QAccessibleInterface* QtAccessibleGraphic::childAt(int /*X*/, int /*Y*/) const {
    return nullptr;
}

QString QtAccessibleGraphic::text(QAccessible::Text Text) const {
    switch (Text) {
    case QAccessible::Name:
        return TextCatalog::Shown(FControl->AccessibleName());
    case QAccessible::Description:
        return TextCatalog::Shown(FControl->AccessibleDescription());
    default:
        return {};
    }
}

void QtAccessibleGraphic::setText(QAccessible::Text /*Text*/, const QString& /*Value*/) {}

QRect QtAccessibleGraphic::rect() const {
    // A control outside any parent has no place on screen, so its rect is empty and childAt hit
    // tests never match it.
    if (FControl->Parent() == nullptr) {
        return {};
    }
    // Screen coordinates, as Qt expects. A control of width 80 and height 20 gives an 80 by 20
    // rect at its screen top-left.
    return QRect(FControl->ClientToScreen(TPoint(0, 0)),
                 QSize(FControl->Width(), FControl->Height()));
}

QAccessible::Role QtAccessibleGraphic::role() const {
    return QtAccessibility::Role(FControl->AccessibleRole());
}

QAccessible::State QtAccessibleGraphic::state() const {
    return QtAccessibility::State(FControl);
}

void* QtAccessibleGraphic::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::ActionInterface) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

QStringList QtAccessibleGraphic::actionNames() const {
    if (!FControl->HasAccessibleDefaultAction()) {
        return {};
    }
    // A checkable control with a default action lists press then toggle; both names run the same
    // default action.
    QStringList names{pressAction()};
    if (FControl->AccessibleCheckable()) {
        names.append(toggleAction());
    }
    return names;
}

void QtAccessibleGraphic::doAction(const QString& ActionName) {
    // A name the control does not offer does nothing. After the call nothing touches this object,
    // which may be gone.
    if (actionNames().contains(ActionName)) {
        // The action may destroy the control, and this interface with it.
        QtAccessibility::DoDefaultAction(FControl);
    }
}

QStringList QtAccessibleGraphic::keyBindingsForAction(const QString& /*ActionName*/) const {
    return {};
}
