// The start/stop button in the real level scene, with the real baked assets: clicks through the real
// input path start and stop the run, the look follows the run, and the button keeps to its corner.
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The tests take the screen to be this many pixels. HEIGHT also converts between the two y
// directions in use: WorldToScreenPoint counts up from the bottom, the scripted pointer down from
// the top.
constexpr double WIDTH = 1280, HEIGHT = 720;

// SetUp boots an engine on scripted input, and Open then loads the level and fills in camera and
// button. Click, Shows and Ball depend on that, so a test calls Open first. Both pointers are
// borrowed from the scene: after a scene change they must be fetched again before use.
class StartStopButtonTest : public ::testing::Test {
protected:
    static engine::EngineOptions Options(const testing_support::TempAssets& temp,
                                         std::unique_ptr<engine::ScriptedInputSource> input) {
        engine::EngineOptions options = temp.ShippedAssetsOptions();
        options.input = std::move(input);
        return options;
    }
    void SetUp() override {
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        // The raw pointer is taken before ownership moves into the engine's options. It lets the
        // tests feed input later and is good only while the engine keeps the source.
        pointer = owned.get();
        engine = std::make_unique<engine::Engine>(Options(temp, std::move(owned)));
    }
    void TearDown() override {
        engine.reset();
        // The flag is static and outlives the engine. A test may end with the invention running,
        // as the one that moves the button out and in does, and the next test must not start in
        // that state.
        InventionController::isInventionRunning = false;
    }

    /// Opens the level scene; with `viewport`, the camera draws on only part of the screen.
    void Open(engine::Rect viewport = {0, 0, 1, 1}) {
        // Subscribed before the scene change is asked for, so the viewport is already set when the
        // closing frames of Open run.
        const engine::SubscriptionId shape = engine::Scenes::Loaded().Subscribe([viewport](const std::string&) {
            if (engine::Camera* main = engine::Camera::Main()) main->viewport = viewport;
        });
        // The second story level: the first one's tutorial locks the button between its steps.
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.GoToScene("Level01_02", GameState::Level);
        // Waits for both the transition and any pending scene load. The cap of 600 frames makes a
        // stuck transition end in a failed check instead of an endless loop.
        for (int i = 0; i < 600 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        // Without this, a later load in the same test would have its camera reshaped too.
        engine::Scenes::Loaded().Unsubscribe(shape);
        engine->RunFrames(2);
        camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        button = InventionStartStopButton::instance;
        ASSERT_NE(button, nullptr);
    }
    /// A mouse click on the middle of the dome, where a child would press.
    void Click() {
        // The stopped frame marks the spot even during a run. Its transform is found whether or
        // not its renderer is enabled, so the same call serves for starting and stopping.
        const engine::Vec3 at = camera->WorldToScreenPoint(
            button->transform().Find(FrameOf(InventionStartStopButton::STOPPED_LOOK))->Position());
        // Turns y over: a dome at 620 from the bottom is pressed at 720 - 620 = 100 from the top.
        pointer->PointerDown(at.x, HEIGHT - at.y);
        pointer->PointerUp(at.x, HEIGHT - at.y);
        engine->RunFrames(2);
    }
    /// The frame of each look: the play dome while stopped, the stop dome while running.
    static const char* FrameOf(const char* look) {
        // Compares the text, not the pointers. Any look other than the stopped one maps to the
        // second frame.
        return std::string_view(look) == InventionStartStopButton::STOPPED_LOOK ? "Looks/F0" : "Looks/F1";
    }
    bool Shows(const char* look) const {
        return button->transform().Find(FrameOf(look))->object().GetComponent<engine::Renderer>()->IsEnabled();
    }
    InventionPart& Ball() {
        engine::SceneObject* ball =
            engine::Templates::Instantiate("Parts/BathingBall", InventionController::inventionPartsParent());
        // ASSERT_NE would not compile here, because it needs a function that returns void.
        EXPECT_NE(ball, nullptr);
        ball->transform().SetPosition({0, 4, 0});
        engine->RunFrames(2);
        return *ball->GetComponent<InventionPart>();
    }

    testing_support::TempAssets temp;
    // The member shares its name with the namespace. A name before :: is looked up only among
    // namespaces, types and templates, so engine::Camera still resolves inside the class.
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* pointer = nullptr;
    engine::Camera* camera = nullptr;
    InventionStartStopButton* button = nullptr;
};

TEST_F(StartStopButtonTest, TheLevelHangsOneButtonInTheTopRightCornerUnderTheCamera) {
    Open();
    EXPECT_EQ(button->object().Name(), "StartStopButton");
    EXPECT_EQ(button->object().Parent(), &camera->object());
    const engine::Vec3 at = camera->WorldToViewportPoint(button->transform().Position());
    // Viewport (1, 1) is the top right corner. The button's own origin sits exactly there, and the
    // dome hangs inward from it.
    EXPECT_NEAR(at.x, 1, 1e-6);
    EXPECT_NEAR(at.y, 1, 1e-6);
    EXPECT_EQ(button->InLocalPosition(), button->transform().LocalPosition());
    EXPECT_TRUE(Shows(InventionStartStopButton::STOPPED_LOOK));
    EXPECT_FALSE(Shows(InventionStartStopButton::RUNNING_LOOK));

    // The whole dome is on the screen.
    const engine::Vec3 dome = camera->WorldToScreenPoint(
        button->transform().Find(FrameOf(InventionStartStopButton::STOPPED_LOOK))->Position());
    // The dome's centre must lie 75 to 150 pixels in from both edges: x between 1130 and 1205, y
    // between 570 and 645.
    EXPECT_GT(dome.x, WIDTH - 150);
    EXPECT_LT(dome.x, WIDTH - 75);
    EXPECT_GT(dome.y, HEIGHT - 150);
    EXPECT_LT(dome.y, HEIGHT - 75);
}

TEST_F(StartStopButtonTest, AClickStartsTheRunAndASecondPutsEveryPoseBack) {
    Open();
    InventionPart& ball = Ball();
    const engine::Vec3 home = ball.transform().Position();

    Click();
    EXPECT_TRUE(InventionController::isInventionRunning);
    EXPECT_TRUE(Shows(InventionStartStopButton::RUNNING_LOOK));
    EXPECT_FALSE(Shows(InventionStartStopButton::STOPPED_LOOK));
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingThisSound(SFX::invention_startStop));
    engine->RunSeconds(0.5);
    EXPECT_LT(ball.transform().Position().y, home.y - 0.5) << "the ball falls";

