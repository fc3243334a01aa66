// The sync manager against a scripted server: saved slots reach the server (picture, then text), also
// after a restart when they were saved offline; an older upload's reply never marks a newer save; what
// arrived is remembered; friends' inventions are fetched into files, refetched when changed and removed
// when gone, but never removed because of an error; and wished friend statuses are sent until held.
#include "engine/render/image.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "game/app/scene_transition_manager.h"
#include "game/online/invention_creation_data.h"
#include "online_fixture.h"

namespace game::testing {
namespace {

class SyncManagerTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        server.Answer("get_temp_post_url.php", server.Address() + "/cogwrights/picture_upload");
        server.Answer("picture_upload", "");
        server.Answer("create_invention.php", "");
        server.Answer("get_invention_creation_dates.php", "");
        server.Answer("delete_invention_from_user.php", "");
    }
    void WriteSlot(int slot, const std::string& text) {
        game->files().Write(std::to_string(slot) + ".txt", text);
        game->files().Write("Thumbnails/" + std::to_string(slot) + ".jpg", "\xff\xd8 picture " + text);
    }
    /// Shows a screen of the my-inventions kind, where friends' inventions are fetched.
    void OnMyInventionsScreen() {
        SceneTransitionManager::Instance().GoToScene("Empty", GameState::CustomLevelsMenu);
        ASSERT_TRUE(RunUntil([] {
            return SceneTransitionManager::Instance().CurrentState() == GameState::CustomLevelsMenu &&
                   !SceneTransitionManager::Instance().IsTransitioning();
        }));
    }
    static std::string Picture() {
        // A real JPEG of 2 x 2 pixels, as the bucket sends it.
        return engine::Image(2, 2).EncodeJpeg(70);
    }
};

TEST_F(SyncManagerTest, AnOfflineSaveReachesTheServerAfterARestart) {
    Register(7, "ann");
    for (const std::string script :
         {"get_invention_creation_dates.php", "get_temp_post_url.php", "create_invention.php"})
        server.Answer(script, "", 503);
    Manager().OnSavedInvention(3);
    WriteSlot(3, "[I]:ball:[I]");
    game->RunSeconds(25); // passes fail quietly while the server is down
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("create_invention.php"), 0u);

    Shutdown();
    SetUp(); // the server is back, the game starts again on the same data folder
    Register(7, "ann");
    server.Answer("get_invention_creation_dates.php", "[31 5 4 2026-12-29 10:00:00]");
    Manager(); // made at start-up by whoever needs it first; its pass starts at once
    ASSERT_TRUE(RunUntil([&] { return server.Count("create_invention.php") == 1; }));
    ASSERT_TRUE(Settle());
    const std::vector<SeenRequest> pictures = server.Seen("picture_upload");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].fileName, "3.jpg");
    EXPECT_EQ(pictures[0].form.at("userid"), "7");
    EXPECT_EQ(pictures[0].fileBytes, "\xff\xd8 picture [I]:ball:[I]");
    EXPECT_EQ(server.Seen("create_invention.php")[0].form.at("inventioninfo"), "[I]:ball:[I]");
    // The server's slot 5 is not here any more: it goes.
    const std::vector<SeenRequest> deleted = server.Seen("delete_invention_from_user.php");
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].form.at("slotid"), "5");
    EXPECT_EQ(Manager().localUserUploadStatus.at(3), (LocalUserInventionUploadState{true, true}));

    // The next pass keeps that, although it has nothing to send: a restart sends nothing again.
    game->RunSeconds(11);
    Shutdown();
    SetUp();
    Register(7, "ann");
    const size_t asked = server.Count("get_invention_creation_dates.php");
    EXPECT_EQ(Manager().localUserUploadStatus.at(3), (LocalUserInventionUploadState{true, true}));
    game->RunSeconds(11);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("get_invention_creation_dates.php"), asked);
}

