// The popups against the real game server: ANN registers through the popup, her request typed in the
// request popup reaches BOB, and BOB's own request, answered yes in the incoming popup, makes them friends.
#include "game/online/friend_request_popup.h"
#include "game/online/incoming_friend_request_popup.h"
#include "game/online/local_user_data.h"
#include "game/online/user_registration_popup.h"
#include "online_popups_fixture.h"
#include "support/game_server.h"

namespace game::testing {
namespace {

class PopupsRealServerTest : public OnlinePopupsTest {
protected:
    void SetUp() override {
        OnlinePopupsTest::SetUp();
        NetworkingPHPSQL::SetServerDns(real.ServerDns());
        NetworkingPHPSQL::SetBucketName(real.ServerDns());
    }
    /// Makes a player on the server directly, as another game would; their id.
    int MakePlayer(const std::string& name) {
        const httplib::Result reply = real.Post(
            "try_create_user", {{"username", name}, {"password", name + "-secret"}, {"crown", "0"}}, {{"client", "1"}});
        if (!reply) return 0;
        const auto id = NetworkingPHPSQL::GetStringInsideTagsFromString(reply->body, "[id]", "[/id]");
        return id ? std::stoi(*id) : 0;
    }
    /// What the server lists of others toward `userId`.
    std::string StatusesToward(int userId) {
        const httplib::Result reply = real.Post("get_all_friend_status", {{"userid", std::to_string(userId)}});
        return reply ? reply->body : "";
    }
    bool RealSettle() {
        return RunFramesUntil(
            *game, [this] { return game->http().Pending() == 0; }, 10);
    }

    testing_support::GameServer real{std::string(KEY)};
};

TEST_F(PopupsRealServerTest, ARegisteredPlayerAsksAndIsAskedThroughThePopups) {
    const int bob = MakePlayer("BOB");
    const int cy = MakePlayer("CY");
    ASSERT_GT(bob, 0);

    UserRegistrationPopup::Show();
    game->RunFrame();
    UserRegistrationPopup* registration = UserRegistrationPopup::instance.Get();
    WaitUntilOpen(registration);
    TypeInto(registration->userNameTextField.Get(), "ann");
    Tap(registration->confirmButton.Get());
    ASSERT_TRUE(RunFramesUntil(
        *game, [] { return ProgressManager::LocalUserRegistered(); }, 10));
    const int ann = LocalUserData::LocalUserDatabaseId();
    EXPECT_GT(ann, 0);
    EXPECT_EQ(LocalUserData::LocalUserName(), "ANN");
    ASSERT_TRUE(RunFramesUntil(
        *game, [] { return !UserRegistrationPopup::instance; }, 10));
    ASSERT_TRUE(RunUntil([] { return MessagePopup::IsOpen(); })); // the thank-you
    game->RunSeconds(1);
    Tap(MessagePopup::Instance->closeButton.Get());
    ASSERT_TRUE(RunUntil([] { return PopupWindow::CanBeOpenend(); }));

    FriendRequestPopup* request = FriendRequestPopup::Show();
    WaitUntilOpen(request);
    TypeInto(request->userNameTextField.Get(), "bob");
    Tap(request->confirmButton.Get());
    ASSERT_TRUE(RunFramesUntil(
        *game, [&] { return StatusesToward(bob).find("[" + std::to_string(ann) + ": ANN: 0") != std::string::npos; },
        10))
        << StatusesToward(bob);

    // CY asks ANN; she says yes.
    real.Post("request_friend", {{"friendid", std::to_string(ann)}, {"userid", std::to_string(cy)}});
    IncomingFriendRequestPopup* incoming = IncomingFriendRequestPopup::Show("CY", cy);
    WaitUntilOpen(incoming);
    Tap(incoming->confirmButton.Get());
    ASSERT_TRUE(RunFramesUntil(
        *game, [&] { return StatusesToward(cy).find("[" + std::to_string(ann) + ": ANN: 1") != std::string::npos; },
        10))
        << StatusesToward(cy);
    EXPECT_TRUE(RealSettle());
}

} // namespace
} // namespace game::testing
