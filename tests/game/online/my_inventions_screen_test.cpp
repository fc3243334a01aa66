// The my-inventions screen in the real game: the player's own 16 slots with no server at all (create,
// open, play, edit, delete by the bin), the first hint, and a friend's slots fetched from a scripted
// server, by pressing and dragging what a child presses and drags.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/editor/invention_function_menu.h"
#include "game/editor/menu_hint.h"
#include "game/invention/cogwrights_persistent_data_merger.h"
#include "game/online/custom_level_info_popup.h"
#include "game/online/custom_levels_menu.h"
#include "game/online/invention_thumbnail.h"
#include "game/online/my_levels_tutorial.h"
#include "game/online/title_sign.h"
#include "game/online/trash_can.h"
#include "game/online/user_list.h"
#include "game/screens/popup_window.h"
#include "game/screens/text_catalogue.h"
#include "game/screens/yes_no_popup.h"
#include "online_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace game::testing {
namespace {

// The tests press at screen points and let the engine run frame by frame, then look at the live
// scene, the files on disk and the managers. Taps and drags start from world positions, which
// OnScreen() turns into pointer positions with this height. Because popups, hints and scene
// changes take time, most steps are followed by a wait: Arrive() for scenes, UntilNoPopup() for
// popups, RunSeconds() for animations. The friend tests add a scripted server whose answers can be
// held back, so that a look-up can be caught half-way.
constexpr double SCREEN_HEIGHT = 720;
// One valid invention serves as a saved slot, a friend's download and an old file on disc, so a
// test can tell where a file came from by comparing its text with this.
const std::string INVENTION_TEXT = "[I]:[N]:Block:[N][P]:(0,0,0):[P][R]:(0,0,0):[R][S]:(1,1,1):[S][ID]:0:[ID]:[I]";

/// The my-inventions screen, reached as the chapter screen's blueprint box reaches it. Offline unless a
/// test points the game at the scripted server.
class MyInventionsTest : public OnlineTest {
protected:
    void SetUp() override {
        engine::test::SharedDevice(); // a saved invention's picture is drawn on the tests' one graphics device
        TextCatalogue::Clear();       // the texts of the baked game, whatever ran before
        OnlineTest::SetUp();
        server.Answer("get_invention_creation_dates.php", "");
    }
    void TearDown() override {
        OnlineTest::TearDown();
        // The counter is static and outlives the engine. Left as it is, it would change at which
        // visit the next test sees the registration hint.
        MyLevelsTutorial::userRegHintCounter = 0;
    }

    // Can be called again within one test, since the app root is made only if it is missing. A
    // failed ASSERT in here ends just this helper, not the test that called it.
    void OpenMyInventions() {
        if (!engine::SceneObject::Find(GameControllerInitializer::ROOT_NAME)) {
            ASSERT_NE(testing_support::MakeAppRoot(), nullptr);
        }
        SceneTransitionManager::ComeAlive();
        SceneTransitionManager::Instance().GoToMap(0);
        Arrive();
        ASSERT_NE(CustomLevelsMenu::instance.Get(), nullptr);
    }
    // Gives up quietly after 600 frames, so callers check the state or the scene themselves. The
    // three extra frames let the new scene's objects start up.
    void Arrive() {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        for (int i = 0; i < 600 && (flow.IsTransitioning() || game->world().Scenes().HasPending()); ++i)
            game->RunFrame();
        game->RunFrames(3);
    }
    /// A slot's picture and text on the device, as a save leaves them.
    void SaveSlot(const std::string& name) {
        // A slot needs both files to show as filled: with the text but no picture it counts as
        // empty. `name` is "3" for the player's own slot 3 and "12_2" for slot 2 of friend 12.
        engine::Image picture(64, 48);
        ASSERT_TRUE(game->files().Write("Thumbnails/" + name + ".jpg", picture.EncodeJpeg()));
        ASSERT_TRUE(game->files().Write(name + ".txt", INVENTION_TEXT));
    }

