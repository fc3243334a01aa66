// The level designers' tools in the level scene: the panel opens only in development, its checkbox
// switches level editing, and the save button writes the level into the source assets.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/platform/environment.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/dev_invention_load.h"
#include "game/invention/dev_invention_save.h"
#include "game/invention/dev_invention_title.h"
#include "game/invention/dev_panel_invention_edit.h"
#include "game/invention/invention_controller.h"
#include "game/invention/storage_button.h"
#include "game/invention/storage_control.h"
#include "support/game_session.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::SceneObject;

// Opens the first story level on the shipped assets and works the developers' panel by key and
// click, then looks at the scene and at the files written. Boot settles the development setting
// before the engine is built and points the source assets at a temporary folder, which is where
// saved levels go. Key presses and clicks take effect over the next frames, so the input helpers
// run some before returning. Game state outlives the engine, so TearDown clears it after the
// engine is gone.
class DevTools : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        testing_support::ForgetGame();
        SceneTransitionManager::canDevEditLevelScenes = false;
        engine::Log::ResetErrorCount();
    }

    /// Opens the first story level, in development or not.
    void Boot(bool development) {
        // Made ahead of time so that the save has a folder to write the level text into.
        fs::create_directories(source / "Scenes");
        auto input = std::make_unique<engine::ScriptedInputSource>();
        // Taken before the source is moved into the options, after which the local pointer is
        // empty.
        pointer = input.get();
        engine::EngineOptions options = temp.ShippedAssetsOptions();
        options.input = std::move(input);
        // A fixed set of settings stands in for the real environment, so a development setting on
        // the machine running the tests does not count.
        std::map<std::string, std::string, std::less<>> settings{{"COGWRIGHTS_SOURCE_ASSETS", source.string()}};
        if (development) settings["COGWRIGHTS_DEV"] = "1";
        options.environment = engine::Environment::Fixed(settings);
        engine = std::make_unique<engine::Engine>(std::move(options));
        // Selects slot "3" before the level opens. The tests below expect this name in the title
        // field and as the name of the slot file.
        SceneTransitionManager::Instance().SetCustomLevelName("3");
        testing_support::HeroesAlreadyIntroduced();
        SceneTransitionManager::Instance().GoToLevel(1, 1);
        // Gives the change of scene time to finish; the assertion then confirms that the level is
        // really open.
        engine->RunSeconds(1.5);
        ASSERT_EQ(engine::Scenes::ActiveName(), "Level");
    }
    // Looks the panel up anew on each call, and gives null both when there is no such object and
    // when it lacks the component.
    DevPanelInventionEdit* Panel() const {
        SceneObject* panel = SceneObject::Find("DevPanel");
        return panel ? panel->GetComponent<DevPanelInventionEdit>() : nullptr;
    }
    /// Clicks the middle of an object as the screen shows it.
    void Click(const SceneObject& target) {
        const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(target.transform().Position());
        // The camera counts y upwards from the bottom of the 720 high screen, the pointer
        // downwards from the top. A target at y 620 is therefore pressed at 100.
        pointer->PointerDown(at.x, 720 - at.y);
        // Press and release need a frame between them, or both would fall into the same frame's
        // input.
        engine->RunFrame();
        pointer->PointerUp(at.x, 720 - at.y);
        engine->RunFrames(2);
    }
    void OpenWithKey() {
        pointer->Key(DevPanelInventionEdit::OPEN_KEY);
        engine->RunFrames(3);
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing_support::TempAssets temp;
    // Lies beside the temporary assets folder and not inside it, so saved levels stay apart from
    // the assets being read. It is built from temp, which must therefore be declared first.
    fs::path source = temp.Root().parent_path() / "source-assets";
    std::unique_ptr<engine::Engine> engine;
    // Owned by the engine, so it is usable only between Boot and TearDown.
    engine::ScriptedInputSource* pointer = nullptr;
};

TEST_F(DevTools, APlayerNeverSeesThePanel) {
    Boot(false);
    EXPECT_EQ(Panel(), nullptr);
    // The key is tried as well, to show that it brings up no level editing where the panel does
    // not exist.
    OpenWithKey();
    EXPECT_FALSE(SceneTransitionManager::canDevEditLevelScenes);
}

