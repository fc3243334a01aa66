// `drive play` as a script calls it: opening the workshop, with nothing saved yet, on a new invention with
// the tray of parts.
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

TEST(DrivePlay, OpensTheWorkshopOnANewInventionWithItsTray) {
    if (!std::filesystem::exists(Drive())) GTEST_SKIP() << "drive is not built here";
    testing_support::TempAssets temp; // a data folder of the test's own, so no saved invention is touched
    const std::filesystem::path script = temp.DataFolder() / "script.txt";
    std::ofstream(script) << "wait 8\nopen YourLevel_01\nwait 1\nstate\n";
    const std::string command = "XDG_DATA_HOME=" + temp.DataFolder().string() + " " + Drive().string() + " play " +
                                script.string() + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer;
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), read);
    ASSERT_EQ(pclose(pipe), 0) << out;

    const nlohmann::json state = nlohmann::json::parse(out); // the one line that `state` prints
    EXPECT_EQ(state["scene"], "YourLevel_01");
    EXPECT_EQ(state["gameState"], 5) << "a new invention";
    EXPECT_TRUE(state["parts"].empty());
    bool trayOffersAPipe = false;
    for (const auto& clickable : state["clickable"]) trayOffersAPipe |= clickable["name"] == "PipeStraight";
    EXPECT_TRUE(trayOffersAPipe);
}

} // namespace
