// Runs the unit tests on Qt's offscreen platform with a 1280 x 1024 screen at 96 dpi. It knows
// the platform alone; the kit's tests add its classes with KitClasses.cpp.

#include "PlatformClasses.h"
#include "RegisterQtWidgetSet.h"
#include "system/TApplication.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_DATA_DIR "/offscreen.json", 1);
    RegisterQtWidgetSet();
    RegisterPlatformClasses();
    TApplication application(QStringLiteral("Settings"));
    // A test that lets an exception reach the loop fails instead of opening a box.
    Application->OnException = [](TObject*, const std::exception& e) {
        ADD_FAILURE() << "unhandled exception reached the message loop: " << e.what();
    };
    return RUN_ALL_TESTS();
}