    // Slots count from 1 and `thumbs` from 0, so slot 3 is thumbs[2]; `at` throws on a number
    // outside the grid.
    InventionThumbnail& Slot(int slot) { return *CustomLevelsMenu::instance->thumbs.at(slot - 1); }
    static engine::Vec2 OnScreen(const engine::Vec3& world) {
        const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(world);
        // The camera measures y from the bottom and the pointer from the top: a point at camera
        // height 700 is pressed at 720 - 700 = 20.
        return {at.x, SCREEN_HEIGHT - at.y};
    }
    static engine::Vec2 Middle(const engine::SceneObject& target) {
        // The collider's centre is preferred because a press has to land on the collider, which
        // need not be centred on the object's own position.
        const auto* collider = target.GetComponent<engine::Collider>();
        return OnScreen(collider ? collider->WorldBounds().Center() : target.transform().Position());
    }
    void Click(engine::Vec2 at) {
        input->PointerDown(at.x, at.y);
        // The press needs a frame of its own; with down and up in the same frame the game would
        // not see the button held.
        game->RunFrame();
        input->PointerUp(at.x, at.y);
        game->RunFrames(2);
    }
    void Click(const engine::SceneObject& target) { Click(Middle(target)); }
    // Moves in equal steps, one per frame, so the game sees a real drag and not a jump. From x =
    // 100 to 400 in 20 frames each step is 15, and the last one lands exactly on `to` before the
    // release.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 20) {
        input->PointerDown(from.x, from.y);
        game->RunFrame();
        for (int i = 1; i <= frames; ++i) {
            input->PointerMove(from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames);
            game->RunFrame();
        }
        input->PointerUp(to.x, to.y);
        game->RunFrames(2);
    }
    /// Waits until no popup is open any more.
    void UntilNoPopup() {
        for (int i = 0; i < 120 && PopupWindow::WindowIsOpen(); ++i) game->RunFrame();
    }
    // Returns the text of the last mesh found under `root`, or an empty string if there is none.
    static std::string TextOf(const engine::SceneObject& root) {
        const auto meshes = root.GetComponentsInChildren<engine::TextMesh>(true);
        return meshes.empty() ? "" : meshes.back()->text;
    }
    // Looks through every root object of the world and returns the first question found, or null
    // when none is open.
    static YesNoPopup* OpenQuestion() {
        for (engine::SceneObject* root : engine::Engine::Current().world().Roots())
            for (YesNoPopup* question : root->GetComponentsInChildren<YesNoPopup>()) return question;
        return nullptr;
    }
    /// The state the game is in once the scene change a tap started is over.
    GameState StateAfterwards() {
        Arrive();
        return SceneTransitionManager::Instance().CurrentState();
    }
    // Call this before OpenMyInventions(): the transition manager remembers the choice, and the
    // screen reads it as it opens. The last argument says that the friendship is accepted; a
    // friend who has yet to answer is passed as false.
    void ShowFriend(int id, const std::string& name) {
        SceneTransitionManager::ComeAlive();
        SceneTransitionManager::Instance().SetCurrentSelectedFriend(id, name, true);
    }
};

TEST_F(MyInventionsTest, AFreshInstallShowsSixteenGreenSlotsToCreateIn) {
    OpenMyInventions();
    ASSERT_EQ(CustomLevelsMenu::instance->thumbs.size(), 16u);
    for (int slot = 1; slot <= 16; ++slot) {
        SCOPED_TRACE(slot);
        InventionThumbnail& thumb = Slot(slot);
        EXPECT_TRUE(thumb.isEmptySlot);
        EXPECT_FALSE(thumb.locked);
        EXPECT_TRUE(thumb.ShowsGreenCard());
        EXPECT_FALSE(thumb.Contents()->IsActiveSelf());
        EXPECT_EQ(TextOf(*thumb.EmptySlotCard()), std::to_string(slot));
    }
    // Four columns, 170 apart, rows 130 apart from the top; the grid sits left of the friends column.
    EXPECT_NEAR(Slot(2).transform().Position().x - Slot(1).transform().Position().x, 170, 1e-6);
    // With four columns, slot 5 is the first of the second row and sits right under slot 1.
    EXPECT_NEAR(Slot(1).transform().Position().y - Slot(5).transform().Position().y, 130, 1e-6);
    // Four columns 170 apart and centred on 0 lie at -255, -85, 85 and 255; the whole grid is then
    // moved left by MENU_SHIFT_X.
    EXPECT_NEAR(Slot(1).transform().Position().x, -255 - CustomLevelsMenu::MENU_SHIFT_X, 1e-6);
    EXPECT_EQ(TextOf(TitleSign::instance->object()), "My Inventions");

    // The first hint points at the first slot, and it is the only one.
    ASSERT_NE(MyLevelsTutorial::instance.Get(), nullptr);
    // The hint does not come with the first frame, so the screen runs a little before the test
    // looks for it.
    game->RunFrames(40);
    engine::SceneObject* hint = MyLevelsTutorial::instance->TutorialHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetComponent<MenuHint>()->CurrentMessageText(), "Pick a slot to create!");
    EXPECT_EQ(MyLevelsTutorial::instance->state, MyLevelsTutorialState::CreateInvention);
    const engine::Vec3 first = CustomLevelsMenu::instance->GetPositionOfFirstSlot();
    EXPECT_NEAR(hint->transform().Position().x, first.x + MyLevelsTutorial::CREATE_INVENTION_OFFSET.x, 1e-6);
    EXPECT_NEAR(hint->transform().Position().y, first.y + MyLevelsTutorial::CREATE_INVENTION_OFFSET.y, 1e-6);
}

