// The Windows 8 touch bridge against a plug-in of the test's own: it retries the set-up each frame until
// the plug-in is ready, and turns native events into one-touch arrays of the general touch event.
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "game/app/touch_manager.h"
#include "game/app/touch_plugin.h"
#include "game/app/win8_touch_listener.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Fails to initialise twice and to hook once, then works.
class FlakyPlugin : public TouchPlugin {
public:
    // Notes the name of each call, then answers -1 twice and 0 from the third call on. Zero means
    // success here, whereas Hook below reports it with a positive number.
    int Initialise(std::string_view appName) override {
        names.emplace_back(appName);
        return ++initialises <= 2 ? -1 : 0;
    }
    int Hook() override { return ++hooks <= 1 ? -3 : 1; }
    bool RemoveFeedback() override {
        ++feedbackRemovals;
        return true;
    }
    // Keeps the bridge's function so that the test can play the native side and call it directly.
    void SetTouchHandlingFunction(TouchHandlingFunction function) override { callback = std::move(function); }
    int Destroy() override { return 0; }

    std::vector<std::string> names;
    int initialises = 0, hooks = 0, feedbackRemovals = 0;
    TouchHandlingFunction callback;
};

class Win8TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>(assets.Options());
        auto& spy = engine::SceneObject::Create("Spy");
        // Stores a copy of the array for each raise, so one entry in raised stands for one general
        // event.
        TouchManager::Instance().GeneralTouchEvent.Subscribe(
            &spy, [this](const std::vector<GenericTouch>& touches) { raised.push_back(touches); });
    }
    void TearDown() override {
        // The engine and its scene go first, while the plug-in still exists. The current plug-in
        // is shared by the whole process and would otherwise stay set for the next test.
        engine.reset();
        TouchPlugin::SetCurrent(nullptr);
    }
    static TouchData Event(int16_t type, int16_t x, int16_t y, int32_t id = 3) {
        TouchData data;
        data.type = type;
        data.x = x;
        data.y = y;
        data.id = id;
        return data;
    }

    testing_support::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::vector<GenericTouch>> raised;
};

TEST_F(Win8TouchTest, TheSetUpIsRetriedEachFrameAndEventsBecomeTouches) {
    auto owned = std::make_unique<FlakyPlugin>();
    // Taken before the move hands over ownership. It stays valid until TearDown clears the current
    // plug-in.
    FlakyPlugin& plugin = *owned;
    TouchPlugin::SetCurrent(std::move(owned));
    auto& listener = engine::SceneObject::Create("Touch").AddComponent<Win8TouchListener>();
    // Three tries to initialise and two to hook have to fit into these frames. The exact counts
    // below also show that no try follows a success.
    engine->RunFrames(6);
    EXPECT_EQ(plugin.initialises, 3);
    EXPECT_EQ(plugin.hooks, 2);
    EXPECT_EQ(plugin.feedbackRemovals, 1);
    EXPECT_TRUE(listener._touchDelegateReady);
    EXPECT_EQ(listener._initOutput, 0);
    EXPECT_EQ(listener._hookOutput, 1);
    EXPECT_FALSE(plugin.names.empty());
    EXPECT_EQ(plugin.names.front(), listener._appName);
    // Stops the test here if no function was set, since calling an empty one would throw.
    ASSERT_TRUE(plugin.callback);

    // y counts from the top of the 720-point screen.
    plugin.callback(Event(TouchData::DOWN, 100, 50));
    plugin.callback(Event(TouchData::MOVE, 110, 60));
    plugin.callback(Event(TouchData::UP, 115, 60));
    plugin.callback(Event(TouchData::MOVE, 20, 20));
    plugin.callback(Event(7, 1, 1));
    ASSERT_EQ(raised.size(), 5u);
    // The delta is measured from the finger's last remembered position. The first press has none,
    // so its delta is the whole position (100, 720 - 50 = 670). The move to (110, 660) then gives
    // (10, -10).
    struct Expected {
        GenericTouchPhase phase;
        engine::Vec3 position, delta;
    };
    const Expected expected[] = {
        {GenericTouchPhase::Began, {100, 670, 0}, {100, 670, 0}},
        {GenericTouchPhase::Moved, {110, 660, 0}, {10, -10, 0}},
        {GenericTouchPhase::Ended, {115, 660, 0}, {5, 0, 0}},
        {GenericTouchPhase::Moved, {20, 700, 0}, {20, 700, 0}}, // the up forgot the finger
        {GenericTouchPhase::Began, {1, 719, 0}, {-19, 19, 0}},  // an unknown kind changes nothing
    };
    for (size_t i = 0; i < raised.size(); ++i) {
        // Adds the index to a failure message, so that it tells which of the five events went
        // wrong.
        SCOPED_TRACE(i);
        ASSERT_EQ(raised[i].size(), 1u);
        const GenericTouch& touch = raised[i][0];
        EXPECT_EQ(touch.fingerId, 3);
        EXPECT_EQ(touch.phase, expected[i].phase);
        EXPECT_EQ(touch.position, expected[i].position);
        EXPECT_EQ(touch.deltaPosition, expected[i].delta);
        EXPECT_EQ(touch.tapCount, 1);
    }
    EXPECT_EQ(Event(TouchData::DOWN, 100, 50).ToString(), "id: 3 type: 1 x: 100 y: 50");
}

// No plug-in is set in this test, so the set-up routine must not be left running and the output
// must keep its starting value of -666.
TEST_F(Win8TouchTest, WithoutAPluginNothingIsTried) {
    auto& listener = engine::SceneObject::Create("Touch").AddComponent<Win8TouchListener>();
    engine->RunFrames(3);
    EXPECT_FALSE(listener._isInitialized);
    EXPECT_FALSE(listener.IsRoutineRunning("SetUpPlugin"));
    EXPECT_EQ(listener._initOutput, -666);
}

} // namespace
} // namespace game
