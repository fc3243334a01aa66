#pragma once
/// The game's one client of its web server: accounts, friends, inventions and their pictures, and the
/// newsletter all go through it.
///
///     NetworkingPHPSQL::Instance().onGetUserByNameFinished.Subscribe(this, &FriendRequestPopup::OnFound);
///     NetworkingPHPSQL::Instance().GetUserIdByName("BOB");
///
/// A request is a form post to the server's address + a script path + "?hash=" + the MD5 of the request's
/// values, in order, followed by the shared request key (the platform setting `COGWRIGHTS_KEY`). The reply
/// is plain text with bracketed fields ("[id]12[/id]"); a server-side failure is "[error]E[/error]". Each
/// request answers later, from a frame of its own, through an event, a callback or the sync manager; nothing
/// ever waits for the network inside a frame and no reply, however damaged, throws.
///
/// Guards keep requests of one kind from piling up: a kind that is still running (less than `timeout`
/// seconds old) refuses a repeat silently, and a reply counts only when no newer request of its kind has
/// started since. The outcomes of the last five requests tell whether the game is online.
///
/// The server's address and its picture bucket come from a discovery script, whose address is the
/// platform setting `COGWRIGHTS_SERVER`; they are kept in the preferences "ServerDns" and "BucketName".

#include "engine/core/event.h"
#include "engine/platform/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
struct HttpResponse;
class TextMesh;
} // namespace engine

namespace game {

class NetworkingPHPSQL : public engine::Component {
public:
    using TimeStamp = engine::Clock::TimePoint;

    // ---- answers that screens subscribe to
    using CheckServerStatus = engine::Event<bool /*alive*/, std::string /*errorMessage*/>;
    using TryCreateUserFinished =
        engine::Event<bool /*userCreated*/, std::string /*userId*/, std::string /*errorMessage*/>;
    using GetUserByNameFinished = engine::Event<bool /*requestSuccessful*/, std::string /*name*/, int /*id*/,
                                                int /*crownIndex*/, std::string /*errorMessage*/>;
    using GetAllFriendStatusFinished = engine::Event<bool /*requestSuccessful*/, std::string /*status*/>;
    using SetMyFriendStatusFinished =
        engine::Event<bool /*requestSuccessful*/, int /*userId*/, int /*status*/, std::string /*errorMessage*/>;
    using UpdateUsernameFinished =
        engine::Event<bool /*requestSuccessful*/, std::string /*newName*/, std::string /*errorMessage*/>;

    /// One running download of a friend's text or picture.
    struct WWWLog {
        int slotId = 0;
        std::string userName;
        TimeStamp timeStamp;
    };
    /// One running change of the player's status toward a friend: 0 requested, 1 accepted, 2 denied.
    struct SetFriendStatusCall {
        int status = 0;
        TimeStamp timeStamp;
    };

    /// The key that signs requests when the platform setting `COGWRIGHTS_KEY` is unset; the server's
    /// default is the same word.
    static constexpr std::string_view DEFAULT_REQUEST_KEY = "brass";
    /// The first part of every script's path on the server.
    static constexpr std::string_view SCRIPT_ROOT = "/cogwrights/inventions/";
    /// The user names that the server-alive probe sends.
    static constexpr std::string_view ALIVE_PROBE = "ANN,BOB,CY";
    /// Request outcomes the online verdict looks back on.
    static constexpr size_t CALL_STACK_SIZE = 5;
    /// The registration's error value for a name that is taken by an account with the same password.
    static constexpr std::string_view OWN_USER_ERROR = "1";
    /// Friends' slots that a user has on the server.
    static constexpr int NR_OF_INVENTION_SLOTS = 16;

    bool hasConnectivity = true;
    std::string secretKey;
    std::string getThumbnailUrl = "/upload";
    std::string createInvention = Script("create_invention.php?");
    std::string tryCreateUser = Script("try_create_user.php");
    std::string recoverMyUser = Script("recover_my_user.php");
    std::string getUserByName = Script("get_user_by_name.php");
    std::string requestFriend = Script("request_friend.php");
    std::string setMyFriendStatus = Script("set_my_friend_status.php");
    std::string getAllFriendStatus = Script("get_all_friend_status.php");
    std::string getAllMyFriendStatus = Script("get_all_my_friend_status.php");
    std::string getAllInventionsFromFriend = Script("get_all_inventions_from_friend.php");
    std::string getAllCompletionsOnInvention = Script("get_completions_on_invention.php");
    std::string addCompletionOnInvention = Script("add_completion_on_invention.php");
    std::string isServersAlive = Script("is_servers_alive.php");
    std::string getInventionCreationDates = Script("get_invention_creation_dates.php");
    std::string getInventionFromFriend = Script("get_invention_from_friend.php");
    std::string deleteInventionFromUser = Script("delete_invention_from_user.php");
    std::string addEmailtoList = Script("add_to_mail_list.php");
    std::string setCrownOnUser = Script("set_crown_on_user.php");
    std::string denyFriend = Script("deny_friend.php");
    std::string getTempPostUrl = Script("get_temp_post_url.php");
    std::string changeUsername = Script("change_username.php");
    std::string getUsernameById = Script("get_username_by_id.php");
    std::string getIdByName = Script("get_id_by_name.php");
    /// The discovery script's whole address: the platform setting `COGWRIGHTS_SERVER`.
    std::string getServerDns;

