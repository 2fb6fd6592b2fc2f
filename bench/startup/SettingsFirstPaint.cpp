// The program as it starts for a user, ending itself once the maximised main window's first
// paint has reached the screen.

#include "FirstPaintClock.h"
#include "SettingsProgram.h"
#include "TApplication.h"

int main() {
    return RunSettings([] {
        PrintFirstPaint();
        Application->Terminate();
    });
}
