// The popups against the real game server: ANN registers through the popup, her request typed in the
// request popup reaches BOB, and BOB's own request, answered yes in the incoming popup, makes them friends.
#include "game/online/friend_request_popup.h"
#include "game/online/incoming_friend_request_popup.h"
#include "game/online/local_user_data.h"
#include "game/online/user_registration_popup.h"
#include "game/screens/localizations.h"
#include "online_popups_fixture.h"
#include "support/game_server.h"
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>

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

/// How the first registration's reply goes astray on its way back from the server.
enum class LostReply { Late, CutOff };

/// ANN's first registration reaches the real server, which makes her account, but its reply comes too late
/// or is cut off on the way back, through a relay between the game and the server. Her next try must
/// still register her, as the account the server holds.
class LostRegistrationReplyTest : public PopupsRealServerTest, public ::testing::WithParamInterface<LostReply> {
protected:
    void SetUp() override {
        PopupsRealServerTest::SetUp();
        relay.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            httplib::Client server("127.0.0.1", real.Port());
            server.set_read_timeout(30, 0);
            const httplib::Result reply =
                server.Post(request.target, request.body, request.get_header_value("Content-Type"));
            if (!reply) return void(response.status = 502);
            std::unique_lock lock(mutex);
            const bool first = request.path.ends_with("/try_create_user.php") && !firstRegistrationSeen;
            if (first) firstRegistrationSeen = true;
            if (first && GetParam() == LostReply::Late) {
                held.wait(lock, [this] { return released; });
            } else if (first) {
                // The length promises a body that never comes: the connection closes half way.
                response.set_content_provider(reply->body.size() + 100, "text/plain",
                                              [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
            }
            response.status = reply->status;
            response.set_content(reply->body, "text/plain");
        });
        const int port = relay.Start();
        NetworkingPHPSQL::SetServerDns("http://127.0.0.1:" + std::to_string(port));
    }
    void TearDown() override {
        Release();
        PopupsRealServerTest::TearDown();
    }
    void Release() {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        held.notify_all();
    }
    /// The id that the server holds for a name, 0 when none.
    int ServerIdOf(const std::string& name) {
        const httplib::Result reply = real.Post("get_user_by_name", {{"name", name}});
        const auto id =
            reply ? NetworkingPHPSQL::GetStringInsideTagsFromString(reply->body, "[name]", "[/name]") : std::nullopt;
        return id ? std::stoi(*id) : 0;
    }

    testing_support::LoopbackServer relay;
    std::mutex mutex;
    std::condition_variable held;
    bool firstRegistrationSeen = false, released = false;
};

TEST_P(LostRegistrationReplyTest, TheNextTryRegistersTheAccountThatTheServerMade) {
    UserRegistrationPopup::Show();
    game->RunFrame();
    UserRegistrationPopup* popup = UserRegistrationPopup::instance.Get();
    WaitUntilOpen(popup);
    TypeInto(popup->userNameTextField.Get(), "ann");
    Tap(popup->confirmButton.Get());
    ASSERT_TRUE(RunFramesUntil(
        *game, [this] { return ServerIdOf("ANN") > 0; }, 10));

    // The game gives up waiting: the connection problem, and nothing stored.
    if (GetParam() == LostReply::Late) Wait(NetworkingPHPSQL::Instance().timeout);
    ASSERT_TRUE(RunUntil([popup] { return popup->acceptInput; }));
    EXPECT_EQ(ErrorOf(popup->userNameTextField.Get()), Localizations::GetWWWErrorMessage());
    Release(); // a late reply now comes in, and is dropped
    ASSERT_TRUE(RealSettle());
    EXPECT_FALSE(ProgressManager::LocalUserRegistered());

    Tap(popup->confirmButton.Get());
    ASSERT_TRUE(RunFramesUntil(
        *game, [] { return ProgressManager::LocalUserRegistered(); }, 10))
        << ErrorOf(popup->userNameTextField.Get());
    EXPECT_EQ(LocalUserData::LocalUserName(), "ANN");
    EXPECT_EQ(LocalUserData::LocalUserDatabaseId(), ServerIdOf("ANN"));
    EXPECT_TRUE(RealSettle());
}

INSTANTIATE_TEST_SUITE_P(LostReplies, LostRegistrationReplyTest, ::testing::Values(LostReply::Late, LostReply::CutOff),
                         [](const auto& info) { return info.param == LostReply::Late ? "Late" : "CutOff"; });

} // namespace
} // namespace game::testing