    CheckServerStatus onCheckServerStatus;
    TryCreateUserFinished onTryCreateUserFinished;
    GetUserByNameFinished onGetUserByNameFinished;
    GetAllFriendStatusFinished onGetAllFriendStatusFinished;
    SetMyFriendStatusFinished onSetMyFriendStatusFinished;
    UpdateUsernameFinished onUpdateUsernameFinished;

    std::map<std::string, WWWLog> inventionDownloadsInProgress;
    std::map<std::string, WWWLog> thumbnailDownloadsInProgress;
    std::map<int, SetFriendStatusCall> setFriendStatusCallsInProgress;
    std::map<std::string, TimeStamp> timeStamps;
    /// Seconds that a request kind counts as running.
    float timeout = 20;
    std::string currentTempPostUrl;
    std::vector<bool> databaseCallStack;

    // ---- the one client
    /// Makes the client on first use, on an object of its own that outlives scene loads.
    static NetworkingPHPSQL& Instance();
    static bool InstanceExists() { return bool(instance.Get()); }

    /// The server's address ("https://host" with no slash at the end); empty (and a discovery started)
    /// while none is known.
    static std::string ServerDns();
    static std::string BucketName();
    static void SetServerDns(std::string_view address);
    static void SetBucketName(std::string_view address);

    /// Asks the discovery script for the server's and the bucket's addresses.
    void GetServerDns();
    /// The online verdict; while it is false each call starts a connectivity check: a GET of the page
    /// that the setting `COGWRIGHTS_CONNECTIVITY_PAGE` names, else of the discovery address, whose
    /// non-empty answer counts as online.
    bool HasConnectivity();
    void CheckConnectivity();
    /// One request outcome into the window of the last five.
    void ReportToCallStack(bool success);
    /// Whether a request kind started less than `timeout` seconds ago; an older entry is dropped.
    bool IsOperationInProgress(const std::string& key);
    /// Seconds from `since` to now.
    double GetElapsedTime(TimeStamp since);
    /// The text between the first `start` and the first `end` after it; nothing when either is missing.
    static std::optional<std::string> GetStringInsideTagsFromString(std::string_view item, std::string_view start,
                                                                    std::string_view end);

    // ---- accounts and users
    void TryCreateUser(const std::string& userName, const std::string& password, int crown);
    bool IsTryCreateUserInProgress() { return IsOperationInProgress("TryCreateUser"); }
    using RecoverCallback = std::function<void(bool result, bool userExists, int userId, std::string userName)>;
    void TryRecoverMyUser(const std::string& password, RecoverCallback callback);
    /// The same, at the end of this frame.
    void TryRecoverMyUserDelayed(const std::string& password, RecoverCallback callback);
    void GetUserIdByName(const std::string& name);
    bool IsGetUserIdByNameInProgress(const std::string& name) {
        return IsOperationInProgress("GetUserIdByName:" + name);
    }
    using NameCallback = std::function<void(bool result, int crown, std::string name)>;
    void GetUserNameById(int userid, NameCallback callback);
    void ChangeUsername(int userid, const std::string& username, const std::string& newusername,
                        const std::string& receipt);
    bool IsUpdateUserNameInProgress() { return IsOperationInProgress("UpdateUsername"); }
    void SetCrownStatus(int userid, int crown);
    void AddEmailToList(const std::string& address);
    void IsServerAlive();
    /// For the developer's look-up tool: the id of a user name, written into `textId` when it comes (unless
    /// the text is gone by then).
    void SimpelGetIdByUserNameForQUILLOMAR_USER_TOOL(const std::string& username, engine::TextMesh& textId);

