// `drive run` as a script calls it: the real program on small inventions (a ball that falls through a
// star onto a plank, a ball dropped into the old lady's basket) and on the first level with its solution.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cctype>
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

    // The start button's click, at the press of start, then the star's sound as the ball passes it, then
    // the ball's bonks as it lands on the plank and hops.
    const nlohmann::json& sounds = report["sounds"];
    ASSERT_GE(sounds.size(), 3u) << sounds;
    EXPECT_EQ(sounds[0], nlohmann::json::array({0.0, "button_click"}));
    EXPECT_EQ(sounds[1][1], "star_Reward1");
    EXPECT_GT(sounds[1][0].get<double>(), 0);
    EXPECT_LT(sounds[1][0].get<double>(), 1);
    for (size_t i = 2; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i][1], "ball_collision") << sounds;
        EXPECT_GT(sounds[i][0].get<double>(), sounds[i - 1][0].get<double>());
    }

    std::ifstream file(BALL_STAR_PLANK);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(report["saved"], text.str()) << "loading and saving again changes nothing";

    EXPECT_EQ(RunDrive("run " + BALL_STAR_PLANK + " 3").out, run.out) << "a second run is the same run";
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(DriveRun, ABallDroppedIntoTheBasketReachesTheGoalOnceItHasRestedThere) {
    const Result run = RunDrive("run " COGWRIGHTS_SOURCE_DIR "/tests/tools/drive/ball_into_basket.txt 6");
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    ASSERT_TRUE(report["goal"].is_number()) << run.out;
    constexpr double REST = 2.5; // s that the ball must lie in the basket
    EXPECT_GT(report["goal"].get<double>(), REST);
    EXPECT_LT(report["goal"].get<double>(), REST + 2) << "it falls for well under two seconds";
    EXPECT_EQ(report["stars"], 0);
    EXPECT_NE(report["saved"].get<std::string>().find("[CQ]:1:[CQ]"), std::string::npos)
        << "the basket still waits for the ball";
}

TEST_F(DriveRun, TheFirstLevelWithItsSolutionReachesTheGoalWithEveryStar) {
    const std::filesystem::path source = COGWRIGHTS_SOURCE_DIR;
    const std::filesystem::path solution = source / "tests/solutions/Level01_01.txt";
    ASSERT_TRUE(std::filesystem::exists(solution)) << solution;
    // The level's text with the solution's parts added, as a player's saved invention holds them.
    std::string level = ReadFile(source / "assets/Scenes/Level01_01.txt");
    std::string parts = ReadFile(solution);
    while (!parts.empty() && std::isspace(static_cast<unsigned char>(parts.back()))) parts.pop_back();
    const size_t starters = level.find("[Q]:");
    ASSERT_NE(starters, std::string::npos);
    level.insert(starters, parts);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "cogwrights-drive-run-level.txt";
    std::ofstream(file, std::ios::binary) << level;

    const Result run = RunDrive("run " + file.string() + " 15");
    std::filesystem::remove(file);
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    ASSERT_TRUE(report["goal"].is_number()) << run.out;
    EXPECT_GT(report["goal"].get<double>(), 0);
    EXPECT_LT(report["goal"].get<double>(), 15);
    EXPECT_EQ(report["stars"], 3);
    EXPECT_NE(report["saved"].get<std::string>().find("[CQ]:"), std::string::npos)
        << "the basket still knows what it waits for";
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
