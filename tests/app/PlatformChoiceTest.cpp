/*
 * Checks ChoosePlatform against a table of session environments, one gtest case per row, named by
 * the row's Name. By the rows, a Wayland session (session type or Wayland display set) that also
 * has an X display and no platform already chosen expects "xcb". A chosen platform, a Wayland
 * session without an X display, an X11 or tty session, or an empty environment expects no value.
 */
#include "PlatformChoice.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct PlatformCase {
    const char* Name;
    TSessionEnvironment Environment;
    // std::nullopt means ChoosePlatform must return no platform at all, not an empty name.
    std::optional<QByteArray> Expected;
};

const PlatformCase kCases[] = {
    {"WaylandSessionWithXWaylandRunsOnX", {"", "wayland", "wayland-0", ":0"}, "xcb"},
    {"WaylandDisplayAloneCountsAsWayland", {"", "", "wayland-1", ":1"}, "xcb"},
    {"SessionTypeAloneCountsAsWayland", {"", "wayland", "", ":0"}, "xcb"},
    {"WaylandWithoutXServerStaysOnWayland", {"", "wayland", "wayland-0", ""}, std::nullopt},
    {"UserChoiceOfWaylandWins", {"wayland", "wayland", "wayland-0", ":0"}, std::nullopt},
    {"UserChoiceOfOffscreenWins", {"offscreen", "wayland", "wayland-0", ":0"}, std::nullopt},
    {"X11SessionIsLeftAlone", {"", "x11", "", ":0"}, std::nullopt},
    {"NoSessionAtAllIsLeftAlone", {"", "", "", ""}, std::nullopt},
    {"TtySessionWithDisplayIsLeftAlone", {"", "tty", "", ":0"}, std::nullopt},
};

class PlatformChoiceTest : public testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoiceTest, ChoosesTheExpectedPlatform) {
    const PlatformCase& c = GetParam();
    EXPECT_EQ(ChoosePlatform(c.Environment), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Sessions, PlatformChoiceTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlatformCase>& info) {
                             // The row's Name becomes the test's name, so each must be unique and
                             // made only of letters, digits and underscores, as gtest requires.
                             return std::string(info.param.Name);
                         });

} // namespace
