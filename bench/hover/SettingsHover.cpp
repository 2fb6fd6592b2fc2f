// The program as it runs for a user, telling on stderr how long each highlight popup took from
// the mouse entering a circle to its first paint on the display (HoverWatcher). With --once it
// ends itself after the first popup's paint, for timing a popup's creation in a fresh process.

#include "HoverWatcher.h"
#include "SettingsProgram.h"
#include "system/TApplication.h"

#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    const bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
    std::unique_ptr<HoverWatcher> watcher;
    return RunSettings([&] {
        watcher = std::make_unique<HoverWatcher>([once] {
            if (once) {
                Application->Terminate();
            }
        });
        watcher->Install();
    });
}
