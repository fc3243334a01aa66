// Touches reach every handler through the real input path: the mouse is finger -666 every frame, one
// phase event at most per frame, and handlers listen from their start to their end.
#include "engine/engine.h"
#include "engine/input/input_source.h"
#include "engine/input/scripted_input_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/app/plane_maker.h"
#include "game/app/touch_handler.h"
#include "game/app/touch_listener.h"
#include "game/app/touch_manager.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

/// Writes down every hook call as "phase finger x y".
class RecordingHandler : public TouchHandler {
public:
    std::vector<std::string> calls;

protected:
    // Checks that the finger passed beside the touch is the one inside it, then cuts x and y to
    // whole numbers and drops z. A press by finger -666 at (100, 100) becomes "began -666 100
    // 100", which is the form the expectations below compare with.
    void Note(const char* what, const GenericTouch& touch, int fingerId) {
        EXPECT_EQ(fingerId, touch.fingerId);
        calls.push_back(std::string(what) + " " + std::to_string(fingerId) + " " +
                        std::to_string(int(touch.position.x)) + " " + std::to_string(int(touch.position.y)));
    }
    void OnBeganTouch(const GenericTouch& t, int f) override { Note("began", t, f); }
    void OnMovedTouch(const GenericTouch& t, int f) override { Note("moved", t, f); }
    void OnStationaryTouch(const GenericTouch& t, int f) override { Note("stationary", t, f); }
    void OnEndedTouch(const GenericTouch& t, int f) override { Note("ended", t, f); }
    void OnCanceledTouch(const GenericTouch& t, int f) override { Note("canceled", t, f); }
};

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The raw pointer has to be taken before the move into the options, since owned is null
        // afterwards. The tests use it to feed input while the source itself travels on with the
        // options.
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        script = owned.get();
        engine::EngineOptions options = assets.Options();
        options.input = std::move(owned);
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine::SceneObject::Create("Listener").AddComponent<TouchListener>();
        handler = &engine::SceneObject::Create("Handler").AddComponent<RecordingHandler>();
        TouchManager& manager = TouchManager::Instance();
        // The manager is asked for after the engine has been built. Each callback captures the
        // loop's event pointer by value, so it still knows which event it belongs to once the loop
        // is over.
        for (auto* event : {&manager.BeganTouchEvent, &manager.EndedTouchEvent, &manager.MovedTouchEvent,
                            &manager.CanceledTouchEvent, &manager.StationaryTouchEvent}) {
            event->Subscribe(&engine::SceneObject::Create("Spy"),
                             [this, event](const std::vector<GenericTouch>&) { raised.push_back(Name(event)); });
        }
    }
    // Tells the events apart by address. Stationary is what remains of the five subscribed events
    // after the other four have been ruled out, so a sixth subscription would need its own line
    // here.
    std::string Name(const TouchManager::TouchEvent* event) const {
        TouchManager& m = TouchManager::Instance();
        if (event == &m.BeganTouchEvent) return "Began";
        if (event == &m.EndedTouchEvent) return "Ended";
        if (event == &m.MovedTouchEvent) return "Moved";
        if (event == &m.CanceledTouchEvent) return "Canceled";
        return "Stationary";
    }
    /// Runs one frame and returns what the handler got and which phase events were raised.
    std::pair<std::vector<std::string>, std::vector<std::string>> Frame() {
        // Both records are emptied before the frame runs, so the result holds what this one frame
        // caused. The pair holds copies, which is why an earlier result can still be checked after
        // later frames.
        handler->calls.clear();
        raised.clear();
        engine->RunFrame();
        return {handler->calls, raised};
    }

    // Declared before the engine, so it is destroyed after it: the asset folder outlives the
    // engine that was given its options.
    testing_support::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
    // Borrowed pointers into the input source and the scene. SetUp fills them, and they do not own
    // what they point to.
    engine::ScriptedInputSource* script = nullptr;
    RecordingHandler* handler = nullptr;
    std::vector<std::string> raised;
};

