// The function menu in the real level scenes, through the real input path: its buttons in each mode, the
// slide over its dim, saving with the thumbnail and the saved message, the save question of the map
// button and of the back key, clearing, play mode, and saves into a data folder that cannot be written.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/app/game_controller.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/screenshotter.h"
#include "game/app/settings.h"
#include "game/editor/camera_controller.h"
#include "game/editor/invention_function_menu.h"
#include "game/editor/invention_menu.h"
#include "game/editor/invention_tab.h"
#include "game/editor/tutorial.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_saved_message.h"
#include "game/invention/storage_control.h"
#include "game/progress/map_data.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/exit_invention_popup.h"
#include "game/screens/fade_master.h"
#include "game/screens/language.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/message_popup.h"
#include "game/screens/popup_window.h"
#include "game/screens/yes_no_popup.h"
#include "support/game_session.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Names the slot file "1.txt" and the thumbnail "Thumbnails/1.jpg". Some tests spell these paths
// out, so a change here has to be made there as well.
constexpr const char* SLOT = "1";

// Gives each test its own asset and data folder, one engine and a scripted mouse. The order is
// Boot, then Go, then taps: until Boot has run there is no engine for engine() to return and no
// mouse to press.
class FunctionMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The baked game.
        const std::filesystem::path baked = COGWRIGHTS_ASSET_DIR;
        // Links the baked files one by one into real folders, so a test can add files of its own
        // beside them without touching the baked set. A file at baked/a/b.txt appears as a/b.txt
        // under the test's root.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(baked)) {
            if (!entry.is_regular_file()) continue;
            const std::filesystem::path link = assets.Root() / std::filesystem::relative(entry.path(), baked);
            // A link cannot be created in a folder that does not exist, so the parents come first.
            // Folders that are already there are no error.
            std::filesystem::create_directories(link.parent_path());
            std::filesystem::create_symlink(entry.path(), link);
        }
    }
    // The static menu pointer outlives the engine, so it is cleared for the next test. Left as it
    // was, it would satisfy the null check in Go even if the new scene had made no menu.
    void TearDown() override {
        _engine.reset();
        testing_support::ForgetGame();
        InventionFunctionMenu::instance = nullptr;
    }

    /// Boots the game; with `writable` false its data folder lies under a file, so nothing can be written.
    void Boot(bool writable = true) {
        // Thumbnails are drawn on the tests' one graphics device, which stays open to the end.
        engine::test::SharedDevice();
        // The engine takes ownership of the input source, so the raw pointer is kept before the
        // move empties `input`. It is valid only until TearDown destroys the engine.
        auto input = std::make_unique<engine::ScriptedInputSource>();
        mouse = input.get();
        engine::EngineOptions options = assets.Options();
        options.input = std::move(input);
        if (!writable) {
            // A path that leads through a regular file cannot be created or opened, whatever
            // rights the user has. This makes writes fail even where folder permissions would be
            // ignored. The temporary stream closes at the end of its statement, so the file is
            // there before the engine starts.
            const std::filesystem::path blocker = assets.DataFolder() / "blocked";
            std::ofstream(blocker) << "a file, not a folder";
            options.dataFolder = blocker / "data";
        }
        _engine = std::make_unique<engine::Engine>(std::move(options));
        ASSERT_NE(testing_support::MakeAppRoot(), nullptr);
        SceneTransitionManager::ComeAlive();
        testing_support::HeroesAlreadyIntroduced();
    }
    /// Goes to `scene` in `state` the way the game does and waits until everything in it has started.
    void Go(const std::string& scene, GameState state, const std::string& slot = SLOT) {
        SceneTransitionManager& flow = Flow();
        flow.SetCustomLevelName(slot);
        // The first new invention of all is the create-level tutorial's, which has tests of its own.
        ProgressManager::SetShowCreateInventionTutorial(false);
        flow.GoToScene(scene, state);
        Arrive();
        ASSERT_NE(InventionFunctionMenu::instance, nullptr);
    }
    // Runs frames until the transition and the pending scenes are done, ten seconds' worth at 60
    // frames a second at the most, then one second more. Reaching the limit reports nothing by
    // itself; the checks after the call have to notice. With no transition under way only the
    // second passes, which is how tests show that the player stayed.
    void Arrive() {
        for (int i = 0; i < 600 && (Flow().IsTransitioning() || engine().world().Scenes().HasPending()); ++i)
            engine().RunFrame();
        engine().RunSeconds(1);
    }
    static SceneTransitionManager& Flow() { return SceneTransitionManager::Instance(); }
    static InventionFunctionMenu& Menu() { return *InventionFunctionMenu::instance; }
    const std::string& Scene() { return engine().world().Scenes().ActiveName(); }

    /// Where an object's collider lies on the screen, in script pixels from the top left.
    static Vec2 OnScreen(const SceneObject& object) {
        const auto* collider = object.GetComponent<engine::Collider>();
        const Vec3 at = engine::Camera::Main()->WorldToScreenPoint(collider->WorldBounds().Center());
        // The camera counts y from the bottom and the mouse script from the top of the 720-pixel
        // window, so a point at y 100 becomes 620. The object needs a collider and the scene a
        // main camera.
        return {at.x, 720 - at.y};
    }
    // For things aimed at by position instead of by collider, such as the tray's icons and the
    // parts in the scene.
    static Vec2 OnScreen(const Vec3& world) {
        const Vec3 at = engine::Camera::Main()->WorldToScreenPoint(world);
        return {at.x, 720 - at.y};
    }
    // Press and release get a frame each, so the game sees both. The two frames after the release
    // let it react, and callers may check immediate effects straight away; slides and popups need
    // more time.
    void Tap(Vec2 at) {
        mouse->PointerDown(at.x, at.y);
        engine().RunFrame();
        mouse->PointerUp(at.x, at.y);
        engine().RunFrames(2);
    }
    // Toggles the menu. The position is worked out at each tap, so the handle is hit wherever the
    // slide has brought it.
    void TapHandle() { Tap(OnScreen(*InventionFunctionMenu::menuRoot)); }
    // Needs the menu to be out, since a closed menu's buttons lie left of the screen. A failed
    // ASSERT ends only this helper, not the test that called it.
    void TapButton(const char* name) {
        SceneObject* button = Menu().Button(name);
        ASSERT_NE(button, nullptr) << name;
        Tap(OnScreen(*button));
    }
    /// Opens the menu and waits until it has slid out.
    void OpenMenu() {
        // The handle toggles, so the menu has to be closed before this call; with it open the tap
        // would close it and the last check would fail. The 0.6 s cover the slide of half a
        // second.
        TapHandle();
        engine().RunSeconds(0.6);
        ASSERT_TRUE(InventionFunctionMenu::IsOpen());
    }
    /// Draws a ball from the workshop's tray into the middle of the scene.
    void PlaceBall() {
        // Works only while the active tab of the tray holds the ball's icon. The child count shows
        // whether the drop made a part. Every call drops at the same point, and the count must
        // still rise by one.
        InventionMenu* tray = InventionMenu::instance;
        ASSERT_NE(tray, nullptr);
        SceneObject* icon = tray->ActiveTab() ? tray->ActiveTab()->GetMenuIconTransform("BathingBall") : nullptr;
        ASSERT_NE(icon, nullptr);
        const size_t before = InventionController::inventionPartsParent()->ChildCount();
        DragMouse(OnScreen(icon->transform().Position()), {640, 300});
        ASSERT_EQ(InventionController::inventionPartsParent()->ChildCount(), before + 1);
    }
    /// Drags the mouse from `from` to `to` in twelve moves and lets go there, then waits half a second.
    void DragMouse(const Vec2& from, const Vec2& to) {
        mouse->PointerDown(from.x, from.y);
        engine().RunFrame();
        // One frame per move makes the drag pass through points in between. From (100, 660) to
        // (640, 300) each step is 45 right and 30 up, so the first move goes to (145, 630) and the
        // twelfth lands on `to`. The divisor is 12.0 because integer division would give 0 for
        // every step but the last.
        for (int i = 1; i <= 12; ++i) {
            const Vec2 at = from + (to - from) * (i / 12.0);
            mouse->PointerMove(at.x, at.y);
            engine().RunFrame();
        }
        mouse->PointerUp(to.x, to.y);
        engine().RunSeconds(0.5);
    }
    // Reads the file afresh at each call and is empty when there is none, so a false result shows
    // that nothing was saved.
    std::optional<std::string> SlotFile() { return engine().files().Read(std::string(SLOT) + ".txt"); }
    // The text a save would produce from the scene and the tray at this moment. Comparing it with
    // a file shows that the save took the current state.
    static std::string SceneText() {
        return StorageControl::GetItemsSaveStringWithoutSaving(InventionMenu::instance->StarterPartsRuntimeAmounts());
    }
    // Looks for an exact match in every text of the world, skipping those that are disabled or
    // inactive. It tells that the words are on show somewhere, not on which button.
    static bool Showing(const std::string& text) {
        for (engine::Component* component : engine::Engine::Current().world().AllComponents())
            if (auto* mesh = dynamic_cast<engine::TextMesh*>(component))
                if (mesh->IsActiveAndEnabled() && mesh->text == text) return true;
        return false;
    }

    engine::Engine& engine() { return *_engine; }
    // Declared before the engine, so the folders are still there when the engine is destroyed:
    // members go in reverse order.
    testing_support::TempAssets assets;
    engine::ScriptedInputSource* mouse = nullptr;

