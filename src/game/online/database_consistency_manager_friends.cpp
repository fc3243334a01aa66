// What the sync manager knows of friends' inventions: which version of each slot was fetched, whether
// its text and picture arrived, the game version it was made with and whether the player has played it.
#include "engine/core/log.h"
#include "game/app/game_state.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/settings.h"
#include "game/app/texture_io.h"
#include "game/invention/storage_control.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/invention_creation_data.h"
#include "game/online/networking_phpsql.h"
#include "game/online/user_list.h"

#include <algorithm>

namespace game {

// Friend 42 and slot 3 give "42_3". The text file bears this bare name and the thumbnail adds
// ".jpg", as the clean-up in OnFriendCreationDates expects.
std::string DatabaseConsistencyManager::FriendFileName(int friendId, int slot) {
    return std::to_string(friendId) + "_" + std::to_string(slot);
}

// Only starts the check; the comparison follows in OnFriendCreationDates when the reply comes.
// Returns false, and sends nothing, while a request for the same friend is still running.
bool DatabaseConsistencyManager::PerformFriendConsistencyCheck(const std::string& friendName, int friendId) {
    NetworkingPHPSQL& client = NetworkingPHPSQL::Instance();
    if (client.IsGetInventionCreationDatesInProgress(friendId)) return false;
    if (!IsFriendConsistencyCheckInProgress(friendId)) friendConsistencyChecksInProgress.push_back(friendId);
    // The callback holds a Ref instead of a bare this, because the manager may be gone when the
    // reply arrives; the reply is then dropped.
    client.GetInventionCreationDates(friendId, [self = engine::Ref<DatabaseConsistencyManager>(this), friendName,
                                                friendId](bool result, std::string reply) {
        if (DatabaseConsistencyManager* manager = self.Get())
            manager->OnFriendCreationDates(friendName, friendId, result, reply);
    });
    return true;
}

bool DatabaseConsistencyManager::IsFriendConsistencyCheckInProgress(int friendId) const {
    return std::find(friendConsistencyChecksInProgress.begin(), friendConsistencyChecksInProgress.end(), friendId) !=
           friendConsistencyChecksInProgress.end();
}

// Works in two passes: the first fetches what is new, changed or half there, the second removes
// the slots the server no longer lists. The friend's in-progress mark goes at the end in either
// case, also when the reply failed or was ignored.
void DatabaseConsistencyManager::OnFriendCreationDates(const std::string& friendName, int friendId, bool result,
                                                       const std::string& reply) {
    const SceneTransitionManager& scenes = SceneTransitionManager::Instance();
    // A reply that arrives outside the custom levels menu, or during a scene change, leaves the
    // tables as they were.
    if (result && !scenes.IsTransitioning() && scenes.CurrentState() == GameState::CustomLevelsMenu) {
        const InventionCreationData onServer(reply);
        NetworkingPHPSQL& client = NetworkingPHPSQL::Instance();
        int unplayed = 0;
        for (const InventionCreationInfo& info : onServer.datas) {
            const uint64_t key = GetUlongInventionKey(friendId, info.slotId);
            const auto known = friendsDownloadStatus.find(key);
            // The creation time serves as the version. If it is equal, only the missing half is
            // fetched again; if it differs, or the slot is unknown, both halves are fetched anew.
            if (known != friendsDownloadStatus.end() && known->second.timeStamp == info.creationTime) {
                if (!known->second.inventionDataDownloaded)
                    client.GetInventionFromFriend(friendId, info.slotId, friendName);
                if (!known->second.screenshotDownloaded)
                    client.GetInventionThumbnail(friendId, friendName, info.slotId);
            } else {
                // The entry must exist before the download can finish, since the completion
                // handlers ignore a slot they do not find.
                OnStartDownloadFriendInvention(friendId, info.slotId, info.appVersion, info.creationTime);
                client.GetInventionAndThumbnail(friendId, friendName, info.slotId);
            }
            // Counted after a changed slot was reset above. With one slot played and unchanged,
            // one played but replaced and one new, the count is 2.
            if (!HasInventionBeenPlayedBefore(friendId, info.slotId)) ++unplayed;
        }
        if (UserList::instance) UserList::instance->UpdateContentNotificationCounterForFriend(friendId, unplayed);
        if (!onServer.IsComplete())
            engine::Log::Warn("The server's list of {}'s inventions was not whole; none of them is deleted here",
                              friendName);
        // The keys are a separate copy, so erasing from the map inside the loop is no problem. An
        // incomplete list yields no keys, because a slot missing from it may still exist on the
        // server.
        for (const uint64_t key :
             onServer.IsComplete() ? GetDownLoadStatusKeysForFriend(friendId) : std::vector<uint64_t>{}) {
            const int slot = friendsDownloadStatus[key].slotId;
            if (onServer.HasInfoAboutInventionInSlot(slot)) continue;
            const std::string name = FriendFileName(friendId, slot);
            if (TextureIO::TextureExists(name + ".jpg", "Thumbnails"))
                TextureIO::DeleteTexture(name + ".jpg", "Thumbnails");
            if (StorageControl::FileExists(name)) StorageControl::DeleteFile(name);
            friendsDownloadStatus.erase(key);
            inventionVersionNrs.erase(key);
            saveFriendsDownloadStatus = true;
        }
        if (saveFriendsDownloadStatus) SaveFriendTables();
    }
    std::erase(friendConsistencyChecksInProgress, friendId);
}

// Replaces whatever was known of the slot: neither half has arrived, and the invention counts as
// unplayed even if the one before it was played.
void DatabaseConsistencyManager::OnStartDownloadFriendInvention(int friendId, int slot, int appVersion,
                                                                TimeStamp creationTime) {
    const uint64_t key = GetUlongInventionKey(friendId, slot);
    friendsDownloadStatus[key] = {creationTime, slot, false, false};
    inventionVersionNrs[key] = appVersion;
    inventionsPlayedStatus[key] = false;
    saveFriendsDownloadStatus = true;
}

// A failure stores false, so the next check that finds the same creation time asks for the text
// again. A slot whose entry was erased meanwhile is not brought back.
void DatabaseConsistencyManager::OnFriendInventionDownloadComplete(bool success, int friendId, int slot) {
    const auto it = friendsDownloadStatus.find(GetUlongInventionKey(friendId, slot));
    if (it == friendsDownloadStatus.end()) return;
    it->second.inventionDataDownloaded = success;
    saveFriendsDownloadStatus = true;
}

void DatabaseConsistencyManager::OnFriendScreenshotDownloadComplete(bool success, int friendId, int slot) {
    const auto it = friendsDownloadStatus.find(GetUlongInventionKey(friendId, slot));
    if (it == friendsDownloadStatus.end()) return;
    it->second.screenshotDownloaded = success;
    saveFriendsDownloadStatus = true;
}

// The player's own inventions need no entry in the table; a friend's needs both its text and its
// picture.
bool DatabaseConsistencyManager::DoesConsistentDataExistForInvention(int userId, int slot) const {
    if (userId == LocalUserData::LocalUserDatabaseId()) return true;
    const auto it = friendsDownloadStatus.find(GetUlongInventionKey(userId, slot));
    return it != friendsDownloadStatus.end() && it->second.inventionDataDownloaded && it->second.screenshotDownloaded;
}

// An entry is enough here, so this is already true while the download runs.
bool DatabaseConsistencyManager::WillConsistentDataExistForInvention(int userId, int slot) const {
    return friendsDownloadStatus.contains(GetUlongInventionKey(userId, slot));
}

bool DatabaseConsistencyManager::HasInventionBeenPlayedBefore(int userId, int slot) const {
    const auto it = inventionsPlayedStatus.find(GetUlongInventionKey(userId, slot));
    return it != inventionsPlayedStatus.end() && it->second;
}

void DatabaseConsistencyManager::ReportInventionPlayed(int userId, int slot) {
    inventionsPlayedStatus[GetUlongInventionKey(userId, slot)] = true;
    SavePlayedTable();
}

// An invention of unknown version counts as compatible. Otherwise the game must be at least as
// new: one made with version 13 is refused by version 12 and accepted by 13.
bool DatabaseConsistencyManager::IsFriendsInventionCompatibleWithCurrentVersion(int slot, int friendId) const {
    const auto it = inventionVersionNrs.find(GetUlongInventionKey(friendId, slot));
    return it == inventionVersionNrs.end() || Settings::version >= it->second;
}

// Slots count from 1 up to and including NR_OF_SLOTS, so the keys come back in slot order.
std::vector<uint64_t> DatabaseConsistencyManager::GetDownLoadStatusKeysForFriend(int friendId) const {
    std::vector<uint64_t> keys;
    for (int slot = 1; slot <= NR_OF_SLOTS; ++slot)
        if (friendsDownloadStatus.contains(GetUlongInventionKey(friendId, slot)))
            keys.push_back(GetUlongInventionKey(friendId, slot));
    return keys;
}

// Tries each possible slot, as erasing an absent key does nothing, and saves at once instead of
// waiting for the next check.
void DatabaseConsistencyManager::OnRemovedFriend(int friendId) {
    for (int slot = 1; slot <= NR_OF_SLOTS; ++slot) {
        const uint64_t key = GetUlongInventionKey(friendId, slot);
        friendsDownloadStatus.erase(key);
        inventionVersionNrs.erase(key);
        inventionsPlayedStatus.erase(key);
    }
    SaveFriendTables();
    SavePlayedTable();
}

} // namespace game
