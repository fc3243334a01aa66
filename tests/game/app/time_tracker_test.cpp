// The run-time tracker: sums per object while a run goes on, logged when the run stops.
#include "game/app/time_tracker.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"
#include "support/temp_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

/// What `frames` frames add up to, in the float sum that the tracker keeps.
std::string Seconds(int frames) {
    // Added up frame by frame on purpose: the log lines are compared as text, and frames * FRAME
    // could round to other digits than the tracker's running float sum.
    float sum = 0;
    for (int i = 0; i < frames; ++i) sum += float(engine::Time::FRAME);
    return fmt::format("{}", sum);
}

using ::testing::ElementsAre;

// Runs the tracker in a bare engine and compares every line it logs, in order. The sink is set
// after the engine has been built, so `lines` holds only what the test itself causes.
class TimeTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _sink = engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override {
        // The sink writes into this fixture, so the old one must be back before the fixture is
        // destroyed.
        engine::Log::SetSink(_sink);
        engine::Log::ResetErrorCount();
    }

    testing_support::TempAssets temp;
    // Built from `temp`, and therefore declared after it.
    engine::Engine engine{temp.Options()};
    std::vector<std::string> lines;

private:
    engine::Log::Sink _sink;
};

TEST_F(TimeTrackerTest, LogsEachObjectsSecondsWhenTheRunStopsAndStartsThemAgain) {
    TimeTracker* tracker = TimeTracker::Instance();
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->object().Name(), "TimeTracker");
    EXPECT_EQ(TimeTracker::Instance(), tracker);

    // The event alone makes the tracker log; with nothing tracked, only the two frame lines
    // appear.
    GameEventManager::ThrowStopInventionEvent();
    EXPECT_THAT(lines, ElementsAre("[][][][][]TRACKING[][][][][]", "[][][][][][][][][][][][][][][][][]"));

    engine::SceneObject& wheel = engine::SceneObject::Create("Wheel");
    engine::SceneObject& belt = engine::SceneObject::Create("Belt");
    tracker->AddTimeTracker(&wheel);
    tracker->AddTimeTracker(&belt);
    // The engine runs no frames here: each TickTime call adds one frame's time, so the seconds
    // depend only on the number of calls.
    for (int frame = 0; frame < 30; ++frame) tracker->TickTime(&wheel), tracker->TickTime(&belt);
    tracker->StopTracking(&wheel); // half a second, fixed
    // The wheel's ticks no longer count, so it stays at 30 frames while the belt reaches 60.
    for (int frame = 0; frame < 30; ++frame) tracker->TickTime(&wheel), tracker->TickTime(&belt);
    lines.clear();
    GameEventManager::ThrowStopInventionEvent();
    EXPECT_THAT(lines, ElementsAre("[][][][][]TRACKING[][][][][]", "n: Wheel T: " + Seconds(30),
                                   "n: Belt T: " + Seconds(60), "[][][][][][][][][][][][][][][][][]"));

    // The next run counts from 0, and the objects are still tracked.
    for (int frame = 0; frame < 6; ++frame) tracker->TickTime(&belt);
    lines.clear();
    tracker->PrintResults();
    EXPECT_THAT(lines, ElementsAre("[][][][][]TRACKING[][][][][]", "n: Wheel T: 0", "n: Belt T: " + Seconds(6),
                                   "[][][][][][][][][][][][][][][][][]"));
}

TEST_F(TimeTrackerTest, MisuseIsAWarningNotACrash) {
    TimeTracker* tracker = TimeTracker::Instance();
    engine::SceneObject& wheel = engine::SceneObject::Create("Wheel");
    // Six calls give four warnings: the first AddTimeTracker and the StopTracking right after the
    // second one are proper use and log nothing.
    tracker->TickTime(&wheel);
    tracker->StopTracking(&wheel);
    tracker->AddTimeTracker(&wheel);
    tracker->AddTimeTracker(&wheel);
    tracker->StopTracking(&wheel);
    tracker->StopTracking(&wheel);
    EXPECT_THAT(lines, ElementsAre("TimeTracker does not track Wheel", "TimeTracker cannot stop tracking Wheel",
                                   "TimeTracker tracks Wheel already", "TimeTracker cannot stop tracking Wheel"));
}

} // namespace
} // namespace game
