// The program as it starts for a user, ending itself once the maximised main window's first
// complete paint has reached the screen.

#include "FirstPaintClock.h"
#include "FirstPaintWatcher.h"
#include "SettingsProgram.h"
#include "system/TApplication.h"

#include <QCoreApplication>
#include <memory>

int main() {
    std::unique_ptr<FirstPaintWatcher> watcher;
    return RunSettings([&watcher] {
        watcher = std::make_unique<FirstPaintWatcher>([] {
            PrintFirstPaint();
            Application->Terminate();
        });
        QCoreApplication::instance()->installEventFilter(watcher.get());
    });
}
