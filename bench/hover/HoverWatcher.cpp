#include "HoverWatcher.h"

#include <QEvent>
#include <QTimer>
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

void HoverWatcher::PopupPainted(QWidget* /*Popup*/) {
    if (!FReportQueued) {
        FReportQueued = true;
        // Runs once the paint pass in progress, with its flush to the display, is over.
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
