#pragma once
/// The chapter catalogue: which chapters the story has, how many levels each, which hero each
/// introduces and which parts it hands out. A data asset ("MapDatabase"), read once and never changed.
///
/// A level is named "Level", its chapter id, "_" and its number, each below 10 with one leading zero:
/// "Level01_04", "Level03_12", "Level10_03". The name keys the level's content ("Scenes/Level01_04"),
/// its map thumbnail and its progress.
///
/// A chapter lists only the levels whose content exists: when the catalogue is loaded, a chapter's
/// `levelCount` is cut back to the levels 1, 2, 3 ... that have a "Scenes/" text. So the story grows
/// level by level, and each chapter's progress grows with it.

#include "game/progress/map_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class MapDatabase : public engine::Describable {
public:
    static constexpr std::string_view RESOURCE = "MapDatabase";
    /// Every this many stars of a chapter give its next star gift.
    static constexpr int nrofStarsNeededForGift = 10;
    static int StarsNeedeForGift() { return nrofStarsNeededForGift; }

    /// One record per chapter, in the author's order.
    std::vector<MapData> mapDatas;

    void Describe(engine::Fields& fields) override { fields("mapDatas", mapDatas); }

    /// The catalogue, loaded on first use (and tried again while it is missing); null without one.
    static MapDatabase* Instance();
    /// Forgets the loaded catalogue, so that the next use reads it again (for tests that boot several
    /// engines with catalogues of their own).
    static void Unload();

    int NrofMaps() const { return static_cast<int>(mapDatas.size()); }
    const std::vector<MapData>& GetAllMapData() const { return mapDatas; }
    /// The first chapter with the id, or null.
    const MapData* GetMapData(int id) const;
    /// The id of the first chapter whose `name` is exactly `mapName`; -1 when there is none.
    int GetMapId(std::string_view mapName) const;

    /// Reads a level name back into its chapter id and level number. False with both 0 for a name that
    /// is not a level name.
    static bool GetMapAndLevelIndex(std::string_view levelName, int& chapter, int& level);
    /// The level name of a chapter's level.
    static std::string LevelName(int chapter, int level);

    bool IsLastLevelOnMap(std::string_view levelName) const;
    bool IsLastLevelInGame(std::string_view levelName) const;
    /// The level after `levelName`: the next one in its chapter, or after a chapter's last level the
    /// first of the next chapter. False with "" after the story's last level or for a name that does not
    /// read.
    bool GetNextLevelSceneName(std::string_view levelName, std::string& nextLevelName) const;
    /// Level names 1 to `levelCount` of the chapter, in order.
    std::vector<std::string> GetLevelNamesForMap(int id) const;

    std::string GetCogwrightForChapter(int id) const;
    /// The hero of the chapter that the loaded level belongs to.
    std::string GetUnlockableCogwrightForCurrentChapter(std::string_view loadedLevelName) const;
    /// The chapter reward; "" without a chapter.
    std::string GetChapterCompleteGift(int id) const;
    /// The parts given with the chapter reward; null without a chapter.
    const std::vector<std::string>* GetChapterCompleteExtraUnlockables(int id) const;
    /// The star total at which the chapter's last star gift is given; 0 without a chapter.
    int GetNrofStarsNeededForLastGift(int id) const;
    /// The star gift whose threshold is the first at or above `stars` ("" when none is left, or for no
    /// stars). The level result asks with the chapter's total before its new stars, so a threshold that
    /// the result crosses lies at most 3 above it.
    std::string GetGiftGivenAtNrofStars(int id, int stars) const;

    /// The author's check of the catalogue: names, heroes and rewards. Logs each fault; returns how many.
    int PerformSanityCheck() const;

private:
    void FitToExistingLevels();
};

} // namespace game
