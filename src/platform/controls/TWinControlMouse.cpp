// TWinControl's mouse routing: the window's mouse messages and enter/leave notifications go to
// the graphic child under the pointer (or the one that captured the mouse), and the pointer's
// shape follows it.

#include "controls/TWinControl.h"

#include "system/SystemCalls.h"
#include "ws/WSWinControl.h"

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (qobject_cast<TWinControl*>(c) != nullptr || !c->Visible()) {
            continue;
        }
        if (!AllowDisabled && !c->Enabled()) {
            continue;
        }
        if (c->BoundsRect().Contains(Pos)) {
            return c;
        }
    }
    return nullptr;
}

void TWinControl::SetMouseControl(TControl* Control) {
    if (Control == FMouseControl) {
        return;
    }
    TControl* old = FMouseControl;
    FMouseControl = Control;
    UpdateCursor();
    if (old != nullptr) {
        old->Perform(CM_MOUSELEAVE, 0, 0);
    }
    if (Control != nullptr && Control == FMouseControl) {
        Control->Perform(CM_MOUSEENTER, 0, 0);
    }
}

void TWinControl::UpdateCursor() {
    if (IsDestroying() || !HandleAllocated()) {
        return;
    }
    const bool childShape = FMouseControl != nullptr && FMouseControl->Cursor() != crDefault;
    FHandle->SetCursor(childShape ? FMouseControl->Cursor() : Cursor());
}

void TWinControl::UpdateMouseControl() {
    if (!FMouseInside || FCaptureControl != nullptr || IsDestroying()) {
        return;
    }
    // The mouse has not moved in this window since its last message, or the move waits in the
    // queue and is handled next; asking the window system would cost a round trip.
    TPoint cursor;
    if (FLastMousePos) {
        cursor = *FLastMousePos;
    } else if (!GetCursorPos(&cursor)) {
        return;
    }
    SetMouseControl(ControlAtPos(ScreenToClient(cursor), true));
}

void TWinControl::MouseMessage(Badge<WSWinControl>, unsigned Msg, std::intptr_t Keys,
                               const TPoint& Pos) {
    FLastMousePos = ClientToScreen(Pos);
    TControl* target = FCaptureControl;
    if (target == nullptr) {
        target = ControlAtPos(Pos, false);
    }
    if (Msg == WM_MOUSEMOVE && FCaptureControl == nullptr) {
        FMouseInside = true;
        SetMouseControl(ControlAtPos(Pos, true));
    }
    if (Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK) {
        FCaptureControl = (target != nullptr && target->ControlStyle().testFlag(csCaptureMouse))
                              ? target
                              : nullptr;
    }
    if (target != nullptr) {
        const TPoint local = Pos - target->BoundsRect().TopLeft();
        if (Msg == WM_LBUTTONUP) {
            FCaptureControl = nullptr;
        }
        target->Perform(Msg, Keys, PointToLParam(local.x(), local.y()));
        if (Msg == WM_LBUTTONUP) {
            SetMouseControl(ControlAtPos(Pos, true));
        }
        return;
    }
    Perform(Msg, Keys, PointToLParam(Pos.x(), Pos.y()));
}

void TWinControl::MouseEnterWindow(Badge<WSWinControl>) {
    FMouseInside = true;
    FLastMousePos.reset();
    Perform(CM_MOUSEENTER, 0, 0);
}

void TWinControl::MouseLeaveWindow(Badge<WSWinControl>) {
    FMouseInside = false;
    FLastMousePos.reset();
    SetMouseControl(nullptr);
    Perform(CM_MOUSELEAVE, 0, 0);
}