TEST_F(MyInventionsTest, TappingAnEmptySlotStartsANewInventionThere) {
    OpenMyInventions();
    Click(Slot(3).object());
    EXPECT_EQ(StateAfterwards(), GameState::NewCustomLevel);
    EXPECT_EQ(SceneTransitionManager::Instance().GetCustomLevelName(), "3");
    // Creating by tapping a slot counts as having followed the hint, so it is marked done without
    // the hint itself being touched.
    EXPECT_TRUE(MyLevelsTutorial::IsTutorialCompleted(MyLevelsTutorialState::CreateInvention));
}

TEST_F(MyInventionsTest, ASavedSlotShowsItsPictureAndATapOffersPlayAndEdit) {
    struct Case {
        const char* button;
        GameState state;
    };
    // Both passes share one engine: the second starts from the level scene the first ended in and
    // goes back to the menu.
    for (const Case& c :
         {Case{"PlayButton", GameState::PlayCustomLevel}, Case{"EditButton", GameState::EditCustomLevel}}) {
        SCOPED_TRACE(c.button);
        SaveSlot("3");
        OpenMyInventions();
        InventionThumbnail& thumb = Slot(3);
        EXPECT_FALSE(thumb.isEmptySlot);
        EXPECT_TRUE(thumb.Contents()->IsActiveSelf());
        EXPECT_FALSE(thumb.EmptySlotCard()->IsActiveSelf());
        ASSERT_NE(thumb.Picture(), nullptr);
        EXPECT_TRUE(Slot(4).isEmptySlot);

        Click(thumb.object());
        ASSERT_NE(CustomLevelInfoPopup::instance.Get(), nullptr);
        CustomLevelInfoPopup& popup = *CustomLevelInfoPopup::instance;
        EXPECT_EQ(popup.levelId, "3");
        // The popup shows the very texture the slot already holds, not another copy loaded from
        // the file.
        EXPECT_EQ(popup.screenshotRenderer->sprite.texture, thumb.Picture());
        EXPECT_EQ(TextOf(*popup.playButton), "Play");
        EXPECT_EQ(TextOf(*popup.editButton), "Edit");
        // A second tap while it is open opens no other.
        EXPECT_EQ(CustomLevelInfoPopup::Open(thumb.Picture(), "3"), nullptr);
        // Until it has grown in, its buttons do not answer.
        Click(c.button == std::string("PlayButton") ? *popup.playButton : *popup.editButton);
        // This first click falls while the popup is still growing and must start nothing; the same
        // click after 0.6 seconds must work.
        EXPECT_FALSE(SceneTransitionManager::Instance().IsTransitioning());
        game->RunSeconds(0.6);
        Click(c.button == std::string("PlayButton") ? *popup.playButton : *popup.editButton);
        EXPECT_EQ(StateAfterwards(), c.state);
        EXPECT_EQ(SceneTransitionManager::Instance().GetCustomLevelName(), "3");
        EXPECT_EQ(game->world().Scenes().ActiveName(), SceneTransitionManager::CUSTOM_LEVEL_SCENE);
    }
}

