// `drive play` as a script calls it: opening the workshop, with nothing saved yet, on a new invention with
// the tray of parts; opening a screen as the script's first line, while the logo still plays; choosing a
// language as the side menu does.
#include "support/temp_assets.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path Drive() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drive"; }

/// The one line that the script's `state` prints (null when the script fails), from a run in a data folder of the
/// test's own (so no saved invention or language of the player's is touched).
nlohmann::json StateAfter(const std::string& actions) {
    testing_support::TempAssets temp;
    const std::filesystem::path script = temp.DataFolder() / "script.txt";
    std::ofstream(script) << actions;
    const std::string command = "XDG_DATA_HOME=" + temp.DataFolder().string() + " " + Drive().string() + " play " +
                                script.string() + " 2>/dev/null";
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

TEST(DrivePlay, AScreenOpenedWhileTheLogoPlaysIsWhereTheScriptGoesOn) {
    if (!std::filesystem::exists(Drive())) GTEST_SKIP() << "drive is not built here";
    const struct { const char *opened, *scene; } cases[] = {{"Map1", "Map1"}, {"Level01_02", "Level"}};
    for (const auto& c : cases) {
        const nlohmann::json state = StateAfter(std::string("open ") + c.opened + "\nwait 1\nstate\n");
        ASSERT_TRUE(state.is_object()) << c.opened;
        EXPECT_EQ(state["scene"], std::string(c.scene)) << c.opened << " is not replaced by the chapter screen";
    }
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

} // namespace
