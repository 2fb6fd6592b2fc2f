#include "FirstPaintWatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaintWatcher::FirstPaintWatcher(std::function<void()> OnFirstPaint)
    : FOnFirstPaint(std::move(OnFirstPaint)) {}

bool FirstPaintWatcher::eventFilter(QObject* Watched, QEvent* Event) {
    if (!FOnFirstPaint) {
        return false;
    }
    if (IsPaintPass(*Event) && !FInPaintPass) {
        DeliverPaintPass(Watched, Event);
        return true;
    }
    if (!Watched->isWidgetType()) {
        return false;
    }
    if (Event->type() == QEvent::WindowStateChange && Watched == FWindow) {
        QueueCheck();
        return false;
    }
    if (Event->type() != QEvent::Paint) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(Watched);
    if (FWindow == nullptr) {
        FWindow = widget->window();
    }
    // Where the widget was when its latest paint began: a widget that moves while painting
    // paints again at its new place.
    FPainted.insert_or_assign(widget,
                              std::make_pair(QPointer<QWidget>(widget), widget->geometry()));
    if (!FInPaintPass) {
        QueueCheck();
    }
    return false;
}

bool FirstPaintWatcher::MovedSincePaint(const QWidget& Widget, const QRect& AtPaint) {
    // A window that the window manager moves (as it adds its frame) is not painted again:
    // only its size counts.
    if (Widget.isWindow()) {
        return Widget.geometry().size() != AtPaint.size();
    }
    return Widget.geometry() != AtPaint;
}

bool FirstPaintWatcher::IsPaintPass(const QEvent& Event) {
    return Event.type() == QEvent::Expose || Event.type() == QEvent::UpdateRequest;
}

// Widgets paint inside the handling of an expose or update request; delivering it here lets
// the check run as soon as the pass is over, before the program's idle work.
void FirstPaintWatcher::DeliverPaintPass(QObject* Receiver, QEvent* Event) {
    FInPaintPass = true;
    QCoreApplication::sendEvent(Receiver, Event);
    FInPaintPass = false;
    if (!FPainted.empty()) {
        CheckPass();
    }
}

void FirstPaintWatcher::QueueCheck() {
    if (!FCheckQueued) {
        FCheckQueued = true;
        // Runs once the paint pass in progress is over.
        QTimer::singleShot(0, this, [this] { CheckPass(); });
    }
}

void FirstPaintWatcher::CheckPass() {
    FCheckQueued = false;
    if (!FPainted.empty()) {
        FPaintedCompletely = true;
        for (const auto& [key, entry] : FPainted) {
            if (entry.first && MovedSincePaint(*entry.first, entry.second)) {
                FPaintedCompletely = false;
            }
        }
        FPainted.clear();
    }
    if (!FPaintedCompletely || !FOnFirstPaint || FWindow == nullptr || !FWindow->isMaximized()) {
        return;
    }
    const std::function<void()> hook = std::move(FOnFirstPaint);
    FOnFirstPaint = nullptr;
    hook();
}
