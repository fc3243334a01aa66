#pragma once
/// The Steam edition's tie between the player's Steam account and their online user: it recovers the online
/// user that belongs to the Steam id (after a reinstall, or on another computer), answers once the friend
/// requests that were left open on a recovered account, and sets the achievements that only the online
/// part knows of.
///
/// The edition's set-up puts it on its kept object and calls `SetUp`; every other operation is static and
/// does nothing outside the Steam edition. `STEAM_ID` is the account's password: it is never logged or shown.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>
#include <string_view>

namespace game {

class SteamUserLocalUserInfo : public engine::Component {
public:
    static constexpr std::string_view EMPTY_STEAM_ID = "EMPTY7777";
    static constexpr int numberOfChapters = 8;
    static constexpr std::string_view ALL_STAR_COMPLETED_ACHIEVEMENT = "ALL_STAR_COMPLETED_ACHIEVEMENT";
    static constexpr std::string_view ALL_CHAPTER_COMPLETED_ACHIEVEMENT = "ALL_CHAPTER_COMPLETED_ACHIEVEMENT";
    static constexpr std::string_view FIRST_CHAPTER_COMPLETED_ACHIEVEMENT = "FIRST_CHAPTER_COMPLETED_ACHIEVEMENT";
    static constexpr std::string_view COMPLETED_CHAPTER_ACHIEVEMENT_PREFIX = "COMPLETED_CHAPTER_ACHIEVEMENT_PREFIX";
    static constexpr std::string_view CREATED_A_LEVEL_ACHIEVEMENT = "CREATED_A_LEVEL_ACHIEVEMENT";
    static constexpr std::string_view FINISHED_A_FRIENDS_LEVEL_ACHIEVEMENT = "FINISHED_A_FRIENDS_LEVEL_ACHIEVEMENT";
    static constexpr std::string_view CURRENT_SELECTED_USER_NAME_IS_PLAYER = "CURRENT_SELECTED_USER_NAME_IS_PLAYER";
    static constexpr std::string_view CREATED_10_LEVELS_ACHIEVEMENT = "CREATED_10_LEVELS_ACHIEVEMENT";
    /// The preference that marks the old requests of a recovered account as answered.
    static constexpr std::string_view HAS_HANDLED_OLD_FRIEND_REQUESTS_KEY = "HasHandledOldFriendRequests";
    /// The maker's own account, whose open requests are never refused.
    static constexpr std::string_view MAKER_ACCOUNT = "QUILLOMAR";

    /// The Steam account identifier: the Steam user id in decimal and a fixed suffix; the marker while none.
    static inline std::string STEAM_ID{EMPTY_STEAM_ID};
    /// Set by the first answer of the account recovery; until then the registration popup stays shut.
    static inline bool HAS_VALIDATED_NHGWF_VYTT = false;
    static inline engine::Ref<SteamUserLocalUserInfo> currentInstance;
    /// The user picked in the friends list; `CURRENT_SELECTED_USER_NAME_IS_PLAYER` while the player picked
    /// themself.
    static inline std::string CURRENT_SELECTED_USER_NAME{CURRENT_SELECTED_USER_NAME_IS_PLAYER};

    /// The edition's start: takes the Steam id, then recovers the online user of an unregistered player or
    /// answers the old requests of a registered one.
    static void SetUp();

    static bool HasSteamID() { return STEAM_ID != EMPTY_STEAM_ID; }
    /// Asks the server, at the end of this frame, for the account whose password is `STEAM_ID`; asks again
    /// after every answer until one is found.
    static void TryRevocerSteamUser();
    static void CompletedTryRevocerSteamUser(bool result, bool userExists, int userId, std::string userName);

    static bool HasHandledOldFriendRequests();
    /// Refuses the requests still open on the account (but the maker's) and confirms its friendships, once.
    static void HandleOldFriendRequests(int userId);
    static void CompletedGetAllMyFriendStatus(bool result, std::string info);

    /// Sets the achievement unless it was achieved; the stats are stored at the end of the frame.
    static void SetSteamAchievement(std::string_view achievementName);
    /// Every level of chapters 1 to 8 holds three stars: the all-stars achievement, once.
    static void SteamAllStarAchievementLogic();
    /// A level of a friend's was won.
    static void SteamFinishedFriendLevelAchievement();
    /// A chapter was reported complete: its own achievement, the first chapter's on the first report, and
    /// the all-chapters one once chapters 1 to 8 are all complete.
    static void SteamChapterCompletedAchievements(int chapterId);
    static void SteamAllChaptersAchievement();
    /// An invention was saved (the second of the installation and on) and the tenth (and on).
    static void SteamCreatedALevelAchievement();
    static void SteamCreated10LevelsAchievement();

    /// Developer aids, called from nowhere in the game: shows progress 5 of 336 on the all-stars achievement,
    /// and takes that achievement back.
    static void SteamAchievementTest();
    static void ResetCertainAchievement();

    /// Starts storing the stats at the end of the frame.
    void StoreStatCallBacks();

    /// Puts the statics back as they are at load, for tests and a restart within one process.
    static void Reset();

private:
    void Start() override;
    void OnDestroy() override;
    engine::Routine StoreStats();
    static bool IsSteamEdition();
};

} // namespace game
