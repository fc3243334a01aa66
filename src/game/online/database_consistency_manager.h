#pragma once
/// Keeps the player's online life in step with the server, and remembers across restarts every piece of
/// online work that is not done yet: uploads of saved slots (text and picture) and deletions, the player's
/// name and crown, wished friend statuses, newsletter addresses, and what was fetched of friends'
/// inventions, with their game versions and whether they have been played.
///
///     DatabaseConsistencyManager::Instance().OnSavedInvention(3);   // the save is on its way
///
/// It talks to the server only through `NetworkingPHPSQL` and shows nothing. For a registered player a
/// pass every `PASS_INTERVAL` seconds uploads whatever has not arrived yet and deletes on the server the
/// slots that are gone here.

#include "engine/platform/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/online/friend_invention_download_state.h"
#include "game/online/local_user_data.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DatabaseConsistencyManager : public engine::Component {
public:
    using TimeStamp = engine::Clock::TimePoint;

    /// One entry of a friend-status list.
    struct FriendStatus {
        int id = 0;
        std::string name;
        int status = 0;
        int crownIndex = 0;
        bool operator==(const FriendStatus&) const = default;
    };

    static constexpr std::string_view localUserUploadsPPKey = "DatabaseConsistencyManager_LocalUserUploads";
    static constexpr std::string_view friendDownloadsPPKey = "DatabaseConsistencyManager_FriendDownloadStates";
    static constexpr std::string_view setFriendStatusesPPKey = "DatabaseConsistencyManager_FriendStatuses";
    static constexpr std::string_view emailAddressesPPKey = "DatabaseConsistencyManager_EmailAddresses";
    static constexpr std::string_view inventionVersionNrPPKey =
        "DatabaseConsistencyManager_ FriendInventionsVersionNrs";
    static constexpr std::string_view inventionsPlayedStatusPPKey = "DatabaseConsistencyManager_InventionsPlayedStatus";

    /// Seconds between two passes over the player's uploads.
    static constexpr double PASS_INTERVAL = 10;
    static constexpr int NR_OF_SLOTS = 16;

    std::map<int, LocalUserInventionUploadState> localUserUploadStatus;
    std::map<uint64_t, FriendInventionDownloadState> friendsDownloadStatus;
    std::map<int, int> setFriendStatuses;
    std::map<uint64_t, int> inventionVersionNrs;
    std::map<uint64_t, bool> inventionsPlayedStatus;
    bool saveFriendsDownloadStatus = false;
    bool saveLocalUserUploadStatus = false;
    std::vector<int> friendConsistencyChecksInProgress;
    std::vector<std::string> emailAddresses;
    bool localUserConsistencyCheckRoutineStarted = false;

    /// Makes the manager (and loads its tables) on first use.
    static DatabaseConsistencyManager& Instance();
    static bool InstanceExists() { return bool(instance.Get()); }
    /// The key of a user's slot in the friend tables: user id x 100 + slot.
    static uint64_t GetUlongInventionKey(int userId, int slot);
    /// The name of a friend's slot file here, without ".txt", and of its picture in "Thumbnails" with ".jpg":
    /// "12_3".
    static std::string FriendFileName(int friendId, int slot);

    // ---- the player's uploads
    void OnSavedInvention(int slot);
    void OnDeletedInvention(int slot);
    /// An upload ended. It counts only when it started after the slot's latest save, so that the answer
    /// to an older upload cannot mark a newer save as sent.
    void OnScreenshotUploadCompleted(bool success, int slot, TimeStamp startedAt = {});
    void OnInventionDataUploadCompleted(bool success, int slot, TimeStamp startedAt = {});
    bool UploadExistingInventionData(int slot);
    bool UploadExistingScreenshot(int slot);
    bool LocalUserHasUpdatedContent() const;
    bool PerformLocalUserInventionsConsistencyCheck();
    void TryStartLocalUserConsistencyCheck();

    // ---- the player's name and crown
    void PerformLocalUserInfoConsistencyCheck();
    void OnUpdatedCrownStatus();

    // ---- friend-status wishes (0 requested, 1 accepted, 2 denied)
    void SetMyFriendStatus(int friendId, int status);
    /// The wished status, or -1 without a wish.
    int CurrentlySettingFriendStatus(int friendId) const;
    bool SetMyFriendStatusHasFailed(int friendId, int status);
    void OnSetMyFriendStatusFinished(bool success, int friendId, int status, std::string errorMessage);
    /// Asks the server which statuses it holds and sends again every wish it does not hold yet.
    void RetryAllFailedSetMyFriendStatusCalls();
    /// "[12: ann: 1][13: bob: 0: 1]" as entries; entries of other than three or four fields, or whose
    /// numbers are not numbers, are skipped.
    static std::vector<FriendStatus> ParseFriendStatusString(std::string_view reply);

    // ---- the newsletter
    void RegisterEmail(const std::string& address);
    void OnRegisteredEmail(const std::string& address);
    void RetryFailedEmailRegistrations();

    /// Starts over from the slot files that are here: every slot with text and picture is to be uploaded;
    /// what was known of friends' inventions is forgotten.
    void ClearAndRebuild();

    // ---- friends' inventions
    /// Compares a friend's list on the server with what is here: fetches what is new or changed and
    /// deletes what the friend removed. False when a look-up for that friend is running already.
    bool PerformFriendConsistencyCheck(const std::string& friendName, int friendId);
    bool IsFriendConsistencyCheckInProgress(int friendId) const;
    void OnStartDownloadFriendInvention(int friendId, int slot, int appVersion, TimeStamp creationTime);
    void OnFriendInventionDownloadComplete(bool success, int friendId, int slot);
    void OnFriendScreenshotDownloadComplete(bool success, int friendId, int slot);
    bool DoesConsistentDataExistForInvention(int userId, int slot) const;
    bool WillConsistentDataExistForInvention(int userId, int slot) const;
    bool HasInventionBeenPlayedBefore(int userId, int slot) const;
    void ReportInventionPlayed(int userId, int slot);
    bool IsFriendsInventionCompatibleWithCurrentVersion(int slot, int friendId) const;
    std::vector<uint64_t> GetDownLoadStatusKeysForFriend(int friendId) const;
    void OnRemovedFriend(int friendId);

private:
    void Init();
    void OnDestroy() override;
    engine::Routine LocalUserConsistencyCheck();
    void OnLocalCreationDates(bool result, std::string reply);
    void OnFriendCreationDates(const std::string& friendName, int friendId, bool result, const std::string& reply);
    void OnMyFriendStatuses(bool result, const std::string& reply);
    void SendFriendStatus(int friendId, int status);

    void SaveUploadTable();
    void SaveFriendTables();
    void SaveWishTable();
    void SaveAddresses();
    void SavePlayedTable();

    /// When each slot was last saved in this run.
    std::map<int, TimeStamp> _savedAt;

    static inline engine::Ref<DatabaseConsistencyManager> instance;
};

} // namespace game