private:
    std::unique_ptr<engine::Engine> _engine;
};

// A button that no longer exists gives an empty name, so the comparison fails with a readable list
// instead of a crash.
std::vector<std::string> Names(const InventionFunctionMenu& menu) {
    std::vector<std::string> names;
    for (const engine::Ref<SceneObject>& button : menu.MenuButtons()) names.push_back(button ? button->Name() : "");
    return names;
}

TEST_F(FunctionMenuTest, EachModeOffersItsOwnButtonsInAColumnOutOfSightUntilOpened) {
    struct Case {
        GameState state;
        MenuType type;
        std::vector<std::string> buttons;
    };
    // All modes run in one session. Level has to stay first, because its button size is what the
    // workshop's smaller buttons are compared with.
    const std::vector<Case> cases = {
        {GameState::Level, MenuType::Invention, {"MapButton", "TrashButton", "NextButton"}},
        {GameState::PlayCustomLevel, MenuType::EditableInvention, {"MapButton", "EditButton", "ReplayButton"}},
        {GameState::NewCustomLevel,
         MenuType::CustomInvention,
         {"MapButton", "PlayButton", "MenuSaveButton", "TrashButton"}},
        {GameState::PlayFriendsLevel, MenuType::FriendsInvention, {"MapButton", "DownloadButton", "ReplayButton"}},
    };
    Boot();
    // Modes that play a stored invention are entered with this slot, so it holds a valid, empty
    // one beforehand.
    ASSERT_TRUE(engine().files().Write(std::string(SLOT) + ".txt", InventionFunctionMenu::EMPTY_INVENTION));
    double normalSize = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(GameStateName(each.state));
        // The comma keeps both calls in one statement, as the else needs. A story level is reached
        // by chapter and number, so it cannot go through Go, which takes a slot.
        if (each.state == GameState::Level)
            Flow().GoToLevel(1, 1), Arrive();
        else
            Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, each.state);
        InventionFunctionMenu& menu = Menu();
        EXPECT_EQ(menu.Type(), each.type);
        EXPECT_EQ(Names(menu), each.buttons);
        // Closed, only the handle shows at the left edge; the buttons lie beyond it.
        const Vec2 handle = OnScreen(*InventionFunctionMenu::menuRoot);
        EXPECT_GT(handle.x, 0);
        EXPECT_LT(handle.x, 60);
        // OnScreen counts y downwards, so a growing y means top to bottom. Starting at -1 lets the
        // first button lie anywhere on the screen.
        double lastY = -1;
        for (const engine::Ref<SceneObject>& button : menu.MenuButtons()) {
            EXPECT_LT(OnScreen(*button).x, 0) << button->Name();
            EXPECT_GT(OnScreen(*button).y, lastY) << "top to bottom";
            lastY = OnScreen(*button).y;
        }
        OpenMenu();
        for (const engine::Ref<SceneObject>& button : menu.MenuButtons()) {
            const Vec2 at = OnScreen(*button);
            EXPECT_GT(at.x, 0) << button->Name();
            EXPECT_LT(at.y, 600) << button->Name() << " stays above the tray";
            EXPECT_TRUE(button->IsActiveInHierarchy()) << button->Name();
        }
        // The smaller buttons of the workshop still have words under them.
        const double size = menu.MenuButtons()[0]->transform().LocalScale().x;
        if (each.type == MenuType::Invention) normalSize = size;
        if (each.type == MenuType::CustomInvention) {
            EXPECT_LT(size, normalSize);
            EXPECT_TRUE(Showing(Localizations::GetSaveButtonText()));
            EXPECT_TRUE(Showing(Localizations::GetTrashButtonText()));
        }
    }
}

