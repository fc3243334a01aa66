#pragma once
// The game's own client against the real game server, as two players on one machine who differ by their
// data folders: each player starts the game on a data folder of their own, registers as the registration
// popup does, and saves as the workshop does.

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "game/app/scene_transition_manager.h"
#include "game/online/invention_creation_data.h"
#include "game/online/local_user_data.h"
#include "online_fixture.h"
#include "support/game_server.h"

namespace game::testing {

class TwoPlayersTest : public ::testing::Test {
protected:
    struct Player {
        explicit Player(std::string playerName) : name(std::move(playerName)) {}
        std::string name;
        testing_support::TempAssets data;
        int id = 0;
    };

    void TearDown() override { Leave(); }

    /// Starts the game as `player`: the same data folder as last time, the real server, the default key.
    void Play(Player& player) {
        Leave();
        engine::EngineOptions options = player.data.ShippedAssetsOptions();
        options.environment = engine::Environment::Fixed({{"COGWRIGHTS_SERVER", server.DiscoveryUrl()}});
        game = std::make_unique<engine::Engine>(std::move(options));
        ProgressManager::Init();
        NetworkingPHPSQL::Instance(); // asks where the server is on a first start
        ASSERT_TRUE(RunUntil([] { return !game::NetworkingPHPSQL::ServerDns().empty(); }));
    }
    void Leave() {
        if (!game) return;
        game.reset();
        testing_support::ForgetGame();
    }
    bool RunUntil(const std::function<bool()>& done) { return RunFramesUntil(*game, done, 10); }
    bool Settle() {
        return RunUntil([this] { return game->http().Pending() == 0; });
    }

    /// Registers the player as the registration popup does.
    void Register(Player& player) {
        std::optional<std::string> id;
        auto& answered = NetworkingPHPSQL::Instance().onTryCreateUserFinished;
        const engine::SubscriptionId listening =
            answered.Subscribe([&id](bool created, std::string userId, std::string) { id = created ? userId : ""; });
        NetworkingPHPSQL::Instance().TryCreateUser(player.name, LocalUserData::LocalUserIdentifier(), 0);
        const bool came = RunUntil([&] { return id.has_value(); });
        answered.Unsubscribe(listening);
        ASSERT_TRUE(came);
        ASSERT_FALSE(id->empty());
        LocalUserData::Save(LocalUserData(player.name, *id));
        ProgressManager::OnRegisteredLocalUser();
        DatabaseConsistencyManager::Instance().TryStartLocalUserConsistencyCheck();
        player.id = LocalUserData::LocalUserDatabaseId();
    }
    /// Saves slot `slot` as the workshop does: the table first, then the text and its picture.
    void Save(int slot, const std::string& text, int shade) {
        DatabaseConsistencyManager::Instance().OnSavedInvention(slot);
        game->files().Write(std::to_string(slot) + ".txt", text);
        engine::Image picture(8, 6);
        picture.Fill(engine::Color(shade / 255.0f, 0.5f, 0.2f, 1));
        game->files().Write("Thumbnails/" + std::to_string(slot) + ".jpg", picture.EncodeJpeg(70));
    }
    bool Uploaded(int slot) {
        const auto& table = DatabaseConsistencyManager::Instance().localUserUploadStatus;
        const auto it = table.find(slot);
        return it != table.end() && it->second.inventionDataUploaded && it->second.screenshotUploaded;
    }
    /// The friend statuses that the server lists for the player.
    std::vector<DatabaseConsistencyManager::FriendStatus> Statuses() {
        std::optional<std::string> list;
        auto& answered = NetworkingPHPSQL::Instance().onGetAllFriendStatusFinished;
        const engine::SubscriptionId listening =
            answered.Subscribe([&list](bool ok, std::string text) { list = ok ? text : "failed"; });
        NetworkingPHPSQL::Instance().GetAllFriendStatus(LocalUserData::LocalUserDatabaseId());
        EXPECT_TRUE(RunUntil([&] { return list.has_value(); }));
        answered.Unsubscribe(listening);
        return DatabaseConsistencyManager::ParseFriendStatusString(list.value_or(""));
    }
    /// BOB looks at ANN's inventions, as the my-inventions screen does for a chosen friend.
    void CheckFriend(const Player& friendPlayer) {
        SceneTransitionManager::Instance().GoToScene("Empty", GameState::CustomLevelsMenu);
        ASSERT_TRUE(RunUntil([] {
            return SceneTransitionManager::Instance().CurrentState() == GameState::CustomLevelsMenu &&
                   !SceneTransitionManager::Instance().IsTransitioning();
        }));
        DatabaseConsistencyManager& manager = DatabaseConsistencyManager::Instance();
        ASSERT_TRUE(manager.PerformFriendConsistencyCheck(friendPlayer.name, friendPlayer.id));
        ASSERT_TRUE(RunUntil([&] { return !manager.IsFriendConsistencyCheckInProgress(friendPlayer.id); }));
        ASSERT_TRUE(Settle());
    }

    testing_support::GameServer server;
    std::unique_ptr<engine::Engine> game;
    Player ann{"ann"}, bob{"bob"};
};

} // namespace game::testing
