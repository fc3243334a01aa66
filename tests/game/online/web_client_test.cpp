// The web client against a scripted server on 127.0.0.1: every request signed with the key and shaped
// as the server reads it; replies read as they come, also when late, cut off, malformed or an error; the
// guards that refuse repeats and drop superseded replies; the online verdict; and the server discovery.
#include "engine/core/md5.h"
#include "game/online/local_user_data.h"
#include "game/screens/localizations.h"
#include "online_fixture.h"

namespace game::testing {
namespace {

using WebClientTest = OnlineTest;

// Tests build their expected hashes with this from plain text written out in the test, not through
// the client's own signing.
std::string Md5(std::string_view text) { return engine::MD5Sum::Md5Crypt(text); }

// The form is compared as a whole map, so an additional or missing field fails a case just as a
// wrong value does.
TEST_F(WebClientTest, RequestsAreSignedWithTheValuesInOrderAndTheKey) {
    struct Case {
        std::string script;
        std::function<void(NetworkingPHPSQL&)> send;
        std::map<std::string, std::string> form;
        std::string signedText;
    };
    // The signed text joins the values with no separator: "ann", "pw&=1" and 2 give "annpw&=12".
    // The client field is sent but not signed. For friend calls the friend's id comes before the
    // user's, so friend 8, user 7, status 1 give "871".
    const std::vector<Case> cases = {
        {"try_create_user.php",
         [](auto& c) { c.TryCreateUser("ann", "pw&=1", 2); },
         {{"username", "ann"}, {"password", "pw&=1"}, {"crown", "2"}, {"client", "1"}},
         "annpw&=12"},
        {"get_user_by_name.php", [](auto& c) { c.GetUserIdByName("BOB"); }, {{"name", "BOB"}}, "BOB"},
        {"change_username.php",
         [](auto& c) { c.ChangeUsername(7, "ann", "anna", "id"); },
         {{"userid", "7"}, {"username", "ann"}, {"newusername", "anna"}, {"receipt", "id"}},
         "7annannaid"},
        {"set_my_friend_status.php",
         [](auto& c) { c.SetMyFriendStatus(8, 7, 1); },
         {{"friendid", "8"}, {"userid", "7"}, {"status", "1"}},
         "871"},
        {"deny_friend.php", [](auto& c) { c.DenyFriend(9, 7); }, {{"friendid", "9"}, {"userid", "7"}}, "97"},
        {"get_invention_creation_dates.php",
         [](auto& c) { c.GetInventionCreationDates(8, [](bool, std::string) {}); },
         {{"friendid", "8"}},
         "8"},
        {"delete_invention_from_user.php",
         [](auto& c) { c.DeleteInventionFromUser(7, 3); },
         {{"userid", "7"}, {"slotid", "3"}},
         "73"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The replies are empty because only the outgoing request matters here; what the client
        // makes of them is not checked.
        server.Answer(c.script, "");
        c.send(Client());
        ASSERT_TRUE(Settle());
        const std::vector<SeenRequest> seen = server.Seen(c.script);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].form, c.form);
        // The key goes after all the values, and the hash travels in the query; inside the form it
        // would break the comparison above.
        EXPECT_EQ(seen[0].query.at("hash"), Md5(c.signedText + std::string(KEY)));
    }

    // An invention travels in the form; its slot, user and the game's data version in the address.
    server.Answer("create_invention.php", "");
    Client().SaveInvention(7, 3, "[I]:a b&c:[I]");
    ASSERT_TRUE(Settle());
    const std::vector<SeenRequest> saved = server.Seen("create_invention.php");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].form.at("inventioninfo"), "[I]:a b&c:[I]");
    EXPECT_EQ(saved[0].query.at("userid"), "7");
    EXPECT_EQ(saved[0].query.at("slotid"), "3");
    EXPECT_EQ(saved[0].query.at("version"), "4");
    // User 7, slot 3 and version 4 come first, then the raw text, hence "734[I]:a b&c:[I]" before
    // the key. The text is signed unescaped, with its space and ampersand as they are.
    EXPECT_EQ(saved[0].query.at("hash"), Md5("734[I]:a b&c:[I]" + std::string(KEY)));
}

