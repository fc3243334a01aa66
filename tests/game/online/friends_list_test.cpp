// The friends list of the my-inventions screen against the scripted server: its layout and scrolling,
// the add-friend button, requests that turn pending, accepted or declined with the polls, the removal of
// a refusal by its message, the lost wish sent again, the rename by a long press and the badge of a
// friend's unplayed inventions.
#include "friends_list_fixture.h"

#include "game/app/part_counter.h"
#include "game/online/custom_levels_menu.h"
#include "game/online/friends_list_full_popup.h"
#include "game/online/incoming_friend_request_popup.h"
#include "game/online/rename_user_popup.h"
#include "game/online/title_sign.h"
#include "game/online/trash_can.h"
#include "game/screens/custom_text_field.h"
#include "game/screens/message_popup.h"
#include "game/screens/popup_window.h"
#include "game/screens/yes_no_popup.h"

namespace game::testing {
namespace {

// Plays the friends list on its screen, from stored friends through polls to taps, holds and
// drags. Friends are stored before EnterScreen, since the list reads them as it starts. After that
// a scripted answer takes effect with the next poll, which running the game for 10.5 seconds
// brings about, and Settle lets the replies come in. What a poll or a tap changes is then checked
// on the entry, in the stored friends and in the requests the server has seen. The last two tests
// need no screen and check the text helpers alone.
TEST_F(FriendsListTest, TwentyFriendsAreLaidOutInOrderScrollWithinTheirBoundsAndLeaveNoRoomToAdd) {
    Register(7, "ann");
    StoreFriends(AcceptedFriends(20));
    EnterScreen();

    ASSERT_EQ(List().friendsList.size(), 20u);
    const float height = List().friendsList[0]->GetButtonHeight();
    ASSERT_GT(height, 0);
    for (size_t i = 0; i < 20; ++i) {
        const UserButton& entry = *List().friendsList[i];
        // The id is the place in the list counted from 1, while databaseId is the server's number,
        // here from 100. Removing a friend changes the first and not the second.
        EXPECT_EQ(entry.id, int(i) + 1);
        EXPECT_EQ(entry.databaseId, 100 + int(i));
        // Positions are middles, measured downwards. With a height of 2 and a spacing of 1 the
        // first would lie at -2, the next at -5 and -8.
        EXPECT_NEAR(entry.transform().LocalPosition().y,
                    -(List().buttonSpacing + height / 2) - double(i) * (height + List().buttonSpacing), 1e-3);
    }
    // Every entry brings its own spacing and one more closes the list: 20 * 3 + 1 = 61 with the
    // same numbers.
    EXPECT_NEAR(List().friendsListLength, 20 * (height + List().buttonSpacing) + List().buttonSpacing, 1e-3);
    // Only what exceeds the length that needs no scrolling can be scrolled.
    EXPECT_NEAR(List().scrollMaxY - List().scrollMinY, List().friendsListLength - UserList::NO_SCROLL_LENGTH, 1e-3);
    EXPECT_FALSE(AddButtonEnabled());
    // The foot hides the entries below the window, and keeps taps off them too.
    Click(List().transform().Find("FrameBottom")->object());
    EXPECT_EQ(List().CurrentSelectedUser(), List().localUser.Get());

    // A short move neither scrolls nor drags; a long one up scrolls, and never past the last entry.
    const engine::Vec2 at = OnScreen(*List().friendsList[2]);
    const double start = ScrollY();
    // Thirty pixels up, since y grows downwards on the screen. This is too short to scroll, and
    // the entry's group still hangs on the entry, so it was not picked up either.
    Drag(at, {at.x, at.y - 30});
    EXPECT_DOUBLE_EQ(ScrollY(), start);
    EXPECT_EQ(List().friendsList[2]->activeGroup->transform().Parent(), &List().friendsList[2]->transform());
    // Eight flicks of 400 pixels are meant to run past the end, so that the stop at scrollMaxY is
    // put to the test.
    ScrollUp(8);
    game->RunSeconds(2);
    EXPECT_GT(ScrollY(), start + 300);
    EXPECT_NEAR(ScrollY(), List().scrollMaxY, 1e-3);
    // So does the cap, above the window, where the header is.
    Click(List().transform().Find("FriendsListHeaderAnchor")->object());
    EXPECT_EQ(List().CurrentSelectedUser(), List().localUser.Get());
}

TEST_F(FriendsListTest, WithoutAnAccountTheAddButtonIsOffNothingIsPolledAndAHoldRenamesNothing) {
    StoreFriends({});
    EnterScreen();
    EXPECT_EQ(List().localUser->state, UserButtonState::Registration);
    EXPECT_FALSE(AddButtonEnabled());
    // Two seconds would be long enough to rename a registered player.
    Hold(OnScreen(List().localUser->object()), 2);
    // Longer than the 10.5 seconds in which the other tests see a poll, so a count of 0 means that
    // polling is off.
    game->RunSeconds(11);
    EXPECT_FALSE(RenameUserPopup::instance);
    EXPECT_EQ(server.Count("get_all_friend_status.php"), 0u);
}

TEST_F(FriendsListTest, ARequestIsPendingUntilAPollSaysAcceptedAndThenStaysAFriend) {
    Register(7, "ann");
    EnterScreen();
    EXPECT_TRUE(AddButtonEnabled());
    // Called directly, as after a completed request popup; the name is turned to capitals on the
    // way in.
    List().OnFriendRequestSent("bob", 12, 0);
    ASSERT_EQ(List().friendsList.size(), 1u);
    UserButton& bob = *List().friendsList[0];
    EXPECT_EQ(bob.state, UserButtonState::Requesting);
    EXPECT_EQ(bob.userName, "BOB");
    EXPECT_EQ(TextOf(bob, "Active/Status"), "Pending...");
    ASSERT_EQ(StoredFriends().size(), 1u);
    EXPECT_EQ(StoredFriends()[0].State(), UserButtonState::Requesting);

    // The answer reads id, name, status, crown: friend 12 has status 1, accepted, and crown 1.
    server.Answer("get_all_friend_status.php", "[12: BOB: 1: 1]");
    server.Answer("set_my_friend_status.php", "");
    game->RunSeconds(10.5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(bob.state, UserButtonState::RequestAccepted);
    EXPECT_EQ(TextOf(bob, "Active/Status"), "");
    EXPECT_EQ(bob.crown, 1);
    EXPECT_EQ(StoredFriends()[0].State(), UserButtonState::RequestAccepted);
    EXPECT_EQ(StoredFriends()[0].avatarTemplateName, "AvatarFriend");
    // Hearing of the acceptance makes the client confirm its own side once. The next poll brings
    // the same answer and must not send it again.
    const size_t acceptances = server.Count("set_my_friend_status.php");
    EXPECT_EQ(acceptances, 1u);

    game->RunSeconds(10.5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("set_my_friend_status.php"), acceptances); // the same answer changes nothing
}

TEST_F(FriendsListTest, ARefusalShowsDeclinedAndItsMessageTakesTheEntryAwayAndFreesAPlace) {
    Register(7, "ann");
    std::vector<UserButtonData> friends = AcceptedFriends(19);
    // A pending friend takes up a place as well: 19 + 1 = 20, so nobody can be added until this
    // one goes.
    friends.push_back(UserButtonData::GetPendingFriend("CY", 30, 0));
    StoreFriends(friends);
    EnterScreen();
    EXPECT_FALSE(AddButtonEnabled());

    // Status 2 is a refusal. The entry stays and shows it until the player has closed the message
    // about it.
    server.Answer("get_all_friend_status.php", "[30: CY: 2: 0]");
    game->RunSeconds(10.5);
    ASSERT_TRUE(Settle());
    UserButton* cy = List().GetUserButtonByDatabaseId(30);
    ASSERT_NE(cy, nullptr);
    EXPECT_EQ(cy->state, UserButtonState::RequestDeclined);
    EXPECT_EQ(TextOf(*cy, "Active/Status"), "Declined");

    // Scroll the refusal into view, tap it, and close its message.
    ScrollUp(8);
    game->RunSeconds(1.1);
    Click(*cy);
    // The message must have started before its button can be clicked; the second after that lets
    // it finish opening.
    ASSERT_TRUE(RunUntil([] { return MessagePopup::Instance && MessagePopup::Instance->HasStarted(); }));
    game->RunSeconds(1);
    Click(*MessagePopup::Instance->closeButton);
    game->RunSeconds(1);

    EXPECT_EQ(List().friendsList.size(), 19u);
    EXPECT_EQ(List().GetUserButtonByDatabaseId(30), nullptr);
    EXPECT_EQ(StoredFriends().size(), 19u);
    EXPECT_TRUE(AddButtonEnabled());
    EXPECT_EQ(server.Count("deny_friend.php"), 0u); // a refusal taken away sends no refusal back
}

TEST_F(FriendsListTest, AWishThatNeverReachedTheServerIsSentAgainAfterAPollThatListsNobody) {
    Register(7, "ann");
    // The failure leaves the wish stored with Manager(), which is what makes a second attempt
    // possible.
    server.Answer("request_friend.php", "", 500);
    Manager().SetMyFriendStatus(12, 0);
    ASSERT_TRUE(Settle());
    // Counted before the screen opens, and compared with "greater than", because the number of
    // repeats is not fixed.
    const size_t sent = server.Count("request_friend.php");
    EnterScreen();
    server.Answer("request_friend.php", "");
    // The fixture answers get_all_my_friend_status.php with nothing, so the poll does not list
    // friend 12, and the wish still stored for 12 is sent again.
    game->RunSeconds(10.5);
    ASSERT_TRUE(Settle());
    EXPECT_GT(server.Count("request_friend.php"), sent);
}

TEST_F(FriendsListTest, HoldingTheOwnEntryForASecondAndAHalfRenamesThePlayer) {
    Register(7, "ann");
    EnterScreen();
    const engine::Vec2 me = OnScreen(List().localUser->object());
    // The limit is 1.5 seconds: 1.2 falls short and 1.6 passes it. The finger lifts in between, so
    // the two holds do not add up.
    Hold(me, 1.2);
    EXPECT_FALSE(RenameUserPopup::instance);
    Hold(me, 1.6);
    ASSERT_TRUE(RenameUserPopup::instance);
    RenameUserPopup& popup = *RenameUserPopup::instance.Get();
    game->RunSeconds(1);

    // The unchanged name never reaches the server.
    Click(*popup.confirmButton);
    game->RunSeconds(1);
    EXPECT_EQ(server.Count("change_username.php"), 0u);
    // The player's own name counts as taken, and this is found out without a request.
    EXPECT_EQ(popup.userNameTextField->errorMsg->text, "This user name already exists!");

    server.Answer("change_username.php", "");
    // The field needs the focus before keys reach it. Three backspaces then clear the three
    // letters of ANN, each with frames of its own to be noticed.
    Click(*popup.userNameTextField->bg);
    for (int i = 0; i < 3; ++i) {
        input->Key("Backspace");
        game->RunFrames(2);
    }
    input->Type("anna");
    game->RunFrames(2);
    Click(*popup.confirmButton);
    ASSERT_TRUE(Settle());
    game->RunSeconds(2);
    ASSERT_EQ(server.Count("change_username.php"), 1u);
    EXPECT_EQ(server.Seen("change_username.php")[0].form.at("newusername"), "ANNA");
    // The new name must arrive in the stored account and on the entry, not only at the server.
    EXPECT_EQ(LocalUserData::LocalUserName(), "ANNA");
    EXPECT_EQ(TextOf(*List().localUser, "Active/UserName"), "ANNA");
    EXPECT_FALSE(RenameUserPopup::instance);
}

TEST_F(FriendsListTest, AFriendsBadgeCountsTheInventionsNotPlayedYet) {
    Register(7, "ann");
    StoreFriends({UserButtonData::GetAcceptedFriend("BOB", 12, 0)});
    // One invention of friend 12 is marked as played before the screen opens. The server lists
    // three, so the badge shows 3 - 1 = 2.
    Manager().ReportInventionPlayed(12, 3);
    server.Answer("get_invention_creation_dates.php",
                  "[1 3 4 2026-12-29 14:05:09][2 5 4 2026-12-29 15:00:00][3 9 4 2026-12-29 16:00:00]");
    EnterScreen();
    ASSERT_TRUE(Settle());
    game->RunFrames(2);
    const PartCounter* badge = List().friendsList[0]->notification.Get();
    ASSERT_NE(badge, nullptr);
    const auto* number = badge->object().transform().Find("Number")->object().GetComponent<engine::TextMesh>();
    EXPECT_EQ(number->text, "2");
}

TEST_F(FriendsListTest, LeavingTheScreenWhilePollingIsPausedLetsItGoOnAtTheNextVisit) {
    Register(7, "ann");
    EnterScreen();
    // The flag is static and outlives the screen. If leaving did not set it back, the next visit
    // would never poll.
    UserList::checkForStatusUpdates = false; // as while the incoming-request popups show
    SceneTransitionManager::Instance().GoToChapterSelectScreen();
    ASSERT_TRUE(RunUntil([] { return !UserList::instance; }));
    EXPECT_TRUE(UserList::checkForStatusUpdates);
}

TEST_F(FriendsListTest, AFriendDraggedOntoTheBinGoesAfterAYesAndStaysAfterANo) {
    Register(7, "ann");
    StoreFriends(AcceptedFriends(3));
    server.Answer("deny_friend.php", "");
    EnterScreen();
    ASSERT_TRUE(TrashCan::instance);
    const engine::Vec2 bin = OnScreen(TrashCan::instance->object());

    // The no comes first, because the yes takes the entry away.
    for (const bool yes : {false, true}) {
        UserButton& second = *List().friendsList[1];
        // Copied now, because the entry itself may be gone when the result is checked.
        const int databaseId = second.databaseId;
        // The finger stays down, so that the entry can be seen in hand before it is dropped on the
        // bin.
        Drag(OnScreen(second), bin, 20, false);
        EXPECT_EQ(List().pickedUpButton.Get(), &second);
        input->PointerUp(bin.x, bin.y);
        ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("YesNoPopup(Clone)") != nullptr; }));
        game->RunSeconds(1);
        const auto* question = engine::SceneObject::Find("YesNoPopup(Clone)")->GetComponent<YesNoPopup>();
        Click(*(yes ? question->yesButton : question->noButton));
        game->RunSeconds(1);
        ASSERT_TRUE(Settle());
        // The entry is missing exactly when the answer was yes; after a no it is back in the list
        // and no longer in hand.
        EXPECT_EQ(List().GetUserButtonByDatabaseId(databaseId) == nullptr, yes);
        EXPECT_FALSE(List().pickedUpButton);
    }
    ASSERT_EQ(List().friendsList.size(), 2u);
    // The places close up after the removal: friend 102 moves from place 3 to place 2 and keeps
    // its database id.
    EXPECT_EQ(List().friendsList[0]->id, 1);
    EXPECT_EQ(List().friendsList[1]->id, 2);
    EXPECT_EQ(List().friendsList[1]->databaseId, 102);
    EXPECT_EQ(StoredFriends().size(), 2u);
    // Two drags and one refusal: the no sent nothing, and the yes sent the id of the friend
    // dragged, 101.
    ASSERT_EQ(server.Count("deny_friend.php"), 1u);
    EXPECT_EQ(server.Seen("deny_friend.php")[0].form.at("friendid"), "101");
}

