// `drive levels` as ./check calls it: the real program proves a shipped level against its solution, and
// names what is wrong with a solution that a child could not place or that does not win.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

// The program is looked for beside the running test binary, so the working directory does not
// matter.
std::filesystem::path Drive() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drive"; }

struct Result {
    // Stays -1 when the pipe cannot be opened; otherwise it is pclose's wait status, where exit
    // code 1 reads as 256, so the tests compare it only with 0.
    int status = -1;
    std::string out;
};

/// Runs `drive COMMAND` in `folder`, whose tests/solutions/ and assets/ it uses.
Result RunIn(const std::filesystem::path& folder, const std::string& command) {
    Result result;
    // A failed cd keeps the command from running and gives a nonzero status. Only standard output
    // is captured, so diagnostics do not mix with the JSON.
    const std::string line = "cd '" + folder.string() + "' && " + Drive().string() + " " + command + " 2>/dev/null";
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t read;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), read);
    result.status = pclose(pipe);
    return result;
}
Result Levels(const std::filesystem::path& folder, const std::string& arguments) {
    return RunIn(folder, "levels " + arguments);
}

// Gives each test a folder of its own holding tests/solutions, removed afterwards, so a test can
// hand drive a solution without touching the shipped ones. WriteSolution relies on SetUp having
// made that folder.
class DriveLevels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(Drive())) GTEST_SKIP() << "drive is not built here";
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("cogwrights-levels-test-" + std::to_string(seed()));
        std::filesystem::create_directories(folder / "tests/solutions");
    }
    void TearDown() override {
        std::error_code ignored;
        // Also runs after a skip, when folder is still empty and there is nothing to remove. The
        // error_code overload reports a failed removal instead of throwing.
        std::filesystem::remove_all(folder, ignored);
    }
    void WriteSolution(const std::string& level, const std::string& text) const {
        std::ofstream(folder / "tests/solutions" / (level + ".txt")) << text;
    }

    std::filesystem::path folder;
};

/// The second level's plank, where its solution puts it and as a child would turn it.
std::string Plank(const std::string& position, const std::string& angle) {
    // The position holds x and y, and a zero is added as the third number: "-25,0" becomes
    // (-25,0,0). The angle fills the third place of the rotation.
    return "[I]:[D]:6:[D][N]:PlatformHorizontalLong:[N][P]:(" + position + ",0):[P][R]:(0.00, 0.00, " + angle +
           "):[R][S]:(1,1,1):[S][A]:[ID]:100:[ID]:[A]:[I]";
}

TEST_F(DriveLevels, TheShippedSolutionProvesItsLevel) {
    const Result run = Levels(COGWRIGHTS_SOURCE_DIR, "Level01_02");
    // Checked before parsing, because parse throws on output that is not JSON and the run's text
    // would go unshown.
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json line = nlohmann::json::parse(run.out);
    EXPECT_EQ(line["level"], "Level01_02");
    EXPECT_EQ(line["wins_untouched"], false);
    EXPECT_EQ(line["placeable"], true);
    EXPECT_EQ(line["wins"], true);
    EXPECT_EQ(line["stars"], 3);
    EXPECT_LE(line["seconds"].get<double>(), 25);
    EXPECT_GE(line["nudged_wins"].get<int>(), 16);
    EXPECT_EQ(line["spare_parts"], 0);
    // With nothing wrong the key is absent, not merely empty.
    EXPECT_FALSE(line.contains("problems"));
}

TEST_F(DriveLevels, ABeltOrARopeLaidFromTheTrayIsPlaceable) {
    // A laid belt or rope is counted against the tray's belt or rope, and lies at whatever angle its ends give.
    for (const char* level : {"Level01_04", "Level01_07", "Level05_08"}) {
        SCOPED_TRACE(level);
        const Result run = Levels(COGWRIGHTS_SOURCE_DIR, level);
        const nlohmann::json line = nlohmann::json::parse(run.out);
        EXPECT_EQ(line["placeable"], true) << run.out;
        EXPECT_EQ(run.status, 0) << run.out;
    }
}

TEST_F(DriveLevels, ASolutionThatCannotBePlacedOrDoesNotWinIsNamedAndFails) {
    struct Case {
        const char* what;
        std::string plank;
        const char* problem;
    } cases[] = {
        {"turned between the ring's steps", Plank("-0.5,-0.5", "10.00"), "angle the ring does not give"},
        {"off the screen", Plank("-25,0", "0.00"), "not in view above the tray"},
        {"inside the starting plank", Plank("-5.5,3.4", "0.00"), "overlaps another part or the ground"},
        {"where it does not help", Plank("4,3", "0.00"), "does not win within 25 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, so the level is judged with this one plank.
        WriteSolution("Level01_02", c.plank);
        const Result run = Levels(folder, "Level01_02");
        EXPECT_NE(run.status, 0);
        const nlohmann::json line = nlohmann::json::parse(run.out);
        ASSERT_TRUE(line.contains("problems")) << run.out;
        // The whole value is searched as text, so other problems may stand beside the expected
        // one.
        EXPECT_NE(line["problems"].dump().find(c.problem), std::string::npos) << line["problems"];
    }
}

TEST_F(DriveLevels, ALevelWithoutASolutionFails) {
    const Result run = Levels(folder, "Level01_02");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.out.find("no solution"), std::string::npos) << run.out;
}

TEST_F(DriveLevels, ThumbnailsPhotographTheLevelForItsMap) {
    // Only assets/Scenes is made here; the ChapterThumbnails folder has to come from the command.
    std::filesystem::create_directories(folder / "assets/Scenes");
    const Result run = RunIn(folder, "thumbnails Level01_02");
    ASSERT_EQ(run.status, 0);
    std::ifstream file(folder / "assets/ChapterThumbnails/Level01_02.jpg", std::ios::binary);
    ASSERT_TRUE(file) << "no picture written";
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u) << "a picture of a level, not an empty frame";
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8") << "a JPEG";
    // The frame header gives the size: 320 x 240, the map's picture.
    const size_t frame = bytes.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // Offsets count from the marker: two bytes of marker, two of length, one of precision, then
    // height and width, high byte first, so 320 is 1 * 256 + 64. Without the unsigned cast, bytes
    // above 127 could turn negative.
    const auto byte = [&](size_t i) { return int(static_cast<unsigned char>(bytes[frame + i])); };
    EXPECT_EQ(byte(5) * 256 + byte(6), 240);
    EXPECT_EQ(byte(7) * 256 + byte(8), 320);
}

} // namespace
