#include "HoverWatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool IsPopupWindow(const QWidget* Widget) {
    return Widget->isWindow() && Widget->windowType() == Qt::Tool;
}

} // namespace

HoverWatcher::HoverWatcher(std::function<void()> OnPainted) : FOnPainted(std::move(OnPainted)) {}

bool HoverWatcher::eventFilter(QObject* Watched, QEvent* Event) {
    if (IsShowingPopupsPaintPass(Watched, Event)) {
        DeliverPaintPass(Watched, Event);
        return true;
    }
    if (!Watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(Watched);
    switch (Event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
        if (!IsPopupWindow(widget->window())) {
            FLastPointerNs = MonotonicNs();
        }
        break;
    case QEvent::Show:
        // The program's own show; the window system's later one is spontaneous.
        if (!Event->spontaneous() && IsPopupWindow(widget)) {
            PopupShown(widget);
        }
        break;
    case QEvent::Hide:
        if (!Event->spontaneous() && IsPopupWindow(widget)) {
            std::fprintf(stderr, "popup-hidden %s\n", qPrintable(widget->windowTitle()));
            std::fflush(stderr);
        }
        break;
    case QEvent::Paint:
        if (FShowing != nullptr && widget->window() == FShowing) {
            PopupPainted(widget);
        }
        break;
    default:
        break;
    }
    return false;
}

void HoverWatcher::PopupShown(QWidget* Popup) {
    FShowing = Popup;
    FEntryNs = FLastPointerNs;
    FShowNs = MonotonicNs();
}

// Widgets paint inside the handling of their window's expose or update request; a popup shown
// by the program paints in such a pass, and is flushed to the display at its end.
bool HoverWatcher::IsShowingPopupsPaintPass(const QObject* Watched, const QEvent* Event) const {
    return !FInPaintPass && FShowing != nullptr && Watched->isWindowType() &&
           Watched == static_cast<const QObject*>(FShowing->windowHandle()) &&
           (Event->type() == QEvent::Expose || Event->type() == QEvent::UpdateRequest);
}

// Delivered here, the pass's end is known: the report comes then, not after whatever else the
// program has queued meanwhile (the main window's repaint, the popup's activation).
void HoverWatcher::DeliverPaintPass(QObject* Receiver, QEvent* Event) {
    FInPaintPass = true;
    FPaintedInPass = false;
    QCoreApplication::sendEvent(Receiver, Event);
    FInPaintPass = false;
    if (FPaintedInPass) {
        ReportPainted();
    }
}

void HoverWatcher::PopupPainted(QWidget* /*Popup*/) {
    if (FInPaintPass) {
        FPaintedInPass = true;
        return;
    }
    if (!FReportQueued) {
        FReportQueued = true;
        // A paint outside such a pass: reported once the events queued before it are handled.
        QTimer::singleShot(0, this, [this] { ReportPainted(); });
    }
}

void HoverWatcher::ReportPainted() {
    FReportQueued = false;
    if (FShowing == nullptr) {
        return;
    }
    const long long painted = MonotonicNs();
    std::fprintf(stderr, "popup-painted %s %lld %lld %lld\n", qPrintable(FShowing->windowTitle()),
                 FEntryNs, FShowNs, painted);
    std::fflush(stderr);
    FShowing = nullptr;
    if (FOnPainted) {
        FOnPainted();
    }
}
