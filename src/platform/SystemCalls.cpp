/*
 * Maps classic system calls onto Qt. Posted messages become zero-delay timer callbacks, the cursor
 * position comes from QCursor, and a block copy draws one canvas's image onto another.
 */
#include "SystemCalls.h"

#include "TApplication.h"
#include "TCanvas.h"
#include "TControl.h"

#include <QCursor>
#include <QPointer>
#include <QTimer>

void PostMessage(TControl* Target, unsigned Msg, std::intptr_t WParam, std::intptr_t LParam) {
    QPointer<TControl> target(Target);
    // Target is also the timer's context, so the call is dropped if Target is destroyed first. The
    // QPointer check guards the call as well, and Guarded reports any exception it throws.
    QTimer::singleShot(0, Target, [target, Msg, WParam, LParam] {
        if (target) {
            Guarded(target.data(), [&] { target->Perform(Msg, WParam, LParam); });
        }
    });
}

bool GetCursorPos(TPoint* Point) {
    // A null output pointer makes the call fail instead of being written through.
    if (Point == nullptr) {
        return false;
    }
    *Point = QCursor::pos();
    return true;
}

bool PtInRect(const TRect& Rect, const TPoint& Point) {
    return Rect.contains(Point);
}

bool BitBlt(TCanvas& Dest, int X, int Y, int Width, int Height, const TCanvas& Source, int SourceX,
            int SourceY) {
    // A source canvas with no image has nothing to copy, so the call fails and Dest is left
    // untouched.
    if (Source.Image() == nullptr) {
        return false;
    }
    Dest.CopyImage(TRect(X, Y, Width, Height), *Source.Image(),
                   TRect(SourceX, SourceY, Width, Height));
    return true;
}
