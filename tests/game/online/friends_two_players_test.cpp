// The friends list against the real game server, as two players on one machine: ANN's request shows as
// pending on her list until BOB accepts, and then a poll makes him her friend; when BOB renames himself,
// ANN's list follows with the next poll.
#include "game/online/user_button.h"
#include "game/online/user_list.h"
#include "two_players_fixture.h"

namespace game::testing {
namespace {

class FriendsTwoPlayersTest : public TwoPlayersTest {
protected:
    void EnterScreen() {
        SceneTransitionManager::Instance().GoToScene(SceneTransitionManager::CUSTOM_LEVELS_SCENE,
                                                     GameState::CustomLevelsMenu);
        ASSERT_TRUE(RunUntil([] {
            return UserList::instance && UserList::instance->HasStarted() &&
                   !SceneTransitionManager::Instance().IsTransitioning();
        }));
    }
    /// Runs the screen until the list's entry of `friendId` is in `state`, through its polls.
    bool PollUntil(int friendId, UserButtonState state) {
        for (int poll = 0; poll < 4; ++poll) {
            const UserButton* entry = UserList::instance->GetUserButtonByDatabaseId(friendId);
            if (entry && entry->state == state) return true;
            game->RunSeconds(10);
            if (!Settle()) return false;
        }
        return false;
    }
};

TEST_F(FriendsTwoPlayersTest, AnnsRequestIsPendingUntilBobAcceptsAndHisNewNameReachesHer) {
    Play(bob);
    Register(bob);
    Play(ann);
    Register(ann);
    EnterScreen();
    // What the request popup does once the server found BOB.
    DatabaseConsistencyManager::Instance().SetMyFriendStatus(bob.id, 0);
    UserList::instance->OnFriendRequestSent("bob", bob.id, 0);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PollUntil(bob.id, UserButtonState::Requesting));
    game->RunSeconds(10);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(UserList::instance->GetUserButtonByDatabaseId(bob.id)->state, UserButtonState::Requesting);

    Play(bob); // what his incoming-request popup does when he says yes, and a new name
    DatabaseConsistencyManager::Instance().SetMyFriendStatus(ann.id, 1);
    NetworkingPHPSQL::Instance().ChangeUsername(bob.id, LocalUserData::LocalUserName(), "ROBERT",
                                                LocalUserData::LocalUserIdentifier());
    ASSERT_TRUE(
        RunUntil([&] { return DatabaseConsistencyManager::Instance().CurrentlySettingFriendStatus(ann.id) == -1; }));
    ASSERT_TRUE(Settle());

    Play(ann);
    EnterScreen();
    ASSERT_TRUE(PollUntil(bob.id, UserButtonState::RequestAccepted));
    const UserButton& entry = *UserList::instance->GetUserButtonByDatabaseId(bob.id);
    EXPECT_EQ(entry.userName, "ROBERT");
    EXPECT_EQ(UserList::instance->friendsList.size(), 1u);
}

} // namespace
} // namespace game::testing
