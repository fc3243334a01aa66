/*
 * Keeps tables of unfinished online work in memory, mirrors them in the preferences and settles
 * them against the server's replies. Init loads the tables and starts the repeating upload pass
 * for a registered player. Saves, wishes and addresses are recorded first, so a request that gets
 * lost can be sent again from the table. Upload answers mark their slot and raise a flag, and the
 * next pass writes the table. Replies arrive later through callbacks, so the handlers check that
 * the entry they answer is still the current one.
 */
#include "game/online/database_consistency_manager.h"
#include "game/online/text_pieces.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/app/game_state.h"
#include "game/app/nrbf_list.h"
#include "game/app/preferences_helper.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/settings.h"
#include "game/app/texture_io.h"
#include "game/invention/storage_control.h"
#include "game/online/invention_creation_data.h"
#include "game/online/networking_phpsql.h"
#include "game/progress/progress_manager.h"

#include <algorithm>
#include <charconv>

namespace game {

REGISTER_COMPONENT(DatabaseConsistencyManager);

namespace {

constexpr std::string_view THUMBNAIL_FOLDER = "Thumbnails";

std::string SlotThumbnail(int slot) { return std::to_string(slot) + ".jpg"; }

template <typename T>
void LoadTable(T& table, std::string_view key) {
    table = {};
    if (std::optional<T> stored = PreferencesHelper::LoadObject<T>(key)) table = std::move(*stored);
}

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12a" stops before the a, and a value too large for int
    // sets the error, so both give none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

DatabaseConsistencyManager& DatabaseConsistencyManager::Instance() {
    if (DatabaseConsistencyManager* manager = instance.Get()) return *manager;
    engine::SceneObject& holder = engine::SceneObject::Create("DatabaseConsistencyManager");
    engine::Scenes::Keep(holder);
    DatabaseConsistencyManager& manager = holder.AddComponent<DatabaseConsistencyManager>();
    // Set before Init, so that a call to Instance() made while Init runs finds this manager
    // instead of creating a second one.
    instance = &manager;
    manager.Init();
    return manager;
}

void DatabaseConsistencyManager::Init() {
    LoadTable(localUserUploadStatus, localUserUploadsPPKey);
    LoadTable(friendsDownloadStatus, friendDownloadsPPKey);
    LoadTable(setFriendStatuses, setFriendStatusesPPKey);
    NrbfList<std::string> addresses;
    LoadTable(addresses, emailAddressesPPKey);
    emailAddresses = std::move(addresses.items);
    LoadTable(inventionVersionNrs, inventionVersionNrPPKey);
    LoadTable(inventionsPlayedStatus, inventionsPlayedStatusPPKey);
    NetworkingPHPSQL::Instance().onSetMyFriendStatusFinished.Subscribe(
        this, &DatabaseConsistencyManager::OnSetMyFriendStatusFinished);
    // Comes last, as the upload pass works on the tables loaded above.
    TryStartLocalUserConsistencyCheck();
}

void DatabaseConsistencyManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

uint64_t DatabaseConsistencyManager::GetUlongInventionKey(int userId, int slot) {
    // User 12, slot 3 gives 1203. Slots stay below 100, so the keys of different users cannot
    // meet. The product is formed in 64 bits because an int would overflow from user id 21474837
    // on.
    return uint64_t(int64_t(userId) * 100 + slot);
}

// ---- writing the tables

void DatabaseConsistencyManager::SaveUploadTable() {
    engine::Log::Info("Saving localUserUploadStatus!");
    PreferencesHelper::SaveObject(localUserUploadStatus, localUserUploadsPPKey);
    saveLocalUserUploadStatus = false;
}

void DatabaseConsistencyManager::SaveFriendTables() {
    PreferencesHelper::SaveObject(friendsDownloadStatus, friendDownloadsPPKey);
    PreferencesHelper::SaveObject(inventionVersionNrs, inventionVersionNrPPKey);
    saveFriendsDownloadStatus = false;
}

void DatabaseConsistencyManager::SaveWishTable() {
    PreferencesHelper::SaveObject(setFriendStatuses, setFriendStatusesPPKey);
}

void DatabaseConsistencyManager::SaveAddresses() {
    PreferencesHelper::SaveObject(NrbfList<std::string>{emailAddresses}, emailAddressesPPKey);
}

void DatabaseConsistencyManager::SavePlayedTable() {
    PreferencesHelper::SaveObject(inventionsPlayedStatus, inventionsPlayedStatusPPKey);
}

// ---- the player's uploads

void DatabaseConsistencyManager::OnSavedInvention(int slot) {
    engine::Log::Info("OnSavedInvention() slotID: {}", slot);
    // A fresh state makes both text and picture due again; nothing is sent from here, the next
    // pass does that.
    localUserUploadStatus[slot] = {};
    // Marks the border between old and new uploads: one begun at second 5 and answered at second 9
    // does not count for a save made at second 8.
    _savedAt[slot] = engine::Engine::Current().clock().Now();
    SaveUploadTable();
}

void DatabaseConsistencyManager::OnDeletedInvention(int slot) {
    engine::Log::Info("OnDeletedInvention() slotId: {}", slot);
    localUserUploadStatus.erase(slot);
    _savedAt[slot] = engine::Engine::Current().clock().Now();
    // If this request is lost, OnLocalCreationDates can still find the slot on the server without
    // a local entry and delete it then.
    if (ProgressManager::LocalUserRegistered())
        NetworkingPHPSQL::Instance().DeleteInventionFromUser(LocalUserData::LocalUserDatabaseId(), slot);
    SaveUploadTable();
}

void DatabaseConsistencyManager::OnScreenshotUploadCompleted(bool success, int slot, TimeStamp startedAt) {
    const auto it = localUserUploadStatus.find(slot);
    if (it == localUserUploadStatus.end()) return;
    // A slot not saved or deleted in this run has no time here, so its answer counts whatever
    // startedAt is.
    if (const auto saved = _savedAt.find(slot); saved != _savedAt.end() && startedAt < saved->second) return;
    it->second.screenshotUploaded = success;
    // The text follows the picture: a pass that sends the picture leaves the text to this line,
    // which runs even when the picture failed.
    if (!it->second.inventionDataUploaded) UploadExistingInventionData(slot);
    saveLocalUserUploadStatus = true;
}

void DatabaseConsistencyManager::OnInventionDataUploadCompleted(bool success, int slot, TimeStamp startedAt) {
    const auto it = localUserUploadStatus.find(slot);
    if (it == localUserUploadStatus.end()) return;
    if (const auto saved = _savedAt.find(slot); saved != _savedAt.end() && startedAt < saved->second) return;
    it->second.inventionDataUploaded = success;
    saveLocalUserUploadStatus = true;
}

bool DatabaseConsistencyManager::UploadExistingInventionData(int slot) {
    const std::string name = std::to_string(slot);
    if (!StorageControl::FileExists(name)) return false;
    const std::optional<std::string> text = StorageControl::ReadFromFileToString(name);
    if (!text) return false;
    NetworkingPHPSQL::Instance().SaveInvention(LocalUserData::LocalUserDatabaseId(), slot, *text);
    return true;
}

bool DatabaseConsistencyManager::UploadExistingScreenshot(int slot) {
    const std::string name = TextureIO::NameOf(SlotThumbnail(slot), THUMBNAIL_FOLDER);
    engine::Files& files = engine::Engine::Current().files();
    // False makes OnLocalCreationDates fall back to sending the text alone.
    if (!files.Exists(name)) return false;
    // The saved picture is the game's own JPEG already, at the size and quality that are sent.
    std::optional<std::string> bytes = files.Read(name);
    if (!bytes) return false;
    NetworkingPHPSQL::Instance().PostInventionThumbnail(LocalUserData::LocalUserDatabaseId(), SlotThumbnail(slot),
                                                        std::move(*bytes));
    return true;
}

bool DatabaseConsistencyManager::LocalUserHasUpdatedContent() const {
    return std::any_of(localUserUploadStatus.begin(), localUserUploadStatus.end(), [](const auto& entry) {
        return !entry.second.inventionDataUploaded || !entry.second.screenshotUploaded;
    });
}

void DatabaseConsistencyManager::TryStartLocalUserConsistencyCheck() {
    if (!ProgressManager::LocalUserRegistered() || localUserConsistencyCheckRoutineStarted) return;
    StartRoutine("LocalUserConsistencyCheck", LocalUserConsistencyCheck());
}

engine::Routine DatabaseConsistencyManager::LocalUserConsistencyCheck() {
    // Tested again here because the flag is set in the routine's own body, not by the method that
    // starts it.
    if (localUserConsistencyCheckRoutineStarted) co_return;
    localUserConsistencyCheckRoutineStarted = true;
    for (;;) {
        // Every pass keeps what the last uploads reached, also when there is nothing left to send.
        if (saveLocalUserUploadStatus) SaveUploadTable();
        if (LocalUserHasUpdatedContent()) PerformLocalUserInventionsConsistencyCheck();
        co_await engine::Seconds(PASS_INTERVAL);
    }
}

bool DatabaseConsistencyManager::PerformLocalUserInventionsConsistencyCheck() {
    if (saveLocalUserUploadStatus) SaveUploadTable();
    NetworkingPHPSQL& client = NetworkingPHPSQL::Instance();
    const int localId = LocalUserData::LocalUserDatabaseId();
    // One list request per user at a time; false tells the caller that an earlier answer is still
    // awaited.
    if (client.IsGetInventionCreationDatesInProgress(localId)) return false;
    // The reply can come after the manager is gone; the Ref then yields null and the reply is
    // dropped.
    client.GetInventionCreationDates(
        localId, [self = engine::Ref<DatabaseConsistencyManager>(this)](bool result, std::string reply) {
            if (DatabaseConsistencyManager* manager = self.Get())
                manager->OnLocalCreationDates(result, std::move(reply));
        });
    return true;
}

void DatabaseConsistencyManager::OnLocalCreationDates(bool result, std::string reply) {
    if (!result) return;
    const InventionCreationData onServer(std::move(reply));
    const int localId = LocalUserData::LocalUserDatabaseId();
    // Walks a copy, so that an upload completing during the loop can change the table without
    // disturbing the iteration.
    for (const auto& [slot, state] : std::map(localUserUploadStatus)) {
        if (!state.screenshotUploaded) {
            // A save whose picture was never taken still sends its text.
            if (!UploadExistingScreenshot(slot) && !state.inventionDataUploaded) UploadExistingInventionData(slot);
        } else if (!state.inventionDataUploaded) {
            UploadExistingInventionData(slot);
        }
    }
    // The local table decides what exists: with entries 1 and 3 here and slots 1, 2 and 3 on the
    // server, slot 2 is deleted there. Losing an entry here therefore costs the server's copy.
    for (const InventionCreationInfo& info : onServer.datas)
        if (!localUserUploadStatus.contains(info.slotId))
            NetworkingPHPSQL::Instance().DeleteInventionFromUser(localId, info.slotId);
}

// ---- the player's name and crown

void DatabaseConsistencyManager::PerformLocalUserInfoConsistencyCheck() {
    // The local values are read when the reply arrives, so a rename made during the request is
    // already taken into account. Where the two sides differ, the local one wins.
    NetworkingPHPSQL::Instance().GetUserNameById(
        LocalUserData::LocalUserDatabaseId(), [](bool result, int crown, std::string name) {
            if (!result) return;
            NetworkingPHPSQL& client = NetworkingPHPSQL::Instance();
            const int localId = LocalUserData::LocalUserDatabaseId();
            const std::string localName = LocalUserData::LocalUserName();
            if (name != localName)
                client.ChangeUsername(localId, name, localName, LocalUserData::LocalUserIdentifier());
            const int localCrown = ProgressManager::GetCurrentCrownIndex();
            if (crown != localCrown) client.SetCrownStatus(localId, localCrown);
        });
}

void DatabaseConsistencyManager::OnUpdatedCrownStatus() {
    NetworkingPHPSQL::Instance().SetCrownStatus(LocalUserData::LocalUserDatabaseId(),
                                                ProgressManager::GetCurrentCrownIndex());
}

// ---- friend-status wishes

void DatabaseConsistencyManager::SetMyFriendStatus(int friendId, int status) {
    // Recorded and saved before sending, so a lost request or a restart leaves the wish for
    // RetryAllFailedSetMyFriendStatusCalls. A newer wish for the same friend replaces the older
    // one.
    setFriendStatuses[friendId] = status;
    SaveWishTable();
    SendFriendStatus(friendId, status);
}

void DatabaseConsistencyManager::SendFriendStatus(int friendId, int status) {
    NetworkingPHPSQL& client = NetworkingPHPSQL::Instance();
    const int localId = LocalUserData::LocalUserDatabaseId();
    switch (status) {
    case 2:
        client.DenyFriend(friendId, localId);
        break;
    case 1:
        client.SetMyFriendStatus(friendId, localId, 1);
        break;
    case 0:
        client.RequestFriend(friendId, localId);
        break;
    default:
        break;
    }
}

int DatabaseConsistencyManager::CurrentlySettingFriendStatus(int friendId) const {
    const auto it = setFriendStatuses.find(friendId);
    // 0 is a real wish, so the absence of one has to be -1.
    return it == setFriendStatuses.end() ? -1 : it->second;
}

bool DatabaseConsistencyManager::SetMyFriendStatusHasFailed(int friendId, int status) {
    // A success removes the wish, so one that still stands with no request under way has not got
    // through. That includes wishes loaded from an earlier run and not yet sent again.
    return CurrentlySettingFriendStatus(friendId) == status &&
           !NetworkingPHPSQL::Instance().IsSetMyFriendStatusInProgress(friendId, status);
}

void DatabaseConsistencyManager::OnSetMyFriendStatusFinished(bool success, int friendId, int status, std::string) {
    // The answer may belong to a wish since replaced: with 1 sent and then 2 wished, the success
    // of 1 must leave 2 standing. A failure keeps the wish for a later retry.
    if (!success || CurrentlySettingFriendStatus(friendId) != status) return;
    setFriendStatuses.erase(friendId);
    SaveWishTable();
}

void DatabaseConsistencyManager::RetryAllFailedSetMyFriendStatusCalls() {
    if (setFriendStatuses.empty()) return;
    NetworkingPHPSQL::Instance().GetAllMyFriendStatus(
        LocalUserData::LocalUserDatabaseId(),
        [self = engine::Ref<DatabaseConsistencyManager>(this)](bool result, std::string reply) {
            if (DatabaseConsistencyManager* manager = self.Get()) manager->OnMyFriendStatuses(result, reply);
        });
}

void DatabaseConsistencyManager::OnMyFriendStatuses(bool result, const std::string& reply) {
    if (!result) return;
    bool removed = false;
    // Wishes are struck off this copy as the server's list names them, and what remains is unknown
    // to the server. With wishes 12:1, 13:2 and 14:0 and a reply listing 12:1 and 13:0, 12 is
    // done, 13 is sent again as 2, and 14 is left over and sent again as 0.
    std::map<int, int> unheld = setFriendStatuses;
    for (const FriendStatus& entry : ParseFriendStatusString(reply)) {
        const auto wish = unheld.find(entry.id);
        if (wish == unheld.end()) continue;
        if (entry.status == wish->second) {
            setFriendStatuses.erase(entry.id);
            removed = true;
        } else if (!NetworkingPHPSQL::Instance().IsSetMyFriendStatusInProgress(entry.id, wish->second)) {
            SendFriendStatus(entry.id, wish->second);
        }
        // Has to follow the last use of wish, which the erase invalidates. A second entry for the
        // same id is then passed over.
        unheld.erase(wish);
    }
    // A wish the server does not list at all was lost on the way: it is sent again too.
    for (const auto& [friendId, status] : unheld)
        if (!NetworkingPHPSQL::Instance().IsSetMyFriendStatusInProgress(friendId, status))
            SendFriendStatus(friendId, status);
    if (removed) SaveWishTable();
}

std::vector<DatabaseConsistencyManager::FriendStatus>
DatabaseConsistencyManager::ParseFriendStatusString(std::string_view reply) {
    std::vector<FriendStatus> statuses;
    // "[12: ann: 1]" is cut at the brackets, then at colons and spaces into 12, ann and 1.
    for (const std::string& piece : SplitAtAny(reply, "[]")) {
        const std::vector<std::string> fields = SplitAtAny(piece, ": ");
        if (fields.size() != 3 && fields.size() != 4) continue;
        const std::optional<int> id = Number(fields[0]), status = Number(fields[2]);
        // Three fields carry no crown, which then counts as 0; a fourth that is not a number drops
        // the entry.
        const std::optional<int> crown = fields.size() == 4 ? Number(fields[3]) : std::optional<int>(0);
        if (!id || !status || !crown) continue;
        std::string name = fields[1];
        // The cast is needed because toupper is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
        statuses.push_back({*id, std::move(name), *status, *crown});
    }
    return statuses;
}

// ---- the newsletter

void DatabaseConsistencyManager::RegisterEmail(const std::string& address) {
    // An address still waiting is not added a second time; it leaves the list in
    // OnRegisteredEmail.
    if (std::find(emailAddresses.begin(), emailAddresses.end(), address) != emailAddresses.end()) return;
    emailAddresses.push_back(address);
    SaveAddresses();
    NetworkingPHPSQL::Instance().AddEmailToList(address);
}

void DatabaseConsistencyManager::OnRegisteredEmail(const std::string& address) {
    const auto it = std::find(emailAddresses.begin(), emailAddresses.end(), address);
    if (it == emailAddresses.end()) return;
    emailAddresses.erase(it);
    SaveAddresses();
}

void DatabaseConsistencyManager::RetryFailedEmailRegistrations() {
    // Walks a copy, because OnRegisteredEmail erases from the list and would invalidate the
    // iteration if an answer came during the loop.
    for (const std::string& address : std::vector(emailAddresses)) NetworkingPHPSQL::Instance().AddEmailToList(address);
}

// ---- starting over

void DatabaseConsistencyManager::ClearAndRebuild() {
    engine::Preferences& preferences = engine::Engine::Current().preferences();
    preferences.DeleteKey(localUserUploadsPPKey);
    localUserUploadStatus.clear();
    // Both files are required: with text for slots 1 and 2 but a picture for 1 alone, 1 becomes
    // the sole entry.
    for (int slot = 1; slot <= NR_OF_SLOTS; ++slot)
        if (StorageControl::FileExists(std::to_string(slot)) &&
            TextureIO::TextureExists(SlotThumbnail(slot), THUMBNAIL_FOLDER))
            localUserUploadStatus[slot] = {};
    SaveUploadTable();
    friendsDownloadStatus.clear();
    inventionVersionNrs.clear();
    inventionsPlayedStatus.clear();
    for (std::string_view key : {friendDownloadsPPKey, inventionVersionNrPPKey, inventionsPlayedStatusPPKey})
        preferences.DeleteKey(key);
    preferences.Save();
    // A pass already running simply goes on with the new table; otherwise one starts here if the
    // player is registered by now.
    TryStartLocalUserConsistencyCheck();
}

} // namespace game
