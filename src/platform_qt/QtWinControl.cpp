#include "QtWinControl.h"

#include "QtEnterLeave.h"
#include "QtWidgetHost.h"
#include "controls/TWinControl.h"
#include "graphics/Colors.h"
#include "graphics/QtRectConversions.h"
#include "graphics/TFont.h"
#include "system/ExceptionBoundary.h"

#include <QEvent>
#include <QWidget>

namespace {

// Enter and leave of a native widget (a button, a text box), which paints and clicks by itself.
class NativeEnterLeave : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Enter) {
            QtEnterLeave::Entered(static_cast<QWidget*>(Watched));
        } else if (Event->type() == QEvent::Leave) {
            QtEnterLeave::Left(static_cast<QWidget*>(Watched));
        }
        return false;
    }
};

// The keyboard focus reaching a control's widget, however it came there.
class FocusReport : public QObject {
public:
    FocusReport(QObject* Parent, TWinControl* Control) : QObject(Parent), FControl(Control) {}

protected:
    bool eventFilter(QObject* /*Watched*/, QEvent* Event) override {
        if (Event->type() == QEvent::FocusIn) {
            Guarded(FControl, [this] { FControl->FocusReceived(QtWinControl::Key()); });
        }
        return false;
    }

private:
    TWinControl* FControl;
};

Qt::CursorShape ShapeOf(TCursor Cursor) {
    switch (Cursor) {
    case crNone:
        return Qt::BlankCursor;
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crSizeNESW:
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    case crUpArrow:
        return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait:
        return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag:
        return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo:
        return Qt::ForbiddenCursor;
    case crHSplit:
        return Qt::SplitHCursor;
    case crVSplit:
        return Qt::SplitVCursor;
    case crAppStart:
        return Qt::BusyCursor;
    case crHelp:
        return Qt::WhatsThisCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crSizeAll:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

QtWinControl::QtWinControl(TWinControl* Control)
    : QtWinControl(Control, new QtWidgetHost(Control)) {}

QtWinControl::QtWinControl(TWinControl* Control, QWidget* Widget)
    : FControl(Control), FWidget(Widget) {
    FWidget->hide();
    QtEnterLeave::Register(Widget, Control);
    if (dynamic_cast<QtWidgetHost*>(Widget) == nullptr) {
        Widget->installEventFilter(new NativeEnterLeave(Widget));
    }
    Widget->installEventFilter(new FocusReport(Widget, Control));
}

QtWinControl::~QtWinControl() {
    QtEnterLeave::Unregister(FWidget.get());
}

// A widget that is not on the screen, before or after, changes nothing under the mouse; Qt
// tells a window that appears under it itself. Asking where the mouse is costs a round trip
// to the display server.
void QtWinControl::SetBounds(const TRect& Bounds) {
    FWidget->setGeometry(ToQRect(Bounds));
    if (FWidget->isVisible()) {
        QtEnterLeave::ScheduleResync();
    }
}

// crDefault takes the parent widget's pointer, as Qt does for a widget without its own.
void QtWinControl::SetCursor(TCursor Cursor) {
    if (Cursor == crDefault) {
        FWidget->unsetCursor();
    } else {
        FWidget->setCursor(ShapeOf(Cursor));
    }
}

void QtWinControl::ShowHide(bool Visible) {
    FWidget->setVisible(Visible);
    if (FWidget->isWindow() || FWidget->window()->isVisible()) {
        QtEnterLeave::ScheduleResync();
    }
}

bool QtWinControl::IsShowing() const {
    return FWidget->isVisible();
}

void QtWinControl::SetColor(TColor Color, bool Opaque) {
    FWidget->setAttribute(Qt::WA_OpaquePaintEvent, Opaque);
    FWidget->setAutoFillBackground(!Opaque);
    QPalette palette = FWidget->palette();
    palette.setColor(QPalette::Window, ColorToQColor(Color));
    FWidget->setPalette(palette);
}

void QtWinControl::SetFont(const TFont& Font) {
    FWidget->setFont(Font.ToQFont());
}

void QtWinControl::SetEnabled(bool Enabled) {
    FWidget->setEnabled(Enabled);
}

void QtWinControl::Invalidate() {
    FWidget->update();
}

void QtWinControl::InvalidateRect(const TRect& Rect) {
    FWidget->update(ToQRect(Rect));
}

void QtWinControl::Repaint() {
    FWidget->repaint();
}

void QtWinControl::SetFocus() {
    // Focus in an inactive window would wait there unseen; the classic call activates it.
    if (!FWidget->isActiveWindow()) {
        FWidget->activateWindow();
    }
    FWidget->setFocus(Qt::OtherFocusReason);
}

bool QtWinControl::Focused() const {
    return FWidget->hasFocus();
}

// A plain control's window takes the focus only as a tab stop; SetFocus still reaches it.
void QtWinControl::SetTabStop(bool TabStop) {
    FWidget->setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::NoFocus);
}

void QtWinControl::SetTabChain(const std::vector<WSWinControl*>& Chain) {
    QWidget* previous = nullptr;
    for (WSWinControl* control : Chain) {
        QWidget* widget = Of(control)->Widget();
        if (widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

void QtWinControl::SetText(const QString& /*Text*/) {}

void QtWinControl::SetParent(WSWinControl* Parent) {
    FWidget->setParent(Parent != nullptr ? Of(Parent)->Widget() : nullptr);
}

void QtWinControl::Raise() {
    FWidget->raise();
    if (FWidget->isVisible()) {
        QtEnterLeave::ScheduleResync();
    }
}

TPoint QtWinControl::ClientToScreen(const TPoint& Point) const {
    return FWidget->mapToGlobal(Point);
}
