// The real server on loopback: each script's main path and the ways a request can be wrong, and that
// what the server acknowledged survives a kill.

#include "support/game_server.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using testing_support::GameServer;

/// The body of a reply, or "HTTP N: body" when its status is not 200, or "no reply".
std::string Body(const httplib::Result& reply) {
    // A false result means that no HTTP answer came back at all, for example because the
    // connection failed. Tests that care only about the status compare the first eight characters,
    // which is exactly the length of "HTTP 404".
    if (!reply) return "no reply";
    return reply->status == 200 ? reply->body : "HTTP " + std::to_string(reply->status) + ": " + reply->body;
}

/// A signed post with an altered hash.
httplib::Result PostUnsigned(const GameServer& server, const std::string& script, const GameServer::Fields& fields) {
    // The hash goes into the query and the fields into the form body. It has the length of an MD5
    // text, so it can be refused for its value rather than for its shape.
    httplib::Params form(fields.begin(), fields.end());
    return server.Client().Post(GameServer::ScriptPath(script) + "?hash=0123456789abcdef0123456789abcdef", form);
}

// Gives "[id]N[/id]" for a new account and "[error]N[/error]" otherwise. The client field travels
// apart from the other fields, and accounts are also created without it, as ServerKeyTest does.
std::string CreateUser(const GameServer& server, const std::string& name, const std::string& password, int crown = 0) {
    return Body(server.Post("try_create_user",
                            {{"username", name}, {"password", password}, {"crown", std::to_string(crown)}},
                            {{"client", "1"}}));
}

// What other players have said to `user`, as "[id: name: status: crown]" for each of them. Status
// 0 is an open request, 1 a friendship and 2 a refusal. The list is empty when there is nothing to
// tell.
std::string FriendStatus(const GameServer& server, int user) {
    return Body(server.Post("get_all_friend_status", {{"userid", std::to_string(user)}}));
}

// The opposite direction: what `user` has said to others. These entries have no crown.
std::string MyFriendStatus(const GameServer& server, int user) {
    return Body(server.Post("get_all_my_friend_status", {{"userid", std::to_string(user)}}));
}

// `me` is the player who acts and goes into userid; `other` goes into friendid. Swapping them
// reverses the direction of the request.
std::string Request(const GameServer& server, const std::string& script, int me, int other) {
    return Body(server.Post(script, {{"friendid", std::to_string(other)}, {"userid", std::to_string(me)}}));
}

// The owner of the inventions goes into friendid, even when players ask for their own list. A
// player without inventions gives an empty text.
std::string CreationDates(const GameServer& server, int user) {
    return Body(server.Post("get_invention_creation_dates", {{"friendid", std::to_string(user)}}));
}

/// A tiny but well-formed JPEG frame: start and end markers around some bytes.
const std::string JPEG = std::string("\xFF\xD8\xFF\xE0", 4) + "picture bytes" + std::string("\xFF\xD9", 2);

// Uploads one picture as a multipart form. `file` carries the slot, as in "3.jpg", and `type` can
// be set apart from the bytes so that a false claim can be tested.
httplib::Result PostThumbnail(const GameServer& server, const std::string& address, const std::string& user,
                              const std::string& file, const std::string& bytes,
                              const std::string& type = "image/jpeg") {
    // The address is absolute, but the client already knows the host, so only the path is kept. If
    // the text holds no such path, substr throws std::out_of_range and the test fails there.
    const std::string path = address.substr(address.find("/cogwrights/"));
    return server.Client().Post(
        path, httplib::MultipartFormDataItems{{"userid", user, "", ""}, {"thumbnail", bytes, file, type}});
}

// Asks with a plain GET that carries no hash.
std::string UploadAddress(const GameServer& server) {
    return Body(server.Client().Get(GameServer::ScriptPath("get_temp_post_url")));
}

// googletest builds a new fixture for each test, so each one has its own server, and no test sees
// the accounts or inventions of another. If an account cannot be created, the ASSERT in SetUp
// keeps the test body from running.
class ServerTest : public testing::Test {
protected:
    void SetUp() override {
        // Ids are handed out from 1 in order of creation, and the tests below use the bare
        // numbers: ANN is 1, BOB 2 and CY 3. ANN's crown of 3 differs from the default 0, so a
        // mixed-up crown shows in the replies.
        ASSERT_EQ(CreateUser(server, "ANN", "ann-identifier", 3), "[id]1[/id]");
        ASSERT_EQ(CreateUser(server, "BOB", "bob-identifier"), "[id]2[/id]");
        ASSERT_EQ(CreateUser(server, "CY", "cy-identifier"), "[id]3[/id]");
    }
    GameServer server;
};

