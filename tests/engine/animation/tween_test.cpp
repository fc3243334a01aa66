// Tweens: timing on game time, loops, punches and shakes, sequences, and how they end.
#include "engine/animation/tweens.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// An empty component that gives tweens an owner other than the object itself, and gives routines
// something to run on.
class Holder : public Component {};

class Tweening : public testing::Test {
protected:
    testing_support::TempAssets assets;
    // Members are built in the order they are declared: the engine needs the asset root, and the
    // object needs a running engine. They are destroyed in reverse, so these lines must not be
    // reordered.
    Engine engine{{assets.Root()}};
    SceneObject& object = SceneObject::Create("Box");
    Transform& transform = object.transform();

    /// The frame in which `done` first became true, counting from 1.
    int FramesUntil(const bool& done, int limit = 1000) {
        // The flag is taken by reference and read again after each frame, so a callback can set it
        // meanwhile. At least one frame runs, even if the flag is already set, and -1 means the
        // limit was reached.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.RunFrame();
            if (done) return frame;
        }
        return -1;
    }
};

void ExpectNear(const Vec3& actual, const Vec3& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(Tweening, RunsOnGameTimeAndCompletesOnceAtTheEnd) {
    int completions = 0;
    bool done = false;
    Tweens::MoveLocal(transform, {3, 0, 0}, 0.5).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
        done = true;
    });
    engine.RunFrames(15);
    ExpectNear(transform.LocalPosition(), {1.5, 0, 0});
    EXPECT_EQ(FramesUntil(done), 15); // 30 frames of 1/60 s in all
    ExpectNear(transform.LocalPosition(), {3, 0, 0});
    // A few more frames show that the tween does not complete a second time and has left the list
    // of live tweens.
    engine.RunFrames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelaySoThatQueuedTweensChain) {
    Tweens::MoveLocal(transform, {1, 0, 0}, 0.25).SetEase(Ease::Linear);
    // This tween waits out the first and only then reads its start, (1, 0, 0). Had it read the
    // position when it was made, x would drop back to 0 as it began.
    Tweens::MoveLocal(transform, {1, 2, 0}, 0.25).SetEase(Ease::Linear).SetDelay(0.25);
    engine.RunFrames(15);
    ExpectNear(transform.LocalPosition(), {1, 0, 0});
    engine.RunFrames(7);
    // The second tween has run 7 of its 15 frames, so y is 2 * 7 / 15, the same as 7 / 7.5.
    EXPECT_NEAR(transform.LocalPosition().y, 7 / 7.5, 1e-6);
    engine.RunSeconds(0.2);
    ExpectNear(transform.LocalPosition(), {1, 2, 0});
}

TEST_F(Tweening, EasesShapeTheWayAndTheDefaultEaseApplies) {
    // The default is changed just while the tween is made and put back before any frame runs. The
    // result still follows InQuad, so the tween keeps the default it was made with. Putting it
    // back also protects the other tests.
    ease::SetDefault(Ease::InQuad);
    Tweens::MoveLocal(transform, {4, 0, 0}, 1.0);
    ease::SetDefault(Ease::OutQuad);
    engine.RunSeconds(0.5);
    EXPECT_NEAR(transform.LocalPosition().x, 1.0, 1e-6); // 4 * 0.5^2
}