using Calls = std::vector<std::string>;

TEST_F(TouchTest, TheMouseIsAFingerEveryFrameWithItsPhases) {
    // Script rows count from the top: row 620 is 100 pixels above the bottom.
    script->PointerMove(100, 620);
    // With 720 rows, row 620 becomes y = 720 - 620 = 100. Hovering reaches the handler as a
    // stationary touch yet raises none of the phase events.
    auto [hover, hoverEvents] = Frame();
    EXPECT_EQ(hover, Calls{"stationary -666 100 100"});
    EXPECT_TRUE(hoverEvents.empty());
    EXPECT_EQ(Frame().first, Calls{"stationary -666 100 100"}) << "hovering sends a touch every frame";

    script->PointerDown(100, 620);
    auto [press, pressEvents] = Frame();
    EXPECT_EQ(press, Calls{"began -666 100 100"});
    EXPECT_EQ(pressEvents, Calls{"Began"});
    // The button is still down but nothing new was scripted, so the press is not reported a second
    // time.
    EXPECT_EQ(Frame().first, Calls{"stationary -666 100 100"});

    script->PointerMove(150, 600);
    auto [drag, dragEvents] = Frame();
    EXPECT_EQ(drag, Calls{"moved -666 150 120"});
    EXPECT_EQ(dragEvents, Calls{"Moved"});

    // Off screen while held: cancelled every frame; back on, it goes on without a new press.
    script->PointerMove(-20, 600);
    // Two frames run here on one scripted move: the first is checked for its event, the second for
    // the handler's call. The second shows that the cancel repeats without new input.
    EXPECT_EQ(Frame().second, Calls{"Canceled"});
    EXPECT_EQ(Frame().first, Calls{"canceled -666 -20 120"});
    script->PointerMove(200, 600);
    // The button was never released, so the return is a move and not a new began.
    EXPECT_EQ(Frame().first, Calls{"moved -666 200 120"});

    script->PointerUp(200, 600);
    auto [release, releaseEvents] = Frame();
    EXPECT_EQ(release, Calls{"ended -666 200 120"});
    EXPECT_EQ(releaseEvents, Calls{"Ended"});
    // With the button up, the pointer is back to hovering where it was released.
    EXPECT_EQ(Frame().first, Calls{"stationary -666 200 120"});
}

// Row 720 is y = 0, so the press lands exactly on (0, 0), the position from which a move is not
// counted.
TEST_F(TouchTest, AHeldMouseAtTheOriginReportsNoMove) {
    // The first frame's mouse is at (0, 0): its move from there does not count.
    script->PointerDown(0, 720);
    Frame();
    script->PointerMove(50, 700);
    // The position is already the new one, (50, 720 - 700 = 20), although the phase still says
    // stationary. A handler therefore can't rely on the moved phase alone to learn that the
    // position changed.
    EXPECT_EQ(Frame().first, Calls{"stationary -666 50 20"});
}

TEST_F(TouchTest, APhaseEventByPrecedenceThenEveryTouchInOrder) {
    Frame(); // the handler starts listening
    handler->calls.clear();
    raised.clear();
    std::vector<std::string> order;
    TouchManager& manager = TouchManager::Instance();
    // A second spy notes both kinds of event in one list, because the order between a phase event
    // and the general event can't be read from raised.
    auto& spy = engine::SceneObject::Create("OrderSpy");
    manager.BeganTouchEvent.Subscribe(&spy, [&](const std::vector<GenericTouch>&) { order.push_back("began"); });
    manager.GeneralTouchEvent.Subscribe(&spy, [&](const std::vector<GenericTouch>& touches) {
        order.push_back("general " + std::to_string(touches.size()));
    });
    // The ended touch stands first on purpose: if array order decided, Ended would be raised.
    // Began wins instead, while the handler still gets the touches in array order.
    GenericTouch ending{.fingerId = 1, .position = {10, 10, 0}, .phase = GenericTouchPhase::Ended};
    GenericTouch beginning{.fingerId = 2, .position = {20, 20, 0}, .phase = GenericTouchPhase::Began};
    // A phase value outside the named ones. It still counts in the general event's array of three.
    GenericTouch stray{.fingerId = 3, .phase = GenericTouchPhase(7)};
    // Called directly, without a frame, so the mouse adds no touch of its own to these three.
    TouchListener::SendOut({ending, beginning, stray});
    EXPECT_EQ(raised, Calls{"Began"});
    EXPECT_EQ(order, (Calls{"began", "general 3"}));
    EXPECT_EQ(handler->calls, (Calls{"ended 1 10 10", "began 2 20 20"})) << "an unknown phase reaches no hook";

    raised.clear();
    TouchListener::SendOut({});
    TouchListener::SendOut({GenericTouch{.phase = GenericTouchPhase::Stationary}});
    EXPECT_TRUE(raised.empty()) << "an empty array sends nothing; stationary raises no phase event";
}

