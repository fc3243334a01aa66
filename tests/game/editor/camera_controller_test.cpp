// The level camera in the real level scene, with the real baked assets: it frames the play area, pans
// only where the screen's shape allows, zooms by button and by two fingers, and follows dragged parts.
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/base_components_settings.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sound_manager.h"
#include "game/app/touch_manager.h"
#include "game/editor/camera_controller.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "game/screens/tutorial_popup.h"
#include "support/game_session.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace game {
namespace {

constexpr double WIDTH = 1280, HEIGHT = 720;
// The view of the normal state: the camera's 1 degree seen over 985 units.
const double VIEW_HEIGHT = 2 * 985 * std::tan(0.5 * M_PI / 180);

class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        pointer = owned.get();
        engine::EngineOptions options = data.ShippedAssetsOptions();
        options.input = std::move(owned);
        engine = std::make_unique<engine::Engine>(std::move(options));
    }
    void TearDown() override { engine.reset(); }

    /// Opens a level scene; with `viewport`, the camera draws on only part of the screen (a 4:3 band).
    void Open(const char* scene = "Level", engine::Rect viewport = {0, 0, 1, 1}) {
        // A story level other than the first, whose tutorial takes the zoom button away.
        if (std::string_view(scene) == "Level") {
            OpenLevel(1, 2, viewport);
            return;
        }
        // The screen's shape is set before anything of the scene starts.
        const engine::SubscriptionId shape = engine::Scenes::Loaded().Subscribe([viewport](const std::string&) {
            if (engine::Camera* main = engine::Camera::Main()) main->viewport = viewport;
        });
        engine::Scenes::Load(scene);
        engine->RunFrame();
        engine::Scenes::Loaded().Unsubscribe(shape);
        camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        controller = camera->GetComponent<CameraController>();
        ASSERT_NE(controller, nullptr);
        engine->RunFrames(2);
        ASSERT_TRUE(controller->IsInited());
    }
    /// Opens a level of a chapter as the map does, in the "Level" scene.
    void OpenLevel(int chapter, int level, engine::Rect viewport = {0, 0, 1, 1}) {
        testing_support::HeroesAlreadyIntroduced();
        Arrive([&] { SceneTransitionManager::Instance().GoToLevel(chapter, level); }, viewport);
    }
    /// Opens a player's invention, written as `text` in slot 1, in the workshop scene.
    void OpenInvention(const std::string& text, engine::Rect viewport) {
        ASSERT_TRUE(StorageControl::SaveStringToDisc("1", text));
        SceneTransitionManager::Instance().SetCustomLevelName("1");
        Arrive([] { SceneTransitionManager::Instance().GoToScene("YourLevel_01", GameState::EditCustomLevel); },
               viewport);
    }
    void Arrive(const std::function<void()>& go, engine::Rect viewport) {
        const engine::SubscriptionId shape = engine::Scenes::Loaded().Subscribe([viewport](const std::string&) {
            if (engine::Camera* main = engine::Camera::Main()) main->viewport = viewport;
        });
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        go();
        for (int i = 0; i < 600 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        engine->RunFrames(3);
        engine::Scenes::Loaded().Unsubscribe(shape);
        camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        controller = camera->GetComponent<CameraController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->IsInited());
    }
    /// Presses the start and stop button, as a finger would.
    void PressStartStop() {
        engine::SceneObject* button = engine::SceneObject::Find("StartStopButton");
        ASSERT_NE(button, nullptr);
        const auto* collider = button->GetComponent<engine::Collider>();
        const engine::Vec3 at =
            camera->WorldToScreenPoint(collider ? collider->WorldBounds().Center() : button->transform().Position());
        const double y = camera->View().pixelRect.y * 2 + camera->View().pixelRect.height - at.y;
        pointer->PointerDown(at.x, y);
        engine->RunFrame();
        pointer->PointerUp(at.x, y);
        engine->RunFrames(2);
    }
    /// The parts the camera frames: those the player places and moves, with a collision indicator.
    static std::vector<InventionPart*> FramedParts() {
        std::vector<InventionPart*> parts;
        for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts())
            if (InventionPart* part = ref.Get(); part && part->GetCollisionIndicator()) parts.push_back(part);
        return parts;
    }
    /// The middle of the framed parts' x range.
    static double MiddleOfParts() {
        double lo = 1e9, hi = -1e9;
        for (const InventionPart* part : FramedParts()) {
            lo = std::min(lo, part->transform().Position().x);
            hi = std::max(hi, part->transform().Position().x);
        }
        return lo + (hi - lo) / 2;
    }
    engine::Vec3 CameraAt() const { return camera->transform().Position(); }
    /// Lets the camera ease to its target.
    void Settle() { engine->RunSeconds(3); }
    /// A mouse drag from the top left, as a player would make it.
    void Drag(double x1, double y1, double x2, double y2) {
        pointer->PointerDown(x1, y1);
        engine->RunFrame();
        for (int i = 1; i <= 20; ++i) {
            pointer->PointerMove(x1 + (x2 - x1) * i / 20, y1 + (y2 - y1) * i / 20);
            engine->RunFrame();
        }
        pointer->PointerUp(x2, y2);
        engine->RunFrame();
    }
    /// Sends one frame's fingers straight to the touch handlers (the scripted pointer has only one).
    void Fingers(std::vector<GenericTouch> touches) { TouchManager::Instance().ThrowGeneralTouchEvent(touches); }
    static GenericTouch Finger(int id, double x, double y, GenericTouchPhase phase) {
        GenericTouch touch;
        touch.fingerId = id;
        touch.position = {x, y, 0};
        touch.phase = phase;
        return touch;
    }
    /// The highest x the camera may reach for the view's width now.
    double RightLimit() const { return 16.2 - controller->GetWorldFocalWidthAndHeight().x / 2; }

    testing_support::TempAssets data;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* pointer = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, BothLevelScenesOpenOnTheWholePlayAreaAboveTheGround) {
    for (const char* scene : {"Level", "YourLevel_01"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        EXPECT_EQ(CameraAt(), engine::Vec3(0, 2.3, -985));
        EXPECT_EQ(camera->fieldOfView, 1);
        EXPECT_EQ(controller->GetCurrentZoomState(), 2);
        EXPECT_EQ(controller->CameraAspectRatio(), 1);
        const engine::Vec2 seen = controller->GetWorldFocalWidthAndHeight();
        EXPECT_NEAR(seen.y, VIEW_HEIGHT, 1e-9);
        EXPECT_NEAR(seen.x, VIEW_HEIGHT * WIDTH / HEIGHT, 1e-9) << "level content within x +-15 is in view";

        const auto ground = engine::Physics::Raycast({{0, 10, 0}, {0, -1, 0}}, 100, engine::Layers::Mask({"Ground"}));
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, -3.5, 1e-9);
        EXPECT_NE(engine::RenderSystem::Current()->AmbientLight(), engine::Color::White()) << "its own light";

        engine::SceneObject* button = engine::SceneObject::Find("ZoomButton");
        ASSERT_NE(button, nullptr);
        const engine::Vec3 at = camera->WorldToViewportPoint(button->transform().Position());
        EXPECT_NEAR(at.x, 1, 1e-6);
        EXPECT_NEAR(at.y, 0.255, 1e-6);
        EXPECT_EQ(button->Parent(), &camera->object());
    }
}

