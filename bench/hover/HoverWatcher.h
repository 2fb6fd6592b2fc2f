#pragma once
// Watches, as an event filter on the Qt application, how long a highlight popup takes to reach
// the screen after the mouse entered a circle. It notes the time of every pointer move or
// enter before the program handles it; a circle shows its popup while handling the move that
// entered it, so the latest such time before a popup's show is the entry. Once the first paint
// pass of the shown popup is over (the window flushed to the display), it prints to stderr,
// before the program handles anything else
//
//   popup-painted <title> <entry ns> <show ns> <painted ns>
//
// in CLOCK_MONOTONIC nanoseconds, and "popup-hidden <title>" when a popup hides. Popups are the
// program's tool windows; the main window, menus and other windows are not timed.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class HoverWatcher : public QObject {
public:
    // OnPainted, when given, runs after each popup-painted line.
    explicit HoverWatcher(std::function<void()> OnPainted = {});

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void PopupShown(QWidget* Popup);
    void PopupPainted(QWidget* Popup);
    bool IsShowingPopupsPaintPass(const QObject* Watched, const QEvent* Event) const;
    void DeliverPaintPass(QObject* Receiver, QEvent* Event);
    void ReportPainted();

    std::function<void()> FOnPainted;
    long long FLastPointerNs = 0;
    QPointer<QWidget> FShowing; // shown, not yet painted
    long long FEntryNs = 0;
    long long FShowNs = 0;
    bool FReportQueued = false;
    bool FInPaintPass = false;
    bool FPaintedInPass = false;
};
