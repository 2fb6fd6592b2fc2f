// Shows one scenario of the platform test page until its main window is closed. The one
// argument names the scenario (see PlatformTestPage.h); without it the page shows "leave".

#include "PlatformClasses.h"
#include "PlatformTestPage.h"
#include "RegisterQtWidgetSet.h"
#include "system/TApplication.h"

#include <cstdio>
#include <exception>
#include <memory>

int main(int argc, char* argv[]) {
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("leave");
    RegisterQtWidgetSet();
    RegisterPlatformClasses();
    TPlatformTestPage::RegisterClasses();
    TApplication application(QStringLiteral("Settings"));
    Application->Initialize();
    std::unique_ptr<TPlatformTestPage> page;
    try {
        page = std::make_unique<TPlatformTestPage>(scenario);
    } catch (const std::exception& e) {
        // No error box: a test waiting for a window reads this from the output instead.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return Application->Run();
}
