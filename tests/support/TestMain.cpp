// Runs the unit tests on Qt's offscreen platform with a 1280 x 1024 screen at 96 dpi, or with
// the screens of the configuration file that SETTINGS_TEST_SCREENS names. It knows the platform
// alone; the kit's tests add its classes with KitClasses.cpp.

#include "PlatformClasses.h"
#include "RegisterQtWidgetSet.h"
#include "system/TApplication.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* screens = std::getenv("SETTINGS_TEST_SCREENS");
    const std::string config = screens != nullptr ? screens : TEST_DATA_DIR "/offscreen.json";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    RegisterQtWidgetSet();
    RegisterPlatformClasses();
    TApplication application(QStringLiteral("Settings"));
    // A test that lets an exception reach the loop fails instead of opening a box.
    Application->OnException = [](TObject*, const std::exception& e) {
        ADD_FAILURE() << "unhandled exception reached the message loop: " << e.what();
    };
    return RUN_ALL_TESTS();
}