TEST_F(CameraControllerTest, AWideScreenHoldsTheNormalViewAndPansOnlyWhenZoomedIn) {
    Open();
    Drag(640, 360, 200, 100);
    Settle();
    EXPECT_EQ(CameraAt(), engine::Vec3(0, 2.3, -985)) << "16:9 shows the whole level: no panning";

    controller->ZoomButtonZoomIn(true);
    Settle();
    EXPECT_NEAR(CameraAt().z, -650, 0.1);
    Drag(640, 360, 100, 360); // far to the left: the view goes right, to its limit
    Settle();
    EXPECT_NEAR(CameraAt().x, RightLimit(), 0.11);
    EXPECT_GT(CameraAt().x, 5) << "the zoomed view pans";

    controller->ZoomButtonZoomIn(false);
    Settle();
    EXPECT_NEAR(CameraAt().x, 0, 0.1);
    EXPECT_NEAR(CameraAt().z, -985, 0.1);
}

TEST_F(CameraControllerTest, ANarrowScreenPansSidewaysOnlyAndStopsAtTheLimits) {
    Open("Level", {0.125, 0, 0.75, 1}); // 960 x 720: 4:3
    EXPECT_EQ(controller->CameraAspectRatio(), 3);
    const double limit = 16.2 - VIEW_HEIGHT * 4 / 3 / 2;
    Drag(640, 360, 200, 100); // left and down
    Settle();
    EXPECT_NEAR(CameraAt().x, limit, 0.11);
    EXPECT_NEAR(CameraAt().y, 2.3, 1e-9) << "no panning up or down";
    Drag(400, 360, 1200, 360);
    Settle();
    EXPECT_NEAR(CameraAt().x, -limit, 0.11);
}

