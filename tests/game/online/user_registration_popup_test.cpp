// The registration popup through the real input path: a name typed and confirmed makes the player's online
// user with the name that was sent; names of the wrong form never reach the server; the server's refusals
// and silence leave the popup open for another try.
#include "game/online/local_user_data.h"
#include "game/online/user_registration_popup.h"
#include "game/screens/localizations.h"
#include "online_popups_fixture.h"

namespace game::testing {
namespace {

class UserRegistrationPopupTest : public OnlinePopupsTest {
protected:
    UserRegistrationPopup* Open() {
        UserRegistrationPopup::Show();
        game->RunFrame();
        UserRegistrationPopup* popup = UserRegistrationPopup::instance.Get();
        WaitUntilOpen(popup);
        return popup;
    }
    void Confirm(UserRegistrationPopup* popup, std::string_view name) {
        TypeInto(popup->userNameTextField.Get(), name);
        Tap(popup->confirmButton.Get());
    }
};

TEST_F(UserRegistrationPopupTest, ARegistrationStoresTheNameThatWasSentAndThanksThePlayer) {
    server.Answer("try_create_user.php", "[id]7[/id]");
    server.Hold("try_create_user.php");
    UserRegistrationPopup* popup = Open();
    Confirm(popup, "ann");
    ASSERT_TRUE(RunUntil([&] { return server.Count("try_create_user.php") == 1; }));
    const SeenRequest sent = server.Seen("try_create_user.php")[0];
    EXPECT_EQ(sent.form.at("username"), "ANN");
    // Outside the Steam edition the installation makes its own identifier: no account has an empty password.
    EXPECT_EQ(sent.form.at("password").size(), 32u);
    EXPECT_EQ(sent.form.at("password"), LocalUserData::LocalUserIdentifier());
    EXPECT_TRUE(popup->loadingIndicator->IsActiveSelf());
    EXPECT_FALSE(popup->acceptInput); // the close button does nothing while the request runs

    // Keys still reach the field while the answer is on its way; the account is the name sent.
    popup->userNameTextField->currentInput = "ANNIE";
    server.Release("try_create_user.php");
    ASSERT_TRUE(RunUntil([] { return ProgressManager::LocalUserRegistered(); }));
    EXPECT_EQ(LocalUserData::LocalUserName(), "ANN");
    EXPECT_EQ(LocalUserData::LocalUserDatabaseId(), 7);
    EXPECT_EQ(ProgressManager::GetLocalUserAvatarColor(), PALETTE[7 % PALETTE.size()]);
    EXPECT_FALSE(popup->loadingIndicator->IsActiveSelf());
    EXPECT_TRUE(popup->userNameTextField->validationTrue->IsActiveSelf());
    EXPECT_TRUE(Manager().localUserConsistencyCheckRoutineStarted);
    EXPECT_EQ(MessageShown(), Localizations::GetUserRegistrationValidationSuccessText());
    EXPECT_FALSE(UserRegistrationPopup::instance);
}

TEST_F(UserRegistrationPopupTest, NamesOfTheWrongFormNeverReachTheServer) {
    UserRegistrationPopup* popup = Open();
    struct Case {
        std::string typed, error;
    };
    const Case cases[] = {{"", Localizations::GetNoInputInUserNameFieldMessage()},
                          {"TIN TOY", Localizations::GetFaultyInputInUserNameFieldMessage()},
                          {"TIN-TOY", Localizations::GetFaultyInputInUserNameFieldMessage()}};
    for (const Case& c : cases) {
        popup->userNameTextField->SetDefaultText(c.typed);
        Tap(popup->confirmButton.Get());
        EXPECT_EQ(ErrorOf(popup->userNameTextField.Get()), c.error) << c.typed;
        EXPECT_TRUE(popup->acceptInput) << c.typed;
    }
    Settle();
    EXPECT_EQ(server.Count("try_create_user.php"), 0u);
    // Letters, digits and underscores pass, in capitals and cut to ten characters.
    server.Answer("try_create_user.php", "[error]2[/error]");
    popup->userNameTextField->SetDefaultText("");
    Confirm(popup, "tin_toy_42_more");
    ASSERT_TRUE(RunUntil([&] { return server.Count("try_create_user.php") == 1; }));
    EXPECT_EQ(server.Seen("try_create_user.php")[0].form.at("username"), "TIN_TOY_42");
}

TEST_F(UserRegistrationPopupTest, RefusalsAndSilenceLeaveThePopupOpenAndStoreNothing) {
    struct Case {
        const char* what;
        ScriptedReply reply;
        std::string error;
    };
    const Case cases[] = {
        {"the name is taken", {200, "[error]3[/error]"}, Localizations::GetUserRegistrationFailedUserExistsMessage()},
        {"a reply that makes no sense", {200, "<html>"}, Localizations::GetServerErrorMessage()},
        {"the server is down", {503, ""}, Localizations::GetWWWErrorMessage()},
    };
    UserRegistrationPopup* popup = Open();
    for (const Case& c : cases) {
        server.Answer("try_create_user.php", c.reply.body, c.reply.status);
        Confirm(popup, "bob");
        ASSERT_TRUE(RunUntil([&] { return popup->acceptInput; })) << c.what;
        EXPECT_EQ(ErrorOf(popup->userNameTextField.Get()), c.error) << c.what;
        EXPECT_FALSE(popup->loadingIndicator->IsActiveSelf()) << c.what;
    }
    // No answer within the client's guard: the connection problem, and a late answer changes nothing.
    server.Hold("try_create_user.php");
    Confirm(popup, "cy");
    ASSERT_TRUE(RunUntil([&] { return server.Count("try_create_user.php") == 4; }));
    Wait(Client().timeout + 1);
    game->RunFrames(2);
    EXPECT_TRUE(popup->acceptInput);
    EXPECT_EQ(ErrorOf(popup->userNameTextField.Get()), Localizations::GetWWWErrorMessage());
    server.Answer("try_create_user.php", "[id]9[/id]");
    server.Release("try_create_user.php");
    Settle();
    EXPECT_FALSE(ProgressManager::LocalUserRegistered());
    EXPECT_FALSE(LocalUserData::Load());

    // The close button ends it without a word.
    Tap(popup->closeButton.Get());
    ASSERT_TRUE(RunUntil([] { return !UserRegistrationPopup::instance; }));
    game->RunFrames(2);
    EXPECT_FALSE(MessagePopup::IsOpen());
    EXPECT_TRUE(PopupWindow::CanBeOpenend());
}

TEST_F(UserRegistrationPopupTest, RecoveringAnAccountStoresItButChoosesNoColour) {
    const engine::Color before = ProgressManager::GetLocalUserAvatarColor();
    UserRegistrationPopup::RegisterLocalUser("DOT", "31");
    EXPECT_TRUE(ProgressManager::LocalUserRegistered());
    EXPECT_EQ(LocalUserData::LocalUserDatabaseId(), 31);
    EXPECT_EQ(ProgressManager::GetLocalUserAvatarColor(), before);
}

} // namespace
} // namespace game::testing