TEST_F(TouchTest, HandlersListenFromStartToDestructionAndOnlyOnce) {
    engine->RunFrame();
    ASSERT_TRUE(handler->IsListening());
    // The handler already listens here. A second subscription would show as two calls in the next
    // frame, since the hovering mouse gives one call per subscription.
    handler->EnableListener();
    EXPECT_EQ(Frame().first.size(), 1u) << "enabling twice subscribes once";

    handler->object().SetActive(false);
    EXPECT_EQ(Frame().first.size(), 1u) << "a hidden handler still gets touches";
    handler->object().SetActive(true);

    // Disabling twice must be harmless, and a single enable afterwards must be enough. Listening
    // is thus a yes or no state and not a count of calls.
    handler->DisableListener();
    handler->DisableListener();
    EXPECT_TRUE(Frame().first.empty());
    handler->EnableListener();
    EXPECT_EQ(Frame().first.size(), 1u);

    // A handler made during a raise hears from the next one.
    struct Spawner : TouchHandler {
        RecordingHandler* spawned = nullptr;
        void OnStationaryTouch(const GenericTouch&, int) override {
            // Without this guard the spawner would make another handler in every frame in which
            // the mouse hovers.
            if (spawned) return;
            spawned = &engine::SceneObject::Create("Late").AddComponent<RecordingHandler>();
            // Subscribes at once instead of waiting for the new handler's start, so that the
            // event's list grows while that event is being raised.
            spawned->EnableListener();
        }
    };
    auto& spawner = engine::SceneObject::Create("Spawner").AddComponent<Spawner>();
    spawner.EnableListener();
    Frame();
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_TRUE(spawner.spawned->calls.empty());
    Frame();
    EXPECT_EQ(spawner.spawned->calls.size(), 1u);

    // Counted after the spawner and its late handler have joined, so destroying the first handler
    // must lower the number by exactly one.
    const size_t before = TouchManager::Instance().GeneralTouchEvent.Count();
    engine::SceneObject::Destroy(&handler->object());
    engine->RunFrame();
    EXPECT_EQ(TouchManager::Instance().GeneralTouchEvent.Count(), before - 1);
}

