/*
 * Loads the chapter catalogue once into a shared instance, trims each chapter to the levels that
 * have content, and answers questions about it. Level questions start from a name:
 * GetMapAndLevelIndex splits it into chapter and level, GetMapData finds the chapter by a linear
 * search, and LevelName builds names in the other direction. The trimming runs before the instance
 * is published, so last-level and next-level answers rest on the trimmed count, not the authored
 * one. Pointers handed out lead into the instance and die with Unload.
 */
#include "game/progress/map_database.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/templates.h"

#include <charconv>
#include <memory>

namespace game {
namespace {

using engine::Log;

constexpr std::string_view LEVEL_PREFIX = "Level";
constexpr std::string_view MAP_PREFIX = "Map";
constexpr std::string_view LEVEL_CONTENT_PREFIX = "Scenes/";

std::unique_ptr<MapDatabase> s_instance;

/// A whole decimal integer, nothing before or after it.
bool ReadInt(std::string_view text, int& value) {
    // from_chars stops at the first character that does not belong to the number, so the end check
    // rejects "3b"; an overflow shows in `error`. For "3b" `value` already holds 3 when false is
    // returned, so use it only on success.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Drops every occurrence of `word`, not just a leading one. `word` must not be empty: an empty one
// matches everywhere and `at` would not advance.
std::string RemoveAll(std::string_view text, std::string_view word) {
    std::string rest;
    for (size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(word)) {
            at += word.size();
        } else {
            rest += text[at++];
        }
    }
    return rest;
}

bool LevelContentExists(int chapter, int level) {
    return engine::Resources::Exists(fmt::format("{}{}", LEVEL_CONTENT_PREFIX, MapDatabase::LevelName(chapter, level)),
                                     engine::ResourceKind::Text);
}

} // namespace

MapDatabase* MapDatabase::Instance() {
    if (s_instance) return s_instance.get();
    if (!engine::Templates::Exists(RESOURCE)) {
        Log::WarnOnce(fmt::format("The chapter catalogue '{}' is missing", RESOURCE));
        // `s_instance` stays null here, so the next call looks again; WarnOnce keeps those
        // repeated tries from filling the log.
        return nullptr;
    }
    auto loaded = std::make_unique<MapDatabase>();
    if (!engine::Templates::LoadData(RESOURCE, *loaded)) return nullptr; // the loader has logged why
    loaded->FitToExistingLevels();
    s_instance = std::move(loaded);
    return s_instance.get();
}

void MapDatabase::Unload() { s_instance.reset(); }

void MapDatabase::FitToExistingLevels() {
    for (MapData& map : mapDatas) {
        // Counts up from level 1 and stops at the first gap: with a `levelCount` of 15 and content
        // for levels 1 to 5 and 7, the chapter keeps 5 and level 7 is left out.
        int existing = 0;
        while (existing < map.levelCount && LevelContentExists(map.id, existing + 1)) ++existing;
        if (existing < map.levelCount)
            Log::Info("Chapter {} has {} of its {} levels so far", map.id, existing, map.levelCount);
        map.levelCount = existing;
    }
}

const MapData* MapDatabase::GetMapData(int id) const {
    for (const MapData& map : mapDatas)
        if (map.id == id) return &map;
    return nullptr;
}

int MapDatabase::GetMapId(std::string_view mapName) const {
    for (const MapData& map : mapDatas)
        if (map.name == mapName) return map.id;
    return -1;
}

bool MapDatabase::GetMapAndLevelIndex(std::string_view levelName, int& chapter, int& level) {
    chapter = level = 0;
    if (!levelName.starts_with(LEVEL_PREFIX)) return false;
    // "Level03_12" becomes "03_12", which splits into 3 and 12. A second underscore ends the level
    // number, so "Level03_12_x" reads as 3 and 12 too.
    const std::string rest = RemoveAll(levelName, LEVEL_PREFIX);
    const auto split = rest.find('_');
    if (split == std::string::npos) return false;
    const std::string_view numbers(rest);
    const std::string_view second = numbers.substr(split + 1);
    // Both numbers go into locals first, so a name whose second number does not read leaves both
    // outputs at 0 instead of half filled.
    int readChapter = 0, readLevel = 0;
    if (!ReadInt(numbers.substr(0, split), readChapter) || !ReadInt(second.substr(0, second.find('_')), readLevel))
        return false;
    chapter = readChapter;
    level = readLevel;
    return true;
}

std::string MapDatabase::LevelName(int chapter, int level) { return fmt::format("Level{:02}_{:02}", chapter, level); }

bool MapDatabase::IsLastLevelOnMap(std::string_view levelName) const {
    int chapter = 0, level = 0;
    if (!GetMapAndLevelIndex(levelName, chapter, level)) return false;
    const MapData* map = GetMapData(chapter);
    // The trimmed count decides: if 5 of 15 levels have content, level 5 is the last one. An
    // unknown chapter gives false.
    return map && level == map->levelCount;
}

bool MapDatabase::IsLastLevelInGame(std::string_view levelName) const {
    int chapter = 0, level = 0;
    // The parse has to come first because it fills `chapter`. The end of the story is the chapter
    // whose id + 1 is not in the catalogue, which relies on ids without gaps.
    return GetMapAndLevelIndex(levelName, chapter, level) && IsLastLevelOnMap(levelName) && !GetMapData(chapter + 1);
}

bool MapDatabase::GetNextLevelSceneName(std::string_view levelName, std::string& nextLevelName) const {
    nextLevelName.clear();
    int chapter = 0, level = 0;
    if (!GetMapAndLevelIndex(levelName, chapter, level) || IsLastLevelInGame(levelName)) return false;
    // With 5 levels in chapter 1, "Level01_04" leads to "Level01_05", and "Level01_05" to
    // "Level02_01".
    nextLevelName = IsLastLevelOnMap(levelName) ? LevelName(chapter + 1, 1) : LevelName(chapter, level + 1);
    return true;
}

std::vector<std::string> MapDatabase::GetLevelNamesForMap(int id) const {
    std::vector<std::string> names;
    if (const MapData* map = GetMapData(id))
        for (int level = 1; level <= map->levelCount; ++level) names.push_back(LevelName(id, level));
    return names;
}

std::string MapDatabase::GetCogwrightForChapter(int id) const {
    const MapData* map = GetMapData(id);
    return map ? map->cogwright : std::string();
}

std::string MapDatabase::GetUnlockableCogwrightForCurrentChapter(std::string_view loadedLevelName) const {
    int chapter = 0, level = 0;
    // The result can be ignored: a name that does not read leaves `chapter` at 0, an id that no
    // chapter has, and the answer is "".
    GetMapAndLevelIndex(loadedLevelName, chapter, level);
    return GetCogwrightForChapter(chapter);
}

std::string MapDatabase::GetChapterCompleteGift(int id) const {
    const MapData* map = GetMapData(id);
    return map ? map->chapterReward : std::string();
}

const std::vector<std::string>* MapDatabase::GetChapterCompleteExtraUnlockables(int id) const {
    const MapData* map = GetMapData(id);
    return map ? &map->unlockWithChapterReward : nullptr;
}

int MapDatabase::GetNrofStarsNeededForLastGift(int id) const {
    const MapData* map = GetMapData(id);
    return map ? static_cast<int>(map->giftsAtEvery10Stars.size()) * nrofStarsNeededForGift : 0;
}

std::string MapDatabase::GetGiftGivenAtNrofStars(int id, int stars) const {
    // Without this check 0 stars would make `gift` -1 below and index before the start of the
    // list.
    if (stars <= 0) return {};
    int gift = stars / nrofStarsNeededForGift;
    // An exact multiple still belongs to the gift at that threshold: 10 / 10 is 1 and drops to
    // entry 0, while 14 / 10 is 1 and stays at entry 1, the gift for 20 stars. So 1 to 10 stars
    // give entry 0 and 11 to 20 entry 1.
    if (stars % nrofStarsNeededForGift == 0) --gift;
    const MapData* map = GetMapData(id);
    if (!map || gift >= static_cast<int>(map->giftsAtEvery10Stars.size())) return {};
    return map->giftsAtEvery10Stars[size_t(gift)];
}

int MapDatabase::PerformSanityCheck() const {
    int errors = 0;
    // Logs and counts in one place, so the returned number matches the logged lines. Checking goes
    // on after a fault, and one chapter can add several.
    const auto fault = [&errors](const std::string& line) {
        Log::Error("{}", line);
        ++errors;
    };
    for (const MapData& map : mapDatas) {
        int number = 0;
        // `number` is compared with the id only after it has been read in full, so a chapter gets
        // at most one fault for its name.
        if (!map.name.starts_with(MAP_PREFIX) || !ReadInt(RemoveAll(map.name, MAP_PREFIX), number))
            fault(fmt::format(R"(Invalid map name: {} Maps should be named "MapX" (where X is the same as the map id))",
                              map.name));
        else if (number != map.id)
            fault(fmt::format("Map name ({}) and map id ({}) doesn't match!", map.name, map.id));

        if (map.cogwright.empty())
            fault(fmt::format("Map {} doesn't have an unlockable cogwright!", map.id));
        else if (!engine::Templates::Exists("Parts/" + map.cogwright))
            fault(fmt::format("Map {}: Could not load cogwright: {}", map.id, map.cogwright));

        if (map.chapterReward.empty())
            fault(fmt::format("Map {} doesn't have a chapter reward!", map.id));
        else if (!engine::Templates::Exists("PartIcons/" + map.chapterReward))
            fault(fmt::format("Map {}: Could not load chapter reward: {}", map.id, map.chapterReward));

        for (const std::string& item : map.unlockWithChapterReward)
            if (!engine::Templates::Exists("PartIcons/" + item))
                fault(fmt::format("Map {}: Could not load item: {}", map.id, item));
    }
    Log::Info("MapDatabase SANITY CHECK ended with {} errors.", errors);
    return errors;
}

} // namespace game
