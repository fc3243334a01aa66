// The friend popups through the real input path: a request typed, checked, looked up and sent; a request
// from another player accepted or declined; the full-list notice only for names it has not shown.
#include "engine/storage/preferences.h"
#include "game/online/friend_request_popup.h"
#include "game/online/friends_list_full_popup.h"
#include "game/online/incoming_friend_request_popup.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"
#include "online_popups_fixture.h"

namespace game::testing {
namespace {

// Runs the three friend popups with a registered player, "ann" with id 5, and a server that says
// OK to every kind of wish. A tap on a popup raises a static event and leaves a wish with
// Manager(), which sends it to the server and keeps it until it is confirmed. The tests therefore
// look at the event, the stored wish and the server's requests in turn, and wait between them
// where the network is involved.
class FriendRequestPopupsTest : public OnlinePopupsTest {
protected:
    // The base comes first, because the account and the scripted answers build on the game and
    // server it prepares.
    void SetUp() override {
        OnlinePopupsTest::SetUp();
        Register(5, "ann");
        for (const char* script : {"request_friend.php", "set_my_friend_status.php", "deny_friend.php"})
            server.Answer(script, "OK");
        server.Answer("get_all_my_friend_status.php", "");
    }
    // Waits for the popup to be open, so that the taps that follow are taken.
    FriendRequestPopup* OpenRequest() {
        FriendRequestPopup* popup = FriendRequestPopup::Show();
        WaitUntilOpen(popup);
        return popup;
    }
};

TEST_F(FriendRequestPopupsTest, AFoundFriendIsAskedAndTheListHearsOfIt) {
    // The look-up returns the id in the name tag and the crown in its own: 12 and 2 come back in
    // the event.
    server.Answer("get_user_by_name.php", "[name]12[/name][crown]2[/crown]");
    std::vector<std::tuple<std::string, int, int>> heard;
    // The event is static and outlives the popup, so the listener is removed by hand before the
    // vector it writes to goes out of scope.
    const engine::SubscriptionId listening = FriendRequestPopup::FriendRequestCompletedEvent.Subscribe(
        [&heard](std::string name, int id, int crown) { heard.emplace_back(name, id, crown); });
    FriendRequestPopup* popup = OpenRequest();
    EXPECT_EQ(FriendRequestPopup::Show(), popup); // one at a time
    TypeInto(popup->userNameTextField.Get(), "bob");
    Tap(popup->confirmButton.Get());
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    FriendRequestPopup::FriendRequestCompletedEvent.Unsubscribe(listening);
    // Typed as "bob" and sent in capitals, the form in which the event and the message carry the
    // name too.
    EXPECT_EQ(server.Seen("get_user_by_name.php")[0].form.at("name"), "BOB");
    EXPECT_EQ(heard[0], std::make_tuple(std::string("BOB"), 12, 2));
    // The wish is stored as 0 for a request; an accepted one is 1 and a declined one 2, as the
    // incoming popup's test shows.
    EXPECT_EQ(Manager().CurrentlySettingFriendStatus(12), 0);
    // The event comes before the request has reached the server, so the request needs a wait of
    // its own.
    ASSERT_TRUE(RunUntil([&] { return server.Count("request_friend.php") == 1; }));
    EXPECT_EQ(server.Seen("request_friend.php")[0].form.at("friendid"), "12");
    EXPECT_EQ(MessageShown(), Localizations::GetFriendsRequestSentInfoText("BOB"));
    EXPECT_FALSE(FriendRequestPopup::instance);
}

TEST_F(FriendRequestPopupsTest, NamesThatCannotBeAskedAreRefusedOnTheField) {
    FriendRequestPopup* popup = OpenRequest();
    struct Case {
        const char* typed;
        std::string error;
    };
    // These three are refused without asking the server: no name, the player's own name, and a
    // name with a hyphen.
    const Case beforeLookUp[] = {{"", Localizations::GetNoInputInUserNameFieldMessage()},
                                 {"ann", Localizations::GetFriendRequestFailedIsLocalUserMessage()},
                                 {"b-b", Localizations::GetFaultyInputInUserNameFieldMessage()}};
    for (const Case& c : beforeLookUp) {
        popup->userNameTextField->SetDefaultText(c.typed);
        // SetDefaultText bypasses the typing, so the capitals are forced here to give the field
        // what a player's keys would leave in it.
        popup->userNameTextField->ForceUpperCase();
        Tap(popup->confirmButton.Get());
        EXPECT_EQ(ErrorOf(popup->userNameTextField.Get()), c.error) << c.typed;
        // Input is free again straight after the refusal, so the next name can be tried in the
        // same popup.
        EXPECT_TRUE(popup->acceptInput) << c.typed;
    }
    // Gives a request sent by mistake the time to arrive before the count is taken.
    Settle();
    EXPECT_EQ(server.Count("get_user_by_name.php"), 0u);

    // An id of 0 and an answer cut off after "[name]x" both mean that there is no such player;
    // only the failed request, status 500, gives the network message.
    const Case afterLookUp[] = {{"nobody", Localizations::GetFriendRequestFailedFriendDoesNotExistMessage()},
                                {"garbled", Localizations::GetFriendRequestFailedFriendDoesNotExistMessage()},
                                {"down", Localizations::GetWWWErrorMessage()}};
    // The names are compared in capitals although the loop sets them in lower case and forces
    // nothing: the popup has converted them by the time it asks.
    server.Answer("get_user_by_name.php", [](const SeenRequest& request) {
        if (request.form.at("name") == "NOBODY") return ScriptedReply{200, "[name]0[/name][crown]0[/crown]"};
        if (request.form.at("name") == "GARBLED") return ScriptedReply{200, "[name]x"};
        return ScriptedReply{500, ""};
    });
    for (const Case& c : afterLookUp) {
        popup->userNameTextField->SetDefaultText(c.typed);
        Tap(popup->confirmButton.Get());
        // Input stays locked while the look-up runs, so its return marks the moment when the error
        // can be read.
        ASSERT_TRUE(RunUntil([&] { return popup->acceptInput; })) << c.typed;
        EXPECT_EQ(ErrorOf(popup->userNameTextField.Get()), c.error) << c.typed;
        EXPECT_FALSE(popup->loadingIndicator->IsActiveSelf()) << c.typed;
    }
    // A look-up with no answer ends with the connection problem once the client stops waiting.
    server.Hold("get_user_by_name.php");
    popup->userNameTextField->SetDefaultText("slow");
    Tap(popup->confirmButton.Get());
    // One second beyond the client's own timeout. Giving up shows the server error message, a
    // different one from the status 500 above.
    Wait(Client().timeout + 1);
    game->RunFrames(2);
    EXPECT_TRUE(popup->acceptInput);
    EXPECT_EQ(ErrorOf(popup->userNameTextField.Get()), Localizations::GetServerErrorMessage());
    server.Release("get_user_by_name.php");

    // Closing sends nothing and says nothing.
    Tap(popup->closeButton.Get());
    ASSERT_TRUE(RunUntil([] { return !FriendRequestPopup::instance; }));
    game->RunFrames(2);
    EXPECT_FALSE(MessagePopup::IsOpen());
    // No name got through, so no wish may be left waiting to be sent.
    EXPECT_EQ(Manager().setFriendStatuses.size(), 0u);
}

// Both answers take the same path: the tap raises the event and stores the wish at once, and the
// wish goes only when the server has confirmed it.
TEST_F(FriendRequestPopupsTest, AnIncomingRequestIsAcceptedOrDeclined) {
    // The answers wait on the server, so that the wishes can be seen before it confirms them.
    server.Hold("set_my_friend_status.php");
    server.Hold("deny_friend.php");
    for (const bool yes : {true, false}) {
        const int from = yes ? 21 : 22;
        IncomingFriendRequestPopup* popup = IncomingFriendRequestPopup::Show(yes ? "CY" : "DOT", from);
        // A second Show while one is open returns the open popup and drops its own name and id:
        // the event below still carries CY and 21, not EVE and 23.
        EXPECT_EQ(IncomingFriendRequestPopup::Show("EVE", 23), popup);
        std::optional<std::tuple<bool, std::string, int, int>> heard;
        // Never unsubscribed here. The popup clears the listeners as it closes, checked by the
        // count of 0 below, so the next round cannot write into this round's variable.
        IncomingFriendRequestPopup::FriendRequestAnsweredEvent.Subscribe(
            [&heard](bool answer, std::string name, int id, int crown) { heard.emplace(answer, name, id, crown); });
        WaitUntilOpen(popup);
        Tap((yes ? popup->confirmButton : popup->closeButton).Get());
        // Checked without a wait, since the tap itself raises the event.
        ASSERT_TRUE(heard);
        EXPECT_EQ(*heard, std::make_tuple(yes, std::string(yes ? "CY" : "DOT"), from, 0));
        EXPECT_EQ(Manager().CurrentlySettingFriendStatus(from), yes ? 1 : 2);
        ASSERT_TRUE(RunUntil([] { return !IncomingFriendRequestPopup::instance; }));
        EXPECT_EQ(IncomingFriendRequestPopup::FriendRequestAnsweredEvent.Count(), 0u);
    }
    // Both requests must be at the server before the replies are let go; until then the wishes
    // stay stored.
    ASSERT_TRUE(RunUntil(
        [&] { return server.Count("set_my_friend_status.php") == 1 && server.Count("deny_friend.php") == 1; }));
    server.Release("set_my_friend_status.php");
    server.Release("deny_friend.php");
    ASSERT_TRUE(RunUntil([&] { return Manager().setFriendStatuses.empty(); })) << "confirmed, the wishes are done";
    EXPECT_EQ(server.Seen("set_my_friend_status.php")[0].form.at("friendid"), "21");
    EXPECT_EQ(server.Seen("deny_friend.php")[0].form.at("friendid"), "22");
}

TEST_F(FriendRequestPopupsTest, TheFullListNoticeComesOnlyForNamesItHasNotShown) {
    FriendsListFullPopup::Show("BOB, CY");
    // The popup is looked up through instance after a frame, as Show gives nothing back to hold on
    // to here.
    game->RunFrame();
    FriendsListFullPopup* popup = FriendsListFullPopup::instance.Get();
    WaitUntilOpen(popup);
    EXPECT_NE(popup->info->object().GetComponentInChildren<engine::TextMesh>()->text.find("BOB, CY"),
              std::string::npos);
    // The names are stored when the notice shows, not when it is closed: the button has not been
    // tapped yet.
    EXPECT_EQ(game->preferences().GetString(FriendsListFullPopup::waitingFriendsListPPKey), "BOB, CY");
    Tap(popup->confirmButton.Get());
    ASSERT_TRUE(RunUntil([] { return !FriendsListFullPopup::instance; }));

    FriendsListFullPopup::Show("BOB, CY"); // the same names: not again
    game->RunFrame();
    EXPECT_FALSE(FriendsListFullPopup::instance);
    // DOT is new, so the notice returns, although BOB and CY have been shown before.
    FriendsListFullPopup::Show("BOB, CY, DOT");
    game->RunFrame();
    EXPECT_TRUE(FriendsListFullPopup::instance);
}

} // namespace
} // namespace game::testing
