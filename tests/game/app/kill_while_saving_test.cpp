// A game killed at any moment while it saves: an invention slot, its thumbnail, a chapter's progress record
// and the preferences are each saved over and over with changing contents by a child process, which the
// test kills with SIGKILL at a random moment. Every file must then hold, whole, either the last version
// the child finished or the one it was writing, and the game must start on the folder with nothing lost.
//
// A few kills run in every suite; COGWRIGHTS_STRESS_KILLS sets how many, COGWRIGHTS_STRESS_SEED the moments.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/image.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/app/game_start.h"
#include "game/app/ruzave_vu.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/screenshotter.h"
#include "game/app/texture_io.h"
#include "game/invention/storage_control.h"
#include "game/progress/chapter_progress_data.h"
#include "game/progress/progress_manager.h"
#include "support/game_session.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace game {
namespace {

constexpr const char* SLOT = "1";
constexpr const char* THUMBNAIL = "Thumbnails/1.jpg";
constexpr const char* GENERATION_KEY = "StressGeneration";
constexpr const char* NOTE_KEY = "StressNote";
constexpr int CHAPTER = 1;
/// Parts in the saved invention: enough that a slot file takes a few writes' time.
constexpr int INVENTION_PARTS = 60;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// Version `g` of each saved thing; every version differs from its neighbours all through the file.
std::string Invention(uint64_t g) {
    std::string text;
    for (int i = 0; i < INVENTION_PARTS; ++i)
        text += fmt::format("[I]:[D]:{0}:[D][N]:BathingBall:[N][P]:({1}.{0},{2},0):[P][R]:(0.00, 0.00, 0.00):[R]"
                            "[S]:(1,1,1):[S][A]:[ID]:{3}:[ID]:[A]:[I]",
                            i, g % 20, i % 7, i + 1);
    return text + fmt::format("[Q]:[W]:BathingBall,{}:[W]:[Q][BG]:BgHills:[BG]", g % 9 + 1);
}

engine::Image Thumbnail(uint64_t g) {
    engine::Image picture(640, 480);
    picture.Fill({float(g % 5) / 4, float(g % 7) / 6, float(g % 3) / 2, 1});
    for (int x = 0; x < 640; ++x) picture.At(x, int(g % 480))[0] = 255; // a line that moves with g
    return picture;
}
std::string ThumbnailBytes(uint64_t g) {
    return Thumbnail(g).EncodeJpeg(TextureIO::JpegQuality(Screenshotter::THUMBNAIL_QUALITY));
}

ChapterProgressData Progress(const ChapterProgressData& fresh, uint64_t g) {
    ChapterProgressData record = fresh;
    record.totalStarCount = 0;
    for (size_t level = 1; level < record.levelStarCounts.size(); ++level) {
        const int stars = int((g + level) % 4);
        record.levelStarCounts[level] = stars;
        record.completedLevels[level] = stars > 0;
        record.totalStarCount += stars;
    }
    record.chapterStarted = g % 2 == 1;
    return record;
}

std::string Note(uint64_t g) { return fmt::format("{:0>4000}", g); }

/// Saves version `g` of everything the way the game saves each; false when a save failed.
bool SaveAll(const ChapterProgressData& fresh, uint64_t g) {
    bool ok = StorageControl::SaveStringToDisc(SLOT, Invention(g));
    ok = Screenshotter::SaveScreenShot(Thumbnail(g), "1", "Thumbnails").has_value() && ok;
    ok = Progress(fresh, g).Save() && ok;
    engine::Preferences& prefs = engine::Engine::Current().preferences();
    prefs.SetInt(GENERATION_KEY, int(g));
    prefs.SetString(NOTE_KEY, Note(g));
    return prefs.Save() && ok;
}

class KillWhileSavingTest : public ::testing::Test {
protected:
    void SetUp() override {
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) complaints.emplace_back(text);
        });
        Boot();
        fresh = ChapterProgressData::Load(CHAPTER);
        ASSERT_GT(fresh.levelStarCounts.size(), 10u);
    }
    void TearDown() override {
        engine.reset();
        testing_support::ForgetGame();
        engine::Log::SetSink(_sink);
    }
    void Boot() {
        engine.reset();
        testing_support::ForgetGame();
        engine = testing_support::GameEngine(temp, pointer);
    }
    std::optional<std::string> File(const std::string& name) const { return engine->files().Read(name); }

    /// Which of the versions `candidates` each file holds; a failure for a file that holds none whole.
    std::optional<uint64_t> Slot(const std::vector<uint64_t>& candidates) const {
        const auto text = File(std::string(SLOT) + ".txt");
        for (uint64_t g : candidates)
            if (text && *text == Invention(g)) return g;
        return std::nullopt;
    }
    std::optional<uint64_t> Picture(const std::vector<uint64_t>& candidates) const {
        const auto bytes = File(THUMBNAIL);
        for (uint64_t g : candidates)
            if (bytes && *bytes == ThumbnailBytes(g)) return g;
        return std::nullopt;
    }
    std::optional<uint64_t> Record(const std::vector<uint64_t>& candidates) const {
        const auto text = File(ChapterProgressData::FileName(CHAPTER));
        for (uint64_t g : candidates)
            if (text && *text == RuzaveVU::ToXml(Progress(fresh, g))) return g;
        return std::nullopt;
    }
    std::optional<uint64_t> Preferences(const std::vector<uint64_t>& candidates) const {
        const auto text = File(std::string(engine::Preferences::DEFAULT_FILE));
        if (!text) return std::nullopt;
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded()) return std::nullopt;
        for (uint64_t g : candidates)
            if (json["ints"][GENERATION_KEY] == int(g) && json["texts"][NOTE_KEY] == Note(g)) return g;
        return std::nullopt;
    }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* pointer = nullptr;
    ChapterProgressData fresh;
    std::vector<std::string> complaints;