TEST_F(SyncManagerTest, AnOlderUploadsReplyDoesNotMarkANewerSave) {
    Register(7, "ann");
    WriteSlot(3, "first");
    Manager().OnSavedInvention(3);
    server.Hold("create_invention.php");
    ASSERT_TRUE(Manager().UploadExistingInventionData(3));
    ASSERT_TRUE(RunUntil([&] { return server.Count("create_invention.php") == 1; }));
    WriteSlot(3, "second");
    Manager().OnSavedInvention(3); // saved again while the first text is on its way
    server.Release("create_invention.php");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Manager().localUserUploadStatus.at(3).inventionDataUploaded);

    // Its picture goes, then the new text follows.
    Manager().UploadExistingScreenshot(3);
    ASSERT_TRUE(RunUntil([&] { return server.Count("create_invention.php") == 2; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Seen("create_invention.php")[1].form.at("inventioninfo"), "second");
    EXPECT_EQ(Manager().localUserUploadStatus.at(3), (LocalUserInventionUploadState{true, true}));
}

TEST_F(SyncManagerTest, FriendsInventionsAreFetchedRefetchedAndRemoved) {
    Register(7, "ann");
    std::string list = "[40 3 4 2026-12-29 10:00:00][41 4 5 2026-12-29 11:00:00]";
    server.Answer("get_invention_creation_dates.php", [&list](const SeenRequest&) { return ScriptedReply{200, list}; });
    server.Answer("get_invention_from_friend.php", [](const SeenRequest& request) {
        return ScriptedReply{200, "[I]:slot " + request.form.at("slotid") + ":[I]"};
    });
    const std::string picture = Picture();
    server.Answer("bucket", picture);
    OnMyInventionsScreen();

    DatabaseConsistencyManager& manager = Manager();
    ASSERT_TRUE(manager.PerformFriendConsistencyCheck("BOB", 8));
    EXPECT_FALSE(manager.PerformFriendConsistencyCheck("BOB", 8)); // one look-up at a time
    ASSERT_TRUE(RunUntil([&] { return !manager.IsFriendConsistencyCheckInProgress(8); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(game->files().Read("8_3.txt"), "[I]:slot 3:[I]");
    EXPECT_TRUE(game->files().Exists("Thumbnails/8_3.jpg"));
    EXPECT_TRUE(manager.DoesConsistentDataExistForInvention(8, 3));
    EXPECT_TRUE(manager.IsFriendsInventionCompatibleWithCurrentVersion(3, 8));
    EXPECT_FALSE(manager.IsFriendsInventionCompatibleWithCurrentVersion(4, 8)); // made by a newer game
    manager.ReportInventionPlayed(8, 3);

    // Slot 3 changed on the server: fetched anew and unplayed again. Slot 4 was removed: its files go.
    list = "[40 3 4 2026-12-30 09:00:00]";
    server.Answer("get_invention_from_friend.php", "[I]:new:[I]");
    ASSERT_TRUE(manager.PerformFriendConsistencyCheck("BOB", 8));
    ASSERT_TRUE(RunUntil([&] { return !manager.IsFriendConsistencyCheckInProgress(8); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(game->files().Read("8_3.txt"), "[I]:new:[I]");
    EXPECT_FALSE(manager.HasInventionBeenPlayedBefore(8, 3));
    EXPECT_FALSE(game->files().Exists("8_4.txt"));
    EXPECT_FALSE(game->files().Exists("Thumbnails/8_4.jpg"));
    EXPECT_FALSE(manager.WillConsistentDataExistForInvention(8, 4));

    // An error, a cut-off or a broken list is no list: nothing of the friend's is deleted.
    for (const std::string broken : {"[error]1[/error]", "[40 3 4 2026-12-30", "<html>"}) {
        SCOPED_TRACE(broken);
        list = broken;
        game->RunSeconds(1);
        ASSERT_TRUE(manager.PerformFriendConsistencyCheck("BOB", 8));
        ASSERT_TRUE(RunUntil([&] { return !manager.IsFriendConsistencyCheckInProgress(8); }));
        EXPECT_TRUE(game->files().Exists("8_3.txt"));
        EXPECT_TRUE(manager.DoesConsistentDataExistForInvention(8, 3));
    }
}

TEST_F(SyncManagerTest, ADownloadThatCannotBeKeptCountsAsFailed) {
    Register(7, "ann");
    server.Answer("get_invention_creation_dates.php", "[40 3 4 2026-12-29 10:00:00]");
    server.Answer("get_invention_from_friend.php", "[error]4[/error]");
    server.Answer("bucket", "not a picture");
    OnMyInventionsScreen();
    ASSERT_TRUE(Manager().PerformFriendConsistencyCheck("BOB", 8));
    ASSERT_TRUE(RunUntil([&] { return !Manager().IsFriendConsistencyCheckInProgress(8); }));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Manager().WillConsistentDataExistForInvention(8, 3));
    EXPECT_FALSE(Manager().DoesConsistentDataExistForInvention(8, 3));
    EXPECT_FALSE(game->files().Exists("8_3.txt"));
    EXPECT_FALSE(game->files().Exists("Thumbnails/8_3.jpg"));

    // A text that arrives but cannot be written is not there either.
    server.Answer("get_invention_from_friend.php", "[I]:ball:[I]");
    game->files().Write("8_3.txt/blocker", "a folder where the file would go");
    Client().GetInventionFromFriend(8, 3, "BOB");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Manager().DoesConsistentDataExistForInvention(8, 3));
    EXPECT_FALSE(Manager()
                     .friendsDownloadStatus.at(DatabaseConsistencyManager::GetUlongInventionKey(8, 3))
                     .inventionDataDownloaded);
}

TEST_F(SyncManagerTest, WishesAreSentUntilTheServerHoldsThem) {
    Register(7, "ann");
    server.Answer("request_friend.php", "", 503); // the first request does not get through
    server.Answer("set_my_friend_status.php", "");
    Manager().SetMyFriendStatus(8, 0);
    Manager().SetMyFriendStatus(9, 1);
    Manager().SetMyFriendStatus(10, 3); // no such status: kept, never sent
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Manager().CurrentlySettingFriendStatus(8), 0);
    EXPECT_EQ(Manager().CurrentlySettingFriendStatus(9), -1);
    EXPECT_EQ(Manager().CurrentlySettingFriendStatus(10), 3);
    EXPECT_TRUE(Manager().SetMyFriendStatusHasFailed(8, 0));

    // The server's list does not hold the request at all: it is sent again.
    server.Answer("get_all_my_friend_status.php", "[9: ann: 1]");
    server.Answer("request_friend.php", "");
    Manager().RetryAllFailedSetMyFriendStatusCalls();
    ASSERT_TRUE(RunUntil([&] { return Manager().CurrentlySettingFriendStatus(8) == -1; }));
    EXPECT_EQ(server.Count("request_friend.php"), 2u);
    EXPECT_EQ(server.Count("set_my_friend_status.php"), 1u);

    // After a restart the wishes left are still there.
    Shutdown();
    SetUp();
    EXPECT_EQ(Manager().setFriendStatuses, (std::map<int, int>{{10, 3}}));
}

TEST_F(SyncManagerTest, TheServerLearnsThePlayersNameAndCrown) {
    Register(7, "anna");
    ProgressManager::ReportNewCrownIndex(2);
    server.Answer("get_username_by_id.php", "[name]ann[/name][crown]1[/crown]");
    server.Answer("change_username.php", "");
    server.Answer("set_crown_on_user.php", "");
    Manager().PerformLocalUserInfoConsistencyCheck();
    ASSERT_TRUE(RunUntil([&] { return server.Count("set_crown_on_user.php") == 1; }));
    ASSERT_TRUE(Settle());
    const std::vector<SeenRequest> renamed = server.Seen("change_username.php");
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0].form, (std::map<std::string, std::string>{{"userid", "7"},
                                                                   {"username", "ann"},
                                                                   {"newusername", "anna"},
                                                                   {"receipt", LocalUserData::LocalUserIdentifier()}}));
    EXPECT_EQ(server.Seen("set_crown_on_user.php")[0].form.at("crown"), "2");

    // In step: nothing is sent; a crown won now is sent at once.
    server.Answer("get_username_by_id.php", "[name]anna[/name][crown]2[/crown]");
    game->RunSeconds(1);
    Manager().PerformLocalUserInfoConsistencyCheck();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("change_username.php"), 1u);
    EXPECT_EQ(server.Count("set_crown_on_user.php"), 1u);
    Manager().OnUpdatedCrownStatus();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("set_crown_on_user.php"), 2u);
}

