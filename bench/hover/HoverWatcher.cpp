/*
 * Times each tool-window popup from the latest pointer event to the end of its first paint pass,
 * by watching Qt events and the application's XCB events. A program-sent Show of a Qt::Tool window
 * records the show time and native window id in PopupShown. The native filter notes the popup's
 * first MapNotify, and eventFilter notes its first real Expose. The popup window's expose or
 * update request is delivered from inside the filter, so ReportPainted can print once that pass
 * ends. ReportPainted then resets the shared timing state before running the callback, and Install
 * must run after the QCoreApplication exists.
 */
#include "HoverWatcher.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <ctime>
#include <xcb/xcb.h>

namespace {

// A trace holds at most this many entries; a hover is far fewer.
constexpr std::size_t kTraceCapacity = 4000;

// Whole seconds and nanoseconds become one count: 12 s and 500 ns give 12000000500.
long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// An equality test rather than a flag test, so Qt::Popup windows such as menus do not match.
bool IsPopupWindow(const QWidget* Widget) {
    return Widget->isWindow() && Widget->windowType() == Qt::Tool;
}

// Indexed by the event code with the send-event bit masked off; 22 gives "ConfigureNotify", and
// codes above 35 give "x-other".
const char* XEventName(int Type) {
    static const char* const names[] = {
        "x-error",        "x-reply",        "KeyPress",         "KeyRelease",
        "ButtonPress",    "ButtonRelease",  "MotionNotify",     "EnterNotify",
        "LeaveNotify",    "FocusIn",        "FocusOut",         "KeymapNotify",
        "Expose",         "GraphicsExpose", "NoExpose",         "VisibilityNotify",
        "CreateNotify",   "DestroyNotify",  "UnmapNotify",      "MapNotify",
        "MapRequest",     "ReparentNotify", "ConfigureNotify",  "ConfigureRequest",
        "GravityNotify",  "ResizeRequest",  "CirculateNotify",  "CirculateRequest",
        "PropertyNotify", "SelectionClear", "SelectionRequest", "SelectionNotify",
        "ColormapNotify", "ClientMessage",  "MappingNotify",    "GenericEvent"};
    return Type >= 0 && Type < static_cast<int>(std::size(names)) ? names[Type] : "x-other";
}

// The window an X event is about, where it names one.
xcb_window_t XEventWindow(const xcb_generic_event_t* Event) {
    // Masking the high bit lets events that another client sent with SendEvent match their code
    // too; 0, the X value None, means the event names no window.
    switch (Event->response_type & 0x7f) {
    case XCB_EXPOSE:
        return reinterpret_cast<const xcb_expose_event_t*>(Event)->window;
    case XCB_MAP_NOTIFY:
        return reinterpret_cast<const xcb_map_notify_event_t*>(Event)->window;
    case XCB_UNMAP_NOTIFY:
        return reinterpret_cast<const xcb_unmap_notify_event_t*>(Event)->window;
    case XCB_CONFIGURE_NOTIFY:
        return reinterpret_cast<const xcb_configure_notify_event_t*>(Event)->window;
    case XCB_REPARENT_NOTIFY:
        return reinterpret_cast<const xcb_reparent_notify_event_t*>(Event)->window;
    case XCB_PROPERTY_NOTIFY:
        return reinterpret_cast<const xcb_property_notify_event_t*>(Event)->window;
    case XCB_CLIENT_MESSAGE:
        return reinterpret_cast<const xcb_client_message_event_t*>(Event)->window;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        // FocusIn and FocusOut share one layout, whose window field is called event.
        return reinterpret_cast<const xcb_focus_in_event_t*>(Event)->event;
    case XCB_VISIBILITY_NOTIFY:
        return reinterpret_cast<const xcb_visibility_notify_event_t*>(Event)->window;
    default:
        return 0;
    }
}

std::string QtEventName(const QEvent* Event) {
    // Built once on the first call; types missing from the enum, such as custom event numbers,
    // print as "QEvent(1000)".
    static const QMetaEnum names = QMetaEnum::fromType<QEvent::Type>();
    const char* name = names.valueToKey(Event->type());
    return name != nullptr ? name : "QEvent(" + std::to_string(Event->type()) + ")";
}

// Gives the class name, then the object name when there is one, then the quoted title of the
// widget's top-level window or of the QWindow.
std::string Describe(const QObject* Object) {
    std::string text = Object->metaObject()->className();
    if (!Object->objectName().isEmpty()) {
        text += " " + Object->objectName().toStdString();
    }
    if (Object->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(Object);
        const QString title = widget->window()->windowTitle();
        text += " in \"" + title.toStdString() + "\"";
    } else if (Object->isWindowType()) {
        text += " \"" + static_cast<const QWindow*>(Object)->title().toStdString() + "\"";
    }
    return text;
}

} // namespace