TEST_F(FriendsListTest, ChoosingAFriendShowsTheirInventionsUnderTheirName) {
    Register(7, "ann");
    StoreFriends({UserButtonData::GetAcceptedFriend("BOB", 12, 0)});
    EnterScreen();
    game->RunSeconds(1.1);
    Click(*List().friendsList[0]);
    // The tap passes the friend's database id to the transition manager, not the place in the
    // list.
    EXPECT_EQ(SceneTransitionManager::Instance().GetCurrentSelectedFriendId(), 12);
    EXPECT_EQ(List().currentSelectedUser.Get(), List().friendsList[0].Get());
    ASSERT_TRUE(TitleSign::instance);
    ASSERT_FALSE(TitleSign::instance->titleMeshes.empty());
    EXPECT_EQ(TitleSign::instance->titleMeshes[0]->text, "The inventions of BOB");
    // Choosing the own entry takes the title back to the player's own inventions.
    Click(*List().localUser);
    EXPECT_TRUE(UserList::CurrentSelectedUserIsLocalUser());
    EXPECT_EQ(TitleSign::instance->titleMeshes[0]->text, "My Inventions");
}

TEST_F(FriendsListTest, AStoredEmptySlotStaysEmptyAndBecomesPendingWhenARequestIsSentFromIt) {
    Register(7, "ann");
    StoreFriends({UserButtonData("", "", "", 0, UserButtonState::Unassigned, engine::Color(1, 1, 1, 1), 0)});
    EnterScreen();
    ASSERT_EQ(List().friendsList.size(), 1u);
    UserButton& slot = *List().friendsList[0];
    EXPECT_EQ(slot.state, UserButtonState::Unassigned);
    EXPECT_NE(slot.databaseId, 7); // not a second entry of the player's own
    EXPECT_FALSE(slot.activeGroup->IsActiveSelf());
    // An empty slot gives nothing to drag, so it cannot be carried to the bin.
    EXPECT_EQ(slot.PickUpButton(engine::Vec3(0)), nullptr);

    // The slot itself turns into the pending friend and shows its group again; no other entry is
    // needed for it.
    slot.OnFriendRequestSent("dan", 31, 0);
    EXPECT_EQ(slot.state, UserButtonState::Requesting);
    EXPECT_EQ(slot.userName, "DAN");
    EXPECT_TRUE(slot.activeGroup->IsActiveSelf());
    EXPECT_EQ(TextOf(slot, "Active/Status"), "Pending...");
}

