// Shows the jumper test page until its window is closed.

#include "JumperTestPage.h"
#include "PlatformClasses.h"
#include "SetupCtrls.h"
#include "TApplication.h"

#include <cstdio>
#include <exception>

int main() {
    RegisterPlatformClasses();
    RegisterSetupCtrls();
    TApplication application;
    Application->Initialize();
    TJumperTestPage* page = nullptr;
    try {
        Application->CreateForm(page);
    } catch (const std::exception& e) {
        // No error box: a test waiting for the window reads this from the output instead.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return Application->Run();
}
