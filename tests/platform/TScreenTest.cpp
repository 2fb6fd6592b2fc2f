// The screen's monitors: which one holds a point, a rectangle or a form, on a desktop whose
// primary monitor is on the right (the other one lies at negative x) as the tests set it.

#include "system/TScreen.h"
#include "TestSupport.h"
#include "controls/TForm.h"

#include <gtest/gtest.h>

namespace {

// Table cases print as their names.
using ::PrintTo;

// The primary, 1920 x 1080 at the origin with a panel of 40 along its bottom; to its left a
// 1280 x 1024 monitor whose top edge lies 56 below the primary's.
const TMonitor kPrimary{0, Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1040), true};
const TMonitor kLeft{1, Bounds(-1280, 56, 1280, 1024), Bounds(-1280, 56, 1280, 1024), false};

class ScreenMonitorsTest : public ::testing::Test {
protected:
    ScreenMonitorsTest() { Screen->SetMonitorsForTesting(std::vector<TMonitor>{kPrimary, kLeft}); }
    ~ScreenMonitorsTest() override { Screen->SetMonitorsForTesting(std::nullopt); }
};

TEST_F(ScreenMonitorsTest, ListsTheMonitorsThePrimaryFirstAndSizesTheScreenByIt) {
    ASSERT_EQ(Screen->MonitorCount(), 2);
    EXPECT_EQ(Screen->Monitors(0), kPrimary);
    EXPECT_EQ(Screen->Monitors(1), kLeft);
    EXPECT_EQ(Screen->PrimaryMonitor(), kPrimary);
    EXPECT_EQ(Screen->Width(), 1920);
    EXPECT_EQ(Screen->Height(), 1080);
    EXPECT_EQ(Screen->WorkAreaRect(), Bounds(0, 0, 1920, 1040));
}

TEST_F(ScreenMonitorsTest, OneMonitorOfAGivenSizeLiesAtTheOrigin) {
    Screen->SetSizeForTesting(QSize(800, 600));
    ASSERT_EQ(Screen->MonitorCount(), 1);
    EXPECT_EQ(Screen->Monitors(0),
              (TMonitor{0, Bounds(0, 0, 800, 600), Bounds(0, 0, 800, 600), true}));
    EXPECT_EQ(Screen->MonitorFromPoint(TPoint(5000, -70)).MonitorNum, 0);
}

struct PointCase {
    const char* Name;
    TPoint Point;
    int Monitor;
};
class ScreenMonitorFromPoint : public ScreenMonitorsTest,
                               public ::testing::WithParamInterface<PointCase> {};

TEST_P(ScreenMonitorFromPoint, IsTheMonitorThatHoldsItOrTheNearest) {
    EXPECT_EQ(Screen->MonitorFromPoint(GetParam().Point).MonitorNum, GetParam().Monitor);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenMonitorFromPoint,
    ::testing::Values(PointCase{"PrimaryOrigin", TPoint(0, 0), 0},
                      PointCase{"LastColumnOfTheLeftMonitor", TPoint(-1, 500), 1},
                      PointCase{"LeftMonitorsTopLeft", TPoint(-1280, 56), 1},
                      // Above the left monitor: 6 rows from it, 50 columns from the primary.
                      PointCase{"AboveTheLeftMonitor", TPoint(-50, 50), 1},
                      // 20 columns from the primary, 24 rows from the left monitor.
                      PointCase{"CloserToThePrimary", TPoint(-20, 32), 0},
                      PointCase{"BelowBoth", TPoint(-300, 2000), 1},
                      PointCase{"RightOfThePrimary", TPoint(2500, 300), 0}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.Name; });

struct RectCase {
    const char* Name;
    TRect Rect;
    int Monitor;
};
class ScreenMonitorFromRect : public ScreenMonitorsTest,
                              public ::testing::WithParamInterface<RectCase> {};

// A form says the same of its outer rectangle.
TEST_P(ScreenMonitorFromRect, IsTheMonitorThatHoldsMostOfItOrTheNearest) {
    const TRect& r = GetParam().Rect;
    EXPECT_EQ(Screen->MonitorFromRect(r).MonitorNum, GetParam().Monitor);
    TForm form(nullptr);
    form.SetBounds(r.Left, r.Top, r.Width(), r.Height());
    EXPECT_EQ(form.Monitor().MonitorNum, GetParam().Monitor);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenMonitorFromRect,
    ::testing::Values(RectCase{"WhollyOnThePrimary", Bounds(100, 100, 400, 300), 0},
                      RectCase{"WhollyOnTheLeft", Bounds(-1000, 100, 400, 300), 1},
                      // 150 columns on the left, 250 on the primary.
                      RectCase{"MostlyOnThePrimary", Bounds(-150, 200, 400, 300), 0},
                      RectCase{"MostlyOnTheLeft", Bounds(-250, 200, 400, 300), 1},
                      // On neither: above the left monitor, its centre (-200, 20) nearest it.
                      RectCase{"OnNeitherNearestTheLeft", Bounds(-400, 0, 400, 40), 1}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return info.param.Name; });

} // namespace