TEST_F(ServerTest, DiscoveryNamesTheServerAndItsBucket) {
    // The bucket is served by the same server, so its address is the server's own address with a
    // path added.
    const std::string dns = server.ServerDns();
    const std::string expected =
        "[serverdns]" + dns + "[/serverdns][bucketname]" + dns + "/cogwrights/bucket[/bucketname]";
    EXPECT_EQ(Body(server.Client().Post(GameServer::ScriptPath("get_server_dns") + "?usedevservers=0",
                                        httplib::Params{{"usedevservers", "0"}})),
              expected);
    // A plain GET answers too: it is the game's connectivity page.
    EXPECT_EQ(Body(server.Client().Get(GameServer::ScriptPath("get_server_dns"))), expected);
    // An unknown script has to answer with an error status, because a 200 would look like a real
    // reply.
    EXPECT_EQ(Body(server.Client().Get("/cogwrights/inventions/no_such_script.php")).substr(0, 8), "HTTP 404");
}

TEST_F(ServerTest, AccountsAreCreatedOnceAndLookedUpByNameOrId) {
    // Names match regardless of case. The same password with a taken name gives error 1, a
    // different password error 2, so a player who registers again can be told from a stranger who
    // wants the name.
    EXPECT_EQ(CreateUser(server, "ann", "ann-identifier"), "[error]1[/error]") << "the same player, same name";
    EXPECT_EQ(CreateUser(server, "ANN", "someone-else"), "[error]2[/error]");
    // In this reply the name tag holds the id; in the reply of get_username_by_id it holds the
    // name.
    EXPECT_EQ(Body(server.Post("get_user_by_name", {{"name", "ann"}})), "[name]1[/name][crown]3[/crown]");
    EXPECT_EQ(Body(server.Post("get_user_by_name", {{"name", "NOBODY"}})), "[error]2[/error]");
    EXPECT_EQ(Body(server.Post("get_username_by_id", {{"userid", "2"}})), "[name]BOB[/name][crown]0[/crown]");
    // This script answers with the bare number, and with a 404 instead of an error tag when the
    // name is unknown.
    EXPECT_EQ(Body(server.Post("get_id_by_name", {{"username", "CY"}})), "3");
    EXPECT_EQ(Body(server.Post("get_id_by_name", {{"username", "NOBODY"}})).substr(0, 8), "HTTP 404");

    // The password alone finds the account; no name or id is sent.
    EXPECT_EQ(Body(server.Post("recover_my_user", {{"password", "bob-identifier"}})),
              "[id]2[/id][username]BOB[/username]");
    EXPECT_EQ(Body(server.Post("recover_my_user", {{"password", "unknown"}})), "[error]2[/error]");
    // A damaged recovery must not read as "no account": that would make the game register a new one.
    EXPECT_EQ(Body(PostUnsigned(server, "recover_my_user", {{"password", "bob-identifier"}})).substr(0, 8), "HTTP 400");

    EXPECT_EQ(Body(server.Post("set_crown_on_user", {{"userid", "2"}, {"crown", "5"}})), "OK");
    EXPECT_EQ(Body(server.Post("get_username_by_id", {{"userid", "2"}})), "[name]BOB[/name][crown]5[/crown]");
    // A well-formed request for a user who does not exist gives error 2, not error 3.
    EXPECT_EQ(Body(server.Post("set_crown_on_user", {{"userid", "99"}, {"crown", "5"}})), "[error]2[/error]");
}