TEST_F(CameraControllerTest, PushingPastALimitIsForgottenAsSoonAsTheFingerTurnsBack) {
    Open("Level", {0.125, 0, 0.75, 1});
    const double perPixel = VIEW_HEIGHT * 4 / 3 / 960; // world units per pixel of finger movement
    // Down at 900, left to 100: 800 pixels, far more than the 200 that reach the right limit.
    pointer->PointerDown(900, 360);
    engine->RunFrame();
    for (double x = 890; x >= 100; x -= 10) {
        pointer->PointerMove(x, 360);
        engine->RunFrame();
    }
    const double limit = controller->TargetPosition().x;
    EXPECT_NEAR(limit, RightLimit(), 1e-9);
    // Back by 100 pixels: the view follows at once (give or take the few pixels of the frames in which
    // the limit was found), not only after the 600 pushed against the limit have been undone.
    for (double x = 110; x <= 200; x += 10) {
        pointer->PointerMove(x, 360);
        engine->RunFrame();
    }
    EXPECT_LT(controller->TargetPosition().x, limit - 60 * perPixel);
    EXPECT_GE(controller->TargetPosition().x, limit - 100 * perPixel - 1e-9);
    pointer->PointerUp(200, 360);
    engine->RunFrame();
}

TEST_F(CameraControllerTest, TwoFingersZoomOnlyWhenTheirDistanceChangesByMoreThanATwentiethOfTheScreen) {
    Open();
    // High in the sky, where no part of the level lies under a finger at either zoom.
    constexpr double FINGER_Y = 120;
    const double step = 0.05 * WIDTH; // 64 pixels
    struct Case {
        const char* what;
        double spread; // the second finger's x after moving; the pair starts 200 apart
        int zoomState;
    };
    for (const Case& c : {Case{"a small spread does nothing", 200 + step - 4, 2},
                          Case{"a spread of over 5% zooms in", 200 + step + 4, 1}}) {
        SCOPED_TRACE(c.what);
        controller->ZoomButtonZoomIn(false);
        Fingers(
            {Finger(1, 400, FINGER_Y, GenericTouchPhase::Began), Finger(2, 600, FINGER_Y, GenericTouchPhase::Began)});
        Fingers({Finger(1, 400, FINGER_Y, GenericTouchPhase::Stationary),
                 Finger(2, 600, FINGER_Y, GenericTouchPhase::Moved)});
        Fingers({Finger(1, 400, FINGER_Y, GenericTouchPhase::Stationary),
                 Finger(2, 400 + c.spread, FINGER_Y, GenericTouchPhase::Moved)});
        Fingers({Finger(1, 400, FINGER_Y, GenericTouchPhase::Stationary),
                 Finger(2, 400 + c.spread, FINGER_Y, GenericTouchPhase::Moved)});
        EXPECT_EQ(controller->GetCurrentZoomState(), c.zoomState);
        Fingers({Finger(1, 400, FINGER_Y, GenericTouchPhase::Ended),
                 Finger(2, 400 + c.spread, FINGER_Y, GenericTouchPhase::Ended)});
    }
    // Zoomed in by pinching; now together again, in small steps that add up: the reference distance
    // stays where the last zoom change left it, so the sum counts.
    Fingers({Finger(1, 400, FINGER_Y, GenericTouchPhase::Began), Finger(2, 700, FINGER_Y, GenericTouchPhase::Began)});
    for (double x = 700; x >= 600; x -= 20) {
        Fingers({Finger(1, 400, FINGER_Y, GenericTouchPhase::Stationary),
                 Finger(2, x, FINGER_Y, GenericTouchPhase::Moved)});
    }
    Fingers(
        {Finger(1, 400, FINGER_Y, GenericTouchPhase::Stationary), Finger(2, 600, FINGER_Y, GenericTouchPhase::Moved)});
    EXPECT_EQ(controller->GetCurrentZoomState(), 2) << "pinched together by 100 pixels";
    Settle();
    EXPECT_EQ(CameraAt(), engine::Vec3(0, 2.3, -985)) << "the two-finger moves never dragged the view";
}

