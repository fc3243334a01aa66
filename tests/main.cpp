// Runs every test with no display and no sound device.
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// Each test starts with no errors counted, as it does when it runs alone: a test that checks the count
/// sees its own errors, never those an earlier test in the same run logged and left.
class FreshErrorCount : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::Log::ResetErrorCount(); }
};

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshErrorCount);
    return RUN_ALL_TESTS();
}
