/*
 * Feeds arbitrary bytes to the chapter record loader as a file on disk and checks both outcomes.
 * Run writes the bytes under the record's own name and loads them; whether that name is still
 * listed afterwards tells an accepted record from a refused one. An accepted record then takes a
 * result, is saved, and must come back as the same XML.
 */
#include "fuzz/progress_record_fuzz.h"

#include "engine/storage/files.h"
#include "game/app/ruzave_vu.h"
#include "game/progress/chapter_progress_data.h"
#include "game/progress/map_database.h"

#include <algorithm>

namespace fuzzing {
namespace {

using game::ChapterProgressData;

/// A chapter of the catalogue with a full set of levels.
constexpr int CHAPTER = 3;

} // namespace

void ProgressRecordFuzz::Run(std::string_view bytes) {
    // The outcome is read from the folder's listing, so files left by the previous input must go
    // first.
    _engine.ClearDataFolder();
    engine::Files& files = _engine->files();
    const std::string fileName = ChapterProgressData::FileName(CHAPTER);
    Require(files.Write(fileName, bytes), "the input can be written");
    _log.Reset();

    ChapterProgressData record = ChapterProgressData::Load(CHAPTER);
    const std::vector<std::string> names = files.List();
    if (std::find(names.begin(), names.end(), fileName) == names.end()) {
        Require(_log.Warnings() > 0, "a refused record is logged");
        Require(names.size() == 1 && names[0].starts_with(fileName), "a refused record is kept aside");
        if (names.size() == 1) Require(files.Read(names[0]) == std::string(bytes), "and nothing of it is lost");
        return;
    }

    // What the game asks of a loaded record, and a result kept in it.
    const std::string level = game::MapDatabase::LevelName(CHAPTER, 1);
    record.IsChapterCompleted();
    // Asks one below and one above the level range too: with nrofLevels at 10, for -1 through 11.
    for (int i = -1; i <= record.nrofLevels + 1; ++i) record.StarsOf(i);
    record.OnNewStarResult(2, level);
    Require(record.IsLevelCompleted(level), "a won level counts as won");
    Require(record.Save(), "the record can be written");

    const std::string written = game::RuzaveVU::ToXml(record);
    ChapterProgressData again = ChapterProgressData::Load(CHAPTER);
    // A second load that refused the file would change the listing.
    Require(files.List() == std::vector<std::string>{fileName}, "a record the game wrote loads again");
    Require(game::RuzaveVU::ToXml(again) == written, "and is the record that was written");
}

std::vector<std::string> ProgressRecordFuzz::Seeds() {
    // Held for the engine it owns, which must exist while the records are made.
    ProgressRecordFuzz scratch;
    ChapterProgressData fresh = ChapterProgressData::Load(CHAPTER);
    std::vector<std::string> seeds = {game::RuzaveVU::ToXml(fresh)};
    fresh.chapterIntroduced = fresh.chapterStarted = true;
    fresh.OnNewStarResult(3, game::MapDatabase::LevelName(CHAPTER, 1));
    fresh.OnNewStarResult(1, game::MapDatabase::LevelName(CHAPTER, 2));
    seeds.push_back(game::RuzaveVU::ToXml(fresh));
    return seeds;
}

} // namespace fuzzing