TEST_F(SyncManagerTest, NewsletterAddressesStayUntilTheServerHasThem) {
    server.Answer("add_to_mail_list.php", [](const SeenRequest& request) {
        // "0": the list has the address already, which is as good as added.
        return ScriptedReply{200,
                             request.form.at("address") == "ann@example.org" ? "[error]0[/error]" : "[error]5[/error]"};
    });
    Manager().RegisterEmail("ann@example.org");
    Manager().RegisterEmail("ann@example.org"); // listed already: no second request
    Manager().RegisterEmail("bob@example.org");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("add_to_mail_list.php"), 2u);
    EXPECT_EQ(Manager().emailAddresses, std::vector<std::string>{"bob@example.org"});

    Shutdown();
    SetUp();
    server.Answer("add_to_mail_list.php", "");
    EXPECT_EQ(Manager().emailAddresses, std::vector<std::string>{"bob@example.org"});
    Manager().RetryFailedEmailRegistrations();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Manager().emailAddresses.empty());
}

TEST_F(SyncManagerTest, ARebuildStartsOverFromTheSlotsThatAreHere) {
    WriteSlot(1, "one");
    game->files().Write("2.txt", "a text without its picture");
    DatabaseConsistencyManager& manager = Manager();
    manager.OnSavedInvention(7);
    manager.OnStartDownloadFriendInvention(8, 3, 4, {});
    manager.ReportInventionPlayed(8, 3);
    manager.SetMyFriendStatus(9, 0);
    manager.ClearAndRebuild();
    EXPECT_EQ(manager.localUserUploadStatus, (std::map<int, LocalUserInventionUploadState>{{1, {}}}));
    EXPECT_TRUE(manager.friendsDownloadStatus.empty());
    EXPECT_FALSE(manager.HasInventionBeenPlayedBefore(8, 3));
    EXPECT_EQ(manager.CurrentlySettingFriendStatus(9), 0);
    Shutdown();
    SetUp();
    EXPECT_EQ(Manager().localUserUploadStatus, (std::map<int, LocalUserInventionUploadState>{{1, {}}}));
    EXPECT_TRUE(Manager().inventionVersionNrs.empty());
}

