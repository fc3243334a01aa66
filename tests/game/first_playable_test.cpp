// The whole road a child takes on the first day, in the real game with its real assets, driven only by
// the pointer and the keys of the real input path: the logo, the chapter carousel, the map of The Fields,
// the first level won with a plank from the tray, the result with its stars, the next level; then a
// fresh start that still shows the stars, and Escape back, one screen a press, to the quit question.
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/base_components_settings.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/grab_manager.h"
#include "game/editor/invention_menu.h"
#include "game/editor/invention_tab.h"
#include "game/editor/tutorial.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/goals/star_controll.h"
#include "game/progress/game_map.h"
#include "game/progress/level_result_popup.h"
#include "game/progress/map_database.h"
#include "game/progress/map_stage.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/popup_window.h"
#include "game/screens/yes_no_popup.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace game {
namespace {

constexpr double SCREEN_HEIGHT = 720;
// The cheese's marked place in the gap of the first level (its solution), in world units.
constexpr engine::Vec3 CHEESE_PLACE{-0.7, 0.5, 0};
// Where a child lets the cheese go: near its place, not on it.
constexpr engine::Vec3 CHEESE_DROP{-0.45, 0.7, 0};

class FirstPlayableTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override { Shutdown(); }

    void Boot() {
        BaseComponentsSettings::Reset();
        engine = testing_support::GameEngine(data, pointer);
        StartGame(*engine);
    }
    void Shutdown() {
        engine.reset();
        testing_support::ForgetGame();
    }

    /// Runs frames until `done`, for at most `seconds`; true when it came.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            engine->RunFrame();
        }
        return done();
    }
    /// Waits until no scene change is under way and the scene has started.
    void Arrive() {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        RunUntil([&] { return !flow.IsTransitioning() && !engine->world().Scenes().HasPending(); }, 10);
        engine->RunFrames(3);
    }
    const std::string& Scene() const { return engine->world().Scenes().ActiveName(); }

    /// A world point on the screen, in pixels from the top left.
    static engine::Vec2 OnScreen(const engine::Vec3& world) {
        const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(world);
        return {at.x, SCREEN_HEIGHT - at.y};
    }
    void Click(engine::Vec2 at) {
        pointer->PointerDown(at.x, at.y);
        engine->RunFrame();
        pointer->PointerUp(at.x, at.y);
        engine->RunFrames(2);
    }
    /// Clicks the middle of what the player sees of an object: its collider.
    void Click(const engine::SceneObject& target) {
        const auto* collider = target.GetComponent<engine::Collider>();
        Click(OnScreen(collider ? collider->WorldBounds().Center() : target.transform().Position()));
    }
    void Click(const std::string& name) {
        engine::SceneObject* target = engine::SceneObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        Click(*target);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 30) {
        pointer->PointerDown(from.x, from.y);
        engine->RunFrame();
        for (int i = 1; i <= frames; ++i) {
            pointer->PointerMove(from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames);
            engine->RunFrame();
        }
        pointer->PointerUp(to.x, to.y);
        engine->RunFrames(2);
    }
    void Escape() {
        pointer->Key("Escape");
        engine->RunFrames(2);
        Arrive();
    }
    /// From the chapter carousel to the first level of The Fields, by pressing what a child presses.
    void FromChaptersToTheFirstLevel() {
        ASSERT_EQ(Scene(), SceneTransitionManager::CHAPTER_SELECT_SCENE);
        Click("Box1"); // the chapter in the middle of the carousel: The Fields
        Arrive();
        ASSERT_EQ(Scene(), "Map1");
        Click("MapStage1");
        Arrive();
        ASSERT_EQ(Scene(), SceneTransitionManager::LEVEL_SCENE);
        ASSERT_EQ(SceneTransitionManager::Instance().GetLoadedLevelName(), "Level01_01");
    }

    testing_support::TempAssets data;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* pointer = nullptr;
};