// Saves through the real editor and not with SaveSlot(), so it covers the whole round: the editor
// writes the files under the tapped slot's number, and the menu finds them on return. The picture
// has to be drawn, hence the skip without a graphics device.
TEST_F(MyInventionsTest, AnInventionSavedInSlotThreeShowsItsPictureThereOnReturn) {
    if (!engine::test::SharedDevice()) GTEST_SKIP() << "no graphics device";
    ASSERT_TRUE(game->render().OpenWindow());
    testing_support::HeroesAlreadyIntroduced();
    // With the tutorial off, nothing stands between opening the editor and saving.
    ProgressManager::SetShowCreateInventionTutorial(false);
    OpenMyInventions();
    Click(Slot(3).object());
    Arrive();
    ASSERT_NE(InventionFunctionMenu::instance, nullptr);
    game->RunSeconds(1);
    ASSERT_TRUE(InventionFunctionMenu::instance->ButtonFunctionSaveLevel(false));
    // The picture's file may appear some frames after the save call has returned. Going back
    // before it exists would show slot 3 as empty.
    ASSERT_TRUE(RunUntil([&] { return game->files().Exists("Thumbnails/3.jpg"); }));
    game->RunSeconds(1);
    SceneTransitionManager::Instance().GoBack();
    Arrive();
    ASSERT_NE(CustomLevelsMenu::instance.Get(), nullptr);
    EXPECT_FALSE(Slot(3).isEmptySlot);
    EXPECT_NE(Slot(3).Picture(), nullptr);
    EXPECT_TRUE(Slot(2).isEmptySlot);
    // Cleared by hand so that no pointer to this test's menu is left for the next one.
    InventionFunctionMenu::instance = nullptr;
}

TEST_F(MyInventionsTest, TheCloseButtonLeavesThePopupAndTheGridAsTheyWere) {
    SaveSlot("5");
    OpenMyInventions();
    Click(Slot(5).object());
    ASSERT_NE(CustomLevelInfoPopup::instance.Get(), nullptr);
    game->RunSeconds(0.6);
    Click(*CustomLevelInfoPopup::instance->closeButton);
    UntilNoPopup();
    EXPECT_EQ(CustomLevelInfoPopup::instance.Get(), nullptr);
    EXPECT_EQ(SceneTransitionManager::Instance().CurrentState(), GameState::CustomLevelsMenu);
    EXPECT_FALSE(Slot(5).isEmptySlot);
}

TEST_F(MyInventionsTest, TheBinDeletesAfterYesAndKeepsAfterNo) {
    // "No" goes first, as it must leave everything in place; "yes" then deletes the same slot in
    // the same engine.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        SaveSlot("3");
        // Gives the slot an upload status, so that the check below can show that deleting drops
        // this entry along with the files.
        Manager().OnSavedInvention(3);
        OpenMyInventions();
        InventionThumbnail& thumb = Slot(3);
        const engine::Vec3 home = thumb.transform().Position();
        Drag(Middle(thumb.object()), Middle(TrashCan::instance->object()));
        // The bin stays open for as long as the question waits for its answer.
        EXPECT_TRUE(TrashCan::instance->isOpen);
        YesNoPopup* question = OpenQuestion();
        ASSERT_NE(question, nullptr);
        game->RunSeconds(0.6);
        Click(yes ? *question->yesButton : *question->noButton);
        game->RunSeconds(1);
        EXPECT_FALSE(TrashCan::instance->isOpen);
        // The thumbnail is a fixed place in the grid, so it returns home after either answer;
        // "yes" empties it but does not remove it.
        EXPECT_NEAR(thumb.transform().Position().x, home.x, 1e-6);
        EXPECT_NEAR(thumb.transform().Position().y, home.y, 1e-6);
        EXPECT_EQ(thumb.EmptySlotCard()->transform().Parent(), &thumb.transform());
        // The four checks move together. After "yes" the slot is empty and both files and the
        // upload entry are gone; after "no" it is filled and all three remain. A half-done delete
        // fails at least one of them.
        EXPECT_EQ(thumb.isEmptySlot, yes);
        EXPECT_EQ(game->files().Exists("3.txt"), !yes);
        EXPECT_EQ(game->files().Exists("Thumbnails/3.jpg"), !yes);
        EXPECT_EQ(Manager().localUserUploadStatus.contains(3), !yes);
        // The popup must be gone first, since while one is open a tap on the grid would not start
        // an invention.
        UntilNoPopup();
        if (yes) {
            // The emptied slot is a free slot again: a tap starts a new invention there.
            Click(thumb.object());
            EXPECT_EQ(StateAfterwards(), GameState::NewCustomLevel);
        }
    }
}

TEST_F(MyInventionsTest, AShortDragIsATapAndADropBesideTheBinGlidesHome) {
    SaveSlot("6");
    OpenMyInventions();
    InventionThumbnail& thumb = Slot(6);
    const engine::Vec3 home = thumb.transform().Position();
    const engine::Vec2 from = Middle(thumb.object());
    // Ends 300 to the right and 40 further down the screen, which is clear of the bin, so no
    // question may open.
    Drag(from, {from.x + 300, from.y + 40});
    EXPECT_EQ(OpenQuestion(), nullptr);
    EXPECT_GT(std::abs(thumb.transform().Position().x - home.x), 1) << "it glides, it does not jump";
    game->RunSeconds(0.5);
    EXPECT_NEAR(thumb.transform().Position().x, home.x, 1e-6);
    EXPECT_FALSE(TrashCan::instance->isOpen);
    EXPECT_TRUE(game->files().Exists("6.txt"));

    Drag(from, {from.x + 20, from.y}); // well under the 50 units that make a drag
    EXPECT_NE(CustomLevelInfoPopup::instance.Get(), nullptr);
}

