// A registered player's save in the real workshop reaches the server on its own: the picture the save
// took, then the text that was written; an unregistered player's save waits for the account.
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/invention_function_menu.h"
#include "online_fixture.h"

namespace game::testing {
namespace {

// Saves an invention through the real workshop menu and checks what the scripted server receives.
// The fixture scripts the upload replies and opens the workshop on a chosen slot; each test then
// saves and compares requests, files on disk and the recorded upload state. One test registers the
// player before saving, the other only afterwards, so its upload must wait for a later pass.
class SavingOnlineTest : public OnlineTest {
protected:
    void SetUp() override {
        engine::test::SharedDevice(); // the thumbnail is drawn on the tests' one graphics device
        OnlineTest::SetUp();
        server.Answer("get_temp_post_url.php", server.Address() + "/cogwrights/picture_upload");
        server.Answer("picture_upload", "");
        server.Answer("create_invention.php", "");
        server.Answer("get_invention_creation_dates.php", "");
    }
    void TearDown() override {
        OnlineTest::TearDown();
        // The pointer is static and outlives the test; left set, it could satisfy the menu half of
        // the next OpenWorkshop wait too early.
        InventionFunctionMenu::instance = nullptr;
    }
    // A failed ASSERT in here ends only this helper, not the test that called it.
    void OpenWorkshop(const std::string& slot) {
        ASSERT_NE(testing_support::MakeAppRoot(), nullptr);
        SceneTransitionManager::ComeAlive();
        testing_support::HeroesAlreadyIntroduced();
        ProgressManager::SetShowCreateInventionTutorial(false);
        SceneTransitionManager::Instance().SetCustomLevelName(slot);
        SceneTransitionManager::Instance().GoToScene(SceneTransitionManager::CUSTOM_LEVEL_SCENE,
                                                     GameState::NewCustomLevel);
        ASSERT_TRUE(RunUntil(
            [] { return InventionFunctionMenu::instance && !SceneTransitionManager::Instance().IsTransitioning(); }));
        game->RunSeconds(1);
    }
};

TEST_F(SavingOnlineTest, ASaveInTheWorkshopIsSentPictureFirstThenText) {
    if (!engine::test::SharedDevice()) GTEST_SKIP() << "no graphics device";
    ASSERT_TRUE(game->render().OpenWindow());
    Register(7, "ann");
    OpenWorkshop("3");
    ASSERT_TRUE(InventionFunctionMenu::instance->ButtonFunctionSaveLevel(false));
    // The text is sent last, so its arrival means the picture has gone too; Settle comes before
    // the recorded state is read.
    ASSERT_TRUE(RunUntil([&] { return server.Count("create_invention.php") == 1; }));
    ASSERT_TRUE(Settle());
    const std::vector<SeenRequest> pictures = server.Seen("picture_upload");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].fileName, "3.jpg");
    EXPECT_EQ(pictures[0].fileBytes, game->files().Read("Thumbnails/3.jpg"));
    EXPECT_EQ(server.Seen("create_invention.php")[0].form.at("inventioninfo"), game->files().Read("3.txt"));
    EXPECT_EQ(Manager().localUserUploadStatus.at(3), (LocalUserInventionUploadState{true, true}));
}

TEST_F(SavingOnlineTest, AnUnregisteredPlayersSaveIsKeptForLater) {
    if (!engine::test::SharedDevice()) GTEST_SKIP() << "no graphics device";
    ASSERT_TRUE(game->render().OpenWindow());
    OpenWorkshop("2");
    ASSERT_TRUE(InventionFunctionMenu::instance->ButtonFunctionSaveLevel(false));
    // The picture file shows that the save got that far; without this wait the zero counts below
    // could pass merely because nothing had happened yet.
    ASSERT_TRUE(RunUntil([&] { return game->files().Exists("Thumbnails/2.jpg"); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("picture_upload"), 0u);
    EXPECT_EQ(server.Count("create_invention.php"), 0u);
    // The slot must be listed, as at() throws for a missing key, but with nothing marked as
    // uploaded.
    EXPECT_EQ(Manager().localUserUploadStatus.at(2), LocalUserInventionUploadState{});

    // Once the account is there, the pass sends it.
    Register(7, "ann");
    // Starts the pass by hand; both counts were 0 before, so the single text and picture come from
    // it.
    Manager().TryStartLocalUserConsistencyCheck();
    ASSERT_TRUE(RunUntil([&] { return server.Count("create_invention.php") == 1; }));
    EXPECT_EQ(server.Count("picture_upload"), 1u);
}

} // namespace
} // namespace game::testing