TEST(SyncManagerParsing, FriendStatusesAndInventionListsSkipWhatTheyCannotRead) {
    using Status = DatabaseConsistencyManager::FriendStatus;
    EXPECT_EQ(DatabaseConsistencyManager::ParseFriendStatusString(
                  "[12: ann: 1][13 bob 0 1][14: cy][15: x: 1: 2: 3][q: dan: 1][16: eve: 2: 1]trailing"),
              (std::vector<Status>{{12, "ANN", 1, 0}, {13, "BOB", 0, 1}, {16, "EVE", 2, 1}}));
    EXPECT_TRUE(DatabaseConsistencyManager::ParseFriendStatusString("").empty());

    const InventionCreationData list(
        "[40 3 4 2026-12-29 10:00:05][41: 4: 5: 2026-12-30 08:00:00][1 2 3 4 5 6][42 5 4 2026-02-30 10:00:00]"
        "[43 99 4 2026-12-29 10:00:00][44 x 4 2026-12-29 10:00:00]");
    ASSERT_EQ(list.datas.size(), 2u);
    EXPECT_EQ(list.datas[0].databaseId, 40);
    EXPECT_EQ(list.datas[0].slotId, 3);
    EXPECT_EQ(list.datas[0].appVersion, 4);
    EXPECT_EQ(list.datas[1].slotId, 4);
    EXPECT_EQ(list.datas[1].appVersion, 5);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(list.datas[1].creationTime - list.datas[0].creationTime)
                  .count(),
              22 * 3600 - 5);
    EXPECT_TRUE(list.HasInfoAboutInventionInSlot(4));
    EXPECT_FALSE(list.HasInfoAboutInventionInSlot(5));
    EXPECT_FALSE(list.IsComplete());
    for (const auto& [text, complete] :
         std::vector<std::pair<std::string, bool>>{{"", true},
                                                   {" [40 3 4 2026-12-29 10:00:05]\n", true},
                                                   {"[40 3 4 2026-12-29 10:00:05", false},
                                                   {"40 3 4 2026-12-29 10:00:05", false},
                                                   {"[40 3 4 [2026-12-29 10:00:05]", false},
                                                   {"<html>", false}})
        EXPECT_EQ(InventionCreationData(text).IsComplete(), complete) << text;
}

} // namespace
} // namespace game::testing