TEST_F(CameraControllerTest, AfterAGoalTouchesAndTheZoomButtonDoNothing) {
    Open();
    controller->OnGoalAchivedEvent();
    controller->ZoomButtonZoomIn(true);
    Fingers({Finger(1, 400, 300, GenericTouchPhase::Began), Finger(2, 600, 300, GenericTouchPhase::Began)});
    Fingers({Finger(1, 300, 300, GenericTouchPhase::Moved), Finger(2, 900, 300, GenericTouchPhase::Moved)});
    Fingers({Finger(1, 300, 300, GenericTouchPhase::Moved), Finger(2, 900, 300, GenericTouchPhase::Moved)});
    EXPECT_EQ(controller->GetCurrentZoomState(), 2);
}

TEST_F(CameraControllerTest, TheZoomButtonTogglesTheZoomAndShowsWhatAPressWillDo) {
    Open();
    engine::SceneObject* plus = engine::SceneObject::Find("ZoomIconPlus");
    engine::SceneObject* minus = engine::SceneObject::Find("ZoomIconMinus");
    ASSERT_TRUE(plus && minus);
    const auto shown = [](engine::SceneObject* icon) { return icon->GetComponent<engine::Renderer>()->IsEnabled(); };
    EXPECT_TRUE(shown(plus));
    EXPECT_FALSE(shown(minus));

    // The middle of the tab, in script rows from the top: 52 pixels in from the edge, 25.5% up.
    const double x = WIDTH - 52, y = HEIGHT * (1 - 0.255);
    pointer->PointerDown(x, y);
    pointer->PointerUp(x, y);
    engine->RunFrames(2);
    EXPECT_EQ(controller->GetCurrentZoomState(), 1);
    Settle();
    EXPECT_NEAR(CameraAt().z, -650, 0.1) << "and the press did not drag the view";
    EXPECT_NEAR(CameraAt().x, 0, 1e-9);
    EXPECT_TRUE(shown(minus));
    EXPECT_FALSE(shown(plus));

    pointer->PointerDown(x, y);
    pointer->PointerUp(x, y);
    engine->RunFrames(2);
    EXPECT_EQ(controller->GetCurrentZoomState(), 2);
    EXPECT_TRUE(shown(plus));

    // The rope hint hangs behind the button, so its dim does not cover it: while it is open the
    // button still does nothing.
    TutorialPopup::Open(TutorialType::Rope);
    engine->RunFrames(2);
    ASSERT_TRUE(TutorialPopup::IsOpen());
    pointer->PointerDown(x, y);
    pointer->PointerUp(x, y);
    engine->RunFrames(2);
    EXPECT_EQ(controller->GetCurrentZoomState(), 2);
}

TEST_F(CameraControllerTest, ADraggedPartNearTheEdgeLeadsTheViewGently) {
    Open("Level", {0.125, 0, 0.75, 1});
    engine::SceneObject& part = engine::SceneObject::Create("Plank");
    part.transform().SetPosition({-30, 0, 0});
    engine::SceneObject& other = engine::SceneObject::Create("Ball");

    controller->ScrollToObjectX(part.transform());
    EXPECT_TRUE(controller->IsScrollingWithObject());
    const double limit = 16.2 - VIEW_HEIGHT * 4 / 3 / 2;
    EXPECT_NEAR(controller->TargetPosition().x, -limit, 1e-9) << "kept inside the limits";
    engine->RunFrame();
    const double firstStep = CameraAt().x;
    EXPECT_NEAR(firstStep, std::nearbyint(-limit * 2 / 60 * 100) / 100, 0.011) << "at the following speed of 2";

    controller->ScrollToObjectX(other.transform()); // only the part first followed counts
    EXPECT_NEAR(controller->TargetPosition().x, -limit, 1e-9);
    controller->StopScrollToObjectX();
    EXPECT_EQ(controller->TargetPosition().x, CameraAt().x);
    controller->ReleaseCurrentScrollingObject();
    EXPECT_FALSE(controller->IsScrollingWithObject());
}

