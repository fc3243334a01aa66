// The client's requests about friendships: asking, accepting and refusing a friend, and the two lists of
// friend statuses. The three changes share one guard per friend, so only the newest change counts.
#include "engine/net/http_response.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/networking_phpsql.h"
#include "game/screens/localizations.h"

namespace game {

namespace {

// An error in place of a list is no list: read as an empty one, it would drop every friend.
bool Listed(const engine::HttpResponse& reply) { return reply.ok && reply.body.find("[error]") == std::string::npos; }

} // namespace

// Gives the log text for a list request, or an empty string when the list arrived. The transport
// is checked first, as the body means something only when the request went through.
std::string NetworkingPHPSQL::ListError(const engine::HttpResponse& reply) {
    if (!reply.ok) return WWWError(reply);
    return HasError(reply.body) ? "[ServerError] " + ServerError(reply.body) : "";
}

// True only for a pending call with this very status. A pending call with another status is left
// in place and answered with false, which is what lets StartFriendCall replace it.
bool NetworkingPHPSQL::IsSetMyFriendStatusInProgress(int friendId, int status) {
    const auto it = setFriendStatusCallsInProgress.find(friendId);
    if (it == setFriendStatusCallsInProgress.end() || it->second.status != status) return false;
    if (GetElapsedTime(it->second.timeStamp) < timeout) return true;
    // An entry that has reached the timeout is removed on being asked about, so a call whose
    // answer never came does not block the friend for good.
    setFriendStatusCallsInProgress.erase(it);
    return false;
}

// As above but for whatever status is pending, with the same clearing of expired entries.
bool NetworkingPHPSQL::IsAnySetMyFriendStatusInProgress(int friendId) {
    const auto it = setFriendStatusCallsInProgress.find(friendId);
    if (it == setFriendStatusCallsInProgress.end()) return false;
    if (GetElapsedTime(it->second.timeStamp) < timeout) return true;
    setFriendStatusCallsInProgress.erase(it);
    return false;
}

// Refuses only a repeat of the pending status; startedAt is set only when true is returned. With
// status 1 pending for friend 7, a call with status 2 overwrites the entry, and the later answer
// to status 1 no longer matches.
bool NetworkingPHPSQL::StartFriendCall(int friendId, int status, TimeStamp& startedAt) {
    if (IsSetMyFriendStatusInProgress(friendId, status)) return false;
    startedAt = Now();
    setFriendStatusCallsInProgress[friendId] = {status, startedAt};
    return true;
}

// Status and stamp must both match. The stamp matters when the same status is sent again after a
// timeout: the first call's late answer carries the old stamp and is turned away. A mismatch
// leaves the entry for the newer call, and a match erases it, so an answer is accepted once.
bool NetworkingPHPSQL::AcceptFriendCall(int friendId, int status, TimeStamp startedAt) {
    const auto it = setFriendStatusCallsInProgress.find(friendId);
    if (it == setFriendStatusCallsInProgress.end() || it->second.status != status || it->second.timeStamp != startedAt)
        return false;
    setFriendStatusCallsInProgress.erase(it);
    return true;
}

// A request occupies the guard as status 0, and that value has to agree in the start, the
// acceptance and the report. The outcome goes straight to the DatabaseConsistencyManager, not
// through onSetMyFriendStatusFinished.
void NetworkingPHPSQL::RequestFriend(int friendid, int userid) {
    TimeStamp at;
    if (!StartFriendCall(friendid, 0, at)) return;
    PostSigned(requestFriend, {{"friendid", std::to_string(friendid)}, {"userid", std::to_string(userid)}},
               [this, friendid, at](const engine::HttpResponse& reply) {
                   const std::string callInfo = "RequestFriend:" + std::to_string(friendid);
                   const bool accepted = AcceptFriendCall(friendid, 0, at);
                   ReportToCallStack(accepted && reply.ok);
                   LogRequest(at, callInfo, accepted && reply.ok, !accepted, reply.ok ? "" : WWWError(reply));
                   // Comes after the logging so that a superseded answer still leaves a trace, but
                   // changes no friend status.
                   if (!accepted) return;
                   DatabaseConsistencyManager::Instance().OnSetMyFriendStatusFinished(
                       reply.ok, friendid, 0, reply.ok ? "" : Localizations::GetWWWErrorMessage());
               });
}

// Shares the guard with RequestFriend and DenyFriend, so status 2 sent here and a pending
// DenyFriend for the same friend count as the same call. Success rests on reply.ok alone.
void NetworkingPHPSQL::SetMyFriendStatus(int friendid, int userid, int status) {
    TimeStamp at;
    if (!StartFriendCall(friendid, status, at)) return;
    PostSigned(setMyFriendStatus,
               {{"friendid", std::to_string(friendid)},
                {"userid", std::to_string(userid)},
                {"status", std::to_string(status)}},
               [this, friendid, status, at](const engine::HttpResponse& reply) {
                   const std::string callInfo =
                       "SetMyFriendStatus with " + std::to_string(friendid) + " > " + std::to_string(status);
                   const bool accepted = AcceptFriendCall(friendid, status, at);
                   ReportToCallStack(accepted && reply.ok);
                   LogRequest(at, callInfo, accepted && reply.ok, !accepted, reply.ok ? "" : WWWError(reply));
                   if (accepted) onSetMyFriendStatusFinished.Raise(reply.ok, friendid, status, "");
               });
}

// Guarded and reported as status 2, so listeners of onSetMyFriendStatusFinished handle a refusal
// like any other status change.
void NetworkingPHPSQL::DenyFriend(int friendid, int userid) {
    TimeStamp at;
    if (!StartFriendCall(friendid, 2, at)) return;
    PostSigned(denyFriend, {{"friendid", std::to_string(friendid)}, {"userid", std::to_string(userid)}},
               [this, friendid, at](const engine::HttpResponse& reply) {
                   const std::string callInfo = "DenyFriend:" + std::to_string(friendid);
                   const bool accepted = AcceptFriendCall(friendid, 2, at);
                   ReportToCallStack(accepted && reply.ok);
                   LogRequest(at, callInfo, accepted && reply.ok, !accepted, reply.ok ? "" : WWWError(reply));
                   if (accepted)
                       onSetMyFriendStatusFinished.Raise(reply.ok, friendid, 2,
                                                         reply.ok ? "" : Localizations::GetWWWErrorMessage());
               });
}

void NetworkingPHPSQL::GetAllFriendStatus(int userid) {
    const std::optional<TimeStamp> startedAt = StartGuarded("GetAllFriendStatus");
    if (!startedAt) return;
    PostSigned(getAllFriendStatus, {{"userid", std::to_string(userid)}},
               [this, at = *startedAt](const engine::HttpResponse& reply) {
                   const bool accepted = Accept("GetAllFriendStatus", at);
                   // An error sent in a successful reply gives listed false but reply.ok true: the
                   // log records a failure, the call stack a working request.
                   const bool listed = Listed(reply);
                   ReportToCallStack(accepted && reply.ok);
                   LogRequest(at, "GetAllFriendStatus", accepted && listed, !accepted, ListError(reply));
                   // The text is empty both for a failure and for an empty list, so listeners have
                   // to go by the flag.
                   if (accepted) onGetAllFriendStatusFinished.Raise(listed, listed ? reply.body : "");
               });
}

// Has its own guard key, apart from GetAllFriendStatus, so the two lists can be fetched at the
// same time. The callback is not called when the start is refused or the answer is dropped.
void NetworkingPHPSQL::GetAllMyFriendStatus(int userid, ListCallback callback) {
    const std::optional<TimeStamp> startedAt = StartGuarded("GetAllMyFriendStatus");
    if (!startedAt) return;
    PostSigned(getAllMyFriendStatus, {{"userid", std::to_string(userid)}},
               [this, callback = std::move(callback), at = *startedAt](const engine::HttpResponse& reply) {
                   const bool accepted = Accept("GetAllMyFriendStatus", at);
                   const bool listed = Listed(reply);
                   LogRequest(at, "GetAllMyFriendStatus", accepted && listed, !accepted, ListError(reply));
                   if (accepted) callback(listed, listed ? reply.body : "");
               });
}

} // namespace game