    Click();
    EXPECT_FALSE(InventionController::isInventionRunning);
    EXPECT_TRUE(Shows(InventionStartStopButton::STOPPED_LOOK));
    // Compared without tolerance: stopping restores the stored pose itself, not one close to it.
    EXPECT_EQ(ball.transform().Position(), home);
    engine->RunSeconds(0.5);
    EXPECT_EQ(ball.transform().Position(), home) << "and stays there";

    // A click beside the button starts nothing.
    pointer->PointerDown(WIDTH / 2, HEIGHT / 2);
    pointer->PointerUp(WIDTH / 2, HEIGHT / 2);
    engine->RunFrames(2);
    EXPECT_FALSE(InventionController::isInventionRunning);
}

TEST_F(StartStopButtonTest, TheLockBlocksPressesAndTheLookFollowsWhoeverRunsTheInvention) {
    Open();
    button->LockFromTutorial(true);
    Click();
    EXPECT_FALSE(InventionController::isInventionRunning);
    EXPECT_FALSE(SoundManager::Instance()->IsPlayingThisSound(SFX::invention_startStop)) << "not even a click";

    // A run started elsewhere turns the look, lock or not.
    InventionController::StartInvention();
    // No frame runs between the start and this check, so the look has to change within the
    // StartInvention call.
    EXPECT_TRUE(Shows(InventionStartStopButton::RUNNING_LOOK));
    Click();
    EXPECT_TRUE(InventionController::isInventionRunning) << "a locked button stops nothing either";

    // The replay of the result popup stops the run through the button, without the click.
    button->LockFromTutorial(false);
    engine->RunSeconds(1);
    button->PressButton(false);
    engine->RunFrame();
    EXPECT_FALSE(InventionController::isInventionRunning);
    EXPECT_TRUE(Shows(InventionStartStopButton::STOPPED_LOOK));
    EXPECT_FALSE(SoundManager::Instance()->IsPlayingThisSound(SFX::invention_startStop));
}

TEST_F(StartStopButtonTest, OnScreensTwiceAsWideAsHighItKeepsToTheMiddleBand) {
    // A 1280x360 view: the 16:9 band is 640 wide in the middle, so its right edge is at 0.75.
    Open({0, 0.25, 1, 0.5});
    // The band leaves (1280 - 640) / 2 = 320 pixels on each side, so its right edge is at 960 /
    // 1280.
    EXPECT_NEAR(camera->WorldToViewportPoint(button->transform().Position()).x, 0.75, 1e-6);
}

TEST_F(StartStopButtonTest, MovingOutStopsTapsAndMovingInBringsItHome) {
    Open();
    const engine::Vec3 home = button->InLocalPosition();
    button->MoveOut();
    // Checked before any frame runs: taps are cut off at once, not when the slide ends.
    EXPECT_FALSE(button->object().GetComponent<engine::Collider>()->IsEnabled());
    engine->RunSeconds(0.6);
    EXPECT_NEAR(button->transform().LocalPosition().x, home.x + 0.075, 1e-9);
    EXPECT_NEAR(button->transform().LocalPosition().y, home.y + 0.075, 1e-9);
    // Click reads the dome's present position, so it aims at the button where it has moved to, not
    // at the corner it left.
    Click();
    EXPECT_FALSE(InventionController::isInventionRunning);

    button->MoveIn();
    engine->RunSeconds(0.6);
    EXPECT_EQ(button->transform().LocalPosition(), home);
    Click();
    EXPECT_TRUE(InventionController::isInventionRunning);
}

TEST_F(StartStopButtonTest, AfterASceneChangeOnlyTheNewButtonHearsTheRun) {
    Open();
    engine::Scenes::Load("Level");
    engine->RunFrames(3);
    ASSERT_NE(InventionStartStopButton::instance, nullptr);
    // The old pointer is only compared here, never followed. The next line replaces it before
    // Shows reads through it.
    ASSERT_NE(InventionStartStopButton::instance, button) << "the old one let go of the place";
    button = InventionStartStopButton::instance;
    // The run is driven through the controller, since camera still points into the replaced scene
    // and Click would use it.
    InventionController::StartInvention();
    EXPECT_TRUE(Shows(InventionStartStopButton::RUNNING_LOOK));
    InventionController::StopInvention();
    EXPECT_TRUE(Shows(InventionStartStopButton::STOPPED_LOOK));
}

} // namespace
} // namespace game
