// `drive play` as a script calls it: opening the workshop, with nothing saved yet, on a new invention with
// the tray of parts; opening a screen as the script's first line, while the logo still plays; choosing a
// language as the side menu does; laying a story level's solution and starting it; a window of another shape.
#include "engine/render/image.h"
#include "engine/storage/files.h"
#include "support/temp_assets.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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

/// The picture that a script's `shot` took in a window of `size` ("" for the default one).
std::optional<engine::Image> PictureIn(const std::string& size, const std::string& actions) {
    testing_support::TempAssets temp;
    const std::filesystem::path script = temp.DataFolder() / "script.txt", picture = temp.DataFolder() / "shot.png";
    std::ofstream(script) << actions << "shot " << picture.string() << "\n";
    const std::string command = "XDG_DATA_HOME=" + temp.DataFolder().string() + " " + Drive().string() + " play " +
                                (size.empty() ? "" : "--size " + size + " ") + script.string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    const std::optional<std::string> bytes = engine::ReadFileAt(picture);
    return bytes ? engine::Image::Decode(*bytes) : std::nullopt;
}

/// The mean of one colour channel over a block of pixels.
double Mean(const engine::Image& image, int x0, int y0, int width, int height, int channel) {
    double sum = 0;
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x) sum += image.Pixels()[(size_t(y) * image.Width() + x) * 4 + channel];
    return sum / (double(width) * height);
}

TEST(DrivePlay, AWindowOfAnotherShapeShowsTheWholeScreenLetterboxedAsTheGameWindowDoes) {
    if (!std::filesystem::exists(Drive())) GTEST_SKIP() << "drive is not built here";
    const std::string actions = "wait 8\nopen Map1\nwait 2\n";
    const std::optional<engine::Image> wide = PictureIn("", actions);
    ASSERT_TRUE(wide);
    ASSERT_EQ(wide->Width(), 1280);
    ASSERT_EQ(wide->Height(), 720);
    struct Case {
        const char* size;
        int width, height;
        int viewX, viewY, viewWidth, viewHeight; // where the 16:9 screen lies, pixels from the top left
    };
    const Case cases[] = {
        {"960x720", 960, 720, 0, 90, 960, 540},     // 4:3: bars above and below
        {"1600x720", 1600, 720, 160, 0, 1280, 720}, // 20:9: bars at the sides
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.size);
        const std::optional<engine::Image> shot = PictureIn(each.size, actions);
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot->Width(), each.width);
        ASSERT_EQ(shot->Height(), each.height);
        // The bars are black; the screen between them is the same picture as in the 16:9 window, scaled:
        // compare the mean colours of a grid of blocks.
        const bool sides = each.viewX > 0;
        const int bar = sides ? each.viewX : each.viewY;
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_EQ(
                sides ? Mean(*shot, 0, 0, bar, each.height, channel) : Mean(*shot, 0, 0, each.width, bar, channel), 0);
            EXPECT_EQ(sides ? Mean(*shot, each.width - bar, 0, bar, each.height, channel)
                            : Mean(*shot, 0, each.height - bar, each.width, bar, channel),
                      0);
        }
        constexpr int GRID = 4;
        for (int row = 0; row < GRID; ++row)
            for (int column = 0; column < GRID; ++column)
                for (int channel = 0; channel < 3; ++channel) {
                    const double seen = Mean(*shot, each.viewX + column * each.viewWidth / GRID,
                                             each.viewY + row * each.viewHeight / GRID, each.viewWidth / GRID,
                                             each.viewHeight / GRID, channel);
                    const double expected =
                        Mean(*wide, column * 1280 / GRID, row * 720 / GRID, 1280 / GRID, 720 / GRID, channel);
                    EXPECT_NEAR(seen, expected, 6) << "block " << column << ", " << row;
                }
    }
    EXPECT_FALSE(PictureIn("960", actions)) << "a size without a height is refused";
}

} // namespace
