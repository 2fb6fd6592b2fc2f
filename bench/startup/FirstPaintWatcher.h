#pragma once
// Watches the program's paints from outside, as an event filter on the Qt application: once
// a paint pass of the maximised main window is over in which no widget moved while it painted
// (a widget that moves paints again), it runs its callback once.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <map>

class QWidget;

class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(std::function<void()> OnFirstPaint);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CheckPass();

    std::function<void()> FOnFirstPaint;
    std::map<QWidget*, std::pair<QPointer<QWidget>, QRect>> FPainted;
    bool FCheckQueued = false;
};
