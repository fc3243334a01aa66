// The game's own client against the real game server, as two players on one machine who differ by their
// data folders: ANN registers and saves, BOB finds her and asks, she accepts, BOB receives her invention
// and its picture, a new save reaches him as a new version, and her deletion takes it from him too. A
// server that is down loses nothing: the save goes up after a restart.
#include "two_players_fixture.h"

namespace game::testing {
namespace {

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