TEST_F(FriendsListTest, NewRequestsAreOfferedOneAtATimeUntilTheListIsFull) {
    Register(7, "ann");
    StoreFriends(AcceptedFriends(18));
    // Status 0 is a request from another player. With 18 friends stored, two places are left for
    // these three.
    server.Answer("get_all_friend_status.php", "[40: DOT: 0][41: EVE: 0][42: FAY: 0]");
    server.Answer("set_my_friend_status.php", "");
    EnterScreen();
    std::vector<std::string> offered;
    for (int popup = 0; popup < 2; ++popup) {
        ASSERT_TRUE(RunUntil(
            [] { return IncomingFriendRequestPopup::instance && IncomingFriendRequestPopup::instance->acceptInput; }));
        offered.push_back(IncomingFriendRequestPopup::instance->userName);
        // Polling rests while a request is on show, so that no poll changes the list under the
        // open question.
        EXPECT_FALSE(UserList::checkForStatusUpdates);
        Click(*IncomingFriendRequestPopup::instance->confirmButton);
        ASSERT_TRUE(RunUntil([] { return !IncomingFriendRequestPopup::instance; }));
        game->RunSeconds(0.5);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"FAY", "EVE"})); // the last listed first
    // 18 + 2 = 20 fills the list, so DOT, still waiting, gets no popup of its own.
    EXPECT_EQ(List().friendsList.size(), 20u);
    EXPECT_FALSE(AddButtonEnabled());
    EXPECT_TRUE(UserList::checkForStatusUpdates);

    // Full now: the one still waiting is named on the notice instead.
    server.Answer("get_all_friend_status.php", "[40: DOT: 0]");
    // The notice comes with the next poll, which finds DOT waiting and no place free.
    game->RunSeconds(10.5);
    ASSERT_TRUE(RunUntil([] { return bool(FriendsListFullPopup::instance); }));
    EXPECT_FALSE(IncomingFriendRequestPopup::instance);
}

