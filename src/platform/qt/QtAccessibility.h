#pragma once
// The bridge between the controls and Qt's accessibility: it installs the factory that gives
// the widgets of windowed controls and the windowless controls their accessible interfaces,
// tells assistive technology what changed, and drops a windowless control's interface when the
// control goes. Nothing is sent while no assistive technology is listening.
//
// Qt caches each interface by its object and deletes it when the object is destroyed; a
// windowless control's interface is deleted earlier, as the control's destructor begins, so
// that no query reaches a half-destroyed control.

#include "BackendKey.h"
#include "TControl.h"

#include <QAccessible>
#include <functional>

class QAccessibleEvent;
class QWidget;
class TWinControl;

class QtAccessibility {
public:
    static void Install();
    static void Uninstall();
    // Whether assistive technology is listening. Qt reports it through the platform's bridge,
    // and also tells activation observers when QAccessible::setActive is called.
    static bool Active();

    static void ControlChanged(TControl* Control, TControl::TAccessibleChange Change);
    static void ControlDestroyed(TControl* Control);
    // Gives the native widgets of every form the names Qt finds none for; done when assistive
    // technology starts listening, and kept up to date from then on.
    static void NameNativeWidgets();

    static QWidget* WidgetOf(const TWinControl* Control);
    static QAccessible::Role Role(TAccessibleRole Role);
    static QAccessible::State State(const TControl* Control);
    // Runs a control's default action from assistive technology.
    static void DoDefaultAction(TControl* Control);

    // Test seam: sees every event the bridge sends. Qt runs its own update handler only where
    // a platform bridge is active, which the offscreen platform never is.
    static void SetEventTap(BackendKey, std::function<void(QAccessibleEvent&)> Tap);

private:
    static void Send(QAccessibleEvent& Event);
    static void WindowedChanged(TWinControl* Control, TControl::TAccessibleChange Change);
    static void WindowlessChanged(TControl* Control, TControl::TAccessibleChange Change);
};
