/*
 * Ties the online account to the Steam user and awards achievements. SetUp takes the Steam id and,
 * when no account is registered here, asks the server for the one belonging to it until an answer
 * brings it. After that, or at once for a registered account, old friend requests are settled one
 * time, which a preference remembers. The achievement methods check their conditions and meet in
 * SetSteamAchievement, which skips what is already achieved. The account state is static and does
 * not depend on a component; a live one serves to put off storing the stats to the end of the
 * frame.
 */
#include "game/online/steam_user_local_user_info.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "game/app/base_components_settings.h"
#include "game/app/steam_client.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/local_user_data.h"
#include "game/online/networking_phpsql.h"
#include "game/online/user_registration_popup.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace game {

REGISTER_COMPONENT(SteamUserLocalUserInfo);

namespace {

engine::Preferences& Prefs() { return engine::Engine::Current().preferences(); }

constexpr int STARS_PER_LEVEL = 3;

/// The whole number at the start of `text`, or nothing.
std::optional<int> LeadingNumber(std::string_view text) {
    // Parsing stops at the first character that is no digit: "12 x" gives 12, while "", " 12" and
    // "x" give nothing, as does a number beyond the range of int.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

} // namespace

void SteamUserLocalUserInfo::Start() { currentInstance = this; }

void SteamUserLocalUserInfo::OnDestroy() {
    if (currentInstance.Get() == this) currentInstance = nullptr;
}

bool SteamUserLocalUserInfo::IsSteamEdition() {
    return BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::STEAM;
}

void SteamUserLocalUserInfo::SetUp() {
    const std::optional<std::string> identifier = BaseComponentsSettings::SteamIdentifier();
    STEAM_ID = identifier.value_or(std::string(EMPTY_STEAM_ID));
    if (!HasSteamID()) return;
    // The identifier is the online account's password: the log says what happens, never its value.
    if (!ProgressManager::LocalUserRegistered()) {
        engine::Log::Info("Quillomar: this Steam user has no online account here yet; recovering it from the Steam id");
        // Stored before asking, because CompletedTryRevocerSteamUser later hands RegisterLocalUser
        // only the name and the id.
        LocalUserData::SetLocalUserIdentifier(STEAM_ID);
        TryRevocerSteamUser();
    } else if (!HasHandledOldFriendRequests() && LocalUserData::LocalUserDatabaseId() != 0) {
        // With a database id of 0 this is not reached, and the preference stays unset for a later
        // SetUp.
        HandleOldFriendRequests(LocalUserData::LocalUserDatabaseId());
    }
}

void SteamUserLocalUserInfo::TryRevocerSteamUser() {
    NetworkingPHPSQL::Instance().TryRecoverMyUserDelayed(STEAM_ID, &CompletedTryRevocerSteamUser);
}

void SteamUserLocalUserInfo::CompletedTryRevocerSteamUser(bool result, bool userExists, int userId,
                                                          std::string userName) {
    // Set by any answer, a failed one included: it tells that a reply came, not that an account
    // was found.
    HAS_VALIDATED_NHGWF_VYTT = true;
    if (!result || !userExists) {
        // A failed request and an unknown account are treated alike: the same STEAM_ID is asked
        // for again.
        TryRevocerSteamUser();
        return;
    }
    engine::Log::Info("Quillomar: recovered the online user {} of this Steam user", userName);
    UserRegistrationPopup::RegisterLocalUser(userName, std::to_string(userId));
    if (!HasHandledOldFriendRequests()) HandleOldFriendRequests(userId);
}

bool SteamUserLocalUserInfo::HasHandledOldFriendRequests() {
    return Prefs().GetInt(HAS_HANDLED_OLD_FRIEND_REQUESTS_KEY) != 0;
}

void SteamUserLocalUserInfo::HandleOldFriendRequests(int userId) {
    NetworkingPHPSQL::Instance().GetAllMyFriendStatus(userId, &CompletedGetAllMyFriendStatus);
}

void SteamUserLocalUserInfo::CompletedGetAllMyFriendStatus(bool result, std::string info) {
    if (!result) return; // tried again at a later start
    std::vector<int> refuse, accept;
    size_t at = 0;
    // The loop admits a position equal to the size, for which substr still validly gives an empty
    // piece; size() + 1 is what ends it.
    while (at <= info.size()) {
        const size_t next = info.find('[', at);
        const std::string_view piece = std::string_view(info).substr(at, next == std::string::npos ? next : next - at);
        at = next == std::string::npos ? info.size() + 1 : next + 1;
        // For example "[12: a: 0][15: b: 1]" splits into "", "12: a: 0]" and "15: b: 1]". The
        // first has no number and is skipped, 12 goes to refuse and 15 to accept.
        const std::optional<int> id = LeadingNumber(piece.substr(0, piece.find(':')));
        if (!id) continue;
        // An entry of the maker's account with 0 fails this test and the next one, so its request
        // is left as it is.
        if (piece.find(": 0]") != std::string_view::npos && piece.find(MAKER_ACCOUNT) == std::string_view::npos)
            refuse.push_back(*id);
        else if (piece.find(": 1]") != std::string_view::npos)
            accept.push_back(*id);
    }
    DatabaseConsistencyManager& manager = DatabaseConsistencyManager::Instance();
    // A refusal is written as status 2, an acceptance as status 1.
    for (int id : refuse) manager.SetMyFriendStatus(id, 2);
    for (int id : accept) manager.SetMyFriendStatus(id, 1);
    // Reached only after a successful answer, even one that lists nobody; a failed one leaves the
    // preference unset, so HasHandledOldFriendRequests stays false.
    Prefs().SetInt(HAS_HANDLED_OLD_FRIEND_REQUESTS_KEY, 1);
}

void SteamUserLocalUserInfo::SetSteamAchievement(std::string_view achievementName) {
    SteamClient* steam = IsSteamEdition() ? BaseComponentsSettings::Steam() : nullptr;
    // Callers may come here again whenever their condition holds; the IsAchieved test spares the
    // client a repeated store.
    if (!steam || steam->IsAchieved(achievementName)) return;
    steam->SetAchievement(achievementName);
    // A routine needs a component to run on; without a live one the stats are stored at once.
    if (currentInstance)
        currentInstance->StoreStatCallBacks();
    else
        steam->StoreStats();
}

void SteamUserLocalUserInfo::StoreStatCallBacks() { StartRoutine("StoreStats", StoreStats()); }

engine::Routine SteamUserLocalUserInfo::StoreStats() {
    co_await engine::EndOfFrame();
    // The client is looked up anew after the wait, not carried across it, and may be gone by then.
    if (SteamClient* steam = BaseComponentsSettings::Steam()) steam->StoreStats();
}

void SteamUserLocalUserInfo::SteamAllStarAchievementLogic() {
    if (!IsSteamEdition()) return;
    const MapDatabase* catalogue = MapDatabase::Instance();
    if (!catalogue) return;
    for (int chapter = 1; chapter <= numberOfChapters; ++chapter) {
        const MapData* map = catalogue->GetMapData(chapter);
        // A chapter without levels in this build holds no stars to collect, and is not all-star.
        if (!map || map->levelCount <= 0) return;
        int stars = 0;
        for (int level = 1; level <= map->levelCount; ++level)
            stars += ProgressManager::GetStarResultForLevel(chapter, level);
        // A chapter of 12 levels needs 3 * 12 = 36 stars; the first chapter that differs ends the
        // whole check.
        if (stars != STARS_PER_LEVEL * map->levelCount) return;
    }
    // The achievement's name doubles as the preference key, so the award is attempted once per set
    // of preferences.
    if (Prefs().GetInt(ALL_STAR_COMPLETED_ACHIEVEMENT) != 0) return;
    Prefs().SetInt(ALL_STAR_COMPLETED_ACHIEVEMENT, 1);
    SetSteamAchievement(ALL_STAR_COMPLETED_ACHIEVEMENT);
}

void SteamUserLocalUserInfo::SteamFinishedFriendLevelAchievement() {
    // The player's own levels, the maker's, and a moment with no name selected do not count as a
    // friend's level.
    if (CURRENT_SELECTED_USER_NAME == CURRENT_SELECTED_USER_NAME_IS_PLAYER ||
        CURRENT_SELECTED_USER_NAME == MAKER_ACCOUNT || CURRENT_SELECTED_USER_NAME.empty())
        return;
    SetSteamAchievement(FINISHED_A_FRIENDS_LEVEL_ACHIEVEMENT);
}

void SteamUserLocalUserInfo::SteamChapterCompletedAchievements(int chapterId) {
    if (!IsSteamEdition()) return;
    // The chapter number is appended to the prefix, so chapter 3 asks for the achievement whose
    // name ends in "3".
    SetSteamAchievement(fmt::format("{}{}", COMPLETED_CHAPTER_ACHIEVEMENT_PREFIX, chapterId));
    // Whichever chapter is finished first earns this one, not chapter 1 in particular.
    if (Prefs().GetInt(FIRST_CHAPTER_COMPLETED_ACHIEVEMENT) == 0) {
        Prefs().SetInt(FIRST_CHAPTER_COMPLETED_ACHIEVEMENT, 1);
        SetSteamAchievement(FIRST_CHAPTER_COMPLETED_ACHIEVEMENT);
    }
    SteamAllChaptersAchievement();
}

void SteamUserLocalUserInfo::SteamAllChaptersAchievement() {
    if (ProgressManager::IsChapterIntervalComplete(1, numberOfChapters))
        SetSteamAchievement(ALL_CHAPTER_COMPLETED_ACHIEVEMENT);
}

void SteamUserLocalUserInfo::SteamCreatedALevelAchievement() { SetSteamAchievement(CREATED_A_LEVEL_ACHIEVEMENT); }

void SteamUserLocalUserInfo::SteamCreated10LevelsAchievement() { SetSteamAchievement(CREATED_10_LEVELS_ACHIEVEMENT); }

void SteamUserLocalUserInfo::SteamAchievementTest() {
    constexpr uint32_t TEST_PROGRESS = 5;     // stars, of
    constexpr uint32_t ALL_STARS_SCALE = 336; // the scale the all-stars achievement has in the client
    if (SteamClient* steam = IsSteamEdition() ? BaseComponentsSettings::Steam() : nullptr)
        steam->IndicateAchievementProgress(ALL_STAR_COMPLETED_ACHIEVEMENT, TEST_PROGRESS, ALL_STARS_SCALE);
}

void SteamUserLocalUserInfo::ResetCertainAchievement() {
    // Only the client's mark is cleared; the preference of the same name stays, and
    // SteamAllStarAchievementLogic goes by that.
    if (SteamClient* steam = IsSteamEdition() ? BaseComponentsSettings::Steam() : nullptr)
        steam->ClearAchievement(ALL_STAR_COMPLETED_ACHIEVEMENT);
}

// Puts the static state back to its beginning, since it would otherwise carry over; preferences
// and the client's achievements are not touched.
void SteamUserLocalUserInfo::Reset() {
    STEAM_ID = EMPTY_STEAM_ID;
    HAS_VALIDATED_NHGWF_VYTT = false;
    currentInstance = nullptr;
    CURRENT_SELECTED_USER_NAME = CURRENT_SELECTED_USER_NAME_IS_PLAYER;
}

} // namespace game