TEST_F(FunctionMenuTest, TheHandleSlidesItOutOverADimInHalfASecondAndTheDimOrTheHandleSlidesItBack) {
    Boot();
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    InventionFunctionMenu& menu = Menu();
    const SceneObject& map = *menu.Button("MapButton");
    // The closed and open positions are measured, not written down as numbers, so the test
    // survives a change of the layout.
    const double closedX = OnScreen(map).x;
    CameraController* camera = InventionController::GetCameraController();
    ASSERT_NE(camera, nullptr);

    TapHandle();
    // IsOpen changes with the tap and not with the end of the slide. That is why the position is
    // checked separately, after more time has run.
    EXPECT_TRUE(InventionFunctionMenu::IsOpen());
    EXPECT_TRUE(FadeMaster::FadePlaneIsActive());
    engine().RunSeconds(0.5);
    const double openX = OnScreen(map).x;
    EXPECT_GT(openX, 0);
    // A further 0.2 s must not move the button, which shows that the slide had ended at half a
    // second.
    engine().RunSeconds(0.2);
    EXPECT_NEAR(OnScreen(map).x, openX, 0.5) << "out after half a second";
    // The level camera rests while the menu is out: a zoom is ignored.
    camera->ZoomButtonZoomIn(true);
    // State 1 is what the same call gives further down, once the camera works again.
    EXPECT_NE(camera->GetCurrentZoomState(), 1);

    // A tap on the dim, away from the column, slides it back; the dim goes with it.
    Tap({800, 300});
    EXPECT_FALSE(InventionFunctionMenu::IsOpen());
    engine().RunSeconds(0.6);
    EXPECT_NEAR(OnScreen(map).x, closedX, 0.5);
    EXPECT_FALSE(FadeMaster::FadePlaneIsActive());
    camera->ZoomButtonZoomIn(true);
    EXPECT_EQ(camera->GetCurrentZoomState(), 1) << "the camera is back on";
    camera->ZoomButtonZoomIn(false);

    // Reversed half way, the slide back takes only as long as the way out so far.
    TapHandle();
    engine().RunSeconds(0.06);
    // How far out the menu is, from 0 to 1. With closedX -60, openX 60 and the button at 30 it is
    // 90 / 120 = 0.75, so a slide of 0.5 s should take about 0.375 s to go back. The checks come
    // at 0.275 s, still moving, and at 0.425 s, arrived.
    const double share = (OnScreen(map).x - closedX) / (openX - closedX);
    // At a share of 0.2 or less, 0.2 * 0.5 - 0.1 leaves no time to run before the first check.
    // Close to 1 the way out would be over, and nothing would be reversed half way.
    ASSERT_GT(share, 0.2);
    ASSERT_LT(share, 0.98);
    TapHandle();
    engine().RunSeconds(share * InventionFunctionMenu::SLIDE_TIME - 0.1);
    EXPECT_GT(std::abs(OnScreen(map).x - closedX), 1) << "still on its way in";
    engine().RunSeconds(0.15);
    EXPECT_NEAR(OnScreen(map).x, closedX, 0.5);
}

