#pragma once
// A hidden window of the program's own: a Qt Core object whose timers deliver WM_TIMER to the
// window's method on the user-interface thread, guarded like every call from Qt.

#include "system/SystemCalls.h"

#include <QObject>
#include <map>

class HiddenWindow : public QObject {
public:
    explicit HiddenWindow(TWndMethod Method);
    ~HiddenWindow() override;

    std::uintptr_t StartTimer(std::uintptr_t IDEvent, unsigned Elapse);
    bool StopTimer(std::uintptr_t IDEvent);
    static void SetCapacity(int Capacity);

protected:
    void timerEvent(QTimerEvent* Event) override;

private:
    TWndMethod FMethod;
    // Our timer identifiers and Qt's.
    std::map<std::uintptr_t, int> FTimers;
};
