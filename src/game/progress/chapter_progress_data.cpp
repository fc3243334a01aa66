/*
 * Keeps one chapter's cleared levels and stars, in memory and in a file of its own. Load fits a
 * stored record to the catalogue's present level count; if there is none, or it cannot be read, it
 * builds a new one, and the constructor fills that from the older release's preferences. Levels
 * count from 1, so both lists hold nrofLevels + 1 entries, and index 0 stands for an unknown
 * level. Results and resets change only the object, and Save has to be called to write them to the
 * record file.
 */
#include "game/progress/chapter_progress_data.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/app/ruzave_vu.h"
#include "game/invention/storage_control.h"
#include "game/progress/map_database.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <numeric>

namespace game {
namespace {

using engine::Log;

/// The older release counted gifts at its first three levels with a gift.
constexpr int LEGACY_GIFT_COUNT = 3;
/// The older release gave the chapter reward at this many stars.
constexpr int LEGACY_STARS_FOR_CHAPTER_REWARD = 40;

engine::Preferences& Prefs() { return engine::Engine::Current().preferences(); }

void DeleteIfPresent(const std::string& key) {
    if (Prefs().HasKey(key)) Prefs().DeleteKey(key);
}

/// What the catalogue says of a chapter's level count; 0 without a catalogue or a chapter.
int CatalogueLevelCount(int chapterId) {
    const MapDatabase* catalogue = MapDatabase::Instance();
    const MapData* map = catalogue ? catalogue->GetMapData(chapterId) : nullptr;
    return map ? map->levelCount : 0;
}

/// Moves a record file that cannot be read out of the way, so that the chapter can start again without
/// destroying what it held.
void SetAside(const std::string& fileName) {
    // Cut to whole seconds, because %S would otherwise put the fraction into the file name as
    // well.
    const auto stamp = std::chrono::floor<std::chrono::seconds>(engine::Engine::Current().clock().Now());
    const std::string aside = fmt::format("{}.damaged-{:%Y%m%d-%H%M%S}", fileName, stamp);
    const bool moved = engine::Engine::Current().files().Move(fileName, aside);
    Log::Warn("The progress record {} is damaged; the chapter starts a new one{}", fileName,
              moved ? fmt::format(", and the old file is kept as {}", aside) : std::string());
}

} // namespace

// The order matters: ImportLegacyData writes into the lists by level number, so RenewLists must
// have given them their size.
ChapterProgressData::ChapterProgressData(int levelCount, int chapterId) : mapId(chapterId), nrofLevels(levelCount) {
    RenewLists();
    BuildNameToIndexMap();
    ImportLegacyData();
}

void ChapterProgressData::DescribeXml(XmlFields& fields) {
    fields("mapId", mapId)("nrofLevels", nrofLevels)("totalStarCount", totalStarCount)(
        "chapterIntroduced", chapterIntroduced)("chapterStarted", chapterStarted)(
        "chapterReportedComplete", chapterReportedComplete)("cogwrightIntroduced", cogwrightIntroduced)(
        "completedLevels", completedLevels)("levelStarCounts", levelStarCounts);
}

std::string ChapterProgressData::FileName(int chapterId) { return fmt::format("{}{}", filePrefix, chapterId); }

ChapterProgressData ChapterProgressData::Load(int chapterId) {
    const std::string fileName = FileName(chapterId);
    const int levelCount = CatalogueLevelCount(chapterId);
    if (RuzaveVU::FileExists(fileName)) {
        if (auto record = RuzaveVU::LoadObject<ChapterProgressData>(fileName)) {
            // The id asked for and the catalogue's count replace what the file says. This comes
            // before FitLists and BuildNameToIndexMap, which both work from these two values.
            record->mapId = chapterId;
            record->nrofLevels = levelCount;
            record->FitLists();
            if (record->KeepStarsInRange())
                Log::Warn("The progress record {} held star counts that no level can have; they are kept "
                          "within what the levels give",
                          fileName);
            record->BuildNameToIndexMap();
            return std::move(*record);
        }
        SetAside(fileName);
    }
    return ChapterProgressData(levelCount, chapterId);
}

bool ChapterProgressData::Save() const { return RuzaveVU::SaveObject(*this, FileName(mapId)); }

void ChapterProgressData::RenewLists() {
    // A chapter of 20 levels gets 21 entries. The max keeps a negative count from becoming a huge
    // size_t, so slot 0 exists in any case.
    completedLevels.assign(size_t(std::max(nrofLevels, 0)) + 1, false);
    levelStarCounts.assign(size_t(std::max(nrofLevels, 0)) + 1, 0);
}

// The lists grow but never shrink: 16 entries become 21 for a chapter of 20 levels, while 21
// entries stay 21 if the chapter now has 15, so results of levels no longer listed are kept.
void ChapterProgressData::FitLists() {
    const size_t needed = size_t(std::max(nrofLevels, 0)) + 1;
    if (completedLevels.size() < needed) completedLevels.resize(needed, false);
    if (levelStarCounts.size() < needed) levelStarCounts.resize(needed, 0);
}

// Returns whether anything had to be changed, so Load can report it. FitLists must run first,
// since the sum starts at the second entry and needs slot 0 to exist. The limit follows the list's
// length and not nrofLevels: 21 entries allow 20 times STARS_PER_LEVEL. A total inside the limit
// stays as stored.
bool ChapterProgressData::KeepStarsInRange() {
    bool changed = false;
    const auto keep = [&changed](int& count, int most) {
        const int kept = std::clamp(count, 0, most);
        changed = changed || kept != count;
        count = kept;
    };
    for (int& stars : levelStarCounts) keep(stars, STARS_PER_LEVEL);
    // A total beyond what the levels hold is no total: it becomes the sum of their stars.
    const int most = STARS_PER_LEVEL * std::max(int(levelStarCounts.size()) - 1, 0);
    if (totalStarCount < 0 || totalStarCount > most) {
        totalStarCount = std::accumulate(levelStarCounts.begin() + 1, levelStarCounts.end(), 0);
        changed = true;
    }
    return changed;
}

// The map is not among the fields of DescribeXml, so it has to be built again after each load,
// once mapId and nrofLevels are final.
void ChapterProgressData::BuildNameToIndexMap() {
    nameToIndexMap = {};
    for (int level = 1; level <= nrofLevels; ++level) nameToIndexMap.Add(MapDatabase::LevelName(mapId, level), level);
}

// Gives 0 for a name the chapter does not have, which no real level uses.
int ChapterProgressData::IndexOf(std::string_view levelName) const {
    const std::string name(levelName);
    return nameToIndexMap.Contains(name) ? nameToIndexMap[name] : 0;
}

bool ChapterProgressData::IsLevelCompleted(std::string_view levelName) const {
    return IsLevelCompleted(IndexOf(levelName));
}

// A number outside the list, negative or too high, reads as not completed.
bool ChapterProgressData::IsLevelCompleted(int level) const {
    return level >= 0 && size_t(level) < completedLevels.size() && completedLevels[size_t(level)];
}

int ChapterProgressData::StarsOf(int level) const {
    return level >= 0 && size_t(level) < levelStarCounts.size() ? levelStarCounts[size_t(level)] : 0;
}

// With no levels, as when the catalogue does not know the chapter, the loop finds nothing open and
// the answer is true.
bool ChapterProgressData::IsChapterCompleted() const {
    for (int level = 1; level <= nrofLevels; ++level)
        if (!IsLevelCompleted(level)) return false;
    return true;
}

// Returns the gain over the best result so far. From 1 star to 3, the total rises by 2 and 2 is
// returned; from 3 to 1, the stars and the total stay and -2 is returned. An unknown level gives
// 0, the same as an equal result.
int ChapterProgressData::OnNewStarResult(int stars, std::string_view levelName) {
    const int level = IndexOf(levelName);
    if (level == 0) {
        Log::Warn("Chapter {} has no level {}; its stars are not kept", mapId, levelName);
        return 0;
    }
    const int previous = levelStarCounts[size_t(level)];
    // Any result completes the level, even one without stars.
    completedLevels[size_t(level)] = true;
    if (stars > previous) {
        levelStarCounts[size_t(level)] = stars;
        totalStarCount += stars - previous;
    }
    return stars - previous;
}

void ChapterProgressData::ResetProgress() {
    cogwrightIntroduced = chapterStarted = chapterReportedComplete = false;
    totalStarCount = 0;
    RenewLists();
    // The old keys go too, since a new record built by the constructor would otherwise take the
    // old stars and cleared levels from them again.
    EraseLegacyData();
}

// ---- the older release's keys

namespace {
// These names have to stay as they are: they are the keys under which existing values are stored,
// and both the import and the erasing find them by these functions.
std::string PresentedKey(int id) { return fmt::format("PresentedNewChapter_{}", id); }
std::string LevelProgressKey(int id) { return fmt::format("Map{}_LevelProgress", id); }
std::string TotalLevelProgressKey(int id) { return fmt::format("Map{}_TotalLevelProgress", id); }
std::string StarsKey(std::string_view levelName) { return fmt::format("Stars_{}", levelName); }
std::string CogwrightKey(int id) { return fmt::format("CogwrightIntroduced_{}", id); }
std::string ChapterUnlockedKey(int id) { return fmt::format("ChapterUnlockedKey_{}", id); }
std::string GiftLevelsKey(int id) { return fmt::format("Chapter{}_GiftUnlockedOnLevels", id); }
constexpr std::string_view CHAPTERS_STARTED_KEY = "ChaptersStarted";
} // namespace

// Runs only for a new record, and adds to totalStarCount, which must therefore start at zero.
// Besides filling the record it unlocks gifts the stars have earned, so merely building a record
// can change what StorageControl holds.
void ChapterProgressData::ImportLegacyData() {
    auto& prefs = Prefs();
    chapterIntroduced = prefs.GetInt(PresentedKey(mapId)) == 1;
    // The brackets are part of the search, so chapter 1 looks for "[1]" and is not found inside
    // "[11]".
    chapterStarted = prefs.GetString(CHAPTERS_STARTED_KEY).find(fmt::format("[{}]", mapId)) != std::string::npos;

    // The old count may exceed the levels the chapter has now.
    const int cleared = std::min(prefs.GetInt(LevelProgressKey(mapId)), nrofLevels);
    for (int level = 1; level <= cleared; ++level) completedLevels[size_t(level)] = true;

    for (int level = 1; level <= nrofLevels; ++level) {
        // Each stored value is limited before it is added, so the total cannot exceed what the
        // levels can give.
        levelStarCounts[size_t(level)] =
            std::clamp(prefs.GetInt(StarsKey(MapDatabase::LevelName(mapId, level))), 0, STARS_PER_LEVEL);
        totalStarCount += levelStarCounts[size_t(level)];
    }
    cogwrightIntroduced = prefs.GetInt(CogwrightKey(mapId)) == 1;

    const MapDatabase* catalogue = MapDatabase::Instance();
    const MapData* map = catalogue ? catalogue->GetMapData(mapId) : nullptr;
    if (!map) return;
    // The smallest of the three bounds the loop, so neither catalogue list is read past its end:
    // with 3 gift levels but 2 gifts listed, two are handled.
    const int gifts =
        std::min({LEGACY_GIFT_COUNT, int(map->levelsContainingGift.size()), int(map->giftsAtEvery10Stars.size())});
    for (int gift = 0; gift < gifts; ++gift) {
        const int giftLevel = map->levelsContainingGift[size_t(gift)];
        // The thresholds rise by one step for each gift: the first needs nrofStarsNeededForGift
        // stars, the third three times as many. Gifts the old list already names are skipped.
        if (totalStarCount >= MapDatabase::nrofStarsNeededForGift * (gift + 1) &&
            !HasGiftBeenReceived_LEGACY(mapId, giftLevel)) {
            Log::Info("Reporting gift received for level {}", MapDatabase::LevelName(mapId, giftLevel));
            StorageControl::UnlockItem(map->giftsAtEvery10Stars[size_t(gift)]);
        }
    }
    // The reward has its own key, and a number other than 0 there means that it is not given
    // again.
    if (totalStarCount >= LEGACY_STARS_FOR_CHAPTER_REWARD && prefs.GetInt(ChapterUnlockedKey(mapId)) == 0) {
        if (const std::string reward = catalogue->GetChapterCompleteGift(mapId); !reward.empty())
            StorageControl::UnlockItem(reward);
        for (const std::string& extra : map->unlockWithChapterReward) StorageControl::UnlockItem(extra);
    }
}

// Leaves the record itself alone and removes only preferences. Star keys are built from level
// names, so only those of levels 1 to nrofLevels are reached.
void ChapterProgressData::EraseLegacyData() const {
    DeleteIfPresent(PresentedKey(mapId));
    DeleteIfPresent(LevelProgressKey(mapId));
    DeleteIfPresent(TotalLevelProgressKey(mapId));
    for (int level = 1; level <= nrofLevels; ++level) DeleteIfPresent(StarsKey(MapDatabase::LevelName(mapId, level)));
    DeleteIfPresent(ChapterUnlockedKey(mapId));
    DeleteIfPresent(GiftLevelsKey(mapId));
}

// Reads a list of level numbers parted by colons. In "2:5:12", level 5 is found at the second
// piece, while level 1 is not found, because whole numbers are compared and not text.
bool ChapterProgressData::HasGiftBeenReceived_LEGACY(int chapterId, int level) {
    const std::string list = Prefs().GetString(GiftLevelsKey(chapterId));
    // The views point into `list`, which must therefore stay alive until the loop is done.
    std::string_view rest(list);
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view piece = rest.substr(0, colon);
        int number = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // The number has to fill its piece: "5x" or " 5" does not count as 5, and an empty piece,
        // as in "2::5", is passed over.
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size() && number == level)
            return true;
        // The last piece has no colon after it, so the search ends here; after a closing colon,
        // the loop ends on the empty rest instead.
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

void ChapterProgressData::Print() const {
    Log::Info("--------------Progress data for chapter {}-------------------", mapId);
    for (int level = 1; level <= nrofLevels; ++level)
        Log::Info("Level {}: stars: {} completed: {}", level, StarsOf(level),
                  IsLevelCompleted(level) ? "True" : "False");
    Log::Info("Total stars: {}", totalStarCount);
    Log::Info("____/end");
}

} // namespace game