TEST_F(WebClientTest, AccountRepliesAreReadWhateverTheyHold) {
    struct Case {
        ScriptedReply reply;
        bool created;
        std::string id, message;
    };
    const std::string exists = Localizations::GetUserRegistrationFailedUserExistsMessage();
    const std::string serverError = Localizations::GetServerErrorMessage();
    // An error outranks an id in the same reply, and an error other than 1 counts as a taken name
    // even when it is not a number. An HTTP failure outranks a body that would otherwise be good.
    const std::vector<Case> cases = {
        {{200, "[id]12[/id]"}, true, "12", ""},
        {{200, "[error]1[/error]"}, true, "9", ""}, // the player's own already: its id is fetched
        {{200, "[error]taken[/error]"}, false, "", exists},
        {{200, "[id]12[/id][error]2[/error]"}, false, "", exists},
        {{200, "[id]12"}, false, "", serverError}, // cut off
        {{200, "[id]twelve[/id]"}, false, "", serverError},
        {{200, "<html>busy</html>"}, false, "", serverError},
        {{500, "[id]12[/id]"}, false, "", Localizations::GetWWWErrorMessage()},
    };
    // This reply supplies the "9" expected for error 1: the client follows that refusal with a
    // look-up by name. It has to be in place before the loop starts.
    server.Answer("get_user_by_name.php", "[name]9[/name][crown]0[/crown]");
    std::vector<std::tuple<bool, std::string, std::string>> answers;
    Client().onTryCreateUserFinished.Subscribe(
        [&](bool created, std::string id, std::string message) { answers.emplace_back(created, id, message); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body);
        answers.clear();
        // Every case makes the same call with the same arguments, so the time stamps are cleared
        // to start it without a trace of the one before.
        Client().timeStamps.clear();
        server.Answer("try_create_user.php", [&c](const SeenRequest&) { return c.reply; });
        Client().TryCreateUser("ann", "secret", 0);
        // Waits for the event and not for a single reply, since the error 1 case needs a second
        // request before it can answer.
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers[0], std::make_tuple(c.created, c.id, c.message));
    }

    // Look-ups: the tag called name carries the id; an empty crown is 0; without a crown it is no user.
    std::vector<std::tuple<bool, int, int>> found;
    Client().onGetUserByNameFinished.Subscribe(
        [&](bool ok, std::string, int id, int crown, std::string) { found.emplace_back(ok, id, crown); });
    // A failed look-up reports zeros, not the part that could be read: "[name]5[/name]" alone
    // gives id 0, not 5.
    for (const auto& [body, expected] : std::vector<std::pair<std::string, std::tuple<bool, int, int>>>{
             {"[name]5[/name][crown][/crown]", {true, 5, 0}},
             {"[name]5[/name][crown]2[/crown]", {true, 5, 2}},
             {"[name]5[/name]", {false, 0, 0}},
             {"[name]x[/name][crown]1[/crown]", {false, 0, 0}},
             {"[error]3[/error]", {false, 0, 0}}}) {
        SCOPED_TRACE(body);
        found.clear();
        server.Answer("get_user_by_name.php", body);
        Client().GetUserIdByName("BOB");
        ASSERT_TRUE(RunUntil([&] { return !found.empty(); }));
        EXPECT_EQ(found[0], expected);
    }

    // Recovery: an error means the server answered and has no such user.
    std::vector<std::tuple<bool, bool, int, std::string>> recovered;
    // Recovery answers through a callback given with each call, not through an event. The first
    // flag says whether the reply could be read, the second whether the user exists, so "no such
    // user" is (true, false) and an incomplete reply is (false, false).
    auto recover = [&](bool result, bool exists, int id, std::string name) {
        recovered.emplace_back(result, exists, id, name);
    };
    for (const auto& [body, expected] : std::vector<std::pair<std::string, std::tuple<bool, bool, int, std::string>>>{
             {"[id]4[/id][username]CY[/username]", {true, true, 4, "CY"}},
             {"[error]0[/error]", {true, false, 0, ""}},
             {"[id]4[/id]", {false, false, 0, ""}}}) {
        SCOPED_TRACE(body);
        recovered.clear();
        server.Answer("recover_my_user.php", body);
        Client().TryRecoverMyUser("steam", recover);
        ASSERT_TRUE(RunUntil([&] { return !recovered.empty(); }));
        EXPECT_EQ(recovered[0], expected);
    }
}

