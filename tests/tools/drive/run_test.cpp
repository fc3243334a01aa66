// `drive run` as a script calls it: the real program on a small invention, a ball that falls through a
// star onto a plank.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

/// The drive program, built beside the tests; none in a build that makes only the tests.
std::filesystem::path Drive() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drive"; }

struct Result {
    int status = -1;
    std::string out;
};

Result RunDrive(const std::string& arguments) {
    Result result;
    const std::string command = Drive().string() + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t read;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), read);
    result.status = pclose(pipe);
    return result;
}

const std::string BALL_STAR_PLANK = COGWRIGHTS_SOURCE_DIR "/tests/tools/drive/ball_star_plank.txt";

class DriveRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(Drive())) GTEST_SKIP() << "drive is not built here";
    }
};

TEST_F(DriveRun, ABallFallsOntoThePlankAndTheStopPutsItBack) {
    const Result run = RunDrive("run " + BALL_STAR_PLANK + " 3");
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json report = nlohmann::json::parse(run.out);

    EXPECT_TRUE(report["goal"].is_null()) << "the invention has no goal";
    EXPECT_EQ(report["stars"], 1) << "the ball took the star on its way";
    const nlohmann::json& parts = report["parts"];
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0]["name"], "PlatformHorizontalLong");
    EXPECT_EQ(parts[1]["name"], "BathingBall");
    EXPECT_EQ(parts[2]["name"], "Star");
    const nlohmann::json& plank = parts[0];
    EXPECT_EQ(plank["end"], plank["start"]) << "the plank is fixed";
    const nlohmann::json& ball = parts[1];
    EXPECT_NEAR(ball["start"][1].get<double>(), 2, 1e-6);
    const double restY = ball["end"][1];
    EXPECT_LT(restY, 0) << "it fell";
    EXPECT_GT(restY, plank["start"][1].get<double>()) << "and lies on the plank, not through it";
    EXPECT_EQ(ball["stopped"], ball["start"]) << "the stop puts it back exactly";

    // The start button's click, at the press of start, then the star's sound as the ball passes it.
    const nlohmann::json& sounds = report["sounds"];
    ASSERT_EQ(sounds.size(), 2u) << sounds;
    EXPECT_EQ(sounds[0], nlohmann::json::array({0.0, "button_click"}));
    EXPECT_GT(sounds[1][0].get<double>(), 0);
    EXPECT_LT(sounds[1][0].get<double>(), 1);

    std::ifstream file(BALL_STAR_PLANK);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(report["saved"], text.str()) << "loading and saving again changes nothing";

    EXPECT_EQ(RunDrive("run " + BALL_STAR_PLANK + " 3").out, run.out) << "a second run is the same run";
}

TEST_F(DriveRun, AMissingFileOrABadTimeFails) {
    for (const std::string& arguments : {std::string("/nonexistent/invention.txt 1"), BALL_STAR_PLANK + " -1",
                                         BALL_STAR_PLANK + " soon", BALL_STAR_PLANK}) {
        SCOPED_TRACE(arguments);
        const Result run = RunDrive("run " + arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_TRUE(run.out.empty());
    }
}

} // namespace
