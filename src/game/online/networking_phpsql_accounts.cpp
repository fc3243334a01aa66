// The client's requests about accounts and users: creating and recovering an account, looking users up,
// renaming, the crown, the newsletter and the server-alive probe.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/net/http_client.h"
#include "engine/net/http_response.h"
#include "engine/render/text_mesh.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/networking_phpsql.h"
#include "game/screens/localizations.h"

#include <charconv>

namespace game {

// A transport failure gets its own prefix, so the request log can tell it from an answer the
// server did give, which is logged as "[ServerError]".
std::string NetworkingPHPSQL::WWWError(const engine::HttpResponse& reply) { return "[WWWError] " + reply.error; }

// Without a complete pair of error tags the whole body is returned, so an unexpected answer still
// reaches the log. "[error]0[/error]" gives "0".
std::string NetworkingPHPSQL::ServerError(std::string_view body) {
    return GetStringInsideTagsFromString(body, "[error]", "[/error]").value_or(std::string(body));
}

// Keeps three cases apart: a missing tag or malformed number gives nullopt, an empty pair gives
// emptyValue, and anything else gives the parsed number. With emptyValue 0, "[crown][/crown]"
// reads as 0, while a body without the tag still reads as nothing.
std::optional<int> NetworkingPHPSQL::TaggedNumber(std::string_view body, std::string_view tag, std::string_view endTag,
                                                  std::optional<int> emptyValue) {
    const std::optional<std::string> text = GetStringInsideTagsFromString(body, tag, endTag);
    if (!text) return std::nullopt;
    if (text->empty()) return emptyValue;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The end check refuses trailing text: for "12a" from_chars succeeds with 12 and stops at the
    // "a", which must not pass for an id. A number too large for int comes back as an error code
    // and is refused as well.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// Ends in one onTryCreateUserFinished, raised here or, when the player already owns the name, by
// FetchOwnUserId. If the guard refuses the start, or the answer is no longer accepted, no event is
// raised at all.
void NetworkingPHPSQL::TryCreateUser(const std::string& userName, const std::string& password, int crown) {
    const std::optional<TimeStamp> startedAt = StartGuarded("TryCreateUser");
    if (!startedAt) return;
    PostSigned(tryCreateUser, {{"username", userName}, {"password", password}, {"crown", std::to_string(crown)}},
               [this, userName, at = *startedAt](const engine::HttpResponse& reply) {
                   const std::string callInfo = "TryCreateUser: " + userName;
                   // The stamp taken at the start travels with the request, so Accept can judge
                   // whether this answer still belongs to the current attempt. A dropped answer is
                   // logged as such and must not touch the result.
                   if (!Accept("TryCreateUser", at)) {
                       LogRequest(at, callInfo, false, true, "");
                       ReportToCallStack(false);
                       return;
                   }
                   // Two separate verdicts: created says whether the account exists now,
                   // recognised whether the answer made sense. A name that is taken leaves created
                   // false but recognised true, so the call stack is told of a success although
                   // the log records a failed creation.
                   bool created = false, recognised = true;
                   std::string id, message, logError;
                   if (!reply.ok) {
                       message = Localizations::GetWWWErrorMessage();
                       logError = WWWError(reply);
                       recognised = false;
                   } else if (HasError(reply.body)) {
                       const std::string e = ServerError(reply.body);
                       if (e == OWN_USER_ERROR && reply.body.find("[id]") == std::string::npos) {
                           // The name is already this player's: an earlier try reached the server but its
                           // answer never came back. Fetch the account's id instead of refusing the name.
                           LogRequest(at, callInfo, false, false,
                                      "[ServerError] " + e + " (you already own this user)");
                           ReportToCallStack(true);
                           // Returning here skips the event below. Raising it as well would tell
                           // listeners that the registration failed while the id is still being
                           // fetched.
                           return FetchOwnUserId(userName);
                       }
                       message = Localizations::GetUserRegistrationFailedUserExistsMessage();
                       logError = "[ServerError] " + e +
                                  (e == OWN_USER_ERROR ? " (you already own this user)" : " (user already exists)");
                   } else if (const std::optional<int> number = TaggedNumber(reply.body, "[id]", "[/id]");
                              number && *number > 0) {
                       // Only a positive id counts as a new account. "[id]0[/id]" or "[id]x[/id]"
                       // falls through to the branch below and is treated as a server error with
                       // the whole body logged.
                       created = true;
                       id = std::to_string(*number);
                   } else {
                       message = Localizations::GetServerErrorMessage();
                       logError = "[ServerError] " + reply.body;
                       recognised = false;
                   }
                   onTryCreateUserFinished.Raise(created, id, message);
                   ReportToCallStack(reply.ok && recognised);
                   LogRequest(at, callInfo, created, false, logError);
               },
               {{"client", "1"}});
}

// Second half of TryCreateUser for a name the player already owns: it looks the name up and raises
// the same onTryCreateUserFinished, so listeners need not know that two requests were made.
void NetworkingPHPSQL::FetchOwnUserId(const std::string& userName) {
    // The registration goes on as the same kind, newly stamped, so that whoever waits for it keeps waiting.
    const TimeStamp startedAt = Now();
    // Written directly instead of through StartGuarded, because this step continues a registration
    // that has already passed the guard. The key has to stay the one given to Accept below.
    timeStamps["TryCreateUser"] = startedAt;
    PostSigned(
        getUserByName, {{"name", userName}}, [this, userName, at = startedAt](const engine::HttpResponse& reply) {
            const std::string callInfo = "TryCreateUser: " + userName + " (own user's id)";
            if (!Accept("TryCreateUser", at)) {
                LogRequest(at, callInfo, false, true, "");
                ReportToCallStack(false);
                return;
            }
            // The look-up by name answers with the user's id between the name tags, not with the
            // name. GetUserNameById uses the same tags for a real name.
            const std::optional<int> id = reply.ok ? TaggedNumber(reply.body, "[name]", "[/name]") : std::nullopt;
            // The crown tag only has to be present as a sign of a complete user record. Its value
            // is not read, since the event carries just the id.
            const bool found = id && *id > 0 && reply.body.find("[crown]") != std::string::npos;
            const std::string message = !reply.ok ? Localizations::GetWWWErrorMessage()
                                        : !found  ? Localizations::GetServerErrorMessage()
                                                  : "";
            onTryCreateUserFinished.Raise(found, found ? std::to_string(*id) : "", message);
            ReportToCallStack(reply.ok);
            LogRequest(at, callInfo, found, false,
                       !reply.ok ? WWWError(reply)
                       : found   ? ""
                                 : "[ServerError] " + reply.body);
        });
}

// The callback's first flag says whether the server gave a usable answer, the second whether a
// user was recovered. A refusal by the server is (true, false), while a failed connection or an
// unreadable answer is (false, false), so the caller can tell "no such user" from "try again".
void NetworkingPHPSQL::TryRecoverMyUser(const std::string& password, RecoverCallback callback) {
    const std::optional<TimeStamp> startedAt = StartGuarded("TryRecoverMyUser");
    if (!startedAt) return;
    PostSigned(recoverMyUser, {{"password", password}},
               [this, callback = std::move(callback), at = *startedAt](const engine::HttpResponse& reply) {
                   // A dropped answer ends without calling the callback, just as a refused start
                   // does. Callers must not wait for it unconditionally.
                   if (!Accept("TryRecoverMyUser", at)) return;
                   if (!reply.ok) return callback(false, false, 0, "");
                   if (HasError(reply.body)) {
                       engine::Log::Info("TryRecoverMyUser ERROR: {}", ServerError(reply.body));
                       return callback(true, false, 0, "");
                   }
                   const std::optional<int> id = TaggedNumber(reply.body, "[id]", "[/id]");
                   const std::optional<std::string> name =
                       GetStringInsideTagsFromString(reply.body, "[username]", "[/username]");
                   if (id && *id > 0 && name) return callback(true, true, *id, *name);
                   engine::Log::Warn("TryRecoverMyUser server error: {}", reply.body);
                   callback(false, false, 0, "");
               });
}

// Puts the recovery off until the end of the frame. The guard is therefore taken then, not at the
// moment of this call.
void NetworkingPHPSQL::TryRecoverMyUserDelayed(const std::string& password, RecoverCallback callback) {
    // Everything the routine needs is passed as a by-value parameter and nothing is captured. A
    // coroutine copies its parameters into its frame, but captures stay in the lambda object,
    // which is gone by the time the routine resumes.
    StartRoutine([](NetworkingPHPSQL* self, std::string pass, RecoverCallback done) -> engine::Routine {
        co_await engine::EndOfFrame();
        self->TryRecoverMyUser(pass, std::move(done));
    }(this, password, std::move(callback)));
}

void NetworkingPHPSQL::GetUserIdByName(const std::string& name) {
    // The name is part of the key, so look-ups of different names do not share a guard. The same
    // key also labels the log entry.
    const std::string key = "GetUserIdByName:" + name;
    const std::optional<TimeStamp> startedAt = StartGuarded(key);
    if (!startedAt) return;
    PostSigned(getUserByName, {{"name", name}}, [this, key, name, at = *startedAt](const engine::HttpResponse& reply) {
        if (!Accept(key, at)) {
            LogRequest(at, key, false, true, "");
            ReportToCallStack(false);
            return;
        }
        const std::optional<int> id = reply.ok ? TaggedNumber(reply.body, "[name]", "[/name]") : std::nullopt;
        // An empty crown counts as 0, a missing one as a failed look-up:
        // "[name]42[/name][crown][/crown]" is found with id 42 and crown 0, while
        // "[name]42[/name]" alone is not found.
        const std::optional<int> crown = reply.ok ? TaggedNumber(reply.body, "[crown]", "[/crown]", 0) : std::nullopt;
        const bool found = id && *id > 0 && crown;
        std::string message, logError;
        if (!reply.ok) {
            message = Localizations::GetWWWErrorMessage();
            logError = WWWError(reply);
        } else if (!found) {
            message = Localizations::GetFriendRequestFailedFriendDoesNotExistMessage();
            logError = "[ServerError] " + reply.body;
        }
        // The requested name is handed back with the result, so a listener can match the answer to
        // its question when several look-ups are under way.
        onGetUserByNameFinished.Raise(found, name, found ? *id : 0, found ? *crown : 0, message);
        // An unknown name is still a request that worked, so the call stack hears reply.ok while
        // the log entry below records found.
        ReportToCallStack(reply.ok);
        LogRequest(at, key, found, false, logError);
    });
}

// The reverse of GetUserIdByName, answered through a callback instead of an event. The callback
// runs only for an accepted answer, and gets crown 0 and an empty name when nobody was found.
void NetworkingPHPSQL::GetUserNameById(int userid, NameCallback callback) {
    const std::string key = "GetUserNameById:" + std::to_string(userid);
    const std::optional<TimeStamp> startedAt = StartGuarded(key);
    if (!startedAt) return;
    PostSigned(
        getUsernameById, {{"userid", std::to_string(userid)}},
        [this, key, callback = std::move(callback), at = *startedAt](const engine::HttpResponse& reply) {
            if (!Accept(key, at)) {
                LogRequest(at, key, false, true, "");
                return;
            }
            const std::optional<std::string> name =
                reply.ok ? GetStringInsideTagsFromString(reply.body, "[name]", "[/name]") : std::nullopt;
            const std::optional<int> crown =
                reply.ok ? TaggedNumber(reply.body, "[crown]", "[/crown]", 0) : std::nullopt;
            // The name must not be empty here, because the tags may be present with nothing
            // between them.
            const bool found = name && !name->empty() && crown;
            ReportToCallStack(found);
            LogRequest(at, key, found, false, !reply.ok ? WWWError(reply) : found ? "" : "[ServerError] " + reply.body);
            callback(found, found ? *crown : 0, found ? *name : "");
        });
}

void NetworkingPHPSQL::ChangeUsername(int userid, const std::string& username, const std::string& newusername,
                                      const std::string& receipt) {
    // The key holds no user id, so renames share one guard whichever user they concern. It differs
    // from the "ChangeUsername" used in the log, and must match the key given to Accept in the
    // reply.
    const std::optional<TimeStamp> startedAt = StartGuarded("UpdateUsername");
    if (!startedAt) return;
    PostSigned(changeUsername,
               {{"userid", std::to_string(userid)},
                {"username", username},
                {"newusername", newusername},
                {"receipt", receipt}},
               [this, username, newusername, at = *startedAt](const engine::HttpResponse& reply) {
                   const std::string callInfo = "ChangeUsername: " + username + " > " + newusername;
                   if (!Accept("UpdateUsername", at)) {
                       LogRequest(at, callInfo, false, true, "");
                       ReportToCallStack(false);
                       return;
                   }
                   // Success is the absence of an error: no confirming tag is looked for, and the
                   // event below passes on the name that was asked for, not one read from the
                   // answer.
                   const bool renamed = reply.ok && !HasError(reply.body);
                   const std::string message = !reply.ok  ? Localizations::GetWWWErrorMessage()
                                               : !renamed ? Localizations::GetServerErrorMessage()
                                                          : "";
                   onUpdateUsernameFinished.Raise(renamed, newusername, message);
                   ReportToCallStack(renamed);
                   LogRequest(at, callInfo, renamed, false,
                              !reply.ok ? WWWError(reply)
                              : renamed ? ""
                                        : "[ServerError] " + ServerError(reply.body));
               });
}

// Sent without a guard, so repeated calls each go out. The outcome goes to the log alone, stamped
// with the time of the answer because no start time is kept.
void NetworkingPHPSQL::SetCrownStatus(int userid, int crown) {
    PostSigned(setCrownOnUser, {{"userid", std::to_string(userid)}, {"crown", std::to_string(crown)}},
               [this, crown](const engine::HttpResponse& reply) {
                   const bool stored = reply.ok && !HasError(reply.body);
                   LogRequest(Now(), "SetCrown:" + std::to_string(crown), stored, false,
                              !reply.ok ? WWWError(reply)
                              : stored  ? ""
                                        : "[ServerError] " + ServerError(reply.body));
               });
}

void NetworkingPHPSQL::AddEmailToList(const std::string& address) {
    PostSigned(addEmailtoList, {{"address", address}}, [this, address](const engine::HttpResponse& reply) {
        bool added = reply.ok;
        std::string logError = reply.ok ? "" : WWWError(reply);
        if (reply.ok && HasError(reply.body)) {
            // "0" is how the server says that it has the address already: done all the same.
            const std::string e = ServerError(reply.body);
            // For "[error]0[/error]" added becomes true again, while logError keeps "[ServerError]
            // 0", so the log shows a success together with its reason.
            added = e == "0";
            logError = "[ServerError] " + e;
        }
        // The answer comes later than the call, and the manager may not exist at that point.
        // Checking first keeps Instance() from being called without one.
        if (added && DatabaseConsistencyManager::InstanceExists())
            DatabaseConsistencyManager::Instance().OnRegisteredEmail(address);
        LogRequest(Now(), "AddEmailToList: " + address, added, false, logError);
    });
}

void NetworkingPHPSQL::IsServerAlive() {
    PostSigned(isServersAlive, {{"hokuspokus", std::string(ALIVE_PROBE)}}, [this](const engine::HttpResponse& reply) {
        // "ERROR" is looked for before "WORKING", so a body holding both words is reported as a
        // server that is not working.
        if (!reply.ok)
            onCheckServerStatus.Raise(false, "There was an error posting the message: " + reply.error);
        else if (reply.body.find("ERROR") != std::string::npos)
            onCheckServerStatus.Raise(false, "The server is not working.");
        else if (reply.body.find("WORKING") != std::string::npos)
            onCheckServerStatus.Raise(true, "");
    });
}

void NetworkingPHPSQL::SimpelGetIdByUserNameForQUILLOMAR_USER_TOOL(const std::string& username,
                                                                   engine::TextMesh& textId) {
    PostSigned(getIdByName, {{"username", username}},
               [into = engine::Ref<engine::TextMesh>(textId)](const engine::HttpResponse& reply) {
                   if (!reply.ok) return engine::Log::Error("The id look-up failed: {}", reply.error);
                   int id = 0;
                   // This answer is a bare number without tags, so TaggedNumber does not apply.
                   // Only the error code is checked: "42" followed by a line break still gives 42,
                   // while a body starting with a letter or bracket is logged as no number.
                   const auto [end, error] =
                       std::from_chars(reply.body.data(), reply.body.data() + reply.body.size(), id);
                   if (error != std::errc())
                       return engine::Log::Error("The id look-up answered no number: {}", reply.body);
                   if (engine::TextMesh* text = into.Get()) text->text = std::to_string(id);
               });
}

} // namespace game
