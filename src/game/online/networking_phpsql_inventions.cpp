// The client's requests that move inventions: uploading the player's texts and pictures, downloading
// friends' ones into the data folder, the list of a user's uploads and their deletion.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/net/http_client.h"
#include "engine/net/http_response.h"
#include "engine/net/url.h"
#include "engine/render/image.h"
#include "game/app/settings.h"
#include "game/app/texture_io.h"
#include "game/invention/storage_control.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/networking_phpsql.h"

#include <charconv>
#include <random>

namespace game {

namespace {

constexpr std::string_view THUMBNAIL_FOLDER = "Thumbnails";
constexpr float THUMBNAIL_QUALITY = 70;
constexpr std::string_view JPG = ".jpg";

// Both download tables use this key, so every lookup has to build it here. Slot 3 of the user
// "maker" gives "maker:3"; the slot is plain digits, so the last colon parts the two even if the
// name holds one itself.
std::string DownloadKey(const std::string& userName, int slot) { return userName + ":" + std::to_string(slot); }

// The name of a friend's slot in the data folder: "12_3".
std::string FriendFileName(int friendId, int slot) { return std::to_string(friendId) + "_" + std::to_string(slot); }

// A fresh number for each picture download, so that no cache on the way answers with an old picture.
int PictureGeneration() {
    // Seeded once, on the first call; later calls go on with the same sequence instead of asking
    // the random device again.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 999999999)(generator);
}

} // namespace

// ---- uploads

void NetworkingPHPSQL::SaveInvention(int userId, int slotId, const std::string& inventionInfo) {
    // One key for each slot: saves of different slots run side by side, while a second save of the
    // same slot puts its own time stamp over the first one's. It does not go through
    // `StartGuarded`, so a save is never turned away because another is running.
    const std::string key = "SaveInvention:" + std::to_string(slotId);
    const TimeStamp at = Now();
    timeStamps[key] = at; // the latest save of a slot always wins
    const std::string user = std::to_string(userId), slot = std::to_string(slotId),
                      version = std::to_string(Settings::version);
    // The hash is taken over the raw values, before the address escapes them, and includes the
    // invention's text although that travels in the body.
    const std::string hash = Hash({{"", user}, {"", slot}, {"", version}, {"", inventionInfo}});
    const std::string address = ServerDns() + createInvention + "userid=" + engine::Url::Escape(user) +
                                "&slotid=" + engine::Url::Escape(slot) + "&version=" + engine::Url::Escape(version) +
                                "&hash=" + hash;
    // The reply comes after this method has returned, so the handler holds copies of the key, the
    // slot and the time stamp.
    engine::Engine::Current().http().Post(
        address, {{"inventioninfo", inventionInfo}}, this, [this, key, slotId, at](const engine::HttpResponse& reply) {
            const std::string callInfo = "CreateInvention:" + std::to_string(slotId);
            // A refused reply ends here without a word to the consistency manager, so an outdated
            // answer cannot settle the state of a slot that has been saved again since.
            if (!Accept(key, at, true)) {
                LogRequest(at, callInfo, false, true, "");
                ReportToCallStack(false);
                return;
            }
            // The server can answer a request properly and still put an error in the body, so both
            // are checked. The manager gets this stricter result, while `ReportToCallStack` below
            // gets only `reply.ok`: a server error counts there as an answered request.
            const bool uploaded = reply.ok && !HasError(reply.body);
            DatabaseConsistencyManager::Instance().OnInventionDataUploadCompleted(uploaded, slotId, at);
            ReportToCallStack(reply.ok);
            LogRequest(at, callInfo, uploaded, false,
                       !reply.ok  ? WWWError(reply)
                       : uploaded ? ""
                                  : "[ServerError] " + ServerError(reply.body));
        });
}

// Uploads a picture in two steps: a first request fetches a temporary address into
// `currentTempPostUrl`, and the routine started at the end waits for that member to fill before it
// posts the file.
void NetworkingPHPSQL::PostInventionThumbnail(int userId, const std::string& thumbnailFileName,
                                              std::string thumbnailData) {
    const std::string key = "PostInventionThumbnail:" + thumbnailFileName;
    const TimeStamp at = Now();
    timeStamps[key] = at;
    // Emptied before the request goes out, because the routine takes any text in it as the answer;
    // an address left from an earlier picture would end the wait at once.
    currentTempPostUrl.clear();
    engine::Engine::Current().http().Get(ServerDns() + getTempPostUrl, this, [this](const engine::HttpResponse& reply) {
        // Neither error return reports to the manager. They leave the address empty, and
        // `UploadThumbnail` reports the failure when its wait runs out.
        if (!reply.ok) return engine::Log::Error("No upload address for a picture: {}", reply.error);
        // A line break at the end of the reply would become part of the address, so white space is
        // cut off there. The cast is needed because `std::isspace` is undefined for negative
        // `char` values.
        std::string address = reply.body;
        while (!address.empty() && std::isspace(static_cast<unsigned char>(address.back()))) address.pop_back();
        if (!address.starts_with("https://") && !address.starts_with("http://"))
            return engine::Log::Error("The server's upload address is not a web address");
        currentTempPostUrl = address;
    });
    StartRoutine(UploadThumbnail(userId, thumbnailFileName, std::move(thumbnailData), at));
}

// The name and the bytes are taken by value because a coroutine lives on after its caller has
// returned; references would dangle after the first `co_await`. `at` must be the stamp that
// `PostInventionThumbnail` stored under the same key.
engine::Routine NetworkingPHPSQL::UploadThumbnail(int userId, std::string fileName, std::string bytes, TimeStamp at) {
    const std::string key = "PostInventionThumbnail:" + fileName;
    // The key keeps the name as it was given, the upload always ends in ".jpg": "3.jpg" and "3"
    // both give the base name "3", slot 3 and the upload name "3.jpg".
    const std::string baseName = fileName.ends_with(JPG) ? fileName.substr(0, fileName.size() - JPG.size()) : fileName;
    int slot = 0;
    // Reads the leading digits only. A name that starts with no digit leaves the slot at 0, and
    // that number is then what the manager is told.
    std::from_chars(baseName.data(), baseName.data() + baseName.size(), slot);
    const std::string uploadName = baseName + std::string(JPG);

    // The address is looked for once a frame until the deadline. If it is there already, the loop
    // does not wait at all.
    const double giveUpAt = engine::Engine::Current().clock().Seconds() + UPLOAD_ADDRESS_WAIT;
    while (currentTempPostUrl.empty() && engine::Engine::Current().clock().Seconds() < giveUpAt)
        co_await engine::NextFrame();
    // Tests the address and not the clock, so one that arrives in the very last frame is still
    // used.
    if (currentTempPostUrl.empty()) {
        // `Accept` is asked once and its answer kept, since both the manager's call and the log
        // entry depend on it. The manager hears of the failure only if this upload is still the
        // current one for its key.
        const bool accepted = Accept(key, at, true);
        if (accepted) DatabaseConsistencyManager::Instance().OnScreenshotUploadCompleted(false, slot, at);
        ReportToCallStack(false);
        LogRequest(at, key, false, !accepted, "[WWWError] no upload address came");
        co_return;
    }
    engine::HttpFile file{"thumbnail", uploadName, "image/jpeg", std::move(bytes)};
    // The picture goes to the address the server handed out, with the user id as a form field.
    // Here `reply.ok` alone decides success; the body is not searched for an error as it is in
    // `SaveInvention`.
    engine::Engine::Current().http().PostFile(currentTempPostUrl, {{"userid", std::to_string(userId)}}, std::move(file),
                                              this, [this, key, slot, at](const engine::HttpResponse& reply) {
                                                  if (!Accept(key, at, true)) {
                                                      LogRequest(at, key, false, true, "");
                                                      ReportToCallStack(false);
                                                      return;
                                                  }
                                                  DatabaseConsistencyManager::Instance().OnScreenshotUploadCompleted(
                                                      reply.ok, slot, at);
                                                  ReportToCallStack(reply.ok);
                                                  LogRequest(at, key, reply.ok, false, reply.ok ? "" : WWWError(reply));
                                              });
}

// Starts two independent requests whose answers may come in either order, each with its own report
// to the manager. The picture's slot is read from its file name, so that name has to begin with
// the number in `inventionSlot`.
void NetworkingPHPSQL::PostInventionAndThumbnail(int userId, const std::string&, int inventionSlot,
                                                 const std::string& inventionInfo, const std::string& thumbnailFileName,
                                                 std::string thumbnailData) {
    SaveInvention(userId, inventionSlot, inventionInfo);
    PostInventionThumbnail(userId, thumbnailFileName, std::move(thumbnailData));
}

// ---- downloads of friends' inventions

bool NetworkingPHPSQL::StartDownload(std::map<std::string, WWWLog>& table, const std::string& userName, int slot,
                                     TimeStamp& startedAt) {
    // Lets one download per user and slot run in each table. On false the caller must send
    // nothing, and `startedAt` has not been set.
    const std::string key = DownloadKey(userName, slot);
    if (const auto it = table.find(key); it != table.end()) {
        // An entry older than `timeout` is dropped, so a reply that never comes does not block the
        // slot for good.
        if (GetElapsedTime(it->second.timeStamp) <= timeout) return false;
        table.erase(it);
    }
    startedAt = Now();
    // The same stamp goes into the table and back to the caller; `AcceptDownload` later compares
    // the two.
    table[key] = {slot, userName, startedAt};
    return true;
}

// Lets a reply through only while the table still holds the stamp of its own request. If a first
// download times out and a second starts, the late first reply finds the second's stamp and is
// refused, and the second's entry stays. An accepted entry is erased, which frees the slot for the
// next download.
bool NetworkingPHPSQL::AcceptDownload(std::map<std::string, WWWLog>& table, const std::string& key,
                                      TimeStamp startedAt) {
    const auto it = table.find(key);
    if (it == table.end() || it->second.timeStamp != startedAt) return false;
    table.erase(it);
    return true;
}

// The table is keyed by the user's name, while the request and the stored file go by the id, so
// the two have to belong to the same user.
void NetworkingPHPSQL::GetInventionFromFriend(int userid, int slotid, const std::string& userName) {
    TimeStamp at;
    if (!StartDownload(inventionDownloadsInProgress, userName, slotid, at)) return;
    const std::string key = DownloadKey(userName, slotid);
    PostSigned(getInventionFromFriend, {{"friendid", std::to_string(userid)}, {"slotid", std::to_string(slotid)}},
               [this, key, userid, slotid, at](const engine::HttpResponse& reply) {
                   const std::string callInfo = "GetInventionFromFriend " + key;
                   // Checked before anything is written, so an outdated reply cannot replace the
                   // text that a newer download has stored.
                   if (!AcceptDownload(inventionDownloadsInProgress, key, at)) {
                       LogRequest(at, callInfo, false, true, "");
                       ReportToCallStack(false);
                       return;
                   }
                   bool downloaded = reply.ok && !HasError(reply.body);
                   std::string logError = !reply.ok    ? WWWError(reply)
                                          : downloaded ? ""
                                                       : "[ServerError] " + ServerError(reply.body);
                   // A text that could not be written is not there: the next check asks for it again.
                   if (downloaded && !StorageControl::SaveStringToDisc(FriendFileName(userid, slotid), reply.body)) {
                       downloaded = false;
                       logError = "the invention could not be written";
                   }
                   // Passes on `reply.ok` and not `downloaded`: a failed write to the disc is a
                   // failure for the manager and the log, but not for the request.
                   ReportToCallStack(reply.ok);
                   DatabaseConsistencyManager::Instance().OnFriendInventionDownloadComplete(downloaded, userid, slotid);
                   LogRequest(at, callInfo, downloaded, false, logError);
               });
}

// Unlike the text, the picture is a plain GET from the bucket, not a signed post. Its guard is a
// table of its own, so text and picture of one slot can load at the same time.
void NetworkingPHPSQL::GetInventionThumbnail(int userId, const std::string& userName, int slot) {
    TimeStamp at;
    if (!StartDownload(thumbnailDownloadsInProgress, userName, slot, at)) return;
    const std::string key = DownloadKey(userName, slot);
    // For user 12 and slot 3 the path ends in "/12/3.jpg", followed by the random number as a
    // query.
    const std::string address = BucketName() + getThumbnailUrl + "/" + std::to_string(userId) + "/" +
                                std::to_string(slot) + ".jpg?get_generation=" + std::to_string(PictureGeneration());
    engine::Engine::Current().http().Get(
        address, this, [this, key, userId, slot, at](const engine::HttpResponse& reply) {
            const std::string callInfo = "GetInventionThumbnail " + key;
            if (!AcceptDownload(thumbnailDownloadsInProgress, key, at)) {
                LogRequest(at, callInfo, false, true, "");
                ReportToCallStack(false);
                return;
            }
            bool saved = false;
            std::string logError = reply.ok ? "" : WWWError(reply);
            // The reply is decoded and written anew as a JPEG, not stored byte for byte, so data
            // that is no picture leaves no file. User 12, slot 3 becomes "12_3.jpg" in the
            // thumbnail folder.
            if (reply.ok) {
                if (const std::optional<engine::Image> picture = engine::Image::Decode(reply.body))
                    saved = TextureIO::SaveTexture(*picture, FriendFileName(userId, slot) + std::string(JPG),
                                                   THUMBNAIL_FOLDER, THUMBNAIL_QUALITY)
                                .has_value();
                if (!saved) logError = "the picture did not decode or could not be written";
            }
            DatabaseConsistencyManager::Instance().OnFriendScreenshotDownloadComplete(saved, userId, slot);
            // Here a picture that could not be decoded or written is reported as a failure too,
            // whereas the text's download reports `reply.ok`.
            ReportToCallStack(saved);
            LogRequest(at, callInfo, saved, false, logError);
        });
}

// Each half is guarded on its own: if the text is still loading, its call does nothing, yet the
// picture may start.
void NetworkingPHPSQL::GetInventionAndThumbnail(int userId, const std::string& userName, int slotId) {
    GetInventionFromFriend(userId, slotId, userName);
    GetInventionThumbnail(userId, userName, slotId);
}

// Looks only for an entry, not at its age: a download past its `timeout` still counts until
// `StartDownload` or `IsAnyDownloadInProgressForUser` removes it.
bool NetworkingPHPSQL::IsInventionDownloadInProgress(const std::string& userName, int slotId) const {
    return inventionDownloadsInProgress.contains(DownloadKey(userName, slotId));
}

bool NetworkingPHPSQL::IsThumbnailDownloadInProgress(const std::string& userName, int slotId) const {
    return thumbnailDownloadsInProgress.contains(DownloadKey(userName, slotId));
}

// Not const, because it clears away timed-out entries as it searches. It stops at the first live
// download, so old entries in later slots may remain.
bool NetworkingPHPSQL::IsAnyDownloadInProgressForUser(const std::string& userName) {
    for (int slot = 1; slot <= NR_OF_INVENTION_SLOTS; ++slot)
        for (auto* table : {&inventionDownloadsInProgress, &thumbnailDownloadsInProgress}) {
            const auto it = table->find(DownloadKey(userName, slot));
            if (it == table->end()) continue;
            if (GetElapsedTime(it->second.timeStamp) < timeout) return true;
            // With the entry gone, `AcceptDownload` refuses the reply if it still comes.
            table->erase(it);
        }
    return false;
}

// Gives 0 both for a download that has just begun and for none at all;
// `IsInventionDownloadInProgress` tells them apart.
double NetworkingPHPSQL::GetTimeSinceInventionDownloadStarted(const std::string& userName, int slotId) {
    const auto it = inventionDownloadsInProgress.find(DownloadKey(userName, slotId));
    return it == inventionDownloadsInProgress.end() ? 0 : GetElapsedTime(it->second.timeStamp);
}

double NetworkingPHPSQL::GetTimeSinceThumbnailDownloadStarted(const std::string& userName, int slotId) {
    const auto it = thumbnailDownloadsInProgress.find(DownloadKey(userName, slotId));
    return it == thumbnailDownloadsInProgress.end() ? 0 : GetElapsedTime(it->second.timeStamp);
}

// ---- lists and deletion

void NetworkingPHPSQL::GetInventionCreationDates(int friendid, ListCallback callback) {
    const std::string key = "GetInventionCreationDates:" + std::to_string(friendid);
    // Without a stamp no request is sent and `callback` is not called, so a caller must not wait
    // for it.
    const std::optional<TimeStamp> startedAt = StartGuarded(key);
    if (!startedAt) return;
    PostSigned(getInventionCreationDates, {{"friendid", std::to_string(friendid)}},
               [this, key, callback = std::move(callback), at = *startedAt](const engine::HttpResponse& reply) {
                   const bool accepted = Accept(key, at);
                   // An error in place of the list is no list: read as an empty one, it would delete every
                   // downloaded invention of the friend.
                   const bool listed = reply.ok && !HasError(reply.body);
                   ReportToCallStack(accepted && reply.ok);
                   LogRequest(at, key, accepted && listed, !accepted,
                              !reply.ok ? WWWError(reply)
                              : listed  ? ""
                                        : "[ServerError] " + ServerError(reply.body));
                   // A refused reply drops the callback. An accepted one always calls it, with
                   // false and an empty text on failure, so the receiver has to test the flag
                   // before it reads the list.
                   if (accepted) callback(listed, listed ? reply.body : "");
               });
}

// Keeps no time stamp, so repeated deletions are not held back and each reply is logged. The
// result goes to the log and the call stack report only; the consistency manager is not told.
void NetworkingPHPSQL::DeleteInventionFromUser(int userid, int slotid) {
    PostSigned(deleteInventionFromUser, {{"userid", std::to_string(userid)}, {"slotid", std::to_string(slotid)}},
               [this, userid, slotid](const engine::HttpResponse& reply) {
                   const bool deleted = reply.ok && !HasError(reply.body);
                   ReportToCallStack(reply.ok);
                   // The logged time is that of the reply, as the time of sending was not kept.
                   LogRequest(Now(),
                              "DeleteInvention " + std::to_string(slotid) + " FromUser " + std::to_string(userid),
                              deleted, false,
                              !reply.ok ? WWWError(reply)
                              : deleted ? ""
                                        : "[ServerError]" + ServerError(reply.body));
               });
}

void NetworkingPHPSQL::GetAllInventionsFromFriend(int friendid) {
    PostSigned(getAllInventionsFromFriend, {{"friendid", std::to_string(friendid)}},
               [](const engine::HttpResponse&) {});
}

void NetworkingPHPSQL::GetAllCompletionsOnInvention(int inventionid) {
    PostSigned(getAllCompletionsOnInvention, {{"inventionid", std::to_string(inventionid)}},
               [](const engine::HttpResponse&) {});
}

// The reply is dropped, so the caller does not learn whether the completion was recorded.
void NetworkingPHPSQL::AddCompletionOnInvention(int inventionid, int userid) {
    PostSigned(addCompletionOnInvention,
               {{"inventionid", std::to_string(inventionid)}, {"userid", std::to_string(userid)}},
               [](const engine::HttpResponse&) {});
}

} // namespace game
