#pragma once
// The main of a kit test page: registers the classes its layout names, creates the page as the
// main window and runs it until the window is closed.

#include "PlatformClasses.h"
#include "RegisterQtWidgetSet.h"
#include "SetupCtrls.h"
#include "system/TApplication.h"

#include <cstdio>
#include <exception>

template <class TPage> int RunKitTestPage() {
    RegisterQtWidgetSet();
    RegisterPlatformClasses();
    RegisterSetupCtrls();
    TApplication application(QStringLiteral("Settings"));
    Application->Initialize();
    TPage* page = nullptr;
    try {
        Application->CreateForm(page);
    } catch (const std::exception& e) {
        // No error box: a test waiting for the window reads this from the output instead.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return Application->Run();
}
