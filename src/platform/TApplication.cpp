#include "TApplication.h"

#include "Exception.h"
#include "TForm.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

TApplication* Application = nullptr;

namespace {
// Qt keeps references to argc and argv for the QApplication's whole lifetime, so they live in
// static storage.
int gArgc = 1;
char gProgramName[] = "Settings";
char* gArgv[] = {gProgramName, nullptr};
} // namespace

TApplication::TApplication() : TComponent(nullptr), FTitle(QString::fromLatin1(gProgramName)) {
    FQtApp = std::make_unique<QApplication>(gArgc, gArgv);
    // Closing the last window does not end the loop. The program ends through Terminate, which the
    // main form's Close calls.
    QApplication::setQuitOnLastWindowClosed(false);
    Application = this;
    // Idle runs each time the event loop is about to wait for events.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     this, [this] { Idle(); });
}

TApplication::~TApplication() {
    // Owned forms are destroyed here, while the QApplication still exists. The QApplication member
    // is only released after this body has run.
    DestroyComponents();
    FMainForm = nullptr;
    Application = nullptr;
}

int TApplication::Run() {
    if (FMainForm != nullptr && !FTerminated) {
        Guarded(this, [this] { FMainForm->Show(); });
    }
    // Terminate may be called while the main form is being shown, from OnShow for example. That
    // exit request came before any loop existed and has no effect, so the loop is not entered at
    // all.
    if (FTerminated) {
        return 0;
    }
    QApplication::exec();
    return 0;
}

void TApplication::Terminate() {
    FTerminated = true;
    QCoreApplication::exit(0);
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Idle() {
    // FInIdle stops OnIdle from running again when it processes messages itself.
    if (!OnIdle || FInIdle) {
        return;
    }
    FInIdle = true;
    Guarded(this, [this] {
        bool done = true;
        OnIdle(this, done);
    });
    FInIdle = false;
}

void TApplication::HandleException(TObject* Sender, const std::exception& E) {
    if (OnException) {
        OnException(Sender, E);
        return;
    }
    ShowException(E);
}

void TApplication::ShowException(const std::exception& E) {
    // One box at a time: a failure that repeats while the box is open is not stacked.
    if (FShowingException) {
        return;
    }
    FShowingException = true;
    const auto* ours = dynamic_cast<const Exception*>(&E);
    QString text = ours != nullptr ? ours->Message() : QString::fromLocal8Bit(E.what());
    // For example "Disk full" is shown as "Disk full.".
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    QMessageBox box(QMessageBox::Critical, FTitle, text, QMessageBox::Ok);
    box.exec();
    FShowingException = false;
}

void ReportLater(TObject* Sender, const std::exception& E) {
    const auto* ours = dynamic_cast<const Exception*>(&E);
    // The message text is taken now because E does not outlive the current event. The original
    // exception type is lost, and Sender arrives as null if it is destroyed before the report
    // runs.
    const QString text = ours != nullptr ? ours->Message() : QString::fromLocal8Bit(E.what());
    QPointer<TObject> sender(Sender);
    QTimer::singleShot(0, [sender, text] {
        if (Application != nullptr) {
            Application->HandleException(sender.data(), Exception(text));
        }
    });
}

void TApplication::ControlPainted(const TWinControl* Control, bool Complete) {
    // Tracking happens only while a hook is waiting, and only for controls on the main form while
    // that form is maximised.
    if (!OnFirstPaint || FMainForm == nullptr || Control->ParentForm() != FMainForm ||
        FMainForm->WindowState() != wsMaximized) {
        return;
    }
    if (Complete) {
        FPaintPending.erase(Control);
    } else {
        FPaintPending.insert(Control);
    }
    if (FFirstPaintCheckPending) {
        return;
    }
    // The flag merges every paint of one pass into a single zero-delay check.
    FFirstPaintCheckPending = true;
    // Runs once the paint pass in progress is over; a control still waiting for its repaint
    // schedules another check when that repaint comes.
    QTimer::singleShot(0, this, [this] {
        FFirstPaintCheckPending = false;
        if (!FPaintPending.empty() || !OnFirstPaint) {
            return;
        }
        // The hook is moved out and cleared before it runs, so it runs only once even if it causes
        // further paints.
        const std::function<void()> hook = std::move(OnFirstPaint);
        OnFirstPaint = nullptr;
        hook();
    });
}