TEST_F(MyInventionsTest, ATapOnTheBinExplainsItAndATapAnywhereSendsTheBubbleAway) {
    OpenMyInventions();
    Click(TrashCan::instance->object());
    ASSERT_NE(TrashCan::instance->Bubble(), nullptr);
    Click(OnScreen({300, 300, 0}));
    // The flag falls with the tap, while the bubble object stays until it has faded; that is why
    // the next check waits 0.6 seconds.
    EXPECT_FALSE(TrashCan::instance->showingInfoBubble);
    game->RunSeconds(0.6);
    EXPECT_EQ(TrashCan::instance->Bubble(), nullptr);
    Click(TrashCan::instance->object());
    EXPECT_NE(TrashCan::instance->Bubble(), nullptr);
}

TEST_F(MyInventionsTest, TheHintsComeOneAtATimeAndADoneHintNeverReturns) {
    OpenMyInventions();
    MyLevelsTutorial& tutorial = *MyLevelsTutorial::instance;
    game->RunFrames(40);
    ASSERT_NE(tutorial.TutorialHint(), nullptr);

    // Looking at a friend hides the slot hint; coming back shows it again.
    tutorial.OnSelectedFriend();
    EXPECT_FALSE(tutorial.TutorialHint()->IsActiveSelf());
    tutorial.OnSelectedLocalUser();
    EXPECT_TRUE(tutorial.TutorialHint()->IsActiveSelf());

    // Done: the slot hint fades, and only then the next one comes, at the player's own entry.
    const engine::SceneObject* slotHint = tutorial.TutorialHint();
    tutorial.OnCompletedTutorial(MyLevelsTutorialState::CreateInvention, true);
    // The state moves on at once, but the hint on screen is still the old one until it has faded.
    // Code that needs to know which hint is visible cannot go by the state alone.
    EXPECT_EQ(tutorial.state, MyLevelsTutorialState::UserRegistration);
    game->RunFrames(2);
    EXPECT_EQ(tutorial.TutorialHint(), slotHint) << "one at a time";
    game->RunSeconds(0.6);
    engine::SceneObject* hint = tutorial.TutorialHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_NE(hint, slotHint);
    EXPECT_EQ(hint->GetComponent<MenuHint>()->CurrentMessageText(), "Create a user and share with friends!");
    ASSERT_NE(UserList::instance, nullptr);
    const engine::Vec3 entry = UserList::instance->GetLocalUserButtonPosition();
    EXPECT_NEAR(hint->transform().Position().x, entry.x + MyLevelsTutorial::USER_REGISTRATION_OFFSET.x, 1e-6);
    EXPECT_NEAR(hint->transform().Position().y, entry.y + MyLevelsTutorial::USER_REGISTRATION_OFFSET.y, 1e-6);

    // The next visits start after the done hint; the registration hint is offered again only at the
    // sixth asking in this run of the game.
    for (int visit = 2; visit <= 6; ++visit) {
        SCOPED_TRACE(visit);
        // A new engine reads the done hints back from the preferences, while the counter lives on,
        // because the process is the same.
        Shutdown();
        Boot();
        OpenMyInventions();
        EXPECT_EQ(MyLevelsTutorial::instance->state, MyLevelsTutorialState::UserRegistration);
        game->RunFrames(40);
        EXPECT_EQ(MyLevelsTutorial::instance->TutorialHint() != nullptr, visit == 6);
    }
}