TEST_F(FunctionMenuTest, TheHandleStopsARunAndAClosedMenuIgnoresTapsOnItsButtons) {
    Boot();
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    PlaceBall();
    OpenMenu();
    // Taken while the menu is out. Asked for after closing, the position would be off the screen
    // and the tap would prove nothing.
    const Vec2 save = OnScreen(*Menu().Button("MenuSaveButton"));
    TapHandle();
    engine().RunSeconds(0.6);

    Tap(save); // where the save button was: the menu is in
    engine().RunSeconds(0.5);
    EXPECT_FALSE(SlotFile());
    EXPECT_FALSE(InventionFunctionMenu::IsOpen());

    InventionController::StartInvention();
    TapHandle();
    EXPECT_FALSE(InventionController::isInventionRunning);
    EXPECT_TRUE(InventionFunctionMenu::IsOpen());
    // The menu is out now, so this covers the other direction: the handle has to stop the run when
    // it closes the menu too.
    InventionController::StartInvention();
    TapHandle();
    EXPECT_FALSE(InventionController::isInventionRunning) << "also when the tap closes it";
    EXPECT_FALSE(InventionFunctionMenu::IsOpen());
}

TEST_F(FunctionMenuTest, SaveWritesTheSlotThenAThumbnailWithoutTheInterfaceThenSaysSo) {
    if (!engine::test::SharedDevice()) GTEST_SKIP() << "no graphics device";
    Boot();
    ASSERT_TRUE(engine().render().OpenWindow()); // the frames are drawn, as in the game
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    PlaceBall();
    OpenMenu();
    TapButton("MenuSaveButton");
    // The slot file is there as soon as the tap has been handled; the thumbnail takes further
    // frames.
    ASSERT_TRUE(SlotFile());
    EXPECT_EQ(*SlotFile(), SceneText());
    EXPECT_FALSE(InventionFunctionMenu::IsOpen());

    // "Saving..." until the thumbnail is written, then the message.
    engine().RunFrames(3);
    const auto thumbnail = engine().files().Read("Thumbnails/1.jpg");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(SceneObject::Find("LoadingIndicatorFadePlane"), nullptr);
    engine().RunFrames(1);
    ASSERT_NE(SceneObject::Find("SaveMessage(Clone)"), nullptr);
    EXPECT_TRUE(Showing(Localizations::GetInventionSavedMessage()));
    engine().RunSeconds(1.8);
    EXPECT_EQ(SceneObject::Find("SaveMessage(Clone)"), nullptr) << "gone about 1.76 s after it came";

    // The picture is the scene alone: the same as one taken with the menu in and nothing dimmed.
    ASSERT_TRUE(Screenshotter::TakeAndSaveScreenShot("reference", "Thumbnails", {640, 480}, false, {}));
    engine().RunFrames(3);
    const auto reference = engine().files().Read("Thumbnails/reference.jpg");
    ASSERT_TRUE(reference);
    const auto saved = engine::Image::Decode(*thumbnail);
    const auto plain = engine::Image::Decode(*reference);
    ASSERT_TRUE(saved && plain);
    ASSERT_EQ(saved->Width(), 640);
    ASSERT_EQ(saved->Height(), 480);
    // Every eighth pixel in both directions gives 80 * 60 points with three channels, 14400
    // samples. The mean difference may reach almost 4 of 255, which leaves room for the small
    // errors of JPEG but not for a dim over the whole picture.
    double difference = 0;
    for (int y = 0; y < 480; y += 8)
        for (int x = 0; x < 640; x += 8)
            for (int c = 0; c < 3; ++c) difference += std::abs(int(saved->At(x, y)[c]) - int(plain->At(x, y)[c]));
    EXPECT_LT(difference / (80 * 60 * 3), 4) << "no dim, no notice, no buttons in the picture";
    // Single pixels back up the mean. If both pictures were dimmed they would still agree, so the
    // brightness is checked by itself.
    const uint8_t* sky = saved->At(320, 20);
    EXPECT_GT(sky[2], 200) << "the bright sky, not a dimmed one";
    // A button's rim covers few of the samples and could vanish in the mean, so its place is
    // looked at directly.
    const uint8_t* corner = saved->At(638, 63); // where the start button's rim would show
    EXPECT_GT(corner[2], 200) << "sky, not the start button";

    // Saved as it stands: the map button leaves without a question.
    OpenMenu();
    TapButton("MapButton");
    Arrive();
    EXPECT_EQ(Scene(), SceneTransitionManager::CUSTOM_LEVELS_SCENE);
}

/// The save question, asked by the map button or by the back key over unsaved parts.
class SaveQuestionTest : public FunctionMenuTest, public ::testing::WithParamInterface<bool> {
protected:
    // Both ways start with the menu closed. The wait lets the popup come to rest, so that Answer
    // hits the button it aims at.
    void Ask() {
        if (GetParam()) {
            mouse->Key("Escape");
            engine().RunFrames(2);
        } else {
            OpenMenu();
            TapButton("MapButton");
        }
        engine().RunSeconds(0.6);
        ASSERT_TRUE(ExitInventionPopup::IsOpen());
    }
    // Takes the button as a pointer to member, for example &ExitInventionPopup::saveButton, and
    // applies it to the popup open at the moment. Each question is looked up anew, so nothing is
    // kept from an earlier one.
    void Answer(engine::Ref<SceneObject> ExitInventionPopup::*button) {
        ExitInventionPopup* popup = ExitInventionPopup::instance.Get();
        ASSERT_NE(popup, nullptr);
        Tap(OnScreen(*(popup->*button)));
        engine().RunSeconds(0.7);
    }
};

