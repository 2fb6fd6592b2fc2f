#pragma once
// Mouse enter and leave for the widgets of windowed controls. Qt reports them when the mouse
// moves and when widgets are shown or hidden; after the system moves or restacks a widget
// under a still cursor, Resync works out the same notifications. Each widget hears one enter,
// then one leave, whichever way they came.

class QWidget;
class TWinControl;

class QtEnterLeave {
public:
    static void Register(QWidget* Widget, TWinControl* Control);
    static void Unregister(QWidget* Widget);
    static void Entered(QWidget* Widget);
    static void Left(QWidget* Widget);
    // Compares where the cursor is with what each widget was told, once the current event is
    // over.
    static void ScheduleResync();
};