TEST_F(MyInventionsTest, TheNextHintSkipsDoneOnesInOrder) {
    struct Case {
        std::vector<MyLevelsTutorialState> done;
        MyLevelsTutorialState from, next;
    };
    using S = MyLevelsTutorialState;
    // The search begins after `from`, skips the done hints and wraps round at the end. From
    // CreateInvention with UserRegistration done it gives AddFriend, although CreateInvention
    // itself is not done; from UserRegistration with AddFriend done it comes round to
    // CreateInvention. With all three done the answer is None.
    const std::vector<Case> cases = {
        {{}, S::None, S::CreateInvention},
        {{S::CreateInvention}, S::None, S::UserRegistration},
        {{S::CreateInvention, S::UserRegistration}, S::None, S::AddFriend},
        {{S::UserRegistration}, S::CreateInvention, S::AddFriend},
        {{S::AddFriend}, S::UserRegistration, S::CreateInvention},
        {{S::CreateInvention, S::UserRegistration, S::AddFriend}, S::None, S::None},
    };
    OpenMyInventions();
    MyLevelsTutorial& tutorial = *MyLevelsTutorial::instance;
    for (const Case& c : cases) {
        // Wipes the marks of the case before, which would otherwise add up from row to row.
        MyLevelsTutorial::Reset();
        for (const S done : c.done) game->preferences().SetInt(MyLevelsTutorial::GetTutorialStatePPKey(done), 1);
        tutorial.state = c.from;
        EXPECT_EQ(tutorial.GetNextTutorialState(), c.next) << int(c.from) << " with " << c.done.size() << " done";
    }
    // Finished hints are stored under this name on players' devices; under another name they would
    // all come back.
    EXPECT_EQ(MyLevelsTutorial::GetTutorialStatePPKey(S::AddFriend), "MyLevelsTutorial_AddFriend");
}

TEST_F(MyInventionsTest, TheRecoveryQuestionListsTheWaitingSlots) {
    EXPECT_EQ(CustomLevelsMenu::RecoveryQuestion({3, 7}),
              "We found a number of old inventions on disc!\n\nDo you want them back?\n\n"
              "This will overwrite inventions in slots: 3, 7");
    EXPECT_THAT(CustomLevelsMenu::RecoveryQuestion({}), ::testing::EndsWith("inventions in slots: "));
}

TEST_F(MyInventionsTest, TheNoConnectionMessageFollowsTheLastFiveRequests) {
    OpenMyInventions();
    engine::SceneObject* message = CustomLevelsMenu::instance->noConnectionMessage.Get();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(TextOf(*message), "No internet connection...");
    // Five failures in a row fill the window of remembered requests and bring up the message; a
    // single success among the last five is enough to take it away.
    for (int i = 0; i < 5; ++i) Client().ReportToCallStack(false);
    EXPECT_TRUE(CustomLevelsMenu::instance->IsShowingNoConnectionMessage());
    Client().ReportToCallStack(true);
    EXPECT_FALSE(CustomLevelsMenu::instance->IsShowingNoConnectionMessage());
}

TEST_F(MyInventionsTest, OldInventionsFoundOnTheDeviceComeBackOnlyWhenThePlayerSaysYes) {
    namespace fs = std::filesystem;
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Every slot of today is taken, so the old invention of slot 3 waits for the player's word.
        const fs::path old = data.Root().parent_path() / (yes ? "old-yes" : "old-no");
        fs::create_directories(old / "Thumbnails");
        // Differs from INVENTION_TEXT on purpose, so that the check at the end can tell whether
        // today's file was overwritten.
        ASSERT_TRUE(game->files().Write("3.txt", "today's 3"));
        for (int slot = 1; slot <= 16; ++slot) {
            if (slot == 3) continue;
            ASSERT_TRUE(game->files().Write(std::to_string(slot) + ".txt", INVENTION_TEXT));
        }
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the game boots and looks for it.
        std::ofstream(old / "3.txt") << INVENTION_TEXT;
        std::ofstream(old / "Thumbnails" / "3.jpg", std::ios::binary) << engine::Image(64, 48).EncodeJpeg();
        // The folder is put into the environment between shutdown and boot, so the new engine
        // starts with it already set.
        Shutdown();
        environment["COGWRIGHTS_OLD_DATA_FOLDER"] = old.string();
        Boot();
        engine::SceneObject::Create("SaveFolderCheck")
            .AddComponent<CogwrightsPersistentDataMerger>()
            .MergeContentIntoPersistentDatapath();
        ASSERT_TRUE(CogwrightsPersistentDataMerger::UserCanRecoverOldInventions());

        OpenMyInventions();
        YesNoPopup* question = OpenQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->message, CustomLevelsMenu::RecoveryQuestion({3}));
        EXPECT_TRUE(Slot(3).isEmptySlot) << "today's slot 3 has no picture";
        game->RunSeconds(0.6);
        Click(yes ? *question->yesButton : *question->noButton);
        // Either answer settles the matter; the question must not come back at the next visit.
        EXPECT_FALSE(CogwrightsPersistentDataMerger::UserCanRecoverOldInventions());
        EXPECT_EQ(*game->files().Read("3.txt"), yes ? INVENTION_TEXT : "today's 3");
        // "Yes" brings the picture back with the text, so the slot fills on the open screen. After
        // "no" it still has no picture and stays empty.
        EXPECT_EQ(Slot(3).isEmptySlot, !yes);
        // The old file is gone after "no" as well, so turning the offer down is final.
        EXPECT_FALSE(fs::exists(old / "3.txt"));
        UntilNoPopup();
    }
}

