#pragma once
// Watches the program's paints from outside, as an event filter on the Qt application: as soon
// as a paint pass of the main window is over in which no widget moved while it painted (a widget
// that moves paints again), and the window is maximised, it runs its callback once. The window
// manager may confirm the maximised state after the paint, without another paint.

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
    static bool IsPaintPass(const QEvent& Event);
    void DeliverPaintPass(QObject* Receiver, QEvent* Event);
    void QueueCheck();
    static bool MovedSincePaint(const QWidget& Widget, const QRect& AtPaint);
    void CheckPass();

    std::function<void()> FOnFirstPaint;
    std::map<QWidget*, std::pair<QPointer<QWidget>, QRect>> FPainted;
    QPointer<QWidget> FWindow;
    bool FPaintedCompletely = false;
    bool FCheckQueued = false;
    bool FInPaintPass = false;
};
