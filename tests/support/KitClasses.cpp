// The kit's classes made known to the layout reader before the first test, for the tests that
// read layouts holding them; linked into the executables that test the kit and the program.

#include "SetupCtrls.h"

#include <gtest/gtest.h>

namespace {

class KitClasses : public ::testing::Environment {
public:
    void SetUp() override { RegisterSetupCtrls(); }
};

// Google Test owns the environment.
[[maybe_unused]] ::testing::Environment* const kKitClasses =
    ::testing::AddGlobalTestEnvironment(new KitClasses);

} // namespace