TEST_F(ServerTest, BadAccountRequestsChangeNothing) {
    struct Case {
        const char* what;
        std::string name, password, crown;
    };
    // Each case has one bad field, so a refusal can come only from that field. The long name has
    // 11 letters. Blanks and colons also separate the parts of a friend entry such as "[1: ANN: 0:
    // 3]", where a name containing them could not be read back.
    for (const Case& bad : {Case{"over-long name", "ABCDEFGHIJK", "p", "0"}, Case{"blank in name", "A B", "p", "0"},
                            Case{"colon in name", "A:B", "p", "0"}, Case{"empty name", "", "p", "0"},
                            Case{"empty password", "DAN", "", "0"}, Case{"crown not a number", "DAN", "p", "x"},
                            Case{"negative crown", "DAN", "p", "-1"}})
        EXPECT_EQ(Body(server.Post("try_create_user",
                                   {{"username", bad.name}, {"password", bad.password}, {"crown", bad.crown}})),
                  "[error]3[/error]")
            << bad.what;
    // These fields are valid, so the refusal is for the hash alone and has its own number, 4.
    EXPECT_EQ(Body(PostUnsigned(server, "try_create_user", {{"username", "DAN"}, {"password", "p"}, {"crown", "0"}})),
              "[error]4[/error]");
    // Four of the requests above asked for DAN, and none of them may have left an account behind.
    EXPECT_EQ(Body(server.Post("get_id_by_name", {{"username", "DAN"}})).substr(0, 8), "HTTP 404");
    // The lookup checks the form of a name first: an impossible name gives error 3, while a
    // possible but unknown one gives error 2.
    EXPECT_EQ(Body(server.Post("get_user_by_name", {{"name", "ABCDEFGHIJK"}})), "[error]3[/error]");
}

TEST_F(ServerTest, RenameNeedsTheAccountsPasswordAndAFreeName) {
    // The receipt field carries the password of the account to be renamed.
    const auto rename = [&](const std::string& id, const std::string& from, const std::string& to,
                            const std::string& receipt) {
        return Body(server.Post("change_username",
                                {{"userid", id}, {"username", from}, {"newusername", to}, {"receipt", receipt}}));
    };
    // The id and both names are fine here, so error 5 stands for the wrong password alone.
    EXPECT_EQ(rename("1", "ANN", "ANNIE", "bob-identifier"), "[error]5[/error]");
    EXPECT_EQ(rename("1", "BOB", "ANNIE", "ann-identifier"), "[error]2[/error]") << "not her name";
    EXPECT_EQ(rename("1", "ANN", "BOB", "ann-identifier"), "[error]2[/error]") << "taken";
    EXPECT_EQ(rename("1", "ANN", "ANN NIE", "ann-identifier"), "[error]3[/error]");
    // After four refusals the name and the crown must be as SetUp left them.
    EXPECT_EQ(Body(server.Post("get_username_by_id", {{"userid", "1"}})), "[name]ANN[/name][crown]3[/crown]");

    EXPECT_EQ(rename("1", "ANN", "ANNIE", "ann-identifier"), "OK");
    // The rename keeps the id and the crown, and the old name no longer finds anyone.
    EXPECT_EQ(Body(server.Post("get_user_by_name", {{"name", "ANNIE"}})), "[name]1[/name][crown]3[/crown]");
    EXPECT_EQ(Body(server.Post("get_user_by_name", {{"name", "ANN"}})), "[error]2[/error]");
}

TEST_F(ServerTest, NewsletterAndAliveProbe) {
    EXPECT_EQ(Body(server.Post("add_to_mail_list", {{"address", "parent@example.org"}})), "OK");
    EXPECT_EQ(Body(server.Post("add_to_mail_list", {{"address", "parent@example.org"}})), "OK") << "twice is fine";
    // Never "[error]0": the game reads that as success.
    for (const char* bad : {"no-at-sign.org", "a@b.toolong", "a@b.c", "a b@c.de"})
        EXPECT_EQ(Body(server.Post("add_to_mail_list", {{"address", bad}})), "[error]3[/error]") << bad;

    EXPECT_EQ(Body(server.Post("is_servers_alive", {{"hokuspokus", "ANN,BOB"}})), "WORKING");
    // The refusal comes as a 200 with the text ERROR; any other status would make Body put "HTTP"
    // in front.
    EXPECT_EQ(Body(PostUnsigned(server, "is_servers_alive", {{"hokuspokus", "ANN,BOB"}})), "ERROR");
}

TEST_F(ServerTest, AFriendRequestIsAcceptedOnBothSides) {
    EXPECT_EQ(Request(server, "request_friend", 1, 2), "OK");
    EXPECT_EQ(FriendStatus(server, 2), "[1: ANN: 0: 3]") << "BOB is asked";
    EXPECT_EQ(MyFriendStatus(server, 1), "[2: BOB: 0]");
    // ANN's own list stays empty until BOB answers, since it shows only what others have said to
    // her.
    EXPECT_EQ(FriendStatus(server, 1), "");

    // BOB answers, so he is the userid and ANN the friendid.
    EXPECT_EQ(Body(server.Post("set_my_friend_status", {{"friendid", "1"}, {"userid", "2"}, {"status", "1"}})), "OK");
    EXPECT_EQ(FriendStatus(server, 1), "[2: BOB: 1: 0]");
    EXPECT_EQ(FriendStatus(server, 2), "[1: ANN: 1: 3]") << "no longer a request, or BOB is asked on every poll";
    // Accepting also gives BOB an entry of his own, although he never sent a request.
    EXPECT_EQ(MyFriendStatus(server, 2), "[1: ANN: 1]");
}

