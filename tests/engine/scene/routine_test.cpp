// Routines and delayed calls: when they run, and how they end.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Adds nothing of its own: the tests need only a component to start routines and delayed calls on.
class Owner : public Component {};

class Routines : public testing::Test {
protected:
    testing_support::TempAssets assets;
    // Members are built in this order and destroyed in reverse. The engine takes its options from
    // assets, and SceneObject::Create takes no engine argument, so a live engine has to exist
    // before object and owner are set up.
    Engine engine{assets.Options()};
    SceneObject& object = SceneObject::Create("Owner");
    Owner& owner = object.AddComponent<Owner>();
    std::vector<std::string> log;
};

TEST_F(Routines, RunToTheFirstWaitInsideTheStartCall) {
    // The lambda stays in a named variable because a coroutine's captures live in the closure, not
    // in its frame. With a temporary, the push after the wait would read a dead this.
    auto body = [this]() -> Routine {
        log.push_back("first");
        co_await NextFrame();
        log.push_back("second");
    };
    owner.StartRoutine("r", body());
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    engine.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Routines, SecondsAreGameTime) {
    double woke = -1;
    auto body = [&]() -> Routine {
        co_await Seconds(0.5);
        woke = Time::Now();
    };
    owner.StartRoutine(body());
    // 0.45 s falls short of the wait and 0.55 s in total passes it. Waking happens on a frame, so
    // the time may miss 0.5 by up to one frame. The starting -1 means not woken yet.
    engine.RunSeconds(0.45);
    EXPECT_LT(woke, 0);
    engine.RunSeconds(0.1);
    EXPECT_NEAR(woke, 0.5, Time::FRAME);
}

TEST_F(Routines, StepWaitsResumeAfterEachPhysicsStep) {
    int steps = 0;
    auto body = [&]() -> Routine {
        for (;;) {
            co_await NextStep();
            // Counted after the wait, so the start call itself adds nothing and each count stands
            // for one finished step.
            ++steps;
        }
    };
    owner.StartRoutine(body());
    engine.RunSeconds(1.0);
    EXPECT_EQ(steps, 125); // 1 s / 0.008 s
}

TEST_F(Routines, StopByNameFromOutsideAndFromInside) {
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    owner.StartRoutine("tick", ticker());
    engine.RunFrames(3);
    owner.StopRoutine("tick");
    // Compared with a later reading and not with a fixed number, since the first tick already
    // comes inside StartRoutine, before any frame.
    const int stoppedAt = ticks;
    engine.RunFrames(3);
    EXPECT_EQ(ticks, stoppedAt);
    EXPECT_FALSE(owner.IsRoutineRunning("tick"));

    bool ranOnAfterStop = false, resumedAfterWait = false;
    auto selfStopper = [&]() -> Routine {
        // This runs inside the StartRoutine call below, so the name must already be known before
        // the body has reached its first wait.
        owner.StopRoutine("self");
        ranOnAfterStop = true; // runs on to its next wait
        co_await NextFrame();
        resumedAfterWait = true;
    };
    owner.StartRoutine("self", selfStopper());
    engine.RunFrames(2);
    EXPECT_TRUE(ranOnAfterStop);
    EXPECT_FALSE(resumedAfterWait);
}

TEST_F(Routines, DeactivatingTheOwnerEndsItAfterTheCurrentStep) {
    bool afterDeactivate = false, resumed = false;
    auto body = [&]() -> Routine {
        object.SetActive(false);
        afterDeactivate = true;
        co_await NextFrame();
        resumed = true;
    };
    owner.StartRoutine(body());
    // Switched on again before any frame runs, so an unresumed routine was really ended and not
    // just paused while its owner was inactive.
    object.SetActive(true);
    engine.RunFrames(2);
    EXPECT_TRUE(afterDeactivate);
    EXPECT_FALSE(resumed);
}

TEST_F(Routines, DestroyingTheOwnerInsideARoutineIsSafe) {
    int afterDestroy = 0;
    auto body = [&]() -> Routine {
        SceneObject::Destroy(&object);
        ++afterDestroy;
        co_await NextFrame();
        ++afterDestroy;
    };
    owner.Invoke(0, [&] { owner.StartRoutine(body()); }); // inside a frame, as the game would
    engine.RunFrames(3);
    // One means the line after Destroy still ran and the line after the wait did not.
    EXPECT_EQ(afterDestroy, 1);
    EXPECT_EQ(engine.world().Routines().Count(), 0u);
}

TEST_F(Routines, NestedRoutinesAndWaitingForAnother) {
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_await Seconds(0.1);
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        // Awaiting a routine starts it at once, so "inner start" is logged within the StartRoutine
        // call.
        co_await inner();
        log.push_back("outer after inner");
    };
    const RoutineHandle first = owner.StartRoutine(outer());
    auto waiter = [&]() -> Routine {
        co_await WaitFor(first);
        log.push_back("waiter");
    };
    owner.StartRoutine(waiter());
    engine.RunSeconds(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after inner", "waiter"}));
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    Log::ResetErrorCount();
    auto body = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    // The sink swallows the message but the error is still counted. SetSink hands back the
    // previous sink, which is put in place again before the checks.
    const auto sink = Log::SetSink([](LogLevel, std::string_view) {});
    owner.StartRoutine("bad", body());
    engine.RunFrames(2);
    Log::SetSink(sink);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_FALSE(owner.IsRoutineRunning("bad"));
    Log::ResetErrorCount();
}

TEST_F(Routines, DelayedCallsDieWithTheirOwner) {
    int calls = 0;
    owner.Invoke(0.2, [&] { ++calls; });
    SceneObject& other = SceneObject::Create("Other");
    auto& doomed = other.AddComponent<Owner>();
    // Adding 100 tells the callers apart: 1 is the living owner alone, 101 would be both.
    doomed.Invoke(0.2, [&] { calls += 100; });
    SceneObject::Destroy(&other);
    engine.RunSeconds(0.5);
    EXPECT_EQ(calls, 1);
}

} // namespace
