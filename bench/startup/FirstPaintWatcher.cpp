#include "FirstPaintWatcher.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaintWatcher::FirstPaintWatcher(std::function<void()> OnFirstPaint)
    : FOnFirstPaint(std::move(OnFirstPaint)) {}

bool FirstPaintWatcher::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::Paint || !FOnFirstPaint || !Watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(Watched);
    if (!widget->window()->isMaximized()) {
        return false;
    }
    // Where the widget was when its latest paint began: a widget that moves while painting
    // paints again at its new place.
    FPainted.insert_or_assign(widget,
                              std::make_pair(QPointer<QWidget>(widget), widget->geometry()));
    if (!FCheckQueued) {
        FCheckQueued = true;
        // Runs once the paint pass in progress is over.
        QTimer::singleShot(0, this, [this] { CheckPass(); });
    }
    return false;
}

void FirstPaintWatcher::CheckPass() {
    FCheckQueued = false;
    bool complete = true;
    for (const auto& [key, entry] : FPainted) {
        if (entry.first && entry.first->geometry() != entry.second) {
            complete = false;
        }
    }
    FPainted.clear();
    if (!complete || !FOnFirstPaint) {
        return;
    }
    const std::function<void()> hook = std::move(FOnFirstPaint);
    FOnFirstPaint = nullptr;
    hook();
}
