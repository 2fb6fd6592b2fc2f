#pragma once
// The few system services the kit calls directly, with their classic names and meanings.

#include "base/Types.h"

#include <functional>

class QObject;
class HiddenWindow;
class TControl;
class TCanvas;

// A hidden window of the program's own: it receives messages (timer messages) in its method.
using HWND = HiddenWindow*;
using TWndMethod = std::function<void(TMessage& Message)>;

// Queues a message for the control; it is performed later from the message loop, and
// dropped if the control is gone by then.
void PostMessage(TControl* Target, unsigned Msg, std::intptr_t WParam, std::intptr_t LParam);
// Runs Call from the message loop once the current event is over; dropped if Context (when
// given) has gone by then.
void QueueCall(QObject* Context, std::function<void()> Call);
// The mouse position in screen coordinates.
bool GetCursorPos(TPoint* Point);
// Whether the point lies in the rectangle (right and bottom edges excluded).
bool PtInRect(const TRect& Rect, const TPoint& Point);
// Copies Width x Height pixels from Source at (SourceX, SourceY) to Dest at (X, Y).
bool BitBlt(TCanvas& Dest, int X, int Y, int Width, int Height, const TCanvas& Source, int SourceX,
            int SourceY);

HWND AllocateHWnd(TWndMethod Method);
void DeallocateHWnd(HWND Wnd);
// Starts (or restarts) timer IDEvent of Wnd: every Elapse milliseconds Wnd's method gets
// WM_TIMER with WParam IDEvent, on the user-interface thread. Returns IDEvent, or 0 when no
// timer is available; a caller that cannot go on without it raises EOutOfResources.
std::uintptr_t SetTimer(HWND Wnd, std::uintptr_t IDEvent, unsigned Elapse);
bool KillTimer(HWND Wnd, std::uintptr_t IDEvent);
// What a window does with a message it does not handle: nothing; the result is 0.
std::intptr_t DefWindowProc(HWND Wnd, unsigned Msg, std::intptr_t WParam, std::intptr_t LParam);
// Test seam: how many timers may run at once in all (negative: as many as the system gives).
void SetTimerCapacityForTesting(int Capacity);

// A SetTimer or KillTimer call as the program made it (Elapse is 0 for KillTimer).
struct TTimerCall {
    enum TKind { Set, Kill };
    TKind Kind;
    HWND Wnd;
    std::uintptr_t IDEvent;
    unsigned Elapse;
};
using TTimerCallHook = std::function<void(const TTimerCall& Call)>;
// Test seam: Hook hears of every SetTimer and KillTimer call before it is carried out; an
// empty hook stops listening. The calls themselves go on as ever.
void SetTimerCallHookForTesting(TTimerCallHook Hook);