TEST_F(CameraControllerTest, EnteringALevelWhosePartsAreAllInViewKeepsTheScenesView) {
    struct Case {
        int level;
        engine::Rect viewport;
    };
    for (const Case& c :
         {Case{1, {0, 0, 1, 1}}, Case{2, {0, 0, 1, 1}}, Case{1, {0.125, 0, 0.75, 1}}, Case{2, {0.125, 0, 0.75, 1}}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", width " << c.viewport.width);
        OpenLevel(1, c.level, c.viewport);
        ASSERT_GE(FramedParts().size(), 4u) << "the level's parts are framed";
        Settle();
        EXPECT_EQ(CameraAt(), engine::Vec3(0, 2.3, -985));
        EXPECT_EQ(controller->GetCurrentZoomState(), 2);
        EXPECT_EQ(controller->OriginalPosition(), engine::Vec3(0, 2.3, -985));
    }
}

TEST_F(CameraControllerTest, ARunReCentresAZoomedViewOnThePartsAndItsStopUndoesTheButtonsZoom) {
    OpenLevel(1, 1);
    engine->RunSeconds(1.5); // the start button wakes up
    controller->ZoomButtonZoomIn(true);
    Settle();
    Drag(1000, 150, 100, 150); // the zoomed view to its right limit, where the ball is out of sight
    Settle();
    ASSERT_NEAR(CameraAt().x, RightLimit(), 0.11);

    const double middle = MiddleOfParts();
    PressStartStop();
    ASSERT_TRUE(InventionController::isInventionRunning);
    EXPECT_NEAR(controller->TargetPosition().x, middle, 1e-9) << "the parts fit the zoomed view: centred on them";
    EXPECT_EQ(controller->TargetPosition().z, -650);
    EXPECT_EQ(controller->GetCurrentZoomState(), 1);
    Settle();
    EXPECT_NEAR(CameraAt().x, middle, 0.11);

    PressStartStop();
    ASSERT_FALSE(InventionController::isInventionRunning);
    EXPECT_EQ(controller->GetCurrentZoomState(), 2) << "the button's zoom is undone";
    Settle();
    EXPECT_NEAR(CameraAt().z, -985, 0.1);
    EXPECT_NEAR(CameraAt().x, 0, 0.1);

    controller->ZoomButtonZoomIn(true); // and the button still works
    EXPECT_EQ(controller->GetCurrentZoomState(), 1);
}

TEST_F(CameraControllerTest, AZoomChosenWithTwoFingersOutlastsTheRun) {
    OpenLevel(1, 2);
    engine->RunSeconds(1.5);
    constexpr double FINGER_Y = 120; // in the sky
    Fingers({Finger(1, 400, FINGER_Y, GenericTouchPhase::Began), Finger(2, 600, FINGER_Y, GenericTouchPhase::Began)});
    for (int i = 0; i < 2; ++i)
        Fingers({Finger(1, 400, FINGER_Y, GenericTouchPhase::Stationary),
                 Finger(2, 800, FINGER_Y, GenericTouchPhase::Moved)});
    Fingers({Finger(1, 400, FINGER_Y, GenericTouchPhase::Ended), Finger(2, 800, FINGER_Y, GenericTouchPhase::Ended)});
    ASSERT_EQ(controller->GetCurrentZoomState(), 1);
    Settle();
    const engine::Vec3 zoomed = CameraAt();

    PressStartStop();
    ASSERT_TRUE(InventionController::isInventionRunning);
    Settle();
    EXPECT_EQ(CameraAt(), zoomed) << "all parts in view: the view stays";
    PressStartStop();
    ASSERT_FALSE(InventionController::isInventionRunning);
    Settle();
    EXPECT_EQ(controller->GetCurrentZoomState(), 1);
    EXPECT_EQ(CameraAt(), zoomed);
}

TEST_F(CameraControllerTest, OnANarrowScreenARunBringsPartsOffTheEdgeBackIntoTheNormalView) {
    OpenLevel(1, 1, {0.2, 0, 0.6, 1});
    engine->RunSeconds(1.5);
    Drag(200, 250, 1000, 250); // the view to its left limit: the basket on the right is out of sight
    Settle();
    ASSERT_LT(CameraAt().x, -4);

    const double middle = MiddleOfParts();
    PressStartStop();
    ASSERT_TRUE(InventionController::isInventionRunning);
    EXPECT_NEAR(controller->TargetPosition().x, middle, 1e-9);
    Settle();
    EXPECT_NEAR(CameraAt().x, middle, 0.11);
    EXPECT_NEAR(CameraAt().y, 2.3, 1e-9);
    EXPECT_EQ(controller->GetCurrentZoomState(), 2);
    PressStartStop();
    ASSERT_FALSE(InventionController::isInventionRunning);
    Settle();
    EXPECT_NEAR(CameraAt().x, middle, 0.11) << "the stop keeps the normal view where it is";
}

