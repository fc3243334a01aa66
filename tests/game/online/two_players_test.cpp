// The game's own client against the real game server, as two players on one machine who differ by their
// data folders: ANN registers and saves, BOB finds her and asks, she accepts, BOB receives her invention
// and its picture, a new save reaches him as a new version, and her deletion takes it from him too. A
// server that is down loses nothing: the save goes up after a restart.
#include "engine/core/math.h"
#include "engine/render/image.h"
#include "game/app/scene_transition_manager.h"
#include "game/online/invention_creation_data.h"
#include "game/online/local_user_data.h"
#include "online_fixture.h"
#include "support/game_server.h"

namespace game::testing {
namespace {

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
        engine::EngineOptions options = player.data.Options();
        options.assets = COGWRIGHTS_ASSET_DIR;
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

TEST_F(TwoPlayersTest, AnnSharesAnInventionWithBob) {
    Play(ann);
    Register(ann);
    Save(3, "[I]:[N]:BathingBall:[N]:[I]", 40);
    ASSERT_TRUE(RunUntil([&] { return Uploaded(3); }));

    Play(bob);
    Register(bob);
    std::optional<int> found;
    NetworkingPHPSQL::Instance().onGetUserByNameFinished.Subscribe(
        [&found](bool ok, std::string, int id, int, std::string) { found = ok ? id : 0; });
    NetworkingPHPSQL::Instance().GetUserIdByName("ANN");
    ASSERT_TRUE(RunUntil([&] { return found.has_value(); }));
    EXPECT_EQ(*found, ann.id);
    DatabaseConsistencyManager::Instance().SetMyFriendStatus(ann.id, 0);
    ASSERT_TRUE(
        RunUntil([&] { return DatabaseConsistencyManager::Instance().CurrentlySettingFriendStatus(ann.id) == -1; }));

    Play(ann); // she sees the request and accepts
    std::vector<DatabaseConsistencyManager::FriendStatus> toAnn = Statuses();
    ASSERT_EQ(toAnn.size(), 1u);
    EXPECT_EQ(toAnn[0].id, bob.id);
    EXPECT_EQ(toAnn[0].name, "BOB");
    EXPECT_EQ(toAnn[0].status, 0);
    DatabaseConsistencyManager::Instance().SetMyFriendStatus(bob.id, 1);
    ASSERT_TRUE(
        RunUntil([&] { return DatabaseConsistencyManager::Instance().CurrentlySettingFriendStatus(bob.id) == -1; }));

    Play(bob);
    std::vector<DatabaseConsistencyManager::FriendStatus> toBob = Statuses();
    ASSERT_EQ(toBob.size(), 1u);
    EXPECT_EQ(toBob[0].status, 1);
    CheckFriend(ann);
    const std::string file = std::to_string(ann.id) + "_3";
    EXPECT_EQ(game->files().Read(file + ".txt"), "[I]:[N]:BathingBall:[N]:[I]");
    EXPECT_TRUE(engine::Image::Decode(game->files().Read("Thumbnails/" + file + ".jpg").value_or("")));
    EXPECT_TRUE(DatabaseConsistencyManager::Instance().DoesConsistentDataExistForInvention(ann.id, 3));
    DatabaseConsistencyManager::Instance().ReportInventionPlayed(ann.id, 3);

    Play(ann); // a new version
    Save(3, "[I]:[N]:Plank:[N]:[I]", 200);
    ASSERT_TRUE(RunUntil([&] { return Uploaded(3); }));

    Play(bob);
    CheckFriend(ann);
    EXPECT_EQ(game->files().Read(file + ".txt"), "[I]:[N]:Plank:[N]:[I]");
    EXPECT_FALSE(DatabaseConsistencyManager::Instance().HasInventionBeenPlayedBefore(ann.id, 3));

    Play(ann); // gone for her, then for him
    DatabaseConsistencyManager::Instance().OnDeletedInvention(3);
    ASSERT_TRUE(Settle());
    Play(bob);
    CheckFriend(ann);
    EXPECT_FALSE(game->files().Exists(file + ".txt"));
    EXPECT_FALSE(game->files().Exists("Thumbnails/" + file + ".jpg"));
}

TEST_F(TwoPlayersTest, ASaveMadeWhileTheServerIsDownGoesUpAfterARestart) {
    Play(ann);
    Register(ann);
    server.Kill();
    Save(5, "[I]:[N]:Domino:[N]:[I]", 90);
    for (int pass = 0; pass < 6; ++pass) { // every pass fails, and five failures say "offline"
        game->RunSeconds(DatabaseConsistencyManager::PASS_INTERVAL);
        ASSERT_TRUE(Settle());
    }
    EXPECT_FALSE(Uploaded(5));
    EXPECT_FALSE(NetworkingPHPSQL::Instance().hasConnectivity);

    server.Restart();
    Play(ann);
    DatabaseConsistencyManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return Uploaded(5); }));
    std::optional<std::string> list;
    NetworkingPHPSQL::Instance().GetInventionCreationDates(
        ann.id, [&list](bool ok, std::string text) { list = ok ? text : ""; });
    ASSERT_TRUE(RunUntil([&] { return list.has_value(); }));
    EXPECT_TRUE(InventionCreationData(*list).HasInfoAboutInventionInSlot(5));
}

} // namespace
} // namespace game::testing
