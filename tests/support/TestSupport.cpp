/*
 * Test helpers that read files, turn a thrown exception into its message, pump the Qt event loop
 * in three ways, and list a menu item's entries by caption or name.
 */
#include "TestSupport.h"

#include "controls/TMenuItem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

QByteArray ReadFileBytes(const QString& Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened gives the same empty result as an empty file.
        return {};
    }
    return file.readAll();
}

QByteArray BoardJpeg() {
    return ReadFileBytes(QStringLiteral(BOARD_JPEG_PATH));
}

std::string ErrorOf(const std::function<void()>& Call) {
    try {
        Call();
    } catch (const std::exception& e) {
        // Only std::exception and its subclasses are caught; anything else propagates to the test.
        return e.what();
    }
    return {};
}

void ProcessEvents() {
    // Several passes also deliver events posted while earlier ones were handled.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

bool WaitUntil(const std::function<bool()>& Condition, int TimeoutMs) {
    const QDeadlineTimer deadline(TimeoutMs);
    // Condition is checked before the deadline, so a zero timeout still returns true when it
    // already holds.
    while (!Condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

void RunEventLoopFor(int Ms) {
    QEventLoop loop;
    // Wakes the loop now and then, so that it goes idle more than once.
    QTimer wake;
    // The timer has no slot; its timeouts only wake the loop.
    wake.start(10);
    QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QStringList Captions(const TMenuItem* Parent) {
    QStringList captions;
    // Parent must not be null.
    for (int i = 0; i < Parent->Count(); ++i) {
        captions.append(Parent->Items(i)->Caption());
    }
    return captions;
}

QStringList Names(const TMenuItem* Parent) {
    QStringList names;
    for (int i = 0; i < Parent->Count(); ++i) {
        names.append(Parent->Items(i)->Name());
    }
    return names;
}
