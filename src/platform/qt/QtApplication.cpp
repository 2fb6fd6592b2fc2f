/*
 * Wraps the QApplication, hooks the application's idle call to the moment the loop is about to
 * wait, and installs accessibility once Qt exists, removing it before Qt goes.
 */
#include "QtApplication.h"

#include "BackendKey.h"
#include "QtAccessibility.h"
#include "TApplication.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {
// Kept at namespace scope because QApplication keeps references to argc and argv for its whole
// life; the null second entry ends the list.
int gArgc = 1;
QByteArray gProgramName;
char* gArgv[] = {nullptr, nullptr};
} // namespace

QtApplication::QtApplication(TApplication* Application, const QString& ProgramName) {
    gProgramName = ProgramName.toLocal8Bit();
    gArgv[0] = gProgramName.data();
    FQtApp = std::make_unique<QApplication>(gArgc, gArgv);
    // Closing the last window does not end the loop; Exit does.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     Application, [Application] { Application->Idle(BackendKey()); });
    QtAccessibility::Install();
}

QtApplication::~QtApplication() {
    QtAccessibility::Uninstall();
}

void QtApplication::Exec() {
    QApplication::exec();
}

void QtApplication::Exit() {
    QCoreApplication::exit(0);
}

void QtApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtApplication::ShowErrorBox(const QString& Title, const QString& Text) {
    QMessageBox box(QMessageBox::Critical, Title, Text, QMessageBox::Ok);
    box.exec();
}

void QtApplication::QueueCall(QObject* Context, std::function<void()> Call) {
    // Without a Context the call is tied to the application object; with neither, it is dropped.
    QObject* context = Context != nullptr ? Context : QCoreApplication::instance();
    if (context == nullptr) {
        return;
    }
    QTimer::singleShot(0, context, std::move(Call));
}