TEST_F(ServerTest, CrossedRequestsMakeFriends) {
    EXPECT_EQ(Request(server, "request_friend", 1, 3), "OK");
    // CY asks somebody who has already asked him, which counts as accepting. Both sides go
    // straight to status 1 without a separate answer.
    EXPECT_EQ(Request(server, "request_friend", 3, 1), "OK");
    EXPECT_EQ(FriendStatus(server, 1), "[3: CY: 1: 0]");
    EXPECT_EQ(FriendStatus(server, 3), "[1: ANN: 1: 3]");
}

TEST_F(ServerTest, DenyClearsTheRequestAndANewRequestClearsTheRefusal) {
    EXPECT_EQ(Request(server, "request_friend", 3, 2), "OK");
    // BOB is the one who refuses, so he comes first and CY, who asked, second.
    EXPECT_EQ(Request(server, "deny_friend", 2, 3), "OK");
    EXPECT_EQ(FriendStatus(server, 2), "") << "BOB is not asked again";
    EXPECT_EQ(FriendStatus(server, 3), "[2: BOB: 2: 0]") << "CY sees the refusal";

    EXPECT_EQ(Request(server, "request_friend", 3, 2), "OK");
    EXPECT_EQ(FriendStatus(server, 3), "") << "the old refusal would decline the new request at once";
    // The new request is open again with status 0, so BOB can decide afresh.
    EXPECT_EQ(FriendStatus(server, 2), "[3: CY: 0: 0]");

    // Status 2 through the general script is the same refusal.
    EXPECT_EQ(Body(server.Post("set_my_friend_status", {{"friendid", "3"}, {"userid", "2"}, {"status", "2"}})), "OK");
    // As after deny_friend, the request has left BOB's list.
    EXPECT_EQ(FriendStatus(server, 2), "");
}

TEST_F(ServerTest, FailedFriendRequestsAnswerWithAnErrorStatus) {
    // The game reads any 200 reply to a change as done, and an error text as an empty list.
    EXPECT_EQ(Request(server, "request_friend", 1, 99).substr(0, 8), "HTTP 404");
    // Nobody can befriend themselves; the reply is the same as for the unknown player 99.
    EXPECT_EQ(Request(server, "request_friend", 1, 1).substr(0, 8), "HTTP 404");
    // Here the player who acts is the unknown one, so both ids are checked and not only the
    // friend's.
    EXPECT_EQ(Request(server, "deny_friend", 99, 1).substr(0, 8), "HTTP 404");
    EXPECT_EQ(Body(PostUnsigned(server, "request_friend", {{"friendid", "2"}, {"userid", "1"}})).substr(0, 8),
              "HTTP 400");
    // Only the statuses 0, 1 and 2 appear in the lists, and 3 is refused as a malformed request:
    // 400 instead of the 404 for a missing player.
    EXPECT_EQ(
        Body(server.Post("set_my_friend_status", {{"friendid", "2"}, {"userid", "1"}, {"status", "3"}})).substr(0, 8),
        "HTTP 400");
    EXPECT_EQ(Body(server.Post("request_friend", {{"friendid", "2"}})).substr(0, 8), "HTTP 400") << "field missing";
    // An unknown player must not give an empty list, which would read as a player without friends.
    EXPECT_EQ(FriendStatus(server, 99).substr(0, 8), "HTTP 404");
    EXPECT_EQ(Body(PostUnsigned(server, "get_all_friend_status", {{"userid", "2"}})).substr(0, 8), "HTTP 400");
    EXPECT_EQ(FriendStatus(server, 2), "") << "nothing changed";
}

