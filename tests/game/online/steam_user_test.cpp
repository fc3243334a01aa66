// The Steam edition's online account: the user tied to the Steam id is recovered (asking until the server
// knows one), the old requests of a recovered account are answered once, and the achievements that the
// online part and the star records ask for are set once each.
#include "game/app/base_components_settings.h"
#include "game/app/steam_client.h"
#include "game/online/local_user_data.h"
#include "game/online/steam_user_local_user_info.h"
#include "game/progress/map_database.h"
#include "online_fixture.h"

#include <set>

namespace game::testing {
namespace {

/// A Steam client that writes down what it was asked.
class RecordingSteam : public SteamClient {
public:
    std::optional<uint64_t> UserId() const override { return 4242; }
    std::string CurrentGameLanguage() const override { return "english"; }
    bool IsAchieved(std::string_view achievement) const override { return achieved.contains(std::string(achievement)); }
    void SetAchievement(std::string_view achievement) override {
        achieved.emplace(achievement);
        ++sets;
    }
    bool StoreStats() override { return ++stores, true; }
    void ClearAchievement(std::string_view achievement) override { achieved.erase(std::string(achievement)); }
    void IndicateAchievementProgress(std::string_view achievement, uint32_t current, uint32_t max) override {
        progress = std::string(achievement) + " " + std::to_string(current) + "/" + std::to_string(max);
    }

    std::set<std::string> achieved;
    std::string progress;
    int sets = 0, stores = 0;
};

class SteamUserTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        auto client = std::make_unique<RecordingSteam>();
        steam = client.get();
        BaseComponentsSettings::SetSteamClient(std::move(client));
        BaseComponentsSettings::appSuffix = BaseComponentsSettings::AppSuffix::STEAM;
        engine::SceneObject::Create("SteamManager").AddComponent<SteamUserLocalUserInfo>();
        game->RunFrame();
        server.Answer("deny_friend.php", "OK");
        server.Answer("set_my_friend_status.php", "OK");
    }

    RecordingSteam* steam = nullptr;
};

TEST_F(SteamUserTest, TheAccountOfTheSteamIdIsRecoveredAndItsOldRequestsAnsweredOnce) {
    int asked = 0;
    server.Answer("recover_my_user.php", [&asked](const SeenRequest&) {
        return ++asked < 3 ? ScriptedReply{200, "[error]no user[/error]"}
                           : ScriptedReply{200, "[id]44[/id][username]ANN[/username]"};
    });
    server.Answer("get_all_my_friend_status.php", "[12: BOB: 0][13: QUILLOMAR: 0][14: CY: 1][15: DOT: 2]");
    SteamUserLocalUserInfo::SetUp();
    EXPECT_EQ(SteamUserLocalUserInfo::STEAM_ID, "4242_NHGWF_VYTT");
    EXPECT_EQ(LocalUserData::LocalUserIdentifier(), "4242_NHGWF_VYTT");
    EXPECT_FALSE(SteamUserLocalUserInfo::HAS_VALIDATED_NHGWF_VYTT); // the registration waits for an answer
    ASSERT_TRUE(RunUntil([] { return ProgressManager::LocalUserRegistered(); }));
    EXPECT_TRUE(SteamUserLocalUserInfo::HAS_VALIDATED_NHGWF_VYTT);
    EXPECT_EQ(asked, 3) << "it asks again after every answer until an account is found";
    EXPECT_EQ(server.Seen("recover_my_user.php")[0].form.at("password"), "4242_NHGWF_VYTT");
    EXPECT_EQ(LocalUserData::LocalUserName(), "ANN");
    EXPECT_EQ(LocalUserData::LocalUserDatabaseId(), 44);

    ASSERT_TRUE(RunUntil([] { return SteamUserLocalUserInfo::HasHandledOldFriendRequests(); }));
    EXPECT_EQ(Manager().CurrentlySettingFriendStatus(12), 2);  // an open request is refused
    EXPECT_EQ(Manager().CurrentlySettingFriendStatus(13), -1); // but not the maker's
    EXPECT_EQ(Manager().CurrentlySettingFriendStatus(14), 1);  // a friendship is confirmed
    EXPECT_EQ(Manager().CurrentlySettingFriendStatus(15), -1);
    Settle();
    EXPECT_EQ(asked, 3);

    // A registered player's next start recovers nothing and answers nothing again.
    SteamUserLocalUserInfo::SetUp();
    Settle();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(server.Count("get_all_my_friend_status.php"), 1u);
}

