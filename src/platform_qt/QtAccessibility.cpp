#include "QtAccessibility.h"

#include "QtAccessibleGraphic.h"
#include "QtAccessibleHost.h"
#include "QtFormWindow.h"
#include "QtWidgetHost.h"
#include "QtWinControl.h"
#include "controls/TForm.h"
#include "system/ExceptionBoundary.h"
#include "system/TScreen.h"
#include "system/TextCatalog.h"

#include <QAccessibleWidget>

namespace {

bool gObservedActive = false;
std::function<void(QAccessibleEvent&)> gTap;

// Marks a widget whose accessible name the bridge gave it, so that it follows the control.
constexpr const char* kNamedByControl = "namedByControl";

QAccessibleInterface* Factory(const QString& /*Key*/, QObject* Object) {
    if (auto* host = dynamic_cast<QtWidgetHost*>(Object)) {
        return new QtAccessibleHost(host);
    }
    if (auto* window = dynamic_cast<QtFormWindow*>(Object)) {
        // Qt names a top-level widget by its title, which is the form's caption.
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

class Observer : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool Active) override;
};

Observer gObserver;

bool IsNative(const QWidget* Widget) {
    return dynamic_cast<const QtWidgetHost*>(Widget) == nullptr;
}

// A native widget keeps the name Qt finds for it (a button's text); one that has none (a text
// box) takes the control's.
void NameNativeWidget(const TWinControl* Control, QWidget* Widget) {
    const bool ours = Widget->property(kNamedByControl).toBool();
    if (!ours) {
        if (!Widget->accessibleName().isEmpty()) {
            return;
        }
        const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Widget);
        if (iface != nullptr && !iface->text(QAccessible::Name).isEmpty()) {
            return;
        }
    }
    const QString name = TextCatalog::Shown(Control->AccessibleName());
    Widget->setProperty(kNamedByControl, !name.isEmpty());
    Widget->setAccessibleName(name);
}

void NameNativeWidgetsIn(const TWinControl* Parent) {
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        if (const auto* windowed = qobject_cast<const TWinControl*>(Parent->Controls(i))) {
            QWidget* widget = QtAccessibility::WidgetOf(windowed);
            if (widget != nullptr && IsNative(widget)) {
                NameNativeWidget(windowed, widget);
            }
            NameNativeWidgetsIn(windowed);
        }
    }
}

} // namespace

void Observer::accessibilityActiveChanged(bool Active) {
    gObservedActive = Active;
    if (Active) {
        Guarded(nullptr, [] { QtAccessibility::NameNativeWidgets(); });
    }
}

void QtAccessibility::Install() {
    QAccessible::installFactory(&Factory);
    QAccessible::installActivationObserver(&gObserver);
}

void QtAccessibility::Uninstall() {
    QAccessible::removeActivationObserver(&gObserver);
    QAccessible::removeFactory(&Factory);
}

bool QtAccessibility::Active() {
    return gObservedActive || QAccessible::isActive();
}

void QtAccessibility::SetEventTap(std::function<void(QAccessibleEvent&)> Tap) {
    gTap = std::move(Tap);
}

void QtAccessibility::Send(QAccessibleEvent& Event) {
    if (gTap) {
        gTap(Event);
    }
    QAccessible::updateAccessibility(&Event);
}

QWidget* QtAccessibility::WidgetOf(const TWinControl* Control) {
    // A control whose window is not made yet (a kind makes it in its own constructor, after
    // its base has set the bounds) has nothing to show assistive technology so far.
    const QtWinControl* handle = QtWinControl::Of(Control->Handle(WSAccessibility::Key()));
    return handle != nullptr ? handle->Widget() : nullptr;
}

QWidget* QtAccessibility::WidgetNeeded(TWinControl* Control) {
    // A control on its way out gets no new window.
    if (Control->IsDestroying()) {
        return WidgetOf(Control);
    }
    return QtWinControl::Of(&Control->HandleNeeded(WSAccessibility::Key()))->Widget();
}

QAccessibleInterface* QtAccessibility::InterfaceOf(TControl* Control) {
    if (auto* windowed = qobject_cast<TWinControl*>(Control)) {
        return QAccessible::queryAccessibleInterface(WidgetNeeded(windowed));
    }
    return QtAccessibleGraphic::For(Control);
}

void QtAccessibility::NameNativeWidgets() {
    for (int i = 0; i < Screen->FormCount(); ++i) {
        NameNativeWidgetsIn(Screen->Forms(i));
    }
}

