// The main of every in-process benchmark: Qt's offscreen platform, the application object and
// the classes that stored layouts name.

#include "PlatformClasses.h"
#include "RegisterQtWidgetSet.h"
#include "SetupCtrls.h"
#include "system/TApplication.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RegisterQtWidgetSet();
    RegisterPlatformClasses();
    RegisterSetupCtrls();
    TApplication application(QStringLiteral("settings_bench"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
