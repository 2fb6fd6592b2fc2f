#pragma once
// Watches, as an event filter on the Qt application, how long a highlight popup takes to reach
// the screen after the mouse entered a circle. It notes the time of every pointer move or
// enter before the program handles it; a circle shows its popup while handling the move that
// entered it, so the latest such time before a popup's show is the entry. Once the first paint
// pass of the shown popup is over (the window flushed to the display), it prints to stderr,
// before the program handles anything else
//
//   popup-painted <title> <entry ns> <show ns> <map ns> <expose ns> <painted ns>
//
// in CLOCK_MONOTONIC nanoseconds, and "popup-hidden <title>" when a popup hides. Map is when
// the program handled the X server's word that the popup's window is mapped, expose when Qt
// delivered the window's expose; either is the show's time when it did not come. Popups are the
// program's tool windows; the main window, menus and other windows are not timed.
//
// With HOVER_TRACE_FILE set, every hover whose show to paint takes at least HOVER_TRACE_MS
// (default 15) milliseconds is traced into that file: what the program handled from the entry
// to the paint (Qt events with their receivers, X events of its own windows, and when the loop
// slept and woke), each with its time after the entry.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class HoverWatcher : public QObject, public QAbstractNativeEventFilter {
public:
    // OnPainted, when given, runs after each popup-painted line.
    explicit HoverWatcher(std::function<void()> OnPainted = {});
    ~HoverWatcher() override;
    // Watches the application's events, its X events and its event loop's sleeps.
    void Install();

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TraceEntry {
        long long Ns;
        std::string What;
    };

    void PopupShown(QWidget* Popup);
    void PopupPainted(QWidget* Popup);
    bool IsShowingPopupsPaintPass(const QObject* Watched, const QEvent* Event) const;
    bool IsOtherWindowsPaintPass(const QObject* Watched, const QEvent* Event) const;
    void DeliverPaintPass(QObject* Receiver, QEvent* Event);
    void ReportPainted();
    bool Tracing() const { return FTraceFile != nullptr && (FShowing != nullptr || !FPainted); }
    void Trace(std::string What);
    void TraceQtEvent(const QObject* Watched, const QEvent* Event);
    void WriteTrace(long long PaintedNs);

    std::function<void()> FOnPainted;
    long long FLastPointerNs = 0;
    QPointer<QWidget> FShowing; // shown, not yet painted
    unsigned long FShowingWindowId = 0;
    long long FEntryNs = 0;
    long long FShowNs = 0;
    long long FMapNs = 0;
    long long FExposeNs = 0;
    bool FReportQueued = false;
    bool FInPaintPass = false;
    bool FPaintedInPass = false;
    bool FInOtherPaintPass = false;
    // Between one entry and the paint that follows it.
    bool FPainted = true;
    std::FILE* FTraceFile = nullptr;
    long long FTraceThresholdNs = 15000000;
    std::vector<TraceEntry> FTrace;
};