QAccessible::Role QtAccessibility::Role(TAccessibleRole Role) {
    switch (Role) {
    case arGraphic:
        return QAccessible::Graphic;
    case arStaticText:
        return QAccessible::StaticText;
    case arPushButton:
        return QAccessible::Button;
    case arCheckBox:
        return QAccessible::CheckBox;
    case arRadioButton:
        return QAccessible::RadioButton;
    case arPane:
        return QAccessible::Pane;
    case arGrouping:
        return QAccessible::Grouping;
    case arClient:
        return QAccessible::Client;
    case arWindow:
        return QAccessible::Window;
    }
    return QAccessible::Client;
}

QAccessible::State QtAccessibility::State(const TControl* Control) {
    QAccessible::State state;
    state.invisible = !Control->Showing();
    TWinControl* parent = Control->Parent();
    const QWidget* parentWidget = parent != nullptr ? WidgetNeeded(parent) : nullptr;
    state.disabled = !Control->Enabled() || (parentWidget != nullptr && !parentWidget->isEnabled());
    state.checkable = Control->AccessibleCheckable();
    state.checked = state.checkable && Control->AccessibleChecked();
    return state;
}

void QtAccessibility::DoDefaultAction(TControl* Control) {
    Guarded(Control, [Control] { Control->AccessibleDefaultAction(); });
}

void QtAccessibility::ControlChanged(TControl* Control, TControl::TAccessibleChange Change) {
    if (!Active()) {
        return;
    }
    if (auto* windowed = qobject_cast<TWinControl*>(Control)) {
        WindowedChanged(windowed, Change);
    } else {
        WindowlessChanged(Control, Change);
    }
}

namespace {
using TChange = TControl::TAccessibleChange;

// The states a control's own changes can touch.
QAccessible::State ChangeableStates() {
    QAccessible::State states;
    states.disabled = true;
    states.checked = true;
    return states;
}

QAccessible::Event PlainEvent(TChange Change) {
    switch (Change) {
    case TChange::Name:
        return QAccessible::NameChanged;
    case TChange::Description:
        return QAccessible::DescriptionChanged;
    case TChange::Location:
        return QAccessible::LocationChanged;
    case TChange::Shown:
        return QAccessible::ObjectShow;
    case TChange::Hidden:
        return QAccessible::ObjectHide;
    case TChange::Parent:
        return QAccessible::ParentChanged;
    case TChange::State:
    case TChange::Order:
    case TChange::Created:
        break;
    }
    return QAccessible::InvalidEvent;
}
} // namespace

// Qt's widgets report their own moves, visibility and parents; a native widget also its state.
void QtAccessibility::WindowedChanged(TWinControl* Control, TChange Change) {
    QWidget* widget = WidgetOf(Control);
    if (widget == nullptr) {
        // Its window takes the control's state when it is made; nobody has seen it before.
        return;
    }
    if (Change == TChange::Order) {
        if (Control->Parent() != nullptr && WidgetOf(Control->Parent()) != nullptr) {
            QAccessibleEvent event(WidgetOf(Control->Parent()), QAccessible::ObjectReorder);
            Send(event);
        }
        return;
    }
    if (IsNative(widget)) {
        if (Change == TChange::Name || Change == TChange::Created) {
            NameNativeWidget(Control, widget);
        }
        return;
    }
    // The form's window carries its name; its client area has none of its own.
    if (qobject_cast<TForm*>(Control) != nullptr) {
        return;
    }
    if (Change == TChange::Name || Change == TChange::Description) {
        QAccessibleEvent event(widget, PlainEvent(Change));
        Send(event);
    } else if (Change == TChange::State) {
        QAccessibleStateChangeEvent event(widget, ChangeableStates());
        Send(event);
    }
}

void QtAccessibility::WindowlessChanged(TControl* Control, TChange Change) {
    // Outside a parent it is in no tree that assistive technology sees.
    if (Control->Parent() == nullptr && Change != TChange::Parent) {
        return;
    }
    if (Change == TChange::Order) {
        // Assistive technology may have read the parent's list without its window, which is
        // made now to tell it.
        if (QWidget* parentWidget = WidgetNeeded(Control->Parent())) {
            QAccessibleEvent event(parentWidget, QAccessible::ObjectReorder);
            Send(event);
        }
    } else if (Change == TChange::State) {
        QAccessibleStateChangeEvent event(QtAccessibleGraphic::For(Control), ChangeableStates());
        Send(event);
    } else {
        QAccessibleEvent event(QtAccessibleGraphic::For(Control), PlainEvent(Change));
        Send(event);
    }
}

void QtAccessibility::ControlDestroying(TControl* Control) {
    QtAccessibleGraphic* iface = QtAccessibleGraphic::Find(Control);
    if (iface != nullptr && Active()) {
        QAccessibleEvent event(iface, QAccessible::ObjectDestroyed);
        Send(event);
    }
}

void QtAccessibility::ControlDestroyed(TControl* Control) {
    if (QtAccessibleGraphic* iface = QtAccessibleGraphic::Find(Control)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}