TEST_F(FirstPlayableTest, FromTheLogoToAWonLevelAndBackToTheQuitQuestion) {
    // The logo, then the carousel.
    engine->RunFrames(3);
    EXPECT_EQ(Scene(), "Logo");
    ASSERT_TRUE(RunUntil([&] { return Scene() == SceneTransitionManager::CHAPTER_SELECT_SCENE; }, 10));
    Arrive();
    FromChaptersToTheFirstLevel();

    // The level's tutorial: start, and after a second stop; the cheese from the tray to its marked place in
    // the gap; start again, and the ball rolls over the cheese through the stars into the basket.
    InventionMenu* tray = InventionMenu::instance;
    ASSERT_NE(tray, nullptr);
    engine->RunSeconds(1);
    // The chapter's hero is introduced first; a tap sends it away and the level's own opening begins.
    ASSERT_TRUE(InventionController::cogwrightIntroduction);
    Click(OnScreen({0, 6, 0}));
    engine->RunSeconds(0.7);
    EXPECT_FALSE(InventionController::cogwrightIntroduction);
    Click(OnScreen({0, 6, 0})); // a touch in the sky closes the opening bubbles
    Click("StartStopButton");
    ASSERT_TRUE(InventionController::isInventionRunning);
    engine->RunSeconds(Tutorial::STOP_BUTTON_DELAY + 0.2);
    Click("StartStopButton");
    ASSERT_FALSE(InventionController::isInventionRunning);
    engine->RunSeconds(1); // the tray slides back in
    const engine::Vec2 icon = OnScreen(tray->ActiveTab()->GetMenuIconTransform("Cheese")->transform().Position());
    Drag(icon, OnScreen(CHEESE_DROP));
    engine->RunSeconds(0.5);
    InventionPart* cheese = nullptr;
    for (const engine::Ref<InventionPart>& part : InventionController::InventionParts())
        if (part && part->object().Name() == "Cheese") cheese = part.Get();
    ASSERT_NE(cheese, nullptr) << "the cheese left the tray";
    EXPECT_LT(glm::length(cheese->transform().Position() - CHEESE_PLACE), 1e-6) << "it snapped to its place";
    Click("StartStopButton");
    ASSERT_TRUE(InventionController::isInventionRunning);
    ASSERT_TRUE(
        RunUntil([] { return LevelResultPopup::instance && LevelResultPopup::instance->object().IsActiveSelf(); }, 25))
        << "the ball reached the basket and the result came up";
    engine->RunSeconds(3); // the stars fill in
    LevelResultPopup* result = LevelResultPopup::instance;
    EXPECT_EQ(StarControll::GetCompletedStars(), 3);
    EXPECT_EQ(result->ShownStars(), 3);

    // Next: the second level.
    Click(*result->nextButton);
    Arrive();
    EXPECT_EQ(SceneTransitionManager::Instance().GetLoadedLevelName(), "Level01_02");

    // A fresh start keeps the stars on the map.
    Shutdown();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Scene() == SceneTransitionManager::CHAPTER_SELECT_SCENE; }, 10));
    Arrive();
    FromChaptersToTheFirstLevel();
    EXPECT_FALSE(InventionController::isInventionRunning);

    // Escape, one screen a press: the map (with the stars), the carousel, the quit question.
    Escape();
    ASSERT_EQ(Scene(), "Map1");
    ASSERT_NE(GameMap::instance, nullptr);
    const MapStage& first = *GameMap::instance->Levels().front();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(first.stars[i]->IsActiveSelf()) << "star " << i << " after a restart";
    EXPECT_TRUE(first.completedFlag->IsActiveSelf());
    Escape();
    EXPECT_EQ(Scene(), SceneTransitionManager::CHAPTER_SELECT_SCENE);
    EXPECT_EQ(PopupWindow::windowsOpen, 0);
    Escape();
    engine->RunSeconds(1);
    EXPECT_EQ(PopupWindow::windowsOpen, 1);
    engine::SceneObject* question = engine::SceneObject::Find("YesNoPopup(Clone)");
    ASSERT_NE(question, nullptr) << "the quit question is on screen";
    EXPECT_EQ(question->GetComponent<YesNoPopup>()->message, Localizations::ReallyQuitGamePopup());
    EXPECT_FALSE(engine->QuitRequested());
}

} // namespace
} // namespace game
