#pragma once
/// The player's progress: one `ChapterProgressData` record per chapter of the catalogue, and the small
/// flags of hints, tutorials, rating, crown and online registration in the preferences.
///
///     ProgressManager::Init();
///     int newStars = ProgressManager::ReportLevelProgress(chapter, level, stars, loadedLevelName);
///
/// A change to a record is written to its file at once; a flag is set in the preferences, which save
/// themselves. A record that cannot be written (a full or locked data folder) is kept in memory and
/// written again with the next record and at the next scene change, so that nothing the player won is
/// lost once the folder takes writes again. A chapter that has no record file yet takes over what the
/// older release stored for it. Every operation on a chapter id that has no record (or before `Init`)
/// answers as for a chapter with no progress and changes nothing.

#include "engine/core/math.h"
#include "game/progress/chapter_progress_data.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace game {

class ProgressManager {
public:
    /// The story levels that open the rope and the belt hint when they start.
    static constexpr std::string_view levelWithRopeHint = "Level01_07";
    static constexpr std::string_view levelWithBeltHInt = "Level01_04";

    /// Creates the store, unless there is one, and loads the record of each chapter 1 to `NrofMaps` of
    /// the catalogue. Without a catalogue there is no store.
    static void Init();
    static ProgressManager* Instance();
    /// Drops the store (for tests that boot several engines); the next `Init` loads it again.
    static void Close();

    // ---- chapter records

    /// Keeps the best stars of the level now loaded, named by `loadedLevelName`, in the chapter's record
    /// and writes it. `level` is not consulted: the loaded name decides. Returns the stars that count for
    /// the first time (0 outside a story level; negative when the result does not beat the best).
    static int ReportLevelProgress(int chapterId, int level, int stars, std::string_view loadedLevelName);
    static bool IsLevelCompleted(std::string_view levelName);
    static bool HasLevelBeenCompleted(int chapterId, int level);
    static bool IsTotalMapLevelProgressComplete(int chapterId);
    static int GetStarResultForLevel(int chapterId, int level);
    static int GetChapterStarsCollected(int chapterId);
    /// Stars collected, and the stars the chapter's levels hold (3 each).
    static void GetChapterStarsCollectedStatistics(int chapterId, int& collected, int& possible);
    /// Levels cleared as the older release counted them, and the chapter's level count.
    static void GetChapterLevelCompletionStatistics(int chapterId, int& cleared, int& levelCount);
    /// The older release's count of cleared levels of a map ("Map3").
    static int GetLevelProgressForMap(std::string_view mapName);
    static std::string BuildLevelName(int chapterId, int level);

    /// Marks the chapter's celebration as run and writes the record. In the Steam edition it also earns
    /// the chapter's achievement, the first-chapter one and, once chapters 1 to 8 are all complete, the
    /// all-chapters one.
    static void ReportChapterComplete(int chapterId);
    static bool IsChapterReportedComplete(int chapterId);
    /// Whether every chapter from `first` to `last` has been reported complete (true when last < first).
    static bool IsChapterIntervalComplete(int first, int last);
    /// Chapters 1 to 6 are complete and the avatar has no crown yet.
    static bool IsItTimeForCrowningCeremony();
    static void ReportHeroIntroduced(int chapterId);
    static bool HasHeroBeenIntroduced(int chapterId);
    static void ReportNewChapterIntroduced(int chapterId);
    static bool HaveIntroducedNewChapter(int chapterId);
    static void ReportChapterStarted(int chapterId);
    static bool HaveStartedChapter(int chapterId);
    static bool HasGiftBeenReceived_LEGACY(int chapterId, int level);

    /// Forgets every chapter's stars, wins and shows (keeping which chapters were presented as new) and
    /// the hint flags, and stops every new part sparkling. The unlock lists are the caller's to reset.
    static void ClearAllProgress();

    // ---- flags (a missing key reads as its default)

    static bool ShowRopeHintCreate();
    static void ReportShowedRopeHintCreate();
    static bool ShowRopeHintLevel();
    static void ReportShowedRopeHintLevel();
    static bool ShowBeltHintCreate();
    static void ReportShowedBeltHintCreate();
    static bool ShowBeltHintLevel();
    static void ReportShowedBeltHintLevel();
    static bool ShowMenuHintEditMode();
    static void OnClickedEditModeButton();
    static bool ShowMenuHintPlayMode();
    static void OnClickedPlayModeButton();
    /// True until a tutorial or its popup says otherwise.
    static bool ShowCreateInventionTutorial();
    static void SetShowCreateInventionTutorial(bool show);

    /// 0 while the avatar has never been crowned.
    static int GetCurrentCrownIndex();
    static void ReportNewCrownIndex(int index);
    static bool LocalUserRegistered();
    static void OnRegisteredLocalUser();
    /// The avatar's colour: (0, 1, 1, 1) until one is set, and when the stored one cannot be read.
    static engine::Color GetLocalUserAvatarColor();
    static void SetLocalUserAvatarColor(const engine::Color& color);

    static bool AppIsUserRated();
    static void ReportUserRatedApp();
    static bool UserWasRewardedForRating();
    static void ReportUserWasRewardedForRating();
    static bool UserLeftAppToRate();
    static void ReportLeftAppForRating();

    /// The chapter's record, or null.
    ChapterProgressData* Chapter(int chapterId);

    /// Writes the chapter's record; false, with a warning, when it could not be (it is then tried again).
    bool Write(int chapterId);
    /// Tries again to write every record whose last write failed. The scene flow calls it at each scene.
    static void WriteUnsaved();

private:
    std::map<int, ChapterProgressData> chapterProgress;
    /// Chapters whose record in memory is newer than its file.
    std::set<int> unsavedChapters;
};

} // namespace game