    // ---- friends
    void RequestFriend(int friendid, int userid);
    void SetMyFriendStatus(int friendid, int userid, int status);
    void DenyFriend(int friendid, int userid);
    bool IsSetMyFriendStatusInProgress(int friendId, int status);
    bool IsAnySetMyFriendStatusInProgress(int friendId);
    void GetAllFriendStatus(int userid);
    using ListCallback = std::function<void(bool result, std::string reply)>;
    void GetAllMyFriendStatus(int userid, ListCallback callback);

    // ---- inventions and pictures
    void SaveInvention(int userId, int slotId, const std::string& inventionInfo);
    void PostInventionThumbnail(int userId, const std::string& thumbnailFileName, std::string thumbnailData);
    void PostInventionAndThumbnail(int userId, const std::string& userName, int inventionSlot,
                                   const std::string& inventionInfo, const std::string& thumbnailFileName,
                                   std::string thumbnailData);
    void GetInventionFromFriend(int userid, int slotid, const std::string& userName);
    void GetInventionThumbnail(int userId, const std::string& userName, int slot);
    void GetInventionAndThumbnail(int userId, const std::string& userName, int slotId);
    void GetInventionCreationDates(int friendid, ListCallback callback);
    bool IsGetInventionCreationDatesInProgress(int friendid) {
        return IsOperationInProgress("GetInventionCreationDates:" + std::to_string(friendid));
    }
    void DeleteInventionFromUser(int userid, int slotid);
    bool IsInventionDownloadInProgress(const std::string& userName, int slotId) const;
    bool IsThumbnailDownloadInProgress(const std::string& userName, int slotId) const;
    bool IsAnyDownloadInProgressForUser(const std::string& userName);
    double GetTimeSinceInventionDownloadStarted(const std::string& userName, int slotId);
    double GetTimeSinceThumbnailDownloadStarted(const std::string& userName, int slotId);
    void GetAllInventionsFromFriend(int friendid);
    void GetAllCompletionsOnInvention(int inventionid);
    void AddCompletionOnInvention(int inventionid, int userid);

    /// Seconds a thumbnail upload waits for its upload address before it gives up as a failed upload.
    static constexpr double UPLOAD_ADDRESS_WAIT = 20;

private:
    void Awake() override;
    void OnDestroy() override;

    static std::string Script(std::string_view file) { return std::string(SCRIPT_ROOT) + std::string(file); }

    /// The hash of a request: MD5 of its values in order, then the key.
    std::string Hash(const std::vector<std::pair<std::string, std::string>>& values) const;
    /// Posts the fields (also the hashed values, in order) to the script, plus `unhashed` fields after them.
    void PostSigned(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
                    std::function<void(const engine::HttpResponse&)> done,
                    std::vector<std::pair<std::string, std::string>> unhashed = {});
    /// Starts a refusing kind: false when it is running, else its start time is stored.
    std::optional<TimeStamp> StartGuarded(const std::string& key);
    /// Whether a reply of the kind started at `startedAt` still counts; a counted reply clears the
    /// entry unless `keep`.
    bool Accept(const std::string& key, TimeStamp startedAt, bool keep = false);
    bool StartFriendCall(int friendId, int status, TimeStamp& startedAt);
    bool AcceptFriendCall(int friendId, int status, TimeStamp startedAt);
    bool StartDownload(std::map<std::string, WWWLog>& table, const std::string& userName, int slot,
                       TimeStamp& startedAt);
    bool AcceptDownload(std::map<std::string, WWWLog>& table, const std::string& key, TimeStamp startedAt);
    TimeStamp Now() const;
    static void LogRequest(TimeStamp startedAt, std::string_view callInfo, bool result, bool timedOut,
                           std::string_view error);
    /// "[WWWError] " and the transfer's error text, for the request log.
    static std::string WWWError(const engine::HttpResponse& reply);
    /// E of a body's "[error]E[/error]", or the whole body when the end tag is missing.
    static std::string ServerError(std::string_view body);
    /// The request log's error text of a list reply: empty for a list.
    static std::string ListError(const engine::HttpResponse& reply);
    static bool HasError(std::string_view body) { return body.find("[error]") != std::string_view::npos; }
    /// A bracketed whole number, such as the id of "[id]12[/id]"; nothing when it is not one. An empty
    /// text is `emptyValue` when one is given.
    static std::optional<int> TaggedNumber(std::string_view body, std::string_view tag, std::string_view endTag,
                                           std::optional<int> emptyValue = std::nullopt);
    /// After the server said that the name to register is the player's own already: asks for that
    /// account's id and answers the registration with it.
    void FetchOwnUserId(const std::string& userName);
    engine::Routine UploadThumbnail(int userId, std::string fileName, std::string bytes, TimeStamp startedAt);

    static inline engine::Ref<NetworkingPHPSQL> instance;
};

} // namespace game