// ---- a friend's inventions

class FriendInventionsTest : public MyInventionsTest {
protected:
    static constexpr int BOB = 12;
    void SetUp() override {
        MyInventionsTest::SetUp();
        Register(7, "ann");
        // Replaces the base set-up's answer. The second number is the slot (2) and the third the
        // version of the game the invention needs (4); a higher one is refused in a later test.
        server.Answer("get_invention_creation_dates.php", "[41 2 4 2026-12-01 10:00:00]");
        server.Answer("get_invention_from_friend.php", INVENTION_TEXT);
        server.Answer("bucket", [](const SeenRequest&) {
            return ScriptedReply{200, engine::Image(64, 48).EncodeJpeg()};
        });
    }
};

TEST_F(FriendInventionsTest, AFriendsSlotsLoadFromTheServerAndATapPlaysTheInvention) {
    ShowFriend(BOB, "BOB");
    // The answer is held before the screen opens, because the look-up starts with it and could
    // otherwise be over before the loading state is checked.
    server.Hold("get_invention_creation_dates.php");
    OpenMyInventions();
    // Until the first look-up has answered: the loading message over empty, locked blue slots.
    EXPECT_TRUE(CustomLevelsMenu::instance->loadingMessage->IsActiveSelf());
    for (int slot = 1; slot <= 16; ++slot) {
        EXPECT_TRUE(Slot(slot).locked) << slot;
        EXPECT_FALSE(Slot(slot).ShowsGreenCard()) << slot;
    }
    EXPECT_TRUE(CustomLevelsMenu::instance->bgFriendsInventions->IsActiveSelf());
    EXPECT_FALSE(CustomLevelsMenu::instance->bgMyInventions->IsActiveSelf());
    server.Release("get_invention_creation_dates.php");

    ASSERT_TRUE(RunUntil([&] { return !Slot(2).isEmptySlot; }));
    EXPECT_FALSE(CustomLevelsMenu::instance->loadingMessage->IsActiveSelf());
    EXPECT_FALSE(Slot(2).locked);
    // A friend's files are named by the friend's id and the slot, so 12_2 cannot collide with the
    // player's own 2.txt.
    EXPECT_TRUE(game->files().Exists("12_2.txt"));
    // Slots the answer does not name stay locked: in a friend's grid there is nothing to create.
    EXPECT_TRUE(Slot(1).locked);
    EXPECT_TRUE(Slot(1).isEmptySlot);

    Click(Slot(2).object());
    EXPECT_EQ(StateAfterwards(), GameState::PlayFriendsLevel);
    EXPECT_EQ(SceneTransitionManager::Instance().GetCustomLevelName(), "12_2");
    EXPECT_TRUE(Manager().HasInventionBeenPlayedBefore(BOB, 2));
}

