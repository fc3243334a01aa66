/*
 * Keeps one progress record per chapter in a single in-memory store, and one-time flags in the
 * preferences. Init needs a loadable chapter catalogue; until it has run, and again after Close,
 * queries on records answer false or 0 and reports change no record. A change to a record goes
 * through ChangeAndSave or ReportLevelProgress, which first retry the chapters whose last save
 * failed and then write the chapter itself. The flags bypass the store and go straight to the
 * preferences, so they do not depend on Init.
 */
#include "game/progress/progress_manager.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "game/app/preferences_helper.h"
#include "game/app/serializable_color.h"
#include "game/invention/storage_control.h"
#include "game/online/steam_user_local_user_info.h"
#include "game/progress/map_database.h"

#include <memory>

namespace game {
namespace {

constexpr std::string_view LEVEL_PREFIX = "Level";
/// Completing chapters 1 to 6 crowns the avatar.
constexpr int CROWN_FIRST_CHAPTER = 1;
constexpr int CROWN_LAST_CHAPTER = 6;

// Preference keys of the flags.
constexpr std::string_view SHOW_ROPE_HINT_CREATE = "ShowRopeHintCreate";
constexpr std::string_view SHOW_ROPE_HINT_LEVEL = "ShowRopeHintLevel";
constexpr std::string_view SHOW_BELT_HINT_CREATE = "ShowBeltHintCreate";
constexpr std::string_view SHOW_BELT_HINT_LEVEL = "ShowBeltHintLevel";
constexpr std::string_view SHOW_MENU_HINT_EDIT_MODE = "ShowMenuHintEditMode";
constexpr std::string_view SHOW_MENU_HINT_PLAY_MODE = "ShowMenuHintPlayMode";
constexpr std::string_view SHOW_CREATE_INVENTION_TUTORIAL = "ShowCreateInventionTutorial";
constexpr std::string_view CROWN_INDEX = "LocalUserCrownIndex";
constexpr std::string_view USER_REGISTERED = "LocalUserRegistered";
constexpr std::string_view AVATAR_COLOR = "LocalUserAvatarColor";
constexpr engine::Color DEFAULT_AVATAR_COLOR{0, 1, 1, 1};
constexpr std::string_view USER_RATED = "AppIsUserRated";
constexpr std::string_view USER_REWARDED_FOR_RATING = "AppIsUserRatedAndRewarded";
constexpr std::string_view USER_LEFT_TO_RATE = "UserLeftAppToRate";
// Keys of the older release that a reset clears besides the chapters' own.
constexpr std::string_view LEGACY_GAME_COMPLETE = "GameCompleteReported";
constexpr std::string_view LEGACY_CHAPTER_PROGRESS = "ChapterProgress";

std::unique_ptr<ProgressManager> s_instance;

engine::Preferences& Prefs() { return engine::Engine::Current().preferences(); }

/// A flag whose hint shows while the key is 0 (or missing) and is done once it holds 1.
bool NotYetShown(std::string_view key) { return Prefs().GetInt(key) == 0; }
void MarkShown(std::string_view key) { Prefs().SetInt(key, 1); }
// Only an exact 1 counts as set; a key without a value reads as not set.
bool IsSet(std::string_view key) { return Prefs().GetInt(key) == 1; }

// The static methods reach records through this guard. It gives null both before Init and for a
// chapter without a record, so callers need just one check.
ChapterProgressData* Record(int chapterId) { return s_instance ? s_instance->Chapter(chapterId) : nullptr; }

/// Changes a chapter's record and writes it; nothing for a chapter without one.
template <typename Change>
void ChangeAndSave(int chapterId, Change change) {
    if (ChapterProgressData* record = Record(chapterId)) {
        // `change` returns whether there is something to save; false ends the call without
        // touching the disk.
        if (!change(*record)) return;
        ProgressManager::WriteUnsaved(); // the folder may take writes again
        // `s_instance` cannot be null here, since Record found a record in it.
        s_instance->Write(chapterId);
    }
}

} // namespace

void ProgressManager::Init() {
    // A second call keeps the records in memory, along with changes that could not be saved yet.
    if (s_instance) return;
    const MapDatabase* catalogue = MapDatabase::Instance();
    if (!catalogue) {
        engine::Log::Error("No chapter catalogue: the progress store cannot start");
        return;
    }
    auto store = std::make_unique<ProgressManager>();
    // Records are made for ids 1 to the number of chapters, which relies on ids without gaps:
    // three chapters give records 1, 2 and 3, and a chapter with the id 5 among them would have
    // none.
    for (int id = 1; id <= catalogue->NrofMaps(); ++id)
        store->chapterProgress.emplace(id, ChapterProgressData::Load(id));
    // Published only once every record is loaded, so that no query sees a half-filled store.
    s_instance = std::move(store);
}

ProgressManager* ProgressManager::Instance() { return s_instance.get(); }

bool ProgressManager::Write(int chapterId) {
    const ChapterProgressData* record = Chapter(chapterId);
    if (!record) return false;
    if (record->Save()) {
        // Leaving the set on success also means that a later failure of this chapter is logged
        // again.
        unsavedChapters.erase(chapterId);
        return true;
    }
    // insert reports true only when the chapter was not yet waiting, so a run of failed tries logs
    // one warning. The change itself stays in the record in memory.
    if (unsavedChapters.insert(chapterId).second)
        engine::Log::Warn("The progress of chapter {} could not be saved; it is kept and tried again", chapterId);
    return false;
}

void ProgressManager::WriteUnsaved() {
    if (!s_instance || s_instance->unsavedChapters.empty()) return;
    // Loops over a copy because Write erases saved chapters from the set, which would invalidate
    // the iterator of a loop over the set itself.
    const std::set<int> chapters = s_instance->unsavedChapters;
    for (int chapterId : chapters) s_instance->Write(chapterId);
}

// Writes nothing itself: chapters still waiting in `unsavedChapters` have to be written before
// this call.
void ProgressManager::Close() { s_instance.reset(); }

ChapterProgressData* ProgressManager::Chapter(int chapterId) {
    const auto it = chapterProgress.find(chapterId);
    return it != chapterProgress.end() ? &it->second : nullptr;
}

int ProgressManager::ReportLevelProgress(int chapterId, int /*level*/, int stars, std::string_view loadedLevelName) {
    ChapterProgressData* record = Record(chapterId);
    // The record takes the result under the loaded level's name, and the level number passed in is
    // not used. A name that does not begin with "Level" earns no stars and saves nothing.
    if (!record || !loadedLevelName.starts_with(LEVEL_PREFIX)) return 0;
    const int newStars = record->OnNewStarResult(stars, loadedLevelName);
    WriteUnsaved();
    // Saved whatever the number of new stars, so a repeat that earns none still writes the record.
    s_instance->Write(chapterId);
    return newStars;
}

bool ProgressManager::IsLevelCompleted(std::string_view levelName) {
    int chapter = 0, level = 0;
    if (!MapDatabase::GetMapAndLevelIndex(levelName, chapter, level)) return false;
    const ChapterProgressData* record = Record(chapter);
    return record && record->IsLevelCompleted(levelName);
}

bool ProgressManager::HasLevelBeenCompleted(int chapterId, int level) {
    const ChapterProgressData* record = Record(chapterId);
    return record && record->IsLevelCompleted(level);
}

bool ProgressManager::IsTotalMapLevelProgressComplete(int chapterId) {
    const ChapterProgressData* record = Record(chapterId);
    return record && record->IsChapterCompleted();
}

int ProgressManager::GetStarResultForLevel(int chapterId, int level) {
    const ChapterProgressData* record = Record(chapterId);
    // 0 also stands for a chapter without a record, so a caller cannot tell that case from a level
    // without stars.
    return record ? record->StarsOf(level) : 0;
}

int ProgressManager::GetChapterStarsCollected(int chapterId) {
    const ChapterProgressData* record = Record(chapterId);
    return record ? record->totalStarCount : 0;
}

void ProgressManager::GetChapterStarsCollectedStatistics(int chapterId, int& collected, int& possible) {
    const ChapterProgressData* record = Record(chapterId);
    collected = record ? record->totalStarCount : 0;
    possible = record ? record->nrofLevels * ChapterProgressData::STARS_PER_LEVEL : 0;
    // Makes this more than a query: each call, such as the one from the star meter, also runs the
    // Steam star achievement logic, even without a record.
    SteamUserLocalUserInfo::SteamAllStarAchievementLogic();
}

void ProgressManager::GetChapterLevelCompletionStatistics(int chapterId, int& cleared, int& levelCount) {
    const MapDatabase* catalogue = MapDatabase::Instance();
    const MapData* map = catalogue ? catalogue->GetMapData(chapterId) : nullptr;
    // The two figures have different sources: `cleared` comes from the preferences under the
    // chapter's name, `levelCount` from the trimmed catalogue. Neither uses the chapter's record.
    cleared = map ? GetLevelProgressForMap(map->name) : 0;
    levelCount = map ? map->levelCount : 0;
}

int ProgressManager::GetLevelProgressForMap(std::string_view mapName) {
    // For the chapter "Map3" the key is "Map3_LevelProgress". A key without a value counts as 0
    // levels.
    return Prefs().GetInt(fmt::format("{}_LevelProgress", mapName));
}

std::string ProgressManager::BuildLevelName(int chapterId, int level) {
    return MapDatabase::LevelName(chapterId, level);
}

void ProgressManager::ReportChapterComplete(int chapterId) {
    // The assignment's own value, true, is what the lambda returns, so this saves on every call,
    // even when the flag was already set.
    ChangeAndSave(chapterId, [](ChapterProgressData& record) { return record.chapterReportedComplete = true; });
    // Runs even if the chapter has no record, since ChangeAndSave then simply does nothing.
    SteamUserLocalUserInfo::SteamChapterCompletedAchievements(chapterId);
}

bool ProgressManager::IsChapterReportedComplete(int chapterId) {
    const ChapterProgressData* record = Record(chapterId);
    return record && record->chapterReportedComplete;
}

bool ProgressManager::IsChapterIntervalComplete(int first, int last) {
    // Stops at the first chapter not reported complete. An interval with `first` above `last`
    // holds no chapters and counts as complete.
    for (int id = first; id <= last; ++id)
        if (!IsChapterReportedComplete(id)) return false;
    return true;
}

bool ProgressManager::IsItTimeForCrowningCeremony() {
    // A crown index of 0 or less, which includes a key never written, means no crown yet. Once
    // ReportNewCrownIndex stores a positive index, the ceremony is no longer due.
    return IsChapterIntervalComplete(CROWN_FIRST_CHAPTER, CROWN_LAST_CHAPTER) && GetCurrentCrownIndex() <= 0;
}

void ProgressManager::ReportHeroIntroduced(int chapterId) {
    ChangeAndSave(chapterId, [](ChapterProgressData& record) { return record.cogwrightIntroduced = true; });
}

bool ProgressManager::HasHeroBeenIntroduced(int chapterId) {
    const ChapterProgressData* record = Record(chapterId);
    return record && record->cogwrightIntroduced;
}

void ProgressManager::ReportNewChapterIntroduced(int chapterId) {
    if (chapterId <= 0) return;
    ChangeAndSave(chapterId, [](ChapterProgressData& record) {
        // Returning false when the flag is already set spares the write, so this can be called on
        // each visit. ReportChapterStarted works the same way.
        if (record.chapterIntroduced) return false;
        return record.chapterIntroduced = true;
    });
}

bool ProgressManager::HaveIntroducedNewChapter(int chapterId) {
    const ChapterProgressData* record = chapterId > 0 ? Record(chapterId) : nullptr;
    return record && record->chapterIntroduced;
}

void ProgressManager::ReportChapterStarted(int chapterId) {
    if (chapterId <= 0) return;
    ChangeAndSave(chapterId, [](ChapterProgressData& record) {
        if (record.chapterStarted) return false;
        return record.chapterStarted = true;
    });
}

bool ProgressManager::HaveStartedChapter(int chapterId) {
    const ChapterProgressData* record = Record(chapterId);
    return record && record->chapterStarted;
}

bool ProgressManager::HasGiftBeenReceived_LEGACY(int chapterId, int level) {
    return ChapterProgressData::HasGiftBeenReceived_LEGACY(chapterId, level);
}

void ProgressManager::ClearAllProgress() {
    if (const MapDatabase* catalogue = MapDatabase::Instance()) {
        for (const MapData& map : catalogue->GetAllMapData()) {
            // Each chapter is reset and written on its own; one whose save fails joins the unsaved
            // chapters and is tried again with the next change.
            ChangeAndSave(map.id, [](ChapterProgressData& record) {
                record.ResetProgress();
                return true;
            });
        }
    }
    // The preferences are cleared even when there is no catalogue and so no record was reset.
    auto& prefs = Prefs();
    // Deleting a hint's key makes the hint show again, because a missing key reads as 0. The menu
    // hints, the crown, the avatar colour, the registration and the rating flags are not in this
    // list and survive the reset.
    for (std::string_view key : {LEGACY_GAME_COMPLETE, LEGACY_CHAPTER_PROGRESS, SHOW_ROPE_HINT_CREATE,
                                 SHOW_ROPE_HINT_LEVEL, SHOW_BELT_HINT_CREATE, SHOW_BELT_HINT_LEVEL})
        if (prefs.HasKey(key)) prefs.DeleteKey(key);
    // This flag is written as 1 instead of deleted; both would show the tutorial, since its
    // default is 1.
    SetShowCreateInventionTutorial(true);
    if (prefs.HasKey(StorageControl::NEW_SPARKLE_SANDBOXITEMS))
        prefs.DeleteKey(StorageControl::NEW_SPARKLE_SANDBOXITEMS);
    // One save after all the changes to the preferences, so it has to stay last.
    prefs.Save();
}

// ---- flags

bool ProgressManager::ShowRopeHintCreate() { return NotYetShown(SHOW_ROPE_HINT_CREATE); }
void ProgressManager::ReportShowedRopeHintCreate() { MarkShown(SHOW_ROPE_HINT_CREATE); }
bool ProgressManager::ShowRopeHintLevel() { return NotYetShown(SHOW_ROPE_HINT_LEVEL); }
void ProgressManager::ReportShowedRopeHintLevel() { MarkShown(SHOW_ROPE_HINT_LEVEL); }
bool ProgressManager::ShowBeltHintCreate() { return NotYetShown(SHOW_BELT_HINT_CREATE); }
void ProgressManager::ReportShowedBeltHintCreate() { MarkShown(SHOW_BELT_HINT_CREATE); }
bool ProgressManager::ShowBeltHintLevel() { return NotYetShown(SHOW_BELT_HINT_LEVEL); }
void ProgressManager::ReportShowedBeltHintLevel() { MarkShown(SHOW_BELT_HINT_LEVEL); }
bool ProgressManager::ShowMenuHintEditMode() { return NotYetShown(SHOW_MENU_HINT_EDIT_MODE); }
void ProgressManager::OnClickedEditModeButton() { MarkShown(SHOW_MENU_HINT_EDIT_MODE); }
bool ProgressManager::ShowMenuHintPlayMode() { return NotYetShown(SHOW_MENU_HINT_PLAY_MODE); }
void ProgressManager::OnClickedPlayModeButton() { MarkShown(SHOW_MENU_HINT_PLAY_MODE); }

// The meaning is the reverse of the hint keys: here 1 means show, and the default of 1 shows the
// tutorial until SetShowCreateInventionTutorial(false) stores a 0.
bool ProgressManager::ShowCreateInventionTutorial() { return Prefs().GetInt(SHOW_CREATE_INVENTION_TUTORIAL, 1) == 1; }
void ProgressManager::SetShowCreateInventionTutorial(bool show) {
    Prefs().SetInt(SHOW_CREATE_INVENTION_TUTORIAL, show ? 1 : 0);
}

int ProgressManager::GetCurrentCrownIndex() { return Prefs().GetInt(CROWN_INDEX); }
void ProgressManager::ReportNewCrownIndex(int index) { Prefs().SetInt(CROWN_INDEX, index); }
bool ProgressManager::LocalUserRegistered() { return IsSet(USER_REGISTERED); }
void ProgressManager::OnRegisteredLocalUser() { MarkShown(USER_REGISTERED); }

engine::Color ProgressManager::GetLocalUserAvatarColor() {
    const auto stored = PreferencesHelper::LoadObject<SerializableColor>(AVATAR_COLOR);
    // The default applies only while no colour can be loaded; a stored one wins even if it is
    // equal to the default.
    return stored ? stored->ConvertToColor() : DEFAULT_AVATAR_COLOR;
}

void ProgressManager::SetLocalUserAvatarColor(const engine::Color& color) {
    PreferencesHelper::SaveObject(SerializableColor(color), AVATAR_COLOR);
}

// Rated, rewarded and left to rate are three separate keys, and setting one does not imply
// another. They go one way: no method here sets them back, so the caller has to check them in the
// order it needs.
bool ProgressManager::AppIsUserRated() { return IsSet(USER_RATED); }
void ProgressManager::ReportUserRatedApp() { MarkShown(USER_RATED); }
bool ProgressManager::UserWasRewardedForRating() { return IsSet(USER_REWARDED_FOR_RATING); }
void ProgressManager::ReportUserWasRewardedForRating() { MarkShown(USER_REWARDED_FOR_RATING); }
bool ProgressManager::UserLeftAppToRate() { return IsSet(USER_LEFT_TO_RATE); }
void ProgressManager::ReportLeftAppForRating() { MarkShown(USER_LEFT_TO_RATE); }

} // namespace game