private:
    engine::Log::Sink _sink;
};

TEST_F(KillWhileSavingTest, EveryFileIsTheOldOrTheNewAndTheGameStartsWithNothingLost) {
    const int kills = Setting("COGWRIGHTS_STRESS_KILLS", 5);
    std::mt19937_64 random(uint64_t(Setting("COGWRIGHTS_STRESS_SEED", 20261230)));

    // Version 1 of everything is there before the first kill; each child goes on from past the last.
    ASSERT_TRUE(SaveAll(fresh, 1));
    uint64_t next = 2;
    std::vector<uint64_t> found(4, 1);
    // Where the kills fell: while the slot, the thumbnail, the record or the preferences were written, or
    // after all four, told by how many files already hold the version begun.
    int moments[5] = {};
    for (int kill = 0; kill < kills; ++kill) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const auto began = std::chrono::steady_clock::now();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            for (uint64_t g = next;; ++g) {
                const uint64_t saved = SaveAll(fresh, g) ? g : 0; // 0: a save failed
                (void)!write(report[1], &saved, sizeof saved);
            }
        }
        close(report[1]);
        // The first version saved tells how long one takes; the kill falls anywhere in the next two.
        uint64_t got = 0;
        const bool first = read(report[0], &got, sizeof got) == ssize_t(sizeof got) && got != 0;
        uint64_t done = got;
        const auto one = std::chrono::steady_clock::now() - began;
        std::this_thread::sleep_for(std::uniform_int_distribution<int64_t>(0, 2 * one.count())(random) *
                                    std::chrono::steady_clock::duration(1));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        bool failed = !first;
        while (read(report[0], &got, sizeof got) == ssize_t(sizeof got)) failed |= got == 0, done = got ? got : done;
        close(report[0]);
        ASSERT_FALSE(failed) << "a save failed in a folder that takes writes";

        // Each file is the last version finished or the one begun after it, whole.
        const std::vector<uint64_t> candidates{done, done + 1};
        const std::optional<uint64_t> now[] = {Slot(candidates), Picture(candidates), Record(candidates),
                                               Preferences(candidates)};
        const char* names[] = {"the slot file", "the thumbnail", "the progress record", "the preferences"};
        int begun = 0;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(now[i]) << names[i] << " is neither version " << done << " nor " << done + 1 << " after kill "
                                << kill;
            found[size_t(i)] = *now[i];
            // The saves run in this order: a file holds the version begun only if all before it do.
            EXPECT_FALSE(*now[i] != done && begun < i) << names[i] << " is newer than a file saved before it";
            begun += *now[i] != done;
        }
        ++moments[begun];
        next = done + 2;
    }
    std::cout << fmt::format("{} kills: {} while the slot was saved, {} the thumbnail, {} the progress, {} the "
                             "preferences, {} between versions; {} versions saved\n",
                             kills, moments[0], moments[1], moments[2], moments[3], moments[4], next - 2);

    // The game starts on the folder as it was left, a while later, and finds all of it; the unfinished
    // writes that the kills left are cleared away.
    const auto unfinished = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.DataFolder()))
            if (entry.path().filename().string().starts_with(".cw-write-")) found.push_back(entry.path());
        return found;
    };
    const std::vector<std::filesystem::path> left = unfinished();
    for (const auto& file : left)
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    std::cout << fmt::format("{} unfinished writes were left by the kills\n", left.size());
    Boot();
    EXPECT_TRUE(unfinished().empty());
    complaints.clear();
    StartGame(*engine);
    for (int i = 0; i < 60 * 30 && engine::Scenes::ActiveName() != SceneTransitionManager::CHAPTER_SELECT_SCENE; ++i)
        engine->RunFrame();
    ASSERT_EQ(engine::Scenes::ActiveName(), SceneTransitionManager::CHAPTER_SELECT_SCENE);
    EXPECT_TRUE(complaints.empty()) << complaints.front();
    EXPECT_EQ(StorageControl::ReadFromFileToString(SLOT), Invention(found[0]));
    EXPECT_EQ(StorageControl::LoadStarterItemsFromDisc(SLOT),
              (StorageControl::StarterItems{{"BathingBall", int(found[0] % 9 + 1)}}));
    EXPECT_TRUE(RuzaveVU::LoadImage("1.jpg", "Thumbnails"));
    const ChapterProgressData* record = ProgressManager::Instance()->Chapter(CHAPTER);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->levelStarCounts, Progress(fresh, found[2]).levelStarCounts);
    EXPECT_EQ(record->totalStarCount, Progress(fresh, found[2]).totalStarCount);
    EXPECT_EQ(engine->preferences().GetInt(GENERATION_KEY), int(found[3]));
    EXPECT_EQ(engine->preferences().GetString(NOTE_KEY), Note(found[3]));
}

} // namespace
} // namespace game