// The order of the answers matters. Cancel comes first, while no slot file exists, so the file
// found after the second answer can only come from Save. The saved slot is then opened again to
// show that leaving without saving keeps it.
TEST_P(SaveQuestionTest, CancelStaysDontSaveLeavesAndSaveSavesQuietlyThenLeaves) {
    Boot();
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    PlaceBall();
    // On the way through the menu the tap on the handle stops this run; on the other way the key
    // has to do it.
    InventionController::StartInvention();
    Ask();
    EXPECT_FALSE(InventionController::isInventionRunning) << "the question stops the run";
    EXPECT_EQ(ExitInventionPopup::instance->message, Localizations::GetMenuConfirmMessage());

    // A second press of the key while it asks loses nothing.
    mouse->Key("Escape");
    // Used as a wait: a change of scene wrongly started by the second press would have finished by
    // the check.
    Arrive();
    EXPECT_EQ(Scene(), SceneTransitionManager::CUSTOM_LEVEL_SCENE);
    EXPECT_TRUE(ExitInventionPopup::IsOpen());

    Answer(&ExitInventionPopup::cancelButton);
    Arrive();
    EXPECT_EQ(Scene(), SceneTransitionManager::CUSTOM_LEVEL_SCENE);
    EXPECT_FALSE(SlotFile());

    Ask();
    Answer(&ExitInventionPopup::saveButton);
    ASSERT_TRUE(SlotFile());
    EXPECT_EQ(*SlotFile(), SceneText());
    EXPECT_EQ(SceneObject::Find("SaveMessage(Clone)"), nullptr) << "only the save sound";
    Arrive();
    EXPECT_EQ(Scene(), SceneTransitionManager::CUSTOM_LEVELS_SCENE);

    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::EditCustomLevel);
    ASSERT_EQ(InventionController::inventionPartsParent()->ChildCount(), 1u) << "the saved ball is back";
    // A copy from before the second ball. The file must equal it at the end, which shows that
    // leaving without saving wrote nothing.
    const std::string saved = *SlotFile();
    PlaceBall();
    Ask();
    Answer(&ExitInventionPopup::dontSaveButton);
    Arrive();
    EXPECT_EQ(Scene(), SceneTransitionManager::CUSTOM_LEVELS_SCENE);
    EXPECT_EQ(*SlotFile(), saved);
}

// The names become the ends of the test names, so a failure tells which way was taken. False is
// the map button and true the back key, as in Ask.
INSTANTIATE_TEST_SUITE_P(FromTheMapButtonAndTheBackKey, SaveQuestionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BackKey" : "MapButton"; });

TEST_F(FunctionMenuTest, AnUnchangedInventionLeavesAtOnceAndAnEmptiedOneAsksOnlyAtTheMapButton) {
    Boot();
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    PlaceBall();
    ASSERT_TRUE(Menu().ButtonFunctionSaveLevel(false));
    engine().RunSeconds(0.5);
    // Entering the scene again builds it from the slot file, so scene and file agree and there is
    // nothing unsaved.
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::EditCustomLevel);
    EXPECT_FALSE(Menu().LevelHasUnsavedContent());

    // Clearing an unsaved-free scene asks nothing; the ball goes back to the tray.
    const int before = InventionMenu::instance->AmountOf("BathingBall");
    OpenMenu();
    TapButton("TrashButton");
    EXPECT_FALSE(PopupWindow::WindowIsOpen());
    EXPECT_FALSE(InventionFunctionMenu::IsOpen());
    engine().RunFrames(2);
    EXPECT_EQ(InventionController::inventionPartsParent()->ChildCount(), 0u);
    EXPECT_EQ(InventionMenu::instance->AmountOf("BathingBall"), before + 1);
    EXPECT_TRUE(Menu().LevelHasUnsavedContent()) << "the file still holds the ball";

    // LevelHasUnsavedContent is true at this point, so the key has to go by the parts in the scene
    // and not by that answer alone.
    mouse->Key("Escape"); // no parts: the key does not ask
    engine().RunFrames(2);
    EXPECT_FALSE(ExitInventionPopup::IsOpen());
    Arrive();
    EXPECT_EQ(Scene(), SceneTransitionManager::CUSTOM_LEVELS_SCENE);
}

TEST_F(FunctionMenuTest, TrashAsksFirstWhenThereAreUnsavedChanges) {
    Boot();
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    PlaceBall();
    OpenMenu();
    TapButton("TrashButton");
    engine().RunSeconds(0.6);
    YesNoPopup* question = SceneObject::Find("YesNoPopup(Clone)")->GetComponent<YesNoPopup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->message, Localizations::GetTrashConfirmMessage());
    Tap(OnScreen(*question->noButton));
    engine().RunSeconds(0.7);
    EXPECT_EQ(InventionController::inventionPartsParent()->ChildCount(), 1u);
    // The map button was not pressed, so its scale is the resting size. An equal scale shows that
    // the trash button is back from its pressed look.
    EXPECT_EQ(Menu().Button("TrashButton")->transform().LocalScale().x,
              Menu().Button("MapButton")->transform().LocalScale().x)
        << "no undoes the press";

    OpenMenu();
    TapButton("TrashButton");
    engine().RunSeconds(0.6);
    // The question is looked up again because the pointer from the first one may no longer be
    // valid.
    question = SceneObject::Find("YesNoPopup(Clone)")->GetComponent<YesNoPopup>();
    Tap(OnScreen(*question->yesButton));
    engine().RunSeconds(0.7);
    EXPECT_EQ(InventionController::inventionPartsParent()->ChildCount(), 0u);
}

