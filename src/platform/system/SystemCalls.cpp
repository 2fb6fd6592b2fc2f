/*
 * Maps the classic system calls onto Qt. PostMessage and QueueCall defer work through queued
 * invocations on a context object. AllocateHWnd hands out HiddenWindow objects, whose timers
 * SetTimer and KillTimer start and stop after telling the optional test hook of each call. The
 * cursor, rectangle and blit helpers forward to QCursor, TRect and TCanvas.
 */
#include "system/SystemCalls.h"

#include "controls/TControl.h"
#include "graphics/TCanvas.h"
#include "system/ExceptionBoundary.h"
#include "system/HiddenWindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMetaObject>
#include <QPointer>

void PostMessage(TControl* Target, unsigned Msg, std::intptr_t WParam, std::intptr_t LParam) {
    // The QPointer turns null if the control is deleted before the queued call runs, so the
    // message is dropped instead of reaching a freed control.
    QPointer<TControl> target(Target);
    QueueCall(Target, [target, Msg, WParam, LParam] {
        if (target) {
            Guarded(target.data(), [&] { target->Perform(Msg, WParam, LParam); });
        }
    });
}

void QueueCall(QObject* Context, std::function<void()> Call) {
    // Without a context the application object carries the call; before one exists the call is
    // silently dropped.
    QObject* context = Context != nullptr ? Context : QCoreApplication::instance();
    if (context == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(context, std::move(Call), Qt::QueuedConnection);
}

bool GetCursorPos(TPoint* Point) {
    if (Point == nullptr) {
        return false;
    }
    *Point = QCursor::pos();
    return true;
}

bool PtInRect(const TRect& Rect, const TPoint& Point) {
    return Rect.Contains(Point);
}

bool BitBlt(TCanvas& Dest, int X, int Y, int Width, int Height, const TCanvas& Source, int SourceX,
            int SourceY) {
    const QImage* image = Source.ReadableImage();
    if (image == nullptr) {
        return false;
    }
    // At a ratio of 1.0 on both sides, logical and device pixels coincide, so the rectangle is
    // copied as is, shifted by where the readable image starts in the source.
    if (Source.DevicePixelRatio() == 1.0 && Dest.DevicePixelRatio() == 1.0) {
        const TPoint from = TPoint(SourceX, SourceY) + Source.ReadableOrigin();
        Dest.CopyImage(Bounds(X, Y, Width, Height), *image,
                       Bounds(from.x(), from.y(), Width, Height));
        return true;
    }
    // Device pixels to device pixels; a source of fewer pixels grows by whole pixels, unblurred.
    const QRect from = Source.DeviceRect(Bounds(SourceX, SourceY, Width, Height));
    Dest.DrawDeviceImage(Bounds(X, Y, Width, Height), *image, from, false);
    return true;
}

namespace {
TTimerCallHook& TimerCallHook() {
    static TTimerCallHook hook;
    return hook;
}

void TellTimerCallHook(const TTimerCall& Call) {
    // A copy: the hook may replace itself.
    if (const TTimerCallHook hook = TimerCallHook()) {
        hook(Call);
    }
}
} // namespace

HWND AllocateHWnd(TWndMethod Method) {
    return new HiddenWindow(std::move(Method));
}

void DeallocateHWnd(HWND Wnd) {
    delete Wnd;
}

std::uintptr_t SetTimer(HWND Wnd, std::uintptr_t IDEvent, unsigned Elapse) {
    // The hook hears the call even when Wnd is null, and the call then yields 0.
    TellTimerCallHook({TTimerCall::Set, Wnd, IDEvent, Elapse});
    return Wnd != nullptr ? Wnd->StartTimer(IDEvent, Elapse) : 0;
}

bool KillTimer(HWND Wnd, std::uintptr_t IDEvent) {
    TellTimerCallHook({TTimerCall::Kill, Wnd, IDEvent, 0});
    // A null Wnd reports false without touching any timer.
    return Wnd != nullptr && Wnd->StopTimer(IDEvent);
}

std::intptr_t DefWindowProc(HWND /*Wnd*/, unsigned /*Msg*/, std::intptr_t /*WParam*/,
                            std::intptr_t /*LParam*/) {
    return 0;
}

void SetTimerCapacityForTesting(int Capacity) {
    HiddenWindow::SetCapacity(Capacity);
}

void SetTimerCallHookForTesting(TTimerCallHook Hook) {
    TimerCallHook() = std::move(Hook);
}