HoverWatcher::HoverWatcher(std::function<void()> OnPainted) : FOnPainted(std::move(OnPainted)) {
    // Empty values count as unset; if fopen fails, FTraceFile stays null and tracing stays off.
    if (const char* path = std::getenv("HOVER_TRACE_FILE"); path != nullptr && *path != '\0') {
        FTraceFile = std::fopen(path, "a");
    }
    if (const char* ms = std::getenv("HOVER_TRACE_MS"); ms != nullptr && *ms != '\0') {
        // "7.5" gives 7500000 ns; text that is not a number reads as 0, so every hover is traced.
        FTraceThresholdNs = static_cast<long long>(std::atof(ms) * 1e6);
    }
    // Reserved up front so appending during a hover does not reallocate; Trace stops at this
    // capacity.
    FTrace.reserve(kTraceCapacity);
}

HoverWatcher::~HoverWatcher() {
    // The native filter is removed by hand; Qt drops the ordinary event filter itself when this
    // object is destroyed.
    if (auto* application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(this);
    }
    if (FTraceFile != nullptr) {
        std::fclose(FTraceFile);
    }
}

void HoverWatcher::Install() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(this);
    application->installNativeEventFilter(this);
    // The loop hooks only feed the trace, so they are connected only when there is a trace file.
    if (FTraceFile == nullptr) {
        return;
    }
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (Tracing()) {
            Trace("loop sleeps");
        }
    });
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
        if (Tracing()) {
            Trace("loop wakes");
        }
    });
}

bool HoverWatcher::nativeEventFilter(const QByteArray& EventType, void* Message,
                                     qintptr* /*Result*/) {
    // Non-XCB native events are ignored, and so is everything while no popup is pending and
    // nothing is traced; false is always returned so that Qt still handles each event.
    if (EventType != "xcb_generic_event_t" || (FShowing == nullptr && !Tracing())) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(Message);
    const int type = event->response_type & 0x7f;
    const xcb_window_t window = XEventWindow(event);
    const bool popups = FShowing != nullptr && window != 0 && window == FShowingWindowId;
    // Only the first MapNotify after the show counts; PopupShown resets FMapNs for the next show.
    if (popups && type == XCB_MAP_NOTIFY && FMapNs == 0) {
        FMapNs = MonotonicNs();
    }
    if (Tracing()) {
        std::string what = std::string("X ") + XEventName(type);
        if (window != 0) {
            what += popups ? " popup" : " window " + std::to_string(window);
        }
        if (type == XCB_EXPOSE) {
            const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
            what += " count " + std::to_string(expose->count);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            what += " " + std::to_string(configure->x) + "," + std::to_string(configure->y) + " " +
                    std::to_string(configure->width) + "x" + std::to_string(configure->height);
            if ((event->response_type & 0x80) != 0) {
                what += " (from the window manager)";
            }
        }
        Trace(std::move(what));
    }
    return false;
}