TEST_F(FunctionMenuTest, PlayModeSavesAChangedInventionFirstAndEditModeComesBack) {
    Boot();
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    OpenMenu();
    TapButton("PlayButton"); // no parts and no file: the empty invention is written
    Arrive();
    EXPECT_EQ(Flow().CurrentState(), GameState::PlayCustomLevel);
    ASSERT_TRUE(SlotFile());
    EXPECT_EQ(*SlotFile(), InventionFunctionMenu::EMPTY_INVENTION);

    OpenMenu();
    TapButton("EditButton");
    Arrive();
    EXPECT_EQ(Flow().CurrentState(), GameState::EditCustomLevel);
    // Makes the scene differ from the empty invention in the file, so play mode has something to
    // save before it leaves.
    PlaceBall();
    OpenMenu();
    TapButton("PlayButton");
    Arrive();
    EXPECT_EQ(Flow().CurrentState(), GameState::PlayCustomLevel);
    EXPECT_NE(SlotFile()->find("BathingBall"), std::string::npos);
    ASSERT_EQ(InventionController::inventionPartsParent()->ChildCount(), 1u);
    // A ball built in the scene comes back in play mode as a fixed part of the level.
    EXPECT_EQ(InventionController::inventionPartsParent()->Child(0).object().GetComponent<InventionPart>()->type,
              InventionPartType::levelObject);
}

// A slot file that cannot be written: the player hears and reads that it failed, no "Saving..." plane is
// left, no thumbnail or "Invention saved!" follows, and the player stays with what they built.
TEST_F(FunctionMenuTest, ASaveThatCannotBeWrittenIsReportedAndKeepsThePlayerInTheEditor) {
    Boot(false);
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    PlaceBall();
    OpenMenu();
    TapButton("MenuSaveButton");
    engine().RunSeconds(0.6);
    ASSERT_TRUE(MessagePopup::IsOpen());
    EXPECT_EQ(MessagePopup::Instance->msg, Localizations::GetInventionSaveFailedMessage());
    EXPECT_EQ(SceneObject::Find("LoadingIndicatorFadePlane"), nullptr);
    // The extra second gives a late message or a screenshot time to show up before their absence
    // is checked.
    engine().RunSeconds(1);
    EXPECT_EQ(SceneObject::Find("SaveMessage(Clone)"), nullptr);
    EXPECT_EQ(SceneObject::Find("ScreenShotCamera"), nullptr);
    Tap(OnScreen(*MessagePopup::Instance->closeButton));
    engine().RunSeconds(0.7);

    // Saving on the way out fails too: the player stays.
    OpenMenu();
    TapButton("MapButton");
    engine().RunSeconds(0.6);
    // The ball is still unsaved, so the map button asks. Save is chosen, and because the write
    // fails the change of scene must not follow.
    Tap(OnScreen(*ExitInventionPopup::instance->saveButton));
    Arrive();
    EXPECT_EQ(Scene(), SceneTransitionManager::CUSTOM_LEVEL_SCENE);
    EXPECT_TRUE(MessagePopup::IsOpen());
    Tap(OnScreen(*MessagePopup::Instance->closeButton));
    engine().RunSeconds(0.7);

    // And play mode, which would lose the ball.
    OpenMenu();
    TapButton("PlayButton");
    Arrive();
    // The mode is unchanged and the ball is still there, so the failed save stopped the change
    // before anything was lost.
    EXPECT_EQ(Flow().CurrentState(), GameState::NewCustomLevel);
    EXPECT_EQ(InventionController::inventionPartsParent()->ChildCount(), 1u);
}

TEST_F(FunctionMenuTest, OnScreensTwiceAsWideAsHighItHangsFromTheCentredBand) {
    struct Case {
        const char* screen;
        engine::Rect viewport; // of the 1280 x 720 window
        double bandLeft;       // pixels
    };
    // Each viewport gives the 1280 x 720 window the shape of another screen. The last one is 0.8 *
    // 720 = 576 pixels high, and 1280 / 576 is about 2.22, wider than the layout. Its band is 576
    // * LAYOUT_ASPECT wide and centred: with an aspect of 2 it would be 1152 wide and begin at 64.
    // The other two are narrow enough to begin at 0.
    const Case cases[] = {
        {"16:9", {0, 0, 1, 1}, 0},
        {"1.9:1", {0, 0.032, 1, 0.9357}, 0},
        {"2400x1080", {0, 0.1, 1, 0.8}, (1280 - 576 * InventionFunctionMenu::LAYOUT_ASPECT) / 2},
    };
    Boot();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.screen);
        // The viewport is set as the scene loads, on the camera that is main by then. Set before
        // Go, it would land on the camera of the scene being left.
        const engine::SubscriptionId shape = engine::Scenes::Loaded().Subscribe([&](const std::string&) {
            if (engine::Camera* main = engine::Camera::Main()) main->viewport = each.viewport;
        });
        Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
        // The callback holds `each` by reference and belongs to this case only, so it must go
        // before the next one begins.
        engine::Scenes::Loaded().Unsubscribe(shape);
        // The handle's middle lies 18 pixels of a 720-pixel-high view right of the band's left edge.
        EXPECT_NEAR(OnScreen(*InventionFunctionMenu::menuRoot).x, each.bandLeft + 18 * each.viewport.height, 0.5);
    }
}

