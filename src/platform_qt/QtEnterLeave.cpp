/*
 * Tracks, for each registered widget, whether its control was last told the mouse entered. Entered
 * and Left call the control only when that flag actually flips, so repeated or crossed reports are
 * dropped. ScheduleResync queues at most one Resync per event-loop turn. Resync compares the
 * widget under the cursor with the flags and sends the missing enters and leaves in the order Qt
 * uses.
 */
#include "QtEnterLeave.h"

#include "QtWinControl.h"
#include "controls/TWinControl.h"
#include "system/ExceptionBoundary.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// Control is the one to notify; Inside is whether it was last told enter.
struct Entry {
    TWinControl* Control;
    bool Inside;
};

std::unordered_map<QWidget*, Entry>& Entries() {
    static std::unordered_map<QWidget*, Entry> entries;
    return entries;
}

// Set from ScheduleResync until Resync starts, so that several requests within one event queue
// only one timer.
bool gResyncQueued = false;

// Counts the widget and every ancestor, so a top-level widget gives 1 and its child gives 2.
int Depth(const QWidget* Widget) {
    int depth = 0;
    for (const QWidget* w = Widget; w != nullptr; w = w->parentWidget()) {
        ++depth;
    }
    return depth;
}

void Resync() {
    // Cleared first, so that a handler called below can schedule another resync.
    gResyncQueued = false;
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    // Changes are collected before any control is called, because handlers may register or
    // unregister widgets while the map is being walked. QPointer turns a widget deleted meanwhile
    // into null, and those are skipped.
    std::vector<QPointer<QWidget>> leaving;
    std::vector<QPointer<QWidget>> entering;
    for (const auto& [widget, entry] : Entries()) {
        // A widget counts as inside when it or one of its descendants is under the cursor. A
        // hidden widget, or a cursor over no widget, counts as outside.
        const bool inside = under != nullptr && widget->isVisible() &&
                            (widget == under || widget->isAncestorOf(under));
        if (entry.Inside && !inside) {
            leaving.emplace_back(widget);
        } else if (!entry.Inside && inside) {
            entering.emplace_back(widget);
        }
    }
    // Leaves from the innermost widget out, enters from the outermost in, as Qt sends them.
    std::sort(leaving.begin(), leaving.end(),
              [](const auto& a, const auto& b) { return Depth(a) > Depth(b); });
    std::sort(entering.begin(), entering.end(),
              [](const auto& a, const auto& b) { return Depth(a) < Depth(b); });
    for (const auto& w : leaving) {
        if (w) {
            QtEnterLeave::Left(w);
        }
    }
    for (const auto& w : entering) {
        if (w) {
            QtEnterLeave::Entered(w);
        }
    }
}

} // namespace

void QtEnterLeave::Register(QWidget* Widget, TWinControl* Control) {
    // Registering again resets the widget to outside, without telling the control.
    Entries()[Widget] = Entry{Control, false};
}

void QtEnterLeave::Unregister(QWidget* Widget) {
    Entries().erase(Widget);
}

void QtEnterLeave::Entered(QWidget* Widget) {
    const auto it = Entries().find(Widget);
    // Unregistered widgets and repeated enters are ignored.
    if (it == Entries().end() || it->second.Inside) {
        return;
    }
    it->second.Inside = true;
    TWinControl* control = it->second.Control;
    Guarded(control, [control] { control->MouseEnterWindow(QtWinControl::Key()); });
}

void QtEnterLeave::Left(QWidget* Widget) {
    const auto it = Entries().find(Widget);
    if (it == Entries().end() || !it->second.Inside) {
        return;
    }
    it->second.Inside = false;
    TWinControl* control = it->second.Control;
    Guarded(control, [control] { control->MouseLeaveWindow(QtWinControl::Key()); });
}

void QtEnterLeave::ScheduleResync() {
    // Without a QCoreApplication there is no event loop to run the timer.
    if (gResyncQueued || QCoreApplication::instance() == nullptr) {
        return;
    }
    gResyncQueued = true;
    // A zero timeout runs Resync once the events already queued have been handled.
    QTimer::singleShot(0, QCoreApplication::instance(), Resync);
}