TEST_F(Tweening, CountedAndEndlessLoops) {
    struct Case {
        LoopType type;
        int loops;
        double after; // seconds
        double x;
    };
    // One pass lasts 1 s and goes from 0 to 1. Restart after 2.5 s is halfway through its third
    // pass, at 0.5. Yoyo after 1.5 s is halfway back, and after both its passes it rests at 0.
    // With -1 it does not end: at 60.5 s it has done 60 passes and is halfway through another
    // forward one.
    for (const Case c : {Case{LoopType::Restart, 3, 0.75, 0.75}, Case{LoopType::Restart, 3, 2.5, 0.5},
                         Case{LoopType::Yoyo, 2, 1.5, 0.5}, Case{LoopType::Yoyo, 2, 3.0, 0.0},
                         Case{LoopType::Yoyo, -1, 2.25, 0.25}, Case{LoopType::Yoyo, -1, 60.5, 0.5}}) {
        transform.SetLocalPosition(Vec3(0));
        bool done = false;
        Tweens::MoveLocal(transform, {1, 0, 0}, 1.0).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            done = true;
        });
        engine.RunSeconds(c.after);
        EXPECT_NEAR(transform.LocalPosition().x, c.x, 1e-6) << c.loops << " loops after " << c.after;
        // A counted tween is done once its passes have had a second each; an endless one is not
        // done however long it runs.
        EXPECT_EQ(done, c.loops > 0 && c.after >= c.loops);
        // Endless and unfinished tweens must go before the next round, or they would move the same
        // object as the next tween. Their callbacks also refer to this round's flag.
        Tweens::Kill(object);
    }
}