TEST_F(FunctionMenuTest, AStoryLevelResetsButNextIsIgnoredInATutorialAndMissingOnTheChaptersLast) {
    Boot();
    // The chapter has only the levels that exist yet: the last of them has no next.
    const MapData* chapter = MapDatabase::Instance() ? MapDatabase::Instance()->GetMapData(1) : nullptr;
    ASSERT_NE(chapter, nullptr);
    const int last = chapter->levelCount;
    // With a single level the first would also be the last, and the two cases below would
    // contradict each other.
    ASSERT_GE(last, 2);
    // The last level has to be the second case: the loop ends there with the menu open, and the
    // tap on the trash after it relies on both.
    for (const auto& [level, next] : {std::pair{1, true}, std::pair{last, false}}) {
        Flow().GoToLevel(1, level);
        Arrive();
        ASSERT_NE(InventionFunctionMenu::instance, nullptr);
        OpenMenu();
        EXPECT_EQ(Menu().Button("NextButton")->IsActiveInHierarchy(), next) << level;
    }
    // Reset reloads the story level without a question; next goes on to the following one.
    TapButton("TrashButton");
    EXPECT_FALSE(PopupWindow::WindowIsOpen());
    // The change starts within the frames of the tap. The same check after the ignored tap on next
    // is therefore early enough to see a wrong start.
    EXPECT_TRUE(Flow().IsTransitioning());
    Arrive();
    EXPECT_EQ(Flow().GetLoadedLevelName(), MapDatabase::LevelName(1, last));
    // The first level runs its tutorial at every visit, and while a tutorial runs next is ignored.
    Flow().GoToLevel(1, 1);
    Arrive();
    ASSERT_NE(Tutorial::Current(), nullptr);
    OpenMenu();
    TapButton("NextButton");
    EXPECT_FALSE(Flow().IsTransitioning());
    // A second more, in case a change of level starts late.
    engine().RunSeconds(1);
    EXPECT_EQ(Flow().GetLoadedLevelName(), "Level01_01");
    EXPECT_EQ(Flow().CurrentState(), GameState::Level);
}

TEST_F(FunctionMenuTest, TheMusicButtonOnTheMenuSwitchesTheMusicOnlyWhileTheMenuIsOut) {
    Boot();
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    SceneObject* music = &InventionFunctionMenu::menuRoot->transform().Find("MusicButton")->object();
    ASSERT_NE(music, nullptr);
    SceneObject* off = music->transform().Find("Off") ? &music->transform().Find("Off")->object() : nullptr;
    ASSERT_NE(off, nullptr);
    // Every check is relative to this value, so the test holds whether the music is on or off at
    // the start.
    const bool before = Settings::allowMusic;
    EXPECT_EQ(off->IsActiveSelf(), !before);

    OpenMenu();
    Tap(OnScreen(*music));
    EXPECT_EQ(Settings::allowMusic, !before);
    EXPECT_EQ(off->IsActiveSelf(), before);
    // The choice is stored as 1 for on and 0 for off. The default of -1 matches neither, so a
    // setting that was never written fails.
    EXPECT_EQ(engine().preferences().GetInt(GameController::musicSettingKey, -1), before ? 0 : 1);
    // This also leaves the static setting as the test found it.
    Tap(OnScreen(*music)); // a quick second tap switches it back
    EXPECT_EQ(Settings::allowMusic, before);

    const Vec2 at = OnScreen(*music);
    TapHandle();
    engine().RunSeconds(0.6);
    Tap(at); // where it was: the menu is in
    EXPECT_EQ(Settings::allowMusic, before);
}

TEST_F(FunctionMenuTest, DownloadCopiesAFriendsInventionOnceIntoTheLowestFreeSlot) {
    Boot();
    const std::string friends = "12_3";
    const std::string text = "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(1,2,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S]"
                             "[A]:[ID]:1:[ID]:[A]:[I][Q]::[Q][BG]:BgHills:[BG]";
    ASSERT_TRUE(engine().files().Write(friends + ".txt", text));
    // Fills slot 1, so the lowest free slot is 2.
    ASSERT_TRUE(engine().files().Write("1.txt", InventionFunctionMenu::EMPTY_INVENTION));
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::PlayFriendsLevel, friends);
    OpenMenu();
    TapButton("DownloadButton");
    const auto copy = engine().files().Read("2.txt");
    ASSERT_TRUE(copy);
    // The copy is compared with the scene's own save text, not with the friend's file, whose
    // spelling of the same content may differ.
    EXPECT_EQ(*copy, SceneText());
    engine().RunSeconds(0.7);
    EXPECT_TRUE(engine().files().Read("Thumbnails/2.jpg"));
    ASSERT_TRUE(MessagePopup::IsOpen());
    EXPECT_EQ(MessagePopup::Instance->msg, Localizations::GetFriendsInventionDownloadedMessage(2));
    Tap(OnScreen(*MessagePopup::Instance->closeButton));
    engine().RunSeconds(0.7);

    OpenMenu();
    TapButton("DownloadButton"); // once a visit
    engine().RunSeconds(0.7);
    EXPECT_FALSE(engine().files().Read("3.txt"));
    EXPECT_FALSE(MessagePopup::IsOpen());

    // Slots 1 and 2 are taken already, so this fills the rest. The last tap falls in the same
    // visit, and the message about full slots must come although this visit's download is used up.
    for (int n = 3; n <= InventionFunctionMenu::NR_OF_INVENTION_SLOTS; ++n)
        ASSERT_TRUE(engine().files().Write(std::to_string(n) + ".txt", InventionFunctionMenu::EMPTY_INVENTION));
    OpenMenu();
    TapButton("DownloadButton");
    engine().RunSeconds(0.7);
    ASSERT_TRUE(MessagePopup::IsOpen());
    EXPECT_EQ(MessagePopup::Instance->msg, Localizations::GetSaveSlotsFullMessage());
}