/// One entry of a creation-dates list, "[id slot version date time]".
struct Entry {
    // The time is the date and the clock joined by a blank. Both have a fixed width, so two times
    // can be compared as plain text.
    std::string id, time;
};
/// Whether `list` is exactly one entry, of slot 3 and version 4, and which.
bool OneEntry(const std::string& list, Entry& entry) {
    unsigned long long id = 0;
    int slot = 0, version = 0, used = 0;
    char date[11] = {}, clock[9] = {};
    // %n does not count as a conversion, so a full match returns 5. It is reached only after the
    // closing bracket has matched, and otherwise `used` stays 0. The widths 10 and 8 leave room
    // for the terminating null in the arrays of 11 and 9.
    if (std::sscanf(list.c_str(), "[%llu %d %d %10[0-9-] %8[0-9:]]%n", &id, &slot, &version, date, clock, &used) != 5)
        return false;
    // For "[7 3 4 2024-01-02 03:04:05]" `used` is 27, the whole length. A second entry would make
    // the list longer than that and fail here.
    if (used != int(list.size()) || slot != 3 || version != 4 || std::strlen(date) != 10 || std::strlen(clock) != 8)
        return false;
    // Written only on success; after a false return the caller's entry is unchanged.
    entry = {std::to_string(id), std::string(date) + " " + clock};
    return true;
}

TEST_F(ServerTest, InventionsAreStoredListedAndDeleted) {
    EXPECT_EQ(CreationDates(server, 1), "");
    // The characters +, &, = and % have a meaning in form encoding, so they show whether the text
    // survives the encoding and decoding whole.
    EXPECT_EQ(Body(server.PostInvention(1, 3, 4, "plank 1 2 + & = %")), "OK");
    Entry first, second;
    const std::string list = CreationDates(server, 1);
    ASSERT_TRUE(OneEntry(list, first)) << list;
    EXPECT_EQ(Body(server.Post("get_invention_from_friend", {{"friendid", "1"}, {"slotid", "3"}})),
              "plank 1 2 + & = %");

    // A second upload in the same second still gets a later time, or friends would not fetch it.
    EXPECT_EQ(Body(server.PostInvention(1, 3, 4, "plank 5 6")), "OK");
    // The upload went to the same slot, so there must still be exactly one entry.
    const std::string again = CreationDates(server, 1);
    ASSERT_TRUE(OneEntry(again, second)) << again;
    EXPECT_EQ(second.id, first.id) << "same invention";
    EXPECT_GT(second.time, first.time);
    EXPECT_EQ(Body(server.Post("get_invention_from_friend", {{"friendid", "1"}, {"slotid", "3"}})), "plank 5 6");
    // With a single invention, this script gives the same text as the list of creation dates.
    EXPECT_EQ(Body(server.Post("get_all_inventions_from_friend", {{"friendid", "1"}})), again);

    // Completions belong to the invention's id, not to its slot, which is why the id was read out
    // of the list. The reply holds the ids of the players who completed it.
    EXPECT_EQ(Body(server.Post("add_completion_on_invention", {{"inventionid", first.id}, {"userid", "2"}})), "OK");
    EXPECT_EQ(Body(server.Post("get_completions_on_invention", {{"inventionid", first.id}})), "[2]");

    EXPECT_EQ(Body(server.Post("delete_invention_from_user", {{"userid", "1"}, {"slotid", "3"}})), "OK");
    EXPECT_EQ(CreationDates(server, 1), "");
    EXPECT_EQ(Body(server.Post("get_invention_from_friend", {{"friendid", "1"}, {"slotid", "3"}})), "[error]2[/error]");
    EXPECT_EQ(Body(server.Post("delete_invention_from_user", {{"userid", "1"}, {"slotid", "3"}})), "OK")
        << "deleting what is gone converges";

    // A big contraption is far over the few kilobytes that some form readers stop at.
    const std::string big(300 * 1024, 'p');
    // Slot 16 is the highest one accepted; the next test shows that 17 is refused.
    EXPECT_EQ(Body(server.PostInvention(1, 16, 4, big)), "OK");
    EXPECT_EQ(Body(server.Post("get_invention_from_friend", {{"friendid", "1"}, {"slotid", "16"}})), big);
}