TEST_F(Tweening, PunchesSwingAndReturnExactlyToTheStart) {
    // The starting pose is away from zero in position, rotation and scale, so a punch that ended
    // at a default pose instead of its start would be noticed.
    transform.SetLocalPose({1, 2, 3}, math::FromEuler({0, 0, 30}), {2, 2, 2});
    const Quat rotation = transform.LocalRotation();
    Tweens::PunchPosition(transform, {0, 1, 0}, 0.5, 10, 1);
    Tweens::PunchScale(transform, {0.5, 0.5, 0}, 0.75);
    Tweens::PunchRotation(transform, {0, 0, 20}, 0.5, 6, 0);
    double highest = 0, lowest = 0;
    // These 20 frames are a third of a second, so all three punches are still running while the
    // swings are measured.
    for (int i = 0; i < 20; ++i) {
        engine.RunFrame();
        highest = std::max(highest, transform.LocalPosition().y - 2);
        lowest = std::min(lowest, transform.LocalPosition().y - 2);
        EXPECT_GE(transform.LocalScale().x, 2 - 0.5 - 1e-9);
        EXPECT_DOUBLE_EQ(transform.LocalScale().z, 2);
    }
    EXPECT_GT(highest, 0.6); // the first swing goes most of the way out,
    EXPECT_LT(lowest, -0.4); // and with full elasticity the next one springs past the start
    engine.RunSeconds(1);
    // The comparisons are exact on purpose: if a punch left even a small rounding error behind,
    // repeated punches would slowly shift the object.
    EXPECT_EQ(transform.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(transform.LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(transform.LocalRotation(), rotation);
}

TEST_F(Tweening, ShakesStayWithinTheirStrengthAndEndAtTheStart) {
    transform.SetLocalPosition({5, 5, 0});
    Tweens::ShakePosition(transform, {3, 3, 0}, 0.75);
    Tweens::ShakeRotation(transform, {0, 0, 5}, 0.75);
    bool moved = false;
    // The shakes last 45 frames, so 44 keep each sample inside them. The two frames run afterwards
    // pass the end.
    for (int i = 0; i < 44; ++i) {
        engine.RunFrame();
        const Vec3 offset = transform.LocalPosition() - Vec3(5, 5, 0);
        // Without this, a shake that did nothing at all would satisfy the limits below.
        moved = moved || glm::length(offset) > 0.5;
        EXPECT_LE(std::abs(offset.x), 3 + 1e-9);
        EXPECT_LE(std::abs(offset.y), 3 + 1e-9);
        EXPECT_EQ(offset.z, 0);
        const Vec3 euler = transform.LocalEuler();
        // Angles are read from 0 up to 360, so a swing of -5 degrees shows as 355 and the allowed
        // range is in two pieces.
        EXPECT_TRUE(euler.z <= 5 + 1e-6 || euler.z >= 355 - 1e-6) << euler.z;
    }
    EXPECT_TRUE(moved);
    engine.RunFrames(2);
    EXPECT_EQ(transform.LocalPosition(), Vec3(5, 5, 0));
    EXPECT_EQ(transform.LocalRotation(), Quat(1, 0, 0, 0));
}

TEST_F(Tweening, RotatesTheShortWayOrBeyondAFullTurn) {
    transform.SetLocalEuler({0, 0, 350});
    Tweens::RotateLocal(transform, {0, 0, 10}, 1.0).SetEase(Ease::Linear);
    engine.RunSeconds(0.5);
    EXPECT_NEAR(transform.LocalEuler().z, 0, 1e-6); // through 0, not back through 180
    engine.RunSeconds(0.6);
    EXPECT_NEAR(transform.LocalEuler().z, 10, 1e-6);

    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform().SetLocalEuler({0, 0, 90});
    transform.SetParent(&parent.transform());
    // The world rotation is set to zero after parenting, under a parent turned by 90 degrees. The
    // local rotation is therefore not zero, and a tween that mixed up world and local angles would
    // miss the values below.
    transform.SetEuler({0, 0, 0});
    Tweens::Rotate(transform, {0, 0, 720}, 1.0, RotateMode::Beyond360).SetEase(Ease::Linear);
    engine.RunFrames(15); // a half turn
    EXPECT_NEAR(transform.Euler().z, 180, 1e-6);
    engine.RunSeconds(1);
    // The end, 720 degrees, is the same rotation as 0 and may be read as slightly above 0 or just
    // under 360. The cosine is close to 1 for both.
    EXPECT_NEAR(std::cos(transform.Euler().z * math::DEG2RAD), 1, 1e-9);
}

/// Pretends that the display runs at 30 frames a second, whatever the clock measured.
class SlowDisplay : public Component {
    // The smoothed step is twice the game's fixed one, so a tween on smoothed time covers its 0.5
    // s in 15 frames instead of 30.
    void Update() override { TimeControl::SetSmoothDelta(Time::FRAME * 2); }
};

TEST_F(Tweening, AnythingWithAGetterAndSetterValuesAndOtherClocks) {
    Color color = Color::Hex(0x3b2a24, 0.2f);
    float glow = 0;
    std::vector<double> values;
    // Fade reads the whole colour and writes the whole colour back, but only alpha may change: it
    // goes from 0.2 to 1 and the other parts are compared at the end. The captured variables must
    // outlive the tweens.
    Tweens::Fade(
        object, [&] { return color; }, [&](const Color& c) { color = c; }, 1.0f, 0.5);
    Tweens::To(
        object, [&] { return glow; }, [&](float v) { glow = v; }, 2.0f, 0.5)
        .SetTime(TweenTime::Smoothed)
        .SetEase(Ease::Linear);
    // 0.05 s is three frames, so the setter is called three times, first with a third of the way,
    // 10 + 10 / 3, and last with exactly 20.
    Tweens::Value(object, 10, 20, 0.05, [&](double v) { values.push_back(v); }).SetEase(Ease::Linear);
    object.AddComponent<SlowDisplay>();
    engine.RunFrames(15);
    EXPECT_FLOAT_EQ(glow, 2.0f);
    EXPECT_LT(color.a, 1.0f);
    engine.RunFrames(15);
    EXPECT_FLOAT_EQ(color.a, 1.0f);
    EXPECT_EQ(color.WithAlpha(1), Color::Hex(0x3b2a24));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 10 + 10.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(values[2], 20);
}

TEST_F(Tweening, KillWithOrWithoutCompletingAndHandlesReadAsNone) {
    int completions = 0;
    Ref<Tween> stopped = &Tweens::MoveLocal(transform, {1, 0, 0}, 1).OnComplete([&] { ++completions; });
    Ref<Tween> finished = &Tweens::Scale(transform, {3, 3, 3}, 1).OnComplete([&] { ++completions; });
    engine.RunSeconds(0.5);
    const Vec3 where = transform.LocalPosition();
    // A plain Kill leaves the position where it is and runs no completion. Kill(true) first takes
    // the scale to its end and runs the completion, which accounts for the single one counted
    // below.
    stopped->Kill();
    finished->Kill(true);
    EXPECT_FALSE(stopped);
    EXPECT_FALSE(finished);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transform.LocalScale(), Vec3(3));
    engine.RunSeconds(1);
    EXPECT_EQ(transform.LocalPosition(), where);
    EXPECT_EQ(completions, 1);
}

// ---- sequences

TEST_F(Tweening, SequencesLayOutAppendJoinInsertIntervalsAndCallbacks) {
    std::vector<std::pair<std::string, double>> calls;
    // The text is captured by value because the parameter is gone by the time the callback runs.
    // The list of calls is captured by reference and lives until the end of the test.
    const auto note = [&](std::string what) { return [&calls, what] { calls.emplace_back(what, Time::Now()); }; };
    SceneObject& other = SceneObject::Create("Other");
    Sequence& sequence = Tweens::NewSequence(object);
    // The move takes 0 to 0.5 s and Join starts the scaling along with it, at 0. The interval
    // pushes the end to 0.75 s, where "gap over" is called. The last move waits out its delay
    // until 1 s and ends at 1.5 s. Insert and InsertCallback use times counted from the start of
    // the sequence, and here they do not move its end.
    sequence.AppendCallback(note("begin"))
        .Append(Tweens::MoveLocal(transform, {1, 0, 0}, 0.5).SetEase(Ease::Linear))
        .Join(Tweens::Scale(other.transform(), {2, 2, 2}, 0.25).SetEase(Ease::Linear).OnComplete(note("scaled")))
        .AppendInterval(0.25)
        .AppendCallback(note("gap over"))
        .Append(Tweens::MoveLocal(transform, {1, 1, 0}, 0.5).SetEase(Ease::Linear).SetDelay(0.25))
        .Insert(0.1, Tweens::RotateLocal(other.transform(), {0, 0, 90}, 0.2).SetEase(Ease::Linear))
        .InsertCallback(0.6, note("inserted"))
        .OnComplete(note("done"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.5);
    EXPECT_EQ(Tweens::Count(), 1u); // the tweens now belong to the sequence

    const double started = Time::Now() - Time::FRAME; // the first frame moves it one frame along
    engine.RunSeconds(0.25);
    ExpectNear(transform.LocalPosition(), {0.5, 0, 0}, 1e-6);
    engine.RunSeconds(0.75);
    ExpectNear(transform.LocalPosition(), {1, 0, 0}); // waiting out the interval and the delay
    engine.RunSeconds(0.25);
    EXPECT_NEAR(transform.LocalPosition().y, 0.5, 1e-6);
    engine.RunSeconds(0.5);
    ExpectNear(transform.LocalPosition(), {1, 1, 0});
    EXPECT_EQ(other.transform().LocalScale(), Vec3(2));
    EXPECT_NEAR(other.transform().LocalEuler().z, 90, 1e-6);

    // Calls come in order of time, not of adding: "inserted" was added after "gap over" but
    // belongs at 0.6 s, before it.
    const std::vector<std::string> order = {"begin", "scaled", "inserted", "gap over", "done"};
    const std::vector<double> at = {0, 0.25, 0.6, 0.75, 1.5};
    ASSERT_EQ(calls.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(calls[i].first, order[i]);
        // A callback runs in the first frame that reaches its time, so it may be up to a frame
        // away from the planned moment.
        EXPECT_NEAR(calls[i].second - started, at[i], Time::FRAME + 1e-9) << order[i];
    }
}

TEST_F(Tweening, AStarPopsInThenPunchesFromItsFullSize) {
    // The star starts with no width or height. The punch must read its start when its turn comes,
    // at 0.4 s, when the scale has reached 1; read earlier, it would swing around 0 and end there.
    transform.SetLocalScale({0, 0, 1});
    bool done = false;
    Tweens::NewSequence(object)
        .Append(Tweens::Scale(transform, {1, 1, 1}, 0.4).SetEase(Ease::InCubic))
        .Append(Tweens::PunchScale(transform, {0.4, 0.4, 0}, 0.5, 10, 1))
        .OnComplete([&] { done = true; });
    engine.RunSeconds(0.45);
    EXPECT_GT(transform.LocalScale().x, 1.05); // punching out from 1, not from 0
    EXPECT_EQ(FramesUntil(done), 27);          // 0.9 s in all
    EXPECT_EQ(transform.LocalScale(), Vec3(1));
}

TEST_F(Tweening, LoopedSequencesReplayTheirChildrenAndCallbacks) {
    int ticks = 0;
    Tweens::NewSequence(object)
        .Append(Tweens::MoveLocal(transform, {1, 0, 0}, 0.5).SetEase(Ease::Linear))
        .AppendCallback([&] { ++ticks; })
        .SetLoops(3);
    // 75 frames are 1.25 s: two passes have ended, each with its callback, and the third is
    // halfway. The move starts from 0 again in each pass, not from where the last one ended.
    engine.RunFrames(75);
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(transform.LocalPosition().x, 0.5, 1e-6);
    engine.RunSeconds(1);
    EXPECT_EQ(ticks, 3);

    transform.SetLocalPosition(Vec3(0));
    Tweens::NewSequence(object)
        .Append(Tweens::MoveLocal(transform, {1, 0, 0}, 0.5).SetEase(Ease::Linear))
        .AppendCallback([&] { ++ticks; })
        .SetLoops(2, LoopType::Yoyo);
    // 45 frames are 0.75 s: the forward pass took 0.5 s and the way back has covered half its
    // distance. The forward pass adds one tick to the three from before.
    engine.RunFrames(45);
    EXPECT_NEAR(transform.LocalPosition().x, 0.5, 1e-6); // on the way back
    engine.RunSeconds(1);
    EXPECT_EQ(transform.LocalPosition().x, 0);
    EXPECT_EQ(ticks, 4); // backward, callbacks stay quiet
}

// ---- owners and lifetimes

TEST_F(Tweening, DiesWithItsOwnerOrTargetWithoutCompleting) {
    SceneObject& ownerObject = SceneObject::Create("Owner");
    Holder& owner = ownerObject.AddComponent<Holder>();
    SceneObject& target = SceneObject::Create("Target");
    int completions = 0;
    const auto complete = [&] { ++completions; };
    // Four ways to lose something are set up here: a tween whose owning component goes, a tween
    // whose target goes, a sequence whose owner goes, and a sequence that lives on while the
    // target of its child goes.
    Tweens::MoveLocal(transform, {1, 0, 0}, 0.5).SetOwner(&owner).OnComplete(complete);
    Tweens::MoveLocal(target.transform(), {1, 0, 0}, 0.5).OnComplete(complete);
    Tweens::NewSequence(ownerObject).Append(Tweens::Scale(transform, {2, 2, 2}, 0.5)).OnComplete(complete);
    Tweens::NewSequence(object).Append(Tweens::Scale(target.transform(), {2, 2, 2}, 0.5)).OnComplete(complete);
    engine.RunSeconds(0.25);
    SceneObject::Destroy(&ownerObject);
    SceneObject::Destroy(&target);
    const Vec3 where = transform.LocalPosition();
    engine.RunSeconds(1);
    EXPECT_EQ(completions, 1); // only the sequence whose owner lives, with its dead child skipped
    // The first tween and the owned sequence both act on the surviving box, so its standing still
    // shows that losing the owner stopped the move even though the target lives.
    EXPECT_EQ(transform.LocalPosition(), where);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(Tweening, ACompletionMayDestroyDeactivateStopOrKillAnything) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    // Declared ahead of the tween it will hold, because the first completion refers to it and runs
    // only once it has been filled in.
    Ref<Tween> sibling;
    std::vector<std::string> completed;
    // Completes first, in the same update as the others: destroys its own target, kills a sibling that
    // has not run yet this frame, deactivates another object and starts a new tween on it.
    Tweens::MoveLocal(a.transform(), {1, 0, 0}, 0.1).OnComplete([&] {
        completed.push_back("a");
        SceneObject::Destroy(&a);
        sibling->Kill();
        b.SetActive(false);
        Tweens::Scale(b.transform(), Vec3(2), 0.1).OnComplete([&] { completed.push_back("inactive b"); });
    });
    sibling = &Tweens::MoveLocal(transform, {1, 0, 0}, 0.1).OnComplete([&] { completed.push_back("sibling"); });
    Ref<Tween> self = &Tweens::Scale(transform, Vec3(3), 0.1);
    // Killing itself with completion from inside its own completion must not run that completion
    // again: "self" is expected exactly once.
    self->OnComplete([&] {
        self->Kill(true);
        completed.push_back("self");
    });
    Holder& ticking = SceneObject::Create("Ticking").AddComponent<Holder>();
    int ticks = 0;
    // The lambda has a name and stays alive for the whole test, because the coroutine reaches its
    // captured variables through the lambda object. Starting it from a temporary would leave it
    // reading a dead object.
    auto tick = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    ticking.StartRoutine("tick", tick());
    Tweens::Value(object, 0, 1, 0.2, [](double) {}).OnComplete([&] { ticking.StopRoutine("tick"); });
    // This one would run forever, and only the KillAll at 0.3 s, called from inside another
    // tween's completion, ends it.
    Ref<Tween> endless = &Tweens::RotateLocal(transform, {0, 0, 90}, 0.1).SetLoops(-1);
    Tweens::Value(object, 0, 1, 0.3, [](double) {}).OnComplete([&] {
        completed.push_back("last");
        TweenSystem::Current().KillAll();
    });
    engine.RunSeconds(0.5);
    // "sibling" is missing because it was killed before its turn in the same frame. "inactive b"
    // shows that a tween goes on while its target is inactive.
    EXPECT_EQ(completed, (std::vector<std::string>{"a", "self", "inactive b", "last"}));
    EXPECT_EQ(ticks, 13); // once as it starts, then each frame up to the 12th, whose tween phase stops it
    EXPECT_FALSE(endless);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(Tweening, KilledSafelyFromRoutinesEventsAndCompletionsOfOtherTweens) {
    Holder& holder = object.AddComponent<Holder>();
    Holder& director = SceneObject::Create("Director").AddComponent<Holder>();
    Event<> stop;
    Ref<Tween> spin = &Tweens::RotateLocal(transform, {0, 0, 360}, 1, RotateMode::Beyond360).SetLoops(-1);
    Ref<Tween> grow = &Tweens::Scale(transform, Vec3(2), 1).SetOwner(&holder);
    // The subscription belongs to the director, which sits on another object, so destroying the
    // holder does not end it.
    stop.Subscribe(&director, std::function<void()>([&] { Tweens::Kill(object); }));
    auto routine = [&]() -> Routine {
        co_await Seconds(0.2);
        // An endless tween is asked to complete here, from inside a routine, and must simply end.
        spin->Kill(true);
        co_await Seconds(0.2);
        stop.Raise();
    };
    bool shrunk = false;
    Tweens::Scale(SceneObject::Create("C").transform(), Vec3(0), 0.1).OnComplete([&] {
        shrunk = true;
        // Only the component is destroyed, not its object. The growth tween goes with it as its
        // owner, although its target, the box, is still there.
        SceneObject::Destroy(&holder);
    });
    director.StartRoutine("stop", routine());
    engine.RunSeconds(0.3);
    EXPECT_TRUE(shrunk);
    EXPECT_FALSE(spin);
    EXPECT_FALSE(grow); // its owner, the holder, is gone
    // Started at about 0.3 s with a length of 1 s, this tween cannot finish by itself. The routine
    // raises the event at about 0.4 s, so it must be gone when the run reaches 0.5 s.
    Ref<Tween> late = &Tweens::MoveLocal(transform, Vec3(1), 1);
    engine.RunSeconds(0.2);
    EXPECT_FALSE(late); // killed by the event
    EXPECT_EQ(Tweens::Count(), 0u);
}

} // namespace