// Two planks 26 apart: wider than the normal view of a 4:3 screen (about 22.9).
const std::string WIDE_INVENTION =
    "[I]:[D]:0:[D][N]:PlatformHorizontalLong:[N][P]:(-13,0,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S]"
    "[A]:[ID]:1:[ID]:[A]:[I][I]:[D]:1:[D][N]:PlatformHorizontalLong:[N][P]:(13,0,0):[P][R]:(0.00, 0.00, "
    "0.00):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:[I][BG]:BgHills:[BG]";

TEST_F(CameraControllerTest, AnInventionWiderThanTheViewIsShownByAPanFromTheRightOnlyOnEntry) {
    OpenInvention(WIDE_INVENTION, {0.125, 0, 0.75, 1});
    ASSERT_EQ(FramedParts().size(), 2u);
    EXPECT_EQ(controller->OriginalPosition(), engine::Vec3(0, 2.3, -985)) << "the normal view is the scene's";
    EXPECT_EQ(CameraAt(), engine::Vec3(4, 2.3, -985)) << "at once to the right";
    EXPECT_EQ(controller->GetCurrentZoomState(), 2);
    engine->RunSeconds(0.9);
    EXPECT_EQ(CameraAt(), engine::Vec3(4, 2.3, -985)) << "resting for a second";
    engine->RunSeconds(0.2);
    EXPECT_EQ(controller->TargetPosition(), engine::Vec3(-3.92, 2.3, -985));
    const double before = CameraAt().x;
    engine->RunFrame();
    EXPECT_NEAR(before - CameraAt().x, (before + 3.92) * 0.5 / 60, 0.006) << "at the slow speed of 0.5";
    engine->RunSeconds(15);
    // The camera's positions snap to a grid of 0.01, so at this speed it comes to rest once a frame's
    // step is below half a grid cell: within 0.6 of its target.
    EXPECT_NEAR(CameraAt().x, -3.92, 0.6);
    const double rest = CameraAt().x;

    InventionController::StartInvention();
    engine->RunSeconds(2);
    EXPECT_EQ(CameraAt().x, rest) << "no second pan";
    InventionController::StopInvention();
}

TEST_F(CameraControllerTest, TheDesktopEditionKeepsTheScenesViewOnScreensOf5To4AndNarrower) {
    struct Case {
        BaseComponentsSettings::AppSuffix edition;
        double width; // of the camera's band, as a part of the 1280 x 720 screen
        double openingX;
    };
    const double fiveToFour = 720 * 1.25 / 1280;
    for (const Case& c : {Case{BaseComponentsSettings::AppSuffix::STEAM, fiveToFour, 0},
                          Case{BaseComponentsSettings::AppSuffix::none, fiveToFour, 4},
                          Case{BaseComponentsSettings::AppSuffix::STEAM, 0.75, 4}}) {
        SCOPED_TRACE(testing::Message() << "edition " << int(c.edition) << ", width " << c.width);
        BaseComponentsSettings::appSuffix = c.edition;
        OpenInvention(WIDE_INVENTION, {(1 - c.width) / 2, 0, c.width, 1});
        BaseComponentsSettings::appSuffix = BaseComponentsSettings::AppSuffix::none;
        EXPECT_EQ(CameraAt(), engine::Vec3(c.openingX, 2.3, -985));
    }
}

TEST_F(CameraControllerTest, AReachedGoalBlocksTheZoomOnlyUntilTheNextRunStarts) {
    OpenLevel(1, 2);
    engine->RunSeconds(1.5);
    PressStartStop();
    ASSERT_TRUE(InventionController::isInventionRunning);
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    controller->ZoomButtonZoomIn(true);
    EXPECT_EQ(controller->GetCurrentZoomState(), 2);
    PressStartStop();
    controller->ZoomButtonZoomIn(true);
    EXPECT_EQ(controller->GetCurrentZoomState(), 1);
}

TEST_F(CameraControllerTest, TheFieldsPlayTheirOwnMusic) {
    engine::Scenes::Load("ChapterSelectMenu"); // where the app root is made, with the menu music
    engine->RunFrames(3);
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_EQ(SoundManager::Instance()->CurrentMusic(), "Menu");
    Open();
    EXPECT_EQ(SoundManager::Instance()->CurrentMusic(), "Chapter1");
}

} // namespace
} // namespace game