bool HoverWatcher::eventFilter(QObject* Watched, QEvent* Event) {
    // FInOtherPaintPass stops the re-sent event from matching again when sendEvent runs this
    // filter; returning true keeps Qt from delivering it a second time.
    if (Tracing()) {
        TraceQtEvent(Watched, Event);
        if (IsOtherWindowsPaintPass(Watched, Event)) {
            // Delivered here, to trace how long another window's paint holds the popup's back.
            FInOtherPaintPass = true;
            QCoreApplication::sendEvent(Watched, Event);
            FInOtherPaintPass = false;
            Trace("  its paint pass is over");
            return true;
        }
    }
    if (IsShowingPopupsPaintPass(Watched, Event)) {
        // An Expose whose window is not exposed reports the window going hidden, so it is not
        // taken as the expose.
        if (Event->type() == QEvent::Expose && FExposeNs == 0 &&
            static_cast<QWindow*>(Watched)->isExposed()) {
            FExposeNs = MonotonicNs();
        }
        // Returning true keeps Qt from handling the pass a second time after DeliverPaintPass has
        // sent it.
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
        // Pointer events inside a popup leave the entry time alone; clearing FPainted makes
        // Tracing() true from here until the report.
        if (!IsPopupWindow(widget->window())) {
            FLastPointerNs = MonotonicNs();
            if (FTraceFile != nullptr && FShowing == nullptr) {
                FTrace.clear();
                FPainted = false;
                Trace("pointer " + QtEventName(Event) + " " + Describe(Watched));
            }
        }
        break;
    case QEvent::Show:
        // The program's own show; the window system's later one is spontaneous.
        if (!Event->spontaneous() && IsPopupWindow(widget)) {
            // A popup still pending is replaced, and its report never comes.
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
        // A paint of any widget in the pending popup's window marks it painted.
        if (FShowing != nullptr && widget->window() == FShowing) {
            PopupPainted(widget);
        }
        break;
    default:
        break;
    }
    return false;
}

void HoverWatcher::TraceQtEvent(const QObject* Watched, const QEvent* Event) {
    // Every widget of a window paints in its pass; the pass itself is traced.
    if (Event->type() == QEvent::Paint && Watched->isWidgetType() &&
        !static_cast<const QWidget*>(Watched)->isWindow()) {
        return;
    }
    std::string what = QtEventName(Event) + " " + Describe(Watched);
    if (Event->spontaneous()) {
        what += " (system)";
    }
    Trace(std::move(what));
}

void HoverWatcher::Trace(std::string What) {
    // Entries past the capacity are dropped, but the summary and final painted line are still
    // written.
    if (FTrace.size() < kTraceCapacity) {
        FTrace.push_back({MonotonicNs(), std::move(What)});
    }
}

void HoverWatcher::PopupShown(QWidget* Popup) {
    // FPainted stays false when a pointer event came first, and the trace begun there is kept.
    if (FPainted) {
        // No pointer came first (the bare window shows itself): the trace starts here.
        FTrace.clear();
        FPainted = false;
    }
    FShowing = Popup;
    // Kept so that the native filter can match X window ids without touching the widget.
    FShowingWindowId = static_cast<unsigned long>(Popup->winId());
    // Zero if no pointer event was ever seen; WriteTrace then measures from the show.
    FEntryNs = FLastPointerNs;
    FShowNs = MonotonicNs();
    FMapNs = 0;
    FExposeNs = 0;
    if (FTraceFile != nullptr) {
        Trace("shown: " + Describe(Popup));
    }
}

// A window's expose or update request, or the update request that a top-level widget posts
// itself, of any window but the popup being shown.
bool HoverWatcher::IsOtherWindowsPaintPass(const QObject* Watched, const QEvent* Event) const {
    // Events that arrive while a pass is already being delivered go to Qt normally instead of
    // being wrapped again.
    if (FInOtherPaintPass || FInPaintPass ||
        (Event->type() != QEvent::Expose && Event->type() != QEvent::UpdateRequest)) {
        return false;
    }
    // With no popup pending, every window's pass counts as another window's.
    if (Watched->isWindowType()) {
        return FShowing == nullptr ||
               Watched != static_cast<const QObject*>(FShowing->windowHandle());
    }
    return Watched->isWidgetType() && static_cast<const QWidget*>(Watched)->isWindow() &&
           Watched != FShowing;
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
    // PopupPainted sets FPaintedInPass during sendEvent; a pass that painted none of the popup
    // reports nothing, and a later pass can report instead.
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
    // Several paints outside a pass share one queued report.
    if (!FReportQueued) {
        FReportQueued = true;
        // A paint outside such a pass: reported once the events queued before it are handled.
        QTimer::singleShot(0, this, [this] { ReportPainted(); });
    }
}

void HoverWatcher::ReportPainted() {
    FReportQueued = false;
    // A queued report can arrive after a pass has already reported; FShowing is null then, and
    // nothing prints.
    if (FShowing == nullptr) {
        return;
    }
    const long long painted = MonotonicNs();
    // When no MapNotify or real Expose was seen, that stage reads as the show's time.
    const long long map = FMapNs != 0 ? FMapNs : FShowNs;
    const long long expose = FExposeNs != 0 ? FExposeNs : FShowNs;
    std::fprintf(stderr, "popup-painted %s %lld %lld %lld %lld %lld\n",
                 qPrintable(FShowing->windowTitle()), FEntryNs, FShowNs, map, expose, painted);
    std::fflush(stderr);
    // With the default of 15 ms, a show at 100 ms painted at 112 ms writes no trace.
    if (FTraceFile != nullptr && painted - FShowNs >= FTraceThresholdNs) {
        WriteTrace(painted);
    }
    // State is reset before the callback so that the callback can hide the popup and show it
    // again.
    FShowing = nullptr;
    FPainted = true;
    FTrace.clear();
    if (FOnPainted) {
        FOnPainted();
    }
}

void HoverWatcher::WriteTrace(long long PaintedNs) {
    const long long origin = FEntryNs != 0 ? FEntryNs : FShowNs;
    // Times are in milliseconds after the origin: an entry at 1000000000 ns and a show at
    // 1004000000 ns print "entry to show 4.00 ms".
    const auto ms = [origin](long long Ns) { return static_cast<double>(Ns - origin) / 1e6; };
    std::fprintf(FTraceFile,
                 "hover \"%s\": entry to show %.2f ms, show to map %.2f, map to expose %.2f, "
                 "expose to paint %.2f\n",
                 qPrintable(FShowing->windowTitle()), ms(FShowNs),
                 FMapNs != 0 ? ms(FMapNs) - ms(FShowNs) : -1.0,
                 FMapNs != 0 && FExposeNs != 0 ? ms(FExposeNs) - ms(FMapNs) : -1.0,
                 FExposeNs != 0 ? ms(PaintedNs) - ms(FExposeNs) : -1.0);
    for (const TraceEntry& entry : FTrace) {
        std::fprintf(FTraceFile, "  %9.3f  %s\n", ms(entry.Ns), entry.What.c_str());
    }
    std::fprintf(FTraceFile, "  %9.3f  painted\n\n", ms(PaintedNs));
    std::fflush(FTraceFile);
}