TEST_F(SteamUserTest, AFailedStatusFetchIsTriedAgainAtTheNextStart) {
    Register(44, "ann");
    server.Answer("get_all_my_friend_status.php", "", 500);
    SteamUserLocalUserInfo::SetUp();
    ASSERT_TRUE(RunUntil([&] { return server.Count("get_all_my_friend_status.php") == 1; }));
    Settle();
    EXPECT_FALSE(SteamUserLocalUserInfo::HasHandledOldFriendRequests());
    server.Answer("get_all_my_friend_status.php", "");
    SteamUserLocalUserInfo::SetUp();
    ASSERT_TRUE(RunUntil([] { return SteamUserLocalUserInfo::HasHandledOldFriendRequests(); }));
    EXPECT_EQ(server.Count("recover_my_user.php"), 0u);
}

TEST_F(SteamUserTest, AchievementsAreSetOnceEach) {
    // A friend's level won sets its achievement; the player's own, the maker's and nobody's do not.
    for (const char* selected : {"CURRENT_SELECTED_USER_NAME_IS_PLAYER", "QUILLOMAR", ""}) {
        SteamUserLocalUserInfo::CURRENT_SELECTED_USER_NAME = selected;
        SteamUserLocalUserInfo::SteamFinishedFriendLevelAchievement();
    }
    EXPECT_EQ(steam->sets, 0);
    SteamUserLocalUserInfo::CURRENT_SELECTED_USER_NAME = "BOB";
    SteamUserLocalUserInfo::SteamFinishedFriendLevelAchievement();
    SteamUserLocalUserInfo::SteamFinishedFriendLevelAchievement();
    EXPECT_EQ(steam->sets, 1);
    EXPECT_EQ(steam->stores, 0) << "the stats are stored at the end of the frame";
    game->RunFrame();
    EXPECT_EQ(steam->stores, 1);
    EXPECT_TRUE(steam->achieved.contains("FINISHED_A_FRIENDS_LEVEL_ACHIEVEMENT"));

    // All stars: only when every level of chapters 1 to 8 holds three, and once. Each chapter is given one
    // level here, whatever this build holds.
    MapDatabase* catalogue = MapDatabase::Instance();
    ASSERT_NE(catalogue, nullptr);
    ProgressManager::Close(); // the chapter records are made from the catalogue
    for (int chapter = 1; chapter <= 8; ++chapter) {
        auto* map = const_cast<MapData*>(catalogue->GetMapData(chapter));
        ASSERT_NE(map, nullptr);
        map->levelCount = 1;
    }
    ProgressManager::Init();
    for (int chapter = 1; chapter <= 8; ++chapter)
        ProgressManager::ReportLevelProgress(chapter, 1, chapter == 8 ? 2 : 3,
                                             ProgressManager::BuildLevelName(chapter, 1));
    int collected = 0, possible = 0;
    ProgressManager::GetChapterStarsCollectedStatistics(1, collected, possible); // the star records are read
    EXPECT_FALSE(steam->achieved.contains("ALL_STAR_COMPLETED_ACHIEVEMENT")) << "one level holds two stars";
    ProgressManager::ReportLevelProgress(8, 1, 3, ProgressManager::BuildLevelName(8, 1));
    ProgressManager::GetChapterStarsCollectedStatistics(8, collected, possible);
    EXPECT_TRUE(steam->achieved.contains("ALL_STAR_COMPLETED_ACHIEVEMENT"));
    const int sets = steam->sets;
    steam->achieved.clear(); // even were the client to forget it, the preference spares the second time
    ProgressManager::GetChapterStarsCollectedStatistics(8, collected, possible);
    EXPECT_EQ(steam->sets, sets);

    // The developer's aids: progress shown without setting, and the achievement taken back.
    steam->achieved.insert("ALL_STAR_COMPLETED_ACHIEVEMENT");
    SteamUserLocalUserInfo::SteamAchievementTest();
    EXPECT_EQ(steam->progress, "ALL_STAR_COMPLETED_ACHIEVEMENT 5/336");
    SteamUserLocalUserInfo::ResetCertainAchievement();
    EXPECT_FALSE(steam->achieved.contains("ALL_STAR_COMPLETED_ACHIEVEMENT"));
}

} // namespace
} // namespace game::testing