TEST_F(DevTools, TheCheckboxSwitchesLevelEditingAndTheSaveButtonWritesTheLevel) {
    Boot(true);
    DevPanelInventionEdit* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->content->IsActiveInHierarchy()) << "closed until asked for";
    OpenWithKey();
    ASSERT_TRUE(panel->content->IsActiveInHierarchy());
    // The panel is open, but saving is offered only once level editing is on.
    EXPECT_FALSE(panel->saveButton->IsActiveSelf());

    Click(*panel->editLevelCheckBox);
    EXPECT_TRUE(SceneTransitionManager::canDevEditLevelScenes);
    EXPECT_TRUE(panel->editLevelCheck->IsActiveSelf());
    EXPECT_TRUE(panel->saveButton->IsActiveSelf());
    // The second click has to undo all three effects of the first: the flag, the check mark and
    // the save button.
    Click(*panel->editLevelCheckBox);
    EXPECT_FALSE(SceneTransitionManager::canDevEditLevelScenes);
    EXPECT_FALSE(panel->editLevelCheck->IsActiveSelf());
    EXPECT_FALSE(panel->saveButton->IsActiveSelf());

    // Switched on a third time because the save button has to be showing before it can be clicked.
    Click(*panel->editLevelCheckBox);
    Click(*panel->saveButton);
    engine->RunFrames(3); // the map picture is taken at the end of a frame
    const std::string written = Read(source / "Scenes/Level01_01.txt");
    // With nothing moved, loading and saving must give back the shipped text character for
    // character. Any change to the number format or the order of parts shows up here.
    EXPECT_EQ(written, Read(fs::path(COGWRIGHTS_ASSET_DIR) / "Scenes/Level01_01.txt")) << "nothing moved";
    EXPECT_EQ(StorageControl::ReadFromFileToString("3"), written) << "and the slot file";
    EXPECT_TRUE(fs::exists(source / "ChapterThumbnails/Level01_01.jpg"));
}

// The slot loader stays out of the way: its name field unseen and untouchable, its load button out of
// view, as no level lets it load yet. Asked to, the button loads the named slot's parts.
TEST_F(DevTools, TheSlotLoaderWaitsOutOfViewAndLoadsTheNamedSlot) {
    Boot(true);
    OpenWithKey();
    ASSERT_NE(Panel(), nullptr);
    // The true argument searches hidden children too, so both are found whether they are showing
    // or not.
    auto* title = Panel()->content->GetComponentInChildren<DevInventionTitle>(true);
    auto* load = Panel()->content->GetComponentInChildren<DevInventionLoad>(true);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(load, nullptr);
    engine->RunSeconds(1);
    EXPECT_EQ(title->inventionName->text, "3") << "the selected slot";
    // The field goes on holding the slot name while its renderers are off, so being unseen does
    // not stop it from being used.
    for (auto* renderer : title->object().GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_FALSE(renderer->IsEnabled());
    const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(load->transform().Position());
    EXPECT_GT(at.x, 1280 + 66) << "out of view, with room to spare";
    // Together with the check above, this keeps the button between 1346 and 1544 across: beyond
    // the right edge, but not lost far away.
    EXPECT_LT(at.x, 1280 + 4 * 66);
    const engine::Vec3 corner = engine::Camera::Main()->WorldToScreenPoint(title->transform().Position());
    EXPECT_LT(corner.x, 200);
    // Camera y grows upwards, so over 600 with x under 200 means the upper left corner.
    EXPECT_GT(corner.y, 600);

    ASSERT_TRUE(StorageControl::SaveStringToDisc(
        "7", "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(1,2,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S][A]:[ID]:1:"
             "[ID]:[A]:[I][Q]:[W]:BathingBall,2:[W]:[Q][BG]::[BG]"));
    // Load goes by the text in the title field, so changing the field is enough to pick another
    // slot.
    title->inventionName->text = "7";
    load->Load();
    engine->RunFrames(2);
    engine::Transform* root = InventionController::inventionPartsParent();
    // Only the ball from slot 7 may be left. It is an assertion because the next line reads the
    // first child.
    ASSERT_EQ(root->ChildCount(), 1u) << "the level's own parts gave way";
    EXPECT_EQ(root->Child(0).object().Name(), "BathingBall");
}

TEST_F(DevTools, OldButtonsLeaveTheSceneWithAWarningEach) {
    Boot(false);
    std::vector<std::string> warnings;
    // The lambda writes to a local list, so the old sink is put back in this test before the list
    // goes; TearDown does not do it.
    auto sink = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    SceneObject& storage = SceneObject::Create("Storage");
    storage.AddComponent<StorageButton>();
    SceneObject& save = SceneObject::Create("Save");
    save.AddComponent<DevInventionSave>();
    // Gives the components time to log their warning and to have their deletion carried out.
    engine->RunFrames(2);
    engine::Log::SetSink(sink);
    // Both objects act within the same frames, so the order of the two messages is left open.
    EXPECT_THAT(warnings, ::testing::UnorderedElementsAre(
                              "StorageButton is OLD and should not be in this scene! Deleting now.",
                              "DevInventionSave is OLD and should not be in this scene! Deleting now."));
    // The whole object has to go, not just the old component on it.
    EXPECT_EQ(SceneObject::Find("Storage"), nullptr);
    EXPECT_EQ(SceneObject::Find("Save"), nullptr);
}

} // namespace
} // namespace game
