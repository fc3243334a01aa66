// The popups on the real my-inventions screen, with its friends list: a friend already listed is refused
// before and after the look-up, the list stops polling while a popup that pauses it is open, and a
// registration turns the list to its registered form.
#include "friends_list_fixture.h"
#include "game/online/friend_request_popup.h"
#include "game/online/friends_list_full_popup.h"
#include "game/online/local_user_data.h"
#include "game/online/user_button.h"
#include "game/online/user_list.h"
#include "game/online/user_registration_popup.h"
#include "game/screens/custom_text_field.h"
#include "game/screens/localizations.h"

namespace game::testing {
namespace {

class PopupsOnScreenTest : public FriendsListTest {
protected:
    /// Runs frames until the popup takes taps.
    void WaitUntilOpen(const OnlinePopup* popup) {
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(RunUntil([popup] { return popup->acceptInput; }));
    }
    static std::string ErrorOf(const CustomTextField* field) {
        std::string text = field->errorMsg ? field->errorMsg->text : "";
        std::erase(text, '\n');
        return text;
    }
};

TEST_F(PopupsOnScreenTest, AFriendAlreadyListedIsRefusedAndTheListWaitsMeanwhile) {
    Register(5, "ann");
    StoreFriends({UserButtonData::GetAcceptedFriend("BOB", 12, 0)});
    EnterScreen();
    ASSERT_TRUE(UserList::checkForStatusUpdates);
    FriendRequestPopup* popup = FriendRequestPopup::Show();
    EXPECT_FALSE(UserList::checkForStatusUpdates) << "no polling while the player types";
    WaitUntilOpen(popup);

    popup->userNameTextField->SetDefaultText("bob");
    Click(*popup->confirmButton);
    EXPECT_EQ(ErrorOf(popup->userNameTextField.Get()),
              Localizations::GetFriendRequestFailedFriendAlreadyRequestedMessage());
    Settle();
    EXPECT_EQ(server.Count("get_user_by_name.php"), 0u);

    // Another name for the same player: found, and refused by the id.
    server.Answer("get_user_by_name.php", "[name]12[/name][crown]0[/crown]");
    popup->userNameTextField->SetDefaultText("bobby");
    Click(*popup->confirmButton);
    ASSERT_TRUE(RunUntil([&] { return popup->acceptInput; }));
    EXPECT_EQ(ErrorOf(popup->userNameTextField.Get()),
              Localizations::GetFriendRequestFailedFriendAlreadyRequestedMessage());
    EXPECT_EQ(Manager().CurrentlySettingFriendStatus(12), -1);

    Click(*popup->closeButton);
    ASSERT_TRUE(RunUntil([] { return !FriendRequestPopup::instance; }));
    EXPECT_TRUE(UserList::checkForStatusUpdates);

    FriendsListFullPopup::Show("CY");
    EXPECT_FALSE(UserList::checkForStatusUpdates);
    game->RunFrame();
    WaitUntilOpen(FriendsListFullPopup::instance.Get());
    Click(*FriendsListFullPopup::instance->confirmButton);
    ASSERT_TRUE(RunUntil([] { return !FriendsListFullPopup::instance; }));
    EXPECT_TRUE(UserList::checkForStatusUpdates);
}

TEST_F(PopupsOnScreenTest, ARegistrationTurnsTheListToItsRegisteredForm) {
    EnterScreen();
    server.Answer("try_create_user.php", "[id]7[/id]");
    UserRegistrationPopup::Show();
    game->RunFrame();
    UserRegistrationPopup* popup = UserRegistrationPopup::instance.Get();
    WaitUntilOpen(popup);
    popup->userNameTextField->SetDefaultText("ann");
    Click(*popup->confirmButton);
    ASSERT_TRUE(RunUntil([] { return ProgressManager::LocalUserRegistered(); }));
    ASSERT_TRUE(List().localUser);
    EXPECT_EQ(List().localUser->userName, "ANN");
    EXPECT_EQ(List().localUser->databaseId, 7);
}

} // namespace
} // namespace game::testing