TEST_F(WebClientTest, ARepeatIsRefusedWhileRunningAndALateReplyIsDropped) {
    int answers = 0;
    Client().onTryCreateUserFinished.Subscribe([&](bool, std::string, std::string) { ++answers; });
    // Holding the script before the first call keeps that request running for as long as the test
    // needs, so the repeat is certain to meet it.
    server.Hold("try_create_user.php");
    server.Answer("try_create_user.php", "[id]12[/id]");
    Client().TryCreateUser("ann", "secret", 0);
    ASSERT_TRUE(RunUntil([&] { return server.Count("try_create_user.php") == 1; }));
    Client().TryCreateUser("ann", "secret", 0); // still running: refused, nothing sent
    EXPECT_TRUE(Client().IsTryCreateUserInProgress());

    Wait(20); // the first now counts as lost; a new one goes out and supersedes it
    EXPECT_FALSE(Client().IsTryCreateUserInProgress());
    Client().TryCreateUser("ann", "secret", 0);
    // Three calls have been made by now, but the count stops at 2 because the refused one never
    // left the client.
    ASSERT_TRUE(RunUntil([&] { return server.Count("try_create_user.php") == 2; }));
    server.Release("try_create_user.php");
    ASSERT_TRUE(Settle());
    // Releasing the script lets both held replies go, and both carry id 12, so it is the number of
    // answers that shows one was dropped.
    EXPECT_EQ(answers, 1);
    EXPECT_NE(ULog::GetLatestEntries().find("TryCreateUser: ann"), std::string::npos); // the dropped one, timed out

    // The latest save of a slot always goes out; only its reply reaches the sync manager.
    Register(7, "ann");
    // Slot 3 starts from a default entry, so the flag checked at the end has to come from a reply
    // to one of the two saves.
    Manager().localUserUploadStatus[3] = {};
    server.Hold("create_invention.php");
    // The reply depends on the text sent: "first" gets an error and "second" an empty body, which
    // means success. The flag therefore tells which of the two replies was used.
    server.Answer("create_invention.php", [](const SeenRequest& request) {
        return ScriptedReply{200, request.form.at("inventioninfo") == "first" ? "[error]9[/error]" : ""};
    });
    Client().SaveInvention(7, 3, "first");
    ASSERT_TRUE(RunUntil([&] { return server.Count("create_invention.php") == 1; }));
    // Unlike a repeated registration, this second save for the same user and slot is sent while
    // the first is still held.
    Client().SaveInvention(7, 3, "second");
    ASSERT_TRUE(RunUntil([&] { return server.Count("create_invention.php") == 2; }));
    server.Release("create_invention.php");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Manager().localUserUploadStatus[3].inventionDataUploaded);
}

TEST_F(WebClientTest, FriendStatusChangesAreGuardedPerFriend) {
    std::vector<std::pair<int, int>> finished;
    // Only successes are recorded, so the final comparison says nothing about changes reported as
    // failed.
    Client().onSetMyFriendStatusFinished.Subscribe([&](bool ok, int id, int status, std::string) {
        if (ok) finished.emplace_back(id, status);
    });
    server.Answer("set_my_friend_status.php", "");
    server.Answer("deny_friend.php", "");
    // Only this script is held; deny_friend.php answers at once, so the denial finishes while the
    // earlier change is still waiting.
    server.Hold("set_my_friend_status.php");
    Client().SetMyFriendStatus(8, 7, 1);
    Client().SetMyFriendStatus(8, 7, 1); // the same change again: refused
    EXPECT_TRUE(Client().IsSetMyFriendStatusInProgress(8, 1));
    Client().DenyFriend(8, 7); // another change supersedes it at once
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }));
    server.Release("set_my_friend_status.php");
    ASSERT_TRUE(Settle());
    // Counted after everything has settled, so a repeat that went out late would show up as a
    // second request.
    EXPECT_EQ(server.Count("set_my_friend_status.php"), 1u);
    // A denial is reported through the same event as status 2. The released reply for status 1
    // adds no entry, because the denial took its place.
    EXPECT_EQ(finished, (std::vector<std::pair<int, int>>{{8, 2}}));
    EXPECT_FALSE(Client().IsAnySetMyFriendStatusInProgress(8));
}