TEST_F(ServerTest, BadInventionUploadsChangeNothing) {
    // A valid invention in slot 2 comes first, so that there is something a bad upload could
    // damage.
    ASSERT_EQ(Body(server.PostInvention(1, 2, 4, "kept")), "OK");
    const std::string before = CreationDates(server, 1);
    // Slots run from 1 to 16, so 0 and 17 are the nearest wrong values on either side.
    EXPECT_EQ(Body(server.PostInvention(1, 0, 4, "x")), "[error]3[/error]");
    EXPECT_EQ(Body(server.PostInvention(1, 17, 4, "x")), "[error]3[/error]");
    EXPECT_EQ(Body(server.PostInvention(99, 2, 4, "x")), "[error]2[/error]");
    // One byte more than 1 MiB.
    EXPECT_EQ(Body(server.PostInvention(1, 2, 4, std::string(1024 * 1024 + 1, 'x'))), "[error]3[/error]");
    // Signed for one text, carrying another.
    const std::string hash = engine::MD5Sum::Md5Crypt("124kept" + server.Key());
    // The hash covers the values joined in order, followed by the key: user 1, slot 2, version 4
    // and the text give "124kept". The body carries "changed" instead, so the server's own sum
    // differs and it answers with error 4.
    EXPECT_EQ(Body(server.Client().Post(GameServer::ScriptPath("create_invention") +
                                            "?userid=1&slotid=2&version=4&hash=" + hash,
                                        httplib::Params{{"inventioninfo", "changed"}})),
              "[error]4[/error]");
    // The list contains the upload time, so an equal list shows that not even the time was
    // touched.
    EXPECT_EQ(CreationDates(server, 1), before);
    EXPECT_EQ(Body(server.Post("get_invention_from_friend", {{"friendid", "1"}, {"slotid", "2"}})), "kept");
    EXPECT_EQ(Body(server.Post("get_invention_from_friend", {{"friendid", "1"}, {"slotid", "x"}})), "[error]3[/error]");
}

TEST_F(ServerTest, ThumbnailsGoUpThroughAReusableAddressAndComeFromTheBucket) {
    const std::string address = UploadAddress(server);
    // rfind with position 0 looks only at the start of the text, so this checks that the address
    // begins with the server's own address.
    ASSERT_EQ(address.rfind(server.ServerDns() + "/cogwrights/upload/", 0), 0u) << address;
    EXPECT_EQ(Body(PostThumbnail(server, address, "1", "3.jpg", JPEG)), "OK");
    // The picture is found by user and slot alone: 17, 18 or no get_generation at all lead to the
    // same file.
    EXPECT_EQ(Body(server.Client().Get("/cogwrights/bucket/upload/1/3.jpg?get_generation=17")), JPEG);

    // Keeps the four opening and two closing bytes around new content, so the picture still counts
    // as a JPEG.
    const std::string newer = JPEG.substr(0, 4) + "newer" + JPEG.substr(JPEG.size() - 2);
    EXPECT_EQ(Body(PostThumbnail(server, address, "1", "3.jpg", newer)), "OK") << "the address is reusable";
    EXPECT_EQ(Body(server.Client().Get("/cogwrights/bucket/upload/1/3.jpg?get_generation=18")), newer);
    EXPECT_EQ(Body(server.Client().Get("/cogwrights/bucket/upload/1/4.jpg")).substr(0, 8), "HTTP 404");

    // The picture was accepted before slot 3 held an invention. One is stored now so that the
    // delete removes a real slot along with its picture.
    ASSERT_EQ(Body(server.PostInvention(1, 3, 4, "text")), "OK");
    ASSERT_EQ(Body(server.Post("delete_invention_from_user", {{"userid", "1"}, {"slotid", "3"}})), "OK");
    EXPECT_EQ(Body(server.Client().Get("/cogwrights/bucket/upload/1/3.jpg")).substr(0, 8), "HTTP 404")
        << "deleting a slot deletes its picture";
}

TEST_F(ServerTest, OnlyJpegThumbnailsOfRealSlotsAreTaken) {
    const std::string address = UploadAddress(server);
    // A good picture goes up first, so the last check can show that no refused upload replaced it.
    ASSERT_EQ(Body(PostThumbnail(server, address, "1", "3.jpg", JPEG)), "OK");
    struct Case {
        const char* what;
        std::string user, file, bytes, type, status;
    };
    const std::string png = "\x89PNG\r\n\x1a\n rest";
    // Each case spoils one thing. The PNG is declared as a JPEG, so only its bytes give it away,
    // while the next case has good bytes and a wrong type. The first 10 bytes of the JPEG lack the
    // end marker. The large one has correct markers and fails by its size of over 600 KiB. Only
    // the unknown user gives a 404; the others are malformed and give a 400.
    for (const Case& bad :
         {Case{"a PNG", "1", "3.jpg", png, "image/jpeg", "HTTP 400"},
          Case{"said to be a PNG", "1", "3.jpg", JPEG, "image/png", "HTTP 400"},
          Case{"cut off", "1", "3.jpg", JPEG.substr(0, 10), "image/jpeg", "HTTP 400"},
          Case{"slot 17", "1", "17.jpg", JPEG, "image/jpeg", "HTTP 400"},
          Case{"a path", "1", "../3.jpg", JPEG, "image/jpeg", "HTTP 400"},
          Case{"not .jpg", "1", "3.png", JPEG, "image/jpeg", "HTTP 400"},
          Case{"unknown user", "99", "3.jpg", JPEG, "image/jpeg", "HTTP 404"},
          Case{"too big", "1", "3.jpg", JPEG.substr(0, 4) + std::string(600 * 1024, 'x') + JPEG.substr(JPEG.size() - 2),
               "image/jpeg", "HTTP 400"}})
        EXPECT_EQ(Body(PostThumbnail(server, address, bad.user, bad.file, bad.bytes, bad.type)).substr(0, 8),
                  bad.status)
            << bad.what;
    EXPECT_EQ(Body(PostThumbnail(server, server.ServerDns() + "/cogwrights/upload/0123456789abcdef0123456789abcdef",
                                 "1", "3.jpg", JPEG))
                  .substr(0, 8),
              "HTTP 404")
        << "an address the server never gave";
    EXPECT_EQ(Body(server.Client().Get("/cogwrights/bucket/upload/1/3.jpg")), JPEG) << "the first picture stays";
}

