#include "TWidgetHost.h"

#include "TApplication.h"
#include "TWinControl.h"

#include <QMouseEvent>
#include <QPainter>

TWidgetHost::TWidgetHost(TWinControl* Control) : FControl(Control) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
}

void TWidgetHost::paintEvent(QPaintEvent* Event) {
    const QRect before = geometry();
    {
        QPainter painter(this);
        // An error box must not open inside a paint; the error is reported once painting is done.
        GuardedDeferred(FControl, [&] { FControl->PaintHandler(painter, Event->region()); });
    }
    // A control may move itself while painting (the board image centres itself). Qt has
    // already placed this paint at the old position, so both places are painted again.
    const bool moved = geometry() != before;
    if (moved && parentWidget() != nullptr) {
        parentWidget()->update(before.united(geometry()));
    }
    if (Application != nullptr) {
        Application->ControlPainted(FControl, !moved);
    }
}

namespace {
std::intptr_t KeysOf(const QMouseEvent* Event) {
    TShiftState shift;
    const auto mods = Event->modifiers();
    shift.setFlag(ssShift, mods.testFlag(Qt::ShiftModifier));
    shift.setFlag(ssCtrl, mods.testFlag(Qt::ControlModifier));
    shift.setFlag(ssAlt, mods.testFlag(Qt::AltModifier));
    const auto buttons = Event->buttons();
    shift.setFlag(ssLeft, buttons.testFlag(Qt::LeftButton));
    shift.setFlag(ssRight, buttons.testFlag(Qt::RightButton));
    shift.setFlag(ssMiddle, buttons.testFlag(Qt::MiddleButton));
    return static_cast<std::intptr_t>(shift.toInt());
}
} // namespace

void TWidgetHost::ForwardMouse(QMouseEvent* Event, unsigned Msg) {
    const TPoint pos = Event->position().toPoint();
    const std::intptr_t keys = KeysOf(Event);
    Guarded(FControl, [&] { FControl->MouseMessage(Msg, keys, pos); });
}

void TWidgetHost::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        ForwardMouse(Event, WM_LBUTTONDOWN);
    }
}

void TWidgetHost::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        ForwardMouse(Event, WM_LBUTTONUP);
    }
}

void TWidgetHost::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        ForwardMouse(Event, WM_LBUTTONDBLCLK);
    }
}

void TWidgetHost::mouseMoveEvent(QMouseEvent* Event) {
    ForwardMouse(Event, WM_MOUSEMOVE);
}

void TWidgetHost::enterEvent(QEnterEvent* /*Event*/) {
    Guarded(FControl, [&] { FControl->MouseEnterWindow(); });
}

void TWidgetHost::leaveEvent(QEvent* /*Event*/) {
    Guarded(FControl, [&] { FControl->MouseLeaveWindow(); });
}