TEST_F(WebClientTest, AnErrorInPlaceOfAListIsAFailedList) {
    std::vector<std::pair<bool, std::string>> lists;
    Client().onGetAllFriendStatusFinished.Subscribe([&](bool ok, std::string text) { lists.emplace_back(ok, text); });
    // An empty body is a good list without friends, while an error gives a failure with its text
    // removed. Both hand over "", so only the flag tells them apart. A real list is passed on
    // unparsed.
    for (const auto& [body, expected] : std::vector<std::pair<std::string, std::pair<bool, std::string>>>{
             {"", {true, ""}}, {"[5: BOB: 1: 0]", {true, "[5: BOB: 1: 0]"}}, {"[error]2[/error]", {false, ""}}}) {
        lists.clear();
        server.Answer("get_all_friend_status.php", body);
        Client().GetAllFriendStatus(7);
        ASSERT_TRUE(RunUntil([&] { return !lists.empty(); }));
        EXPECT_EQ(lists[0], expected) << body;
    }
}

// Outcomes are fed in directly, without requests. The client is offline only when all of the last
// five failed: one success followed by four failures is still online, and the fifth failure pushes
// that success out.
TEST_F(WebClientTest, TheVerdictLooksAtTheLastFiveOutcomes) {
    NetworkingPHPSQL& client = Client();
    for (int i = 0; i < 4; ++i) client.ReportToCallStack(false);
    EXPECT_TRUE(client.hasConnectivity);
    client.ReportToCallStack(false);
    EXPECT_FALSE(client.hasConnectivity);
    client.ReportToCallStack(true);
    EXPECT_TRUE(client.hasConnectivity);
    for (int i = 0; i < 4; ++i) client.ReportToCallStack(false);
    EXPECT_TRUE(client.hasConnectivity); // the success is still among the last five
    client.ReportToCallStack(false);
    EXPECT_FALSE(client.hasConnectivity);

    // Offline, asking starts a check of the server's page; its answer counts as one outcome.
    ASSERT_TRUE(Settle());
    // Taken as a baseline once nothing is pending, since the page may have been asked for before
    // this point.
    const size_t asked = server.Count("get_server_dns.php");
    // The method starts a check when offline and still returns the current verdict; the field of
    // nearly the same name is just read.
    EXPECT_FALSE(client.HasConnectivity());
    EXPECT_FALSE(client.HasConnectivity()); // one check at a time
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("get_server_dns.php"), asked + 1);
    // One success among the last five outcomes is enough, although the other four are still
    // failures.
    EXPECT_TRUE(client.hasConnectivity);
}

TEST_F(WebClientTest, DiscoveryKeepsOnlyWebAddresses) {
    // Both stored addresses are removed so that the values checked below have to come from a new
    // discovery.
    engine::Engine::Current().preferences().DeleteKey("ServerDns");
    engine::Engine::Current().preferences().DeleteKey("BucketName");
    bool answered = false;
    Client().onGetUserByNameFinished.Subscribe([&](bool, std::string, int, int, std::string) { answered = true; });
    Client().GetUserIdByName("BOB"); // no address yet: fails at once and asks where the server is
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    // The look-up fails before the address is known, so the discovery it started must finish
    // before the addresses are read.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(NetworkingPHPSQL::ServerDns(), server.Address());
    EXPECT_EQ(NetworkingPHPSQL::BucketName(), server.Address());
    const std::vector<SeenRequest> discoveries = server.Seen("get_server_dns.php");
    ASSERT_FALSE(discoveries.empty());
    EXPECT_EQ(discoveries[0].form.at("usedevservers"), "0");

    // Back from a pause, it asks again.
    const size_t asked = server.Count("get_server_dns.php");
    input->Focus(false);
    // The frame between losing and regaining focus lets the game see two separate changes.
    game->RunFrame();
    input->Focus(true);
    ASSERT_TRUE(RunUntil([&] { return server.Count("get_server_dns.php") == asked + 1; }));

    // A web scheme alone is not enough: an address with a query or a trailing slash is refused
    // too. A refused answer leaves the earlier address in place, so each round expects the same
    // value.
    for (const std::string bad : {"file:///etc", "ftp://x", "https://a.test/?x=", "https://a.test/"}) {
        server.Answer("get_server_dns.php", "[serverdns]" + bad + "[/serverdns]");
        Client().GetServerDns();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(NetworkingPHPSQL::ServerDns(), server.Address()) << bad;
    }
}

} // namespace
} // namespace game::testing