TEST_F(TouchTest, HitTestsTakeTheNearestColliderOfTheTargetItself) {
    auto& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.projection = engine::ProjectionKind::Orthographic;
    // Half the view height is 384 units and half the screen is 360 pixels, so one unit covers 360
    // / 384 = 0.9375 pixels. The child at x = 200 appears at 640 + 187.5 = 827.5.
    camera.orthographicSize = 384;
    // Leaves room for the far box, which is 1400 + 200 = 1600 units from the camera, so that the
    // reach of the ray decides and not the clip plane.
    camera.farClip = 3000;
    cameraObject.transform().SetPosition({0, 0, -200});
    // Makes a flat plate of 40 by 40 units with no depth, facing the camera. Without a parent it
    // stands at the top of the scene.
    auto box = [](const char* name, engine::Vec3 at, engine::Transform* parent = nullptr) -> engine::SceneObject& {
        auto& object = engine::SceneObject::Create(name, parent);
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().size = {40, 40, 0};
        return object;
    };
    auto& button = box("Button", {0, 0, 0});
    auto& parent = engine::SceneObject::Create("Parent");
    box("Child", {200, 0, 0}, &parent.transform());
    auto& far = box("Far", {-200, 0, 1400});
    const GenericTouch centre{.position = {640, 360, 0}};
    const GenericTouch onChild{.position = {640 + 200 * 360 / 384.0, 360, 0}};
    const GenericTouch onFar{.position = {640 - 200 * 360 / 384.0, 360, 0}};

    EXPECT_TRUE(TouchHandler::TouchHitSceneObject(centre, &button));
    EXPECT_FALSE(TouchHandler::TouchHitSceneObject(onChild, &parent)) << "a child's collider is not the target's";
    EXPECT_EQ(TouchHandler::Raycast(onChild, 1500)->Name(), "Child");
    EXPECT_FALSE(TouchHandler::TouchHitSceneObject(onFar, &far)) << "1600 units away";
    // The same touch finds the box when the ray may go 2000 units, so the miss just above comes
    // from the distance and not from the aim.
    EXPECT_EQ(TouchHandler::Raycast(onFar, 2000), &far);
    // The button lies under this touch, yet a null target simply counts as not hit.
    EXPECT_FALSE(TouchHandler::TouchHitSceneObject(centre, nullptr));

    // A dimming plane in front shields the button; moved away, it no longer does, without a frame between.
    auto& plane =
        PlaneMaker::CreatePlane("Dim", engine::Color(0, 0, 0, 0.65f), {0, 0, -10}, {0, 0, 0}, {700, 400}, true);
    // The plane at z = -10 is 190 units from the camera and the button 200, so the plane is met
    // first. At z = 100 it is 300 away and lies behind the button.
    EXPECT_FALSE(TouchHandler::TouchHitSceneObject(centre, &button));
    EXPECT_TRUE(TouchHandler::TouchHitSceneObject(centre, &plane));
    plane.transform().SetPosition({0, 0, 100});
    EXPECT_TRUE(TouchHandler::TouchHitSceneObject(centre, &button));
}

/// A touch screen on which twelve fingers land together.
class TwelveFingers : public engine::InputSource {
public:
    void Poll(std::vector<engine::InputEvent>& events) override {
        // The presses are sent in the first poll alone. Later polls add nothing, not even a
        // release, so the fingers count as held from then on.
        if (_sent) return;
        _sent = true;
        // Finger i lands at x = 10 * (i + 1), which puts finger 9, the last one let through, at x
        // = 100.
        for (int i = 0; i < 12; ++i) events.push_back(engine::InputEvent::Finger(i, true, {10.0 * (i + 1), 50}));
    }
    bool HasTouchScreen() const override { return true; }

private:
    bool _sent = false;
};

TEST(DeviceTouches, TheFirstTenFingersAreSentAndTheMouseStaysOut) {
    testing_support::TempAssets assets;
    engine::EngineOptions options = assets.Options();
    options.input = std::make_unique<TwelveFingers>();
    engine::Engine engine(std::move(options));
    engine::SceneObject::Create("Listener").AddComponent<TouchListener>();
    auto& spy = engine::SceneObject::Create("Spy");
    std::vector<GenericTouch> seen;
    // Each raise replaces the last array, so seen holds the touches of the latest frame.
    TouchManager::Instance().GeneralTouchEvent.Subscribe(&spy, [&](const std::vector<GenericTouch>& t) { seen = t; });
    engine.RunFrame();
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen[0].phase, GenericTouchPhase::Began);
    EXPECT_EQ(seen[9].fingerId, 9);
    // The finger's y of 50 arrives unchanged, unlike the script's mouse rows, which are counted
    // from the top.
    EXPECT_EQ(seen[9].position, engine::Vec3(100, 50, 0));
    engine.RunFrame();
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen[0].phase, GenericTouchPhase::Stationary) << "held fingers, no mouse touch among them";
}

} // namespace
} // namespace game