TEST_F(ServerTest, TheAnnouncementAddressChangesWithThePicture) {
    // Sends the request without a hash. An empty reply with status 200 means that there is nothing
    // to announce.
    const auto feed = [&] {
        return Body(
            server.Client().Post("/cogwrights/announcements.php", httplib::Params{{"appName", "G0001_cogwrights"},
                                                                                  {"platform", "android"},
                                                                                  {"appsuffix", "none"},
                                                                                  {"language", "en"},
                                                                                  {"versionNr", "4"},
                                                                                  {"isFreeVersion", "0"}}));
    };
    EXPECT_EQ(feed(), "") << "no picture, no announcement";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the next request can read it.
    std::ofstream(server.DataFolder() / "announcement.png", std::ios::binary) << "\x89PNG first";
    const std::string first = feed();
    ASSERT_EQ(first.rfind(server.ServerDns() + "/cogwrights/announcement/", 0), 0u) << first;
    // Cuts the server's address off the front, because the client wants only the path.
    EXPECT_EQ(Body(server.Client().Get(first.substr(server.ServerDns().size()))), "\x89PNG first");

    // The same file is overwritten while the server runs, so it has to notice the change without a
    // restart.
    std::ofstream(server.DataFolder() / "announcement.png", std::ios::binary) << "\x89PNG second";
    const std::string second = feed();
    EXPECT_NE(second, first);
    // The old address must stop working, so that it does not deliver the new picture under the old
    // name.
    EXPECT_EQ(Body(server.Client().Get(first.substr(server.ServerDns().size()))).substr(0, 8), "HTTP 404");
    EXPECT_EQ(Body(server.Client().Get(second.substr(server.ServerDns().size()))), "\x89PNG second");
}

TEST_F(ServerTest, AcknowledgedWritesSurviveAKill) {
    // One write of each kind: a friendship, an invention, a picture and a mail address. Each reply
    // is asserted because the promise covers only what the server has acknowledged.
    ASSERT_EQ(Request(server, "request_friend", 1, 2), "OK");
    ASSERT_EQ(Body(server.PostInvention(1, 5, 4, "saved before the kill")), "OK");
    ASSERT_EQ(Body(PostThumbnail(server, UploadAddress(server), "1", "5.jpg", JPEG)), "OK");
    ASSERT_EQ(Body(server.Post("add_to_mail_list", {{"address", "kid@example.org"}})), "OK");
    server.Kill();
    // Whatever the restarted server knows, it can only have read back from its data folder.
    server.Restart();

    EXPECT_EQ(FriendStatus(server, 2), "[1: ANN: 0: 3]");
    EXPECT_EQ(Body(server.Post("get_invention_from_friend", {{"friendid", "1"}, {"slotid", "5"}})),
              "saved before the kill");
    EXPECT_EQ(Body(server.Client().Get("/cogwrights/bucket/upload/1/5.jpg")), JPEG);
    EXPECT_EQ(Body(server.Post("recover_my_user", {{"password", "ann-identifier"}})),
              "[id]1[/id][username]ANN[/username]")
        << "the lookup secret is kept too";
    // The next id is 4, so the restarted server goes on counting and does not hand out an id
    // already in use.
    EXPECT_EQ(CreateUser(server, "DAN", "dan-identifier"), "[id]4[/id]");
}

