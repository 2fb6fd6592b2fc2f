/*
 * Runs numbered timers for a message handler: each caller ID maps to a Qt timer, and each tick
 * reaches the handler as a WM_TIMER message carrying that ID.
 */
#include "system/HiddenWindow.h"

#include "system/ExceptionBoundary.h"

#include <QTimerEvent>

namespace {
// -1 means no cap; gRunning counts the timers of every window together.
int gCapacity = -1;
int gRunning = 0;
} // namespace

HiddenWindow::HiddenWindow(TWndMethod Method) : FMethod(std::move(Method)) {}

HiddenWindow::~HiddenWindow() {
    gRunning -= static_cast<int>(FTimers.size());
}

void HiddenWindow::SetCapacity(int Capacity) {
    gCapacity = Capacity;
}

std::uintptr_t HiddenWindow::StartTimer(std::uintptr_t IDEvent, unsigned Elapse) {
    // Restarting an ID first stops its old timer, so with capacity 2 and two running, restarting
    // one of them still succeeds.
    StopTimer(IDEvent);
    if (gCapacity >= 0 && gRunning >= gCapacity) {
        return 0;
    }
    const int id = startTimer(static_cast<int>(std::min(Elapse, 0x7FFFFFFFu)), Qt::PreciseTimer);
    if (id == 0) {
        return 0;
    }
    FTimers[IDEvent] = id;
    ++gRunning;
    return IDEvent;
}

bool HiddenWindow::StopTimer(std::uintptr_t IDEvent) {
    const auto it = FTimers.find(IDEvent);
    if (it == FTimers.end()) {
        return false;
    }
    killTimer(it->second);
    FTimers.erase(it);
    --gRunning;
    return true;
}

void HiddenWindow::timerEvent(QTimerEvent* Event) {
    for (const auto& [ours, qt] : FTimers) {
        if (qt == Event->timerId()) {
            TMessage message{WM_TIMER, static_cast<std::intptr_t>(ours), 0, 0};
            // Called through a copy, so the handler stays alive even if the call destroys this
            // window.
            const TWndMethod method = FMethod;
            Guarded(this, [&] { method(message); });
            return;
        }
    }
}