// A break takes the place of a blank and never splits a word. Blanks at the ends and repeated
// blanks are dropped, as in the fifth case. "Новый друг" is 10 letters but 19 bytes in UTF-8, so
// counting bytes would break it.
TEST(UserButtonLabel, LongLabelsBreakAtBlanksIntoLinesOfTenCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"Create user", "Create user"},              // 6 + 1 + 4 is not above 10
        {"Create a new user", "Create a\nnew user"}, // two lines of 8
        {"Benutzer anlegen", "Benutzer\nanlegen"},
        {"Registrierung", "Registrierung"}, // one long word stays whole
        {"  Crear   usuario  nuevo ", "Crear\nusuario\nnuevo"},
        {"Short", "Short"},
        {"Новый друг", "Новый друг"}, // ten letters, counted as letters, not bytes
        {"Создать пользователя", "Создать\nпользователя"},
    };
    for (const auto& [label, wrapped] : cases) EXPECT_EQ(UserButton::WrapLabel(label), wrapped) << label;
}

TEST(UserListWaitingNames, TheFullListNoticeNamesTheLastElevenFromTheTop) {
    std::vector<DatabaseConsistencyManager::FriendStatus> waiting;
    // Twelve names, A to L, one more than the notice takes. The text starts from the last, and A,
    // the first in the list, is the one left out.
    for (char name = 'A'; name <= 'L'; ++name) waiting.push_back({name, std::string(1, name), 0, 0});
    EXPECT_EQ(UserList::JoinWaitingNames(waiting), "L, K, J, I, H, G, F, E, D, C, B");
    EXPECT_EQ(UserList::JoinWaitingNames({}), "");
}

} // namespace
} // namespace game::testing
