#pragma once
// The bridge between the controls and Qt's accessibility. It installs the factory that gives
// the widgets of plain windowed controls and of forms their interfaces, makes the interfaces
// of windowless controls, tells assistive technology what changed, and names native widgets
// that Qt finds no name for. Nothing is sent while no assistive technology is listening.
//
// Qt caches a widget's interface and deletes it with the widget; a windowless control's
// interface goes within the control's destructor, so that no query reaches a half-destroyed
// control.

#include "controls/TControl.h"
#include "ws/WSAccessibility.h"

#include <QAccessible>
#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;
class TWinControl;

class QtAccessibility : public WSAccessibility {
public:
    static void Install();
    static void Uninstall();
    // Whether assistive technology is listening. Qt reports it through the platform's bridge,
    // and also tells activation observers when QAccessible::setActive is called.
    static bool Active();

    void ControlChanged(TControl* Control, TControl::TAccessibleChange Change) override;
    // The destructor of a control begins, and ends its part as a control.
    void ControlDestroying(TControl* Control) override;
    void ControlDestroyed(TControl* Control) override;
    // Gives the native widgets of every form the names Qt finds none for; done when assistive
    // technology starts listening, and kept up to date from then on.
    static void NameNativeWidgets();

    // The control's widget; nullptr while its window is not made.
    static QWidget* WidgetOf(const TWinControl* Control);
    // The control's widget, made now if it is not yet: for questions that assistive
    // technology asks, which see the windows of hidden controls too. None for a control that
    // is being destroyed and has none.
    static QWidget* WidgetNeeded(TWinControl* Control);
    // The interface of a control: its widget's, or for a windowless one its own.
    static QAccessibleInterface* InterfaceOf(TControl* Control);
    static QAccessible::Role Role(TAccessibleRole Role);
    static QAccessible::State State(const TControl* Control);
    // Runs a control's default action from assistive technology.
    static void DoDefaultAction(TControl* Control);
    // For the back end's probe: the key to the windows of the controls asked about.
    using WSAccessibility::Key;

    // Test seam: sees every event the bridge sends. Qt runs its own update handler only where
    // a platform bridge is active, which the offscreen platform never is.
    static void SetEventTap(std::function<void(QAccessibleEvent&)> Tap);

private:
    static void Send(QAccessibleEvent& Event);
    static void WindowedChanged(TWinControl* Control, TControl::TAccessibleChange Change);
    static void WindowlessChanged(TControl* Control, TControl::TAccessibleChange Change);
};