TEST(ServerKeyTest, RequestsSignedWithAnotherKeyAreRefused) {
    // This server runs with a key other than the default one.
    GameServer server("tinny");
    GameServer::Fields fields = {{"username", "ANN"}, {"password", "p"}, {"crown", "0"}};
    // Post signs with the key of this server, so the request succeeds and ANN exists for the
    // lookup below.
    EXPECT_EQ(Body(server.Post("try_create_user", fields)), "[id]1[/id]");
    // Signed by the usual rule but with the default key. The name is known to the server, so only
    // the key can cause error 4.
    const std::string hash = engine::MD5Sum::Md5Crypt(std::string("ANN") + GameServer::DEFAULT_KEY);
    EXPECT_EQ(Body(server.Client().Post(GameServer::ScriptPath("get_user_by_name") + "?hash=" + hash,
                                        httplib::Params{{"name", "ANN"}})),
              "[error]4[/error]");
}

} // namespace

namespace {

TEST(ServerPortTest, ASecondServerCannotTakeAPortInUse) {
    // `./play` joins a server that already listens; two sharing a port would split the players between them.
    GameServer first;
    // Expects the server binary beside the test's own executable, which Linux names through
    // /proc/self/exe.
    const std::string binary =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "cogwrights-server").string();
    // The second server gets a data folder of its own, so that its failure comes from the port and
    // not from a shared folder.
    const std::string folder = (first.DataFolder() / "second").string();
    const std::string port = std::to_string(first.Port());
    std::vector<std::string> arguments = {binary, "--data", folder, "--port", port};
    std::vector<char*> argv;
    // argv points into the strings of `arguments`, so that vector must stay alive and unchanged
    // until the process is started. The list has to end with a null pointer.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    // Waits until the second server has ended by itself; its status is not valid before that.
    waitpid(pid, &status, 0);
    // WIFEXITED comes first because the exit code means something only after a normal exit. A
    // server killed by a signal would not pass.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    // The first server must go on answering after the failed start.
    EXPECT_EQ(Body(first.Post("is_servers_alive", {{"hokuspokus", "ANN"}})), "WORKING");
}

} // namespace

namespace {

/// Writes a self-signed certificate for 127.0.0.1 and its key into `folder`.
void WriteCertificate(const std::filesystem::path& folder) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    // Valid from now for 3600 seconds, which is ample for one test.
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    // The length of -1 lets OpenSSL measure the text itself.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Subject and issuer are the same name, which together with signing by its own key makes the
    // certificate self-signed. Signing comes last because the signature covers the fields set
    // before it.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    std::filesystem::create_directories(folder);
    FILE* keyFile = std::fopen((folder / "key.pem").c_str(), "w");
    // Without a cipher or passphrase the key is written unencrypted, so the server can load it
    // without asking.
    PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(keyFile);
    FILE* certificateFile = std::fopen((folder / "certificate.pem").c_str(), "w");
    PEM_write_X509(certificateFile, certificate);
    std::fclose(certificateFile);
    // The certificate holds its own reference to the key, so both are released here.
    X509_free(certificate);
    EVP_PKEY_free(key);
}

TEST(ServerHttpsTest, WithACertificateTheServerSpeaksHttpsAndSaysSo) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cogwrights-certificate-" + std::to_string(getpid()));
    WriteCertificate(folder);
    {
        // The inner block ends the server's life before the folder with its certificate is
        // removed.
        GameServer server(GameServer::DEFAULT_KEY,
                          {"--cert", (folder / "certificate.pem").string(), "--key", (folder / "key.pem").string()});
        ASSERT_EQ(server.ServerDns(), "https://127.0.0.1:" + std::to_string(server.Port()));
        httplib::SSLClient client("127.0.0.1", server.Port());
        // The certificate signed itself, so it also serves as the authority to check against. With
        // verification on, a server that showed another certificate would give no reply.
        client.set_ca_cert_path((folder / "certificate.pem").c_str());
        client.enable_server_certificate_verification(true);
        EXPECT_EQ(Body(client.Get(GameServer::ScriptPath("get_server_dns"))),
                  "[serverdns]" + server.ServerDns() + "[/serverdns][bucketname]" + server.ServerDns() +
                      "/cogwrights/bucket[/bucketname]");
        // A plain HTTP request to the TLS port does not get as far as a status, so Body reports
        // "no reply" and not an HTTP error.
        EXPECT_EQ(Body(server.Client().Get(GameServer::ScriptPath("get_server_dns"))), "no reply")
            << "no plain http beside it";
    }
    std::filesystem::remove_all(folder);
}

} // namespace