TEST_F(FunctionMenuTest, EachSaveFloatsItsOwnMessageInThePlayersLanguage) {
    Boot();
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    PlaceBall();
    ASSERT_TRUE(Menu().ButtonFunctionSaveLevel(true));
    // Shorter than a message lasts, so the first is still floating when the second appears.
    engine().RunSeconds(0.5);
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::German);
    ASSERT_TRUE(Menu().ButtonFunctionSaveLevel(true));
    engine().RunFrames(4);
    std::vector<InventionSavedMessage*> messages;
    for (engine::Component* component : engine().world().AllComponents())
        if (auto* message = dynamic_cast<InventionSavedMessage*>(component)) messages.push_back(message);
    ASSERT_EQ(messages.size(), 2u);
    // The second entry is taken as the newer message, which counts on AllComponents listing older
    // components first.
    EXPECT_EQ(messages[1]->textMesh->text, "Erfindung gespeichert!");
    // A Ref turns false when its object is destroyed, so it can be asked later. The raw pointers
    // in the list must not be used once time has run.
    const engine::Ref<InventionSavedMessage> first(messages[0]), second(messages[1]);
    engine().RunSeconds(1.4); // the first came about 1.8 s ago
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // A message lasts about 1.76 s. The second was still there at 1.4 s and must be gone at 1.9 s.
    engine().RunSeconds(0.5);
    EXPECT_FALSE(second);
}

// The trash gives every part back to its category, also while the Inventory tab shows, and a thumbnail
// that cannot be written still takes "Saving..." away.
TEST_F(FunctionMenuTest, TrashReturnsPartsToTheirCategoryEvenWithTheInventoryShown) {
    Boot();
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    PlaceBall();
    InventionMenu& tray = *InventionMenu::instance;
    const int before = tray.AmountOf("BathingBall");
    InventionTab* inventory = nullptr;
    for (const engine::Ref<InventionTab>& tab : tray.menuTabs())
        if (tab && tab->iTabType == InventionTabType::starterItems) inventory = tab.Get();
    ASSERT_NE(inventory, nullptr);
    tray.ActivateTab(inventory);
    // Called directly because the ball is unsaved and a tap on the button would ask first. This
    // clears the scene at once.
    Menu().ButtonFunctionTrash();
    engine().RunFrames(2);
    EXPECT_EQ(InventionController::inventionPartsParent()->ChildCount(), 0u);
    EXPECT_TRUE(tray.StarterPartsRuntimeAmounts().empty()) << "no starter part made of it";
    int after = 0;
    // The regular amounts are searched by name, apart from the Inventory's. Without an entry
    // `after` stays 0 and the check fails.
    for (const auto& [name, amount] : tray.RegularPartsRuntimeAmounts())
        if (name == "BathingBall") after = amount;
    EXPECT_EQ(after, before + 1);
}

TEST_F(FunctionMenuTest, AThumbnailThatCannotBeWrittenStillEndsSaving) {
    Boot();
    // A file under this name keeps the folder from being made. Only the thumbnail fails; the slot
    // file lies beside it and can still be written.
    std::ofstream(assets.DataFolder() / "Thumbnails") << "a file, not a folder";
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    PlaceBall();
    ASSERT_TRUE(Menu().ButtonFunctionSaveLevel(false));
    // The plane is there as soon as the call returns, before a frame has run. Otherwise its
    // absence later would prove nothing.
    EXPECT_NE(SceneObject::Find("LoadingIndicatorFadePlane"), nullptr);
    engine().RunFrames(4);
    EXPECT_EQ(SceneObject::Find("LoadingIndicatorFadePlane"), nullptr);
    EXPECT_TRUE(SlotFile());
}

TEST_F(FunctionMenuTest, PartsDroppedIntoTheInventoryAreAllTheTrayOffersInPlayMode) {
    Boot();
    Go(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
    PlaceBall();
    PlaceBall();
    InventionMenu& tray = *InventionMenu::instance;
    InventionTab* inventory = nullptr;
    for (const engine::Ref<InventionTab>& tab : tray.menuTabs())
        if (tab && tab->iTabType == InventionTabType::starterItems) inventory = tab.Get();
    ASSERT_NE(inventory, nullptr);
    Tap(OnScreen(inventory->object()));
    ASSERT_EQ(tray.ActiveTab(), inventory);
    // One ball goes from the scene down into the Inventory: a puzzle piece for whoever plays it.
    DragMouse(OnScreen(InventionController::inventionPartsParent()->Child(0).Position()), {640, 690});
    ASSERT_EQ(InventionController::inventionPartsParent()->ChildCount(), 1u);

    OpenMenu();
    TapButton("PlayButton");
    Arrive();
    ASSERT_EQ(Flow().CurrentState(), GameState::PlayCustomLevel);
    // Fetched again because play mode loaded the scene anew; `tray` and `inventory` belong to the
    // scene that was left.
    InventionMenu& played = *InventionMenu::instance;
    ASSERT_EQ(played.menuTabs().size(), 1u);
    EXPECT_EQ(played.menuTabs()[0]->iTabType, InventionTabType::starterItems);
    EXPECT_EQ(played.StarterPartsRuntimeAmounts(), (InventionMenu::Amounts{{"BathingBall", 1}}));
    EXPECT_EQ(InventionController::inventionPartsParent()->ChildCount(), 1u) << "the other ball stays, fixed";
}

} // namespace
} // namespace game
