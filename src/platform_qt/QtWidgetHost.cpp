#include "QtWidgetHost.h"

#include "QtEnterLeave.h"
#include "QtWinControl.h"
#include "controls/TWinControl.h"
#include "graphics/QtRectConversions.h"
#include "system/ExceptionBoundary.h"

#include <QAccessible>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

QtWidgetHost::QtWidgetHost(TWinControl* Control) : FControl(Control) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
}

// The control is all but destroyed by now, and Qt would drop the interface only after the
// QWidget part, whose destruction still reports to assistive technology.
QtWidgetHost::~QtWidgetHost() {
    if (FAccessible != nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(FAccessible));
    }
}

namespace {
// The image that Painter draws straight into, with the widget's (0, 0) at Origin: the window's
// backing store when the window system keeps it in memory. At one device pixel per pixel the
// widget must lie on whole pixels of it; at a device pixel ratio r the painter must map a
// logical pixel to r x r device pixels, unturned (Origin is then rounded). Otherwise nullptr.
const QImage* DirectSurface(const QPainter& Painter, TPoint& Origin) {
    const QPaintEngine* engine = Painter.paintEngine();
    const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) {
        return nullptr;
    }
    const auto* image = static_cast<const QImage*>(device);
    const QTransform transform = Painter.deviceTransform();
    const qreal ratio = image->devicePixelRatio();
    if (ratio == 1.0) {
        if (transform.type() > QTransform::TxTranslate ||
            transform.dx() != std::trunc(transform.dx()) ||
            transform.dy() != std::trunc(transform.dy())) {
            return nullptr;
        }
    } else if (transform.type() > QTransform::TxScale || transform.m11() != ratio ||
               transform.m22() != ratio) {
        return nullptr;
    }
    Origin = TPoint(static_cast<int>(std::lround(transform.dx())),
                    static_cast<int>(std::lround(transform.dy())));
    return image;
}
} // namespace

void QtWidgetHost::paintEvent(QPaintEvent* Event) {
    const QRect before = geometry();
    {
        QPainter painter(this);
        TPoint origin;
        const QImage* surface = DirectSurface(painter, origin);
        const TRect region = ToTRect(Event->region().boundingRect());
        // An error box must not open inside a paint; the error is reported once painting is done.
        GuardedDeferred(FControl, [&] {
            FControl->PaintHandler(QtWinControl::Key(), painter, region, surface, origin);
        });
    }
    // A control may move itself while painting (the board image centres itself). Qt has
    // already placed this paint at the old position, so both places are painted again.
    if (geometry() != before && parentWidget() != nullptr) {
        parentWidget()->update(before.united(geometry()));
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

void QtWidgetHost::ForwardMouse(QMouseEvent* Event, unsigned Msg) {
    const TPoint pos = Event->position().toPoint();
    const std::intptr_t keys = KeysOf(Event);
    Guarded(FControl, [&] { FControl->MouseMessage(QtWinControl::Key(), Msg, keys, pos); });
}

void QtWidgetHost::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        ForwardMouse(Event, WM_LBUTTONDOWN);
    }
}

void QtWidgetHost::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        ForwardMouse(Event, WM_LBUTTONUP);
    }
}

void QtWidgetHost::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        ForwardMouse(Event, WM_LBUTTONDBLCLK);
    }
}

void QtWidgetHost::mouseMoveEvent(QMouseEvent* Event) {
    ForwardMouse(Event, WM_MOUSEMOVE);
}

void QtWidgetHost::enterEvent(QEnterEvent* /*Event*/) {
    QtEnterLeave::Entered(this);
}

void QtWidgetHost::leaveEvent(QEvent* /*Event*/) {
    QtEnterLeave::Left(this);
}
