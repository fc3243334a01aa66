// `drive play` as a script calls it: opening the workshop, with nothing saved yet, on a new invention with
// the tray of parts; choosing a language as the side menu does; laying a story level's solution and
// starting it.
#include "support/temp_assets.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path Drive() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drive"; }

/// The one line that the script's `state` prints (null when the script fails), from a run in a data folder of the
/// test's own (so no saved invention or language of the player's is touched); with a `solutions` text, that is
/// the folder's tests/solutions/Level01_02.txt and the script runs there.
nlohmann::json StateAfter(const std::string& actions, const std::string* solution = nullptr) {
    testing_support::TempAssets temp;
    const std::filesystem::path script = temp.DataFolder() / "script.txt";
    std::ofstream(script) << actions;
    std::string command = "XDG_DATA_HOME=" + temp.DataFolder().string() + " " + Drive().string() + " play " +
                          script.string() + " 2>/dev/null";
    if (solution) {
        std::filesystem::create_directories(temp.DataFolder() / "tests/solutions");
        std::ofstream(temp.DataFolder() / "tests/solutions/Level01_02.txt") << *solution;
        command = "cd '" + temp.DataFolder().string() + "' && " + command;
    }
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    std::array<char, 4096> buffer;
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), read);
    if (pclose(pipe) != 0) return {}; // the script failed: no state
    return nlohmann::json::parse(out, nullptr, false);
}

TEST(DrivePlay, OpensTheWorkshopOnANewInventionWithItsTray) {
    if (!std::filesystem::exists(Drive())) GTEST_SKIP() << "drive is not built here";
    const nlohmann::json state = StateAfter("wait 8\nopen YourLevel_01\nwait 1\nstate\n");
    ASSERT_TRUE(state.is_object()) << "the script ran";
    EXPECT_EQ(state["scene"], "YourLevel_01");
    EXPECT_EQ(state["gameState"], 5) << "a new invention";
    // The first new invention of all is the create-level tutorial's: its level holds a platform.
    bool platform = false;
    for (const auto& part : state["parts"]) platform |= part["name"] == "PlatformHorizontalLong";
    EXPECT_TRUE(platform);
    bool trayOffersAPipe = false;
    for (const auto& clickable : state["clickable"]) trayOffersAPipe |= clickable["name"] == "PipeStraight";
    EXPECT_TRUE(trayOffersAPipe);
}

TEST(DrivePlay, ChoosesALanguageAsTheSideMenuDoes) {
    if (!std::filesystem::exists(Drive())) GTEST_SKIP() << "drive is not built here";
    const nlohmann::json state = StateAfter("wait 8\nlanguage German\nopen Map1\nwait 2\nstate\n");
    ASSERT_TRUE(state.is_object());
    bool german = false;
    for (const auto& text : state["texts"]) german |= text == "Die Wiesen";
    EXPECT_TRUE(german) << "the map's title is the German one: " << state["texts"].dump();
    EXPECT_TRUE(StateAfter("language Klingon\n").is_null()) << "an unknown language fails the script";
}

TEST(DrivePlay, LaysTheOpenLevelsSolutionReadyToStart) {
    if (!std::filesystem::exists(Drive())) GTEST_SKIP() << "drive is not built here";
    const std::string ball = "[I]:[D]:10:[D][N]:BathingBall:[N][P]:(-4.25,4.5,0):[P][R]:(0.00, 0.00, 0.00):[R]"
                             "[S]:(1,1,1):[S][A]:[ID]:100:[ID]:[A]:[I]";
    const nlohmann::json state =
        StateAfter("wait 8\nopen Level01_02\nsolve\nclick StartStopButton\nwait 0.5\nstate\n", &ball);
    ASSERT_TRUE(state.is_object()) << "the script ran";
    EXPECT_EQ(state["running"], true) << "the start button takes the laid parts";
    int balls = 0;
    for (const auto& part : state["parts"])
        if (part["name"] == "BathingBall" && std::abs(part["x"].get<double>() + 4.25) < 0.2) {
            ++balls;
            EXPECT_LT(part["y"].get<double>(), 4.5) << "and it falls";
        }
    EXPECT_EQ(balls, 1) << state["parts"].dump();

    const std::string none;
    EXPECT_TRUE(StateAfter("wait 8\nsolve\nstate\n", &ball).is_null()) << "no level is open";
    EXPECT_TRUE(StateAfter("wait 8\nopen Level01_03\nsolve\nstate\n", &ball).is_null()) << "it has no solution";
    EXPECT_TRUE(StateAfter("wait 8\nopen Level01_02\nsolve\nstate\n", &none).is_null()) << "it holds no part";
}

} // namespace