TEST_F(FriendInventionsTest, PickingOneselfDuringAFriendsLookUpShowsOnesOwnSlotsAtOnce) {
    SaveSlot("3");
    ShowFriend(BOB, "BOB");
    server.Hold("get_invention_creation_dates.php");
    OpenMyInventions();
    ASSERT_TRUE(CustomLevelsMenu::instance->loadingMessage->IsActiveSelf());
    // Waits until the look-up is really under way; switching earlier would test an ordinary
    // opening of one's own slots.
    ASSERT_TRUE(RunUntil([&] { return Manager().IsFriendConsistencyCheckInProgress(BOB); }));
    SceneTransitionManager::Instance().SetCurrentSelectedFriend(7, "ann", true); // as the own entry does
    CustomLevelsMenu::instance->OnSelectedLocalUser();
    EXPECT_FALSE(CustomLevelsMenu::instance->loadingMessage->IsActiveSelf());
    // -1 means that the screen waits for no friend, so a late answer finds nobody to draw for.
    EXPECT_EQ(CustomLevelsMenu::instance->consistencyCheckFriend, -1);
    EXPECT_FALSE(Slot(3).isEmptySlot);
    EXPECT_FALSE(Slot(1).locked);
    EXPECT_TRUE(Slot(1).ShowsGreenCard());
    EXPECT_TRUE(CustomLevelsMenu::instance->bgMyInventions->IsActiveSelf());

    // The look-up's answer still comes in and is kept, but the player's own slots stay on screen.
    server.Release("get_invention_creation_dates.php");
    // The data still reaches the manager, as the look-up is not cancelled; the screen just no
    // longer listens. The frames after this give a wrong redraw time to show.
    ASSERT_TRUE(RunUntil([&] { return Manager().DoesConsistentDataExistForInvention(BOB, 2); }));
    game->RunFrames(3);
    EXPECT_TRUE(Slot(2).isEmptySlot);
    EXPECT_TRUE(Slot(2).ShowsGreenCard());

    // A friend who has not answered yet: 16 empty, locked slots and no loading message.
    SceneTransitionManager::Instance().SetCurrentSelectedFriend(13, "CY", false);
    CustomLevelsMenu::instance->OnSelectedPendingFriend(13);
    EXPECT_FALSE(CustomLevelsMenu::instance->loadingMessage->IsActiveSelf());
    for (int slot = 1; slot <= 16; ++slot)
        EXPECT_TRUE(Slot(slot).locked && Slot(slot).isEmptySlot && !Slot(slot).ShowsGreenCard()) << slot;
}

TEST_F(FriendInventionsTest, AnInventionForANewerGameIsRefusedWithAMessage) {
    server.Answer("get_invention_creation_dates.php", "[41 2 9 2026-12-01 10:00:00]");
    ShowFriend(BOB, "BOB");
    OpenMyInventions();
    // The invention is still downloaded and shown; only the tap is refused, with a popup in place
    // of a scene change, and it does not count as played.
    ASSERT_TRUE(RunUntil([&] { return !Slot(2).isEmptySlot; }));
    Click(Slot(2).object());
    EXPECT_FALSE(SceneTransitionManager::Instance().IsTransitioning());
    EXPECT_TRUE(PopupWindow::WindowIsOpen());
    EXPECT_FALSE(Manager().HasInventionBeenPlayedBefore(BOB, 2));
}

TEST_F(FriendInventionsTest, ASlotStillLoadingNeverShowsTheFriendShownBefore) {
    // Bob's slot 2 is on its way: its slot spins, waiting for the download.
    const auto startedAt = clock->Now();
    // The download is marked as running before the screen opens, which is what makes slot 2 wait
    // instead of showing as empty.
    Manager().OnStartDownloadFriendInvention(BOB, 2, 4, startedAt);
    ShowFriend(BOB, "BOB");
    Client().hasConnectivity = false;
    for (int i = 0; i < 5; ++i) Client().ReportToCallStack(false); // offline: the slots come from the device
    // The address look-up fails too, so the client has no way back online in the middle of the
    // test.
    server.Answer("get_server_dns.php", "", 500);
    OpenMyInventions();
    EXPECT_TRUE(Slot(2).waitForReload);
    EXPECT_TRUE(Slot(2).LoadingIndicator()->IsActiveSelf());

    struct Switch {
        const char* name;
        std::function<void()> away;
    };
    for (const Switch& s : {Switch{"another friend", [&] { Slot(2).ReloadThumb(99); }},
                            Switch{"empty and locked", [&] { Slot(2).SetToEmptyLocked(); }}}) {
        SCOPED_TRACE(s.name);
        // Puts the slot back to waiting for Bob, so both ways of leaving him start from the same
        // state.
        Slot(2).ReloadThumb(BOB);
        ASSERT_TRUE(Slot(2).waitForReload);
        s.away();
        // Turning to someone else must end the wait at once. A slot still waiting would take Bob's
        // finished download as its own and show his picture under another name.
        EXPECT_FALSE(Slot(2).waitForReload);
        // Bob's download arrives now: the slot, showing someone else, stays as it is.
        SaveSlot("12_2");
        Manager().OnFriendInventionDownloadComplete(true, BOB, 2);
        Manager().OnFriendScreenshotDownloadComplete(true, BOB, 2);
        game->RunFrames(3);
        EXPECT_TRUE(Slot(2).isEmptySlot);
        EXPECT_FALSE(Slot(2).Contents()->IsActiveSelf());
        // The two completions ended the download, so it is marked as running again; without this
        // the next pass would find nothing to wait for.
        Manager().OnStartDownloadFriendInvention(BOB, 2, 4, startedAt);
    }
}

} // namespace
} // namespace game::testing
