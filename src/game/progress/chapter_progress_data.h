#pragma once
/// One chapter's progress: the best stars of each level, which levels were won, and what the chapter
/// has shown the player. Kept as the XML file "ChapterProgressData" + the chapter id in the data folder.
///
/// Both lists have one entry per level plus entry 0, which belongs to no level, so that level k is
/// entry k. They grow with the catalogue: a level added to a chapter after its record was written is
/// added to the record when it is loaded, and no star is lost.

#include "game/app/two_way_dictionary.h"
#include "game/app/xml_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ChapterProgressData : public XmlRecord {
public:
    static constexpr std::string_view filePrefix = "ChapterProgressData";
    /// The most stars a level can give.
    static constexpr int STARS_PER_LEVEL = 3;

    // ---- stored, in this order
    int mapId = 0;
    /// The chapter's level count in the catalogue when the record was last loaded or made.
    int nrofLevels = 0;
    /// The sum of the best stars of all levels.
    int totalStarCount = 0;
    /// The chapter carousel has presented the chapter as new.
    bool chapterIntroduced = false;
    /// The player has opened the chapter's map.
    bool chapterStarted = false;
    /// The chapter-complete celebration has run.
    bool chapterReportedComplete = false;
    /// The chapter's hero was introduced.
    bool cogwrightIntroduced = false;
    std::vector<bool> completedLevels;
    /// Best stars of each level, 0 to 3.
    std::vector<int> levelStarCounts;

    /// An empty record, as a file is read into.
    ChapterProgressData() = default;
    /// A new record of a chapter that has none yet, with whatever the older release stored for it.
    ChapterProgressData(int levelCount, int chapterId);

    std::string_view XmlName() const override { return "ChapterProgressData"; }
    void DescribeXml(XmlFields& fields) override;

    /// The chapter's record file, or a new record when it has none. A file that cannot be read back is
    /// kept aside under another name and the chapter starts a new record; star counts that no level can
    /// have are brought within 0 to `STARS_PER_LEVEL`, and a total beyond what the levels hold becomes
    /// their sum, with a warning. Nothing is written here.
    static ChapterProgressData Load(int chapterId);
    /// Writes the record file; false when the write failed (the old file is then untouched).
    bool Save() const;
    static std::string FileName(int chapterId);

    void BuildNameToIndexMap();
    bool IsLevelCompleted(std::string_view levelName) const;
    bool IsLevelCompleted(int level) const;
    /// The best stars of a level; 0 for a level the chapter does not have.
    int StarsOf(int level) const;
    /// True when every level was won (and for a chapter without levels).
    bool IsChapterCompleted() const;
    /// Marks the level won and keeps its best stars. Returns how many of the stars count for the first
    /// time: zero or less when they do not beat the best.
    int OnNewStarResult(int stars, std::string_view levelName);
    /// Forgets the chapter's stars, wins and shows, except that it was presented as new, and erases what
    /// the older release stored for it.
    void ResetProgress();

    /// Takes over the progress that the older release kept in preferences (for a chapter without a
    /// record file). Unlocks the star gifts and the chapter reward that the old totals had earned.
    void ImportLegacyData();
    void EraseLegacyData() const;
    /// Whether the older release gave the gift of this chapter's level.
    static bool HasGiftBeenReceived_LEGACY(int chapterId, int level);

    void Print() const;

private:
    /// Level numbers by level name, built from `mapId` and `nrofLevels`; not stored.
    TwoWayDictionary<std::string, int> nameToIndexMap;

    void RenewLists();
    /// Brings a loaded record's star counts within what the chapter's levels can give; false when
    /// nothing needed it.
    bool KeepStarsInRange();
    /// Makes both lists cover `nrofLevels`, keeping every entry they have.
    void FitLists();
    /// The level number of a name of this chapter, or 0.
    int IndexOf(std::string_view levelName) const;
};

} // namespace game
