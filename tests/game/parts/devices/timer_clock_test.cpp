// The timer clock in real physics: from the tray it strikes twelve after 1.43 s, rings from half a second
// later, and wakes the heroes standing beside it four times, a second apart; the plus and minus steps move
// its alarm hand and come back from a saved invention; a stop silences it and puts the hand back.
#include "../../invention/invention_fixture.h"
#include "engine/core/time.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/invention/storage_control.h"
#include "game/parts/devices/timer_clock.h"

namespace game {
namespace {

using engine::Vec3;

// Puts a timer clock in a scene with a sound manager, steps the engine frame by frame and checks
// the hand, the sounds and the hero events against times that follow from the hand's angle.
// SecondsToStrike and HandAngle read the stored clock, so a test must call Build, or set that
// field itself as the loading test does, before it uses them. Boxes flagged as heroes stand in for
// real ones, and their waking is seen through the global event, not on the boxes. Time is counted
// in frames of a sixtieth of a second, and several tolerances are given in those frames.
constexpr double FRAME = 1.0 / 60;

class TimerClockRun : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        sounds = &engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
    }

    /// A clock on the ground from the tray, with `angle` set (NOT_SET leaves it as it came).
    TimerClock& Build(float angle = TimerClock::NOT_SET) {
        InventionPart& part = Place("Parts/TimerClock", {0, -2.84, 0});
        TimerClock& timer = *part.object().GetComponent<TimerClock>();
        // An explicit angle is set only after the clock has had a frame, so it replaces whatever
        // the clock came with.
        engine.RunFrame();
        if (angle != TimerClock::NOT_SET) timer.SetLongHandVectorZ(angle);
        clock = &timer;
        return timer;
    }

    /// A box standing in for a hero, `x` units to the clock's side.
    InventionPart& Hero(double x) {
        InventionPart& box = Place("Parts/CardboardBox", {x, -3, 0});
        box.GetInventionPartCapabilitys()->isHero = true;
        return box;
    }

    /// Runs until the clock strikes, at most `limit` seconds; the time it took.
    double SecondsToStrike(double limit) {
        // Whole frames are counted, so the result is the end of the frame in which the strike
        // first shows: 43/30 s is frame 86. A clock that does not strike in time gives -1, which
        // fails each caller's comparison.
        for (int frame = 1; frame <= int(limit * 60); ++frame) {
            engine.RunFrame();
            if (clock->HasStruck()) return frame * FRAME;
        }
        return -1;
    }

    double HandAngle() const { return clock->transform().Find("Clock/Hand")->Euler().z; }

    SoundManager* sounds = nullptr;
    TimerClock* clock = nullptr;
};

TEST_F(TimerClockRun, FromTheTrayItStrikesRingsAndWakesTheHeroesBesideItFourTimes) {
    Build();
    EXPECT_FLOAT_EQ(clock->GetLongHandVectorZ(), 315);
    InventionPart& near = Hero(1.5);
    Hero(5); // too far to hear it
    std::vector<std::pair<double, InventionPart*>> woken;
    GameEventManager::activateHeroPowerEvent.Subscribe(
        partsRoot, [&](InventionPart* part) { woken.emplace_back(engine::Time::Now(), part); });
    engine.RunFrame();
    InventionController::StartInvention();
    const double start = engine::Time::Now();
    EXPECT_TRUE(sounds->IsPlayingThisSound("clock_tick"));
    const double struck = SecondsToStrike(3);
    // The hand has 45 degrees left to twelve, and the strike comes 2 degrees before it: 43 degrees
    // at 30 a second.
    EXPECT_NEAR(struck, 43.0 / 30, 3 * FRAME);
    EXPECT_NEAR(HandAngle(), 0, 1e-3) << "the hand stops at twelve";
    EXPECT_FALSE(sounds->IsPlayingThisSound("clock_tick"));
    EXPECT_FALSE(clock->GetComponent<InventionPartCapabilities>()->isFreezable) << "a ringing clock cannot freeze";

    // These two waits bracket the start of the alarm: silent 2 frames before the half second is
    // up, ringing 2 frames after it.
    engine.RunSeconds(0.5 - 2 * FRAME);
    EXPECT_FALSE(sounds->IsPlayingThisSound("timerclock_alarm"));
    engine.RunSeconds(4 * FRAME);
    EXPECT_TRUE(sounds->IsPlayingThisSound("timerclock_alarm"));
    // Now about 5.03 s past the strike, beyond the last wake-up at 4.5 s, so a fifth one at 5.5 s
    // is not ruled out here; the count covers the time up to this point.
    engine.RunSeconds(4.5);
    ASSERT_EQ(woken.size(), 4u);
    for (size_t i = 0; i < woken.size(); ++i) {
        EXPECT_EQ(woken[i].second, &near);
        // Counted from the strike, the wake-ups fall at 1.5, 2.5, 3.5 and 4.5 s, so the first
        // comes a second after the ringing starts.
        EXPECT_NEAR(woken[i].first - start - struck, 1.5 + double(i), 2 * FRAME) << i;
    }
    EXPECT_FALSE(sounds->IsPlayingThisSound("timerclock_alarm")) << "the alarm rings for 4 s";
    EXPECT_NEAR(HandAngle(), 0, 1e-3) << "the hand strikes once";
    InventionController::StopInvention();
    EXPECT_NEAR(HandAngle(), 315, 1e-4);
    EXPECT_TRUE(clock->GetComponent<InventionPartCapabilities>()->isFreezable);
}

TEST_F(TimerClockRun, StoppedWhileRingingItFallsSilentAndTheNextRunRingsAgain) {
    Build();
    Hero(-1.5);
    int woken = 0;
    GameEventManager::activateHeroPowerEvent.Subscribe(partsRoot, [&](InventionPart*) { ++woken; });
    InventionController::StartInvention();
    // 2.2 s lies between the alarm's start at about 1.93 s and the first wake-up at about 2.93 s,
    // so the stop comes while it rings but before any hero is woken.
    engine.RunSeconds(2.2);
    ASSERT_TRUE(sounds->IsPlayingThisSound("timerclock_alarm"));
    InventionController::StopInvention();
    EXPECT_FALSE(sounds->IsPlayingThisSound("timerclock_alarm"));
    EXPECT_FALSE(sounds->IsPlayingThisSound("clock_tick"));
    // Long enough to pass all four wake-up times of the stopped run, the last of which would be
    // due about 3.7 s from here.
    engine.RunSeconds(5);
    EXPECT_EQ(woken, 0) << "the wake-ups end with the run";
    InventionController::StartInvention();
    EXPECT_NEAR(SecondsToStrike(3), 43.0 / 30, 3 * FRAME);
}

TEST_F(TimerClockRun, EachSettingStrikesWhenItsHandReachesTwelve) {
    // Each time is the way to 358 degrees at 30 degrees a second: 270 leaves 88 degrees, 3 leaves
    // 355, and 357 leaves a single degree, or two frames.
    const struct {
        float setting;
        double seconds;
    } CASES[] = {{TimerClock::NOT_SET, 43.0 / 30}, {357, 1.0 / 30}, {270, 88.0 / 30}, {3, 355.0 / 30}};
    for (const auto& c : CASES) {
        for (engine::Transform* t : partsRoot->transform().Children()) engine::SceneObject::Destroy(&t->object());
        engine.RunFrame();
        Build(c.setting);
        InventionController::StartInvention();
        // The limit must exceed the longest case, 355/30 or about 11.8 s.
        EXPECT_NEAR(SecondsToStrike(13), c.seconds, 3 * FRAME) << c.setting;
        InventionController::StopInvention();
    }
}

TEST_F(TimerClockRun, AFastHandThatJumpsOverTwelveStrikesOnItsFirstPass) {
    Build(357);
    clock->handSpeed = 240; // 360 degrees a second: 6 a frame, over the window in one frame
    InventionController::StartInvention();
    // One frame takes the hand from 357 to 363, so it is never seen at an angle just before
    // twelve. The tiny tolerance demands the strike in that very frame, not a turn later.
    EXPECT_NEAR(SecondsToStrike(3), FRAME, 1e-9);
}

TEST_F(TimerClockRun, AFrozenClockDoesNotTurn) {
    Build();
    InventionController::StartInvention();
    // Half a second turns the hand about 15 degrees, to 330. Left running it would strike within
    // the next second, so the 2 s wait below would show a freeze that does not hold.
    engine.RunSeconds(0.5);
    clock->GetComponent<InventionPart>()->Freeze();
    const double held = HandAngle();
    engine.RunSeconds(2);
    EXPECT_NEAR(HandAngle(), held, 1e-6);
    EXPECT_FALSE(clock->HasStruck());
}

TEST_F(TimerClockRun, PlusAndMinusStepTheAlarmHandBetweenItsEnds) {
    Build();
    std::vector<float> plus;
    // Increase lowers the angle, which gives the hand further to go and so a longer wait. After 90
    // the next step lands on the end value 3, not on 45, and a further step stays there.
    for (int i = 0; i < 7; ++i) clock->Increase(false), plus.push_back(clock->GetLongHandVectorZ());
    EXPECT_EQ(plus, (std::vector<float>{270, 225, 180, 135, 90, 3, 3}));
    clock->Decrease(false);
    EXPECT_FLOAT_EQ(clock->GetLongHandVectorZ(), 48) << "not 45: the step counts from 3";
    clock->SetLongHandVectorZ(315);
    clock->Decrease(false);
    // 315 plus 45 would be twelve itself, so the step is held at the upper end, 357.
    EXPECT_FLOAT_EQ(clock->clockSpeedManualset, 357);
    clock->Decrease(false);
    EXPECT_FLOAT_EQ(clock->clockSpeedManualset, 357);
    // Out of a run the hand swings over to its new angle.
    engine.RunSeconds(3);
    EXPECT_NEAR(HandAngle(), 357, 0.01);
}

TEST_F(TimerClockRun, ASavedSettingComesBackAndABadOneDropsTheClock) {
    // A saved -1 means the setting was left alone: the clock shows 315 but must write -1 again.
    // The 0 is free to mark a dropped clock because the settings end at 3 and 357. Of the two bad
    // texts, "nan" can be read as a floating-point value and "late" cannot, and both must be
    // refused.
    const struct {
        const char* saved;
        float angle; // 0: the clock is not made
        const char* resaved;
    } CASES[] = {{"-1", 315, "-1"}, {"225", 225, "225"}, {"3", 3, "3"}, {"nan", 0, ""}, {"late", 0, ""}};
    for (const auto& c : CASES) {
        for (engine::Transform* t : partsRoot->transform().Children()) engine::SceneObject::Destroy(&t->object());
        engine.RunFrame();
        const std::string text = std::string("[I]:[D]:0:[D][N]:TimerClock:[N][P]:(0,-2.84,0):[P][R]:(0.00, 0.00, 0.00):"
                                             "[R][S]:(1,1,1):[S][A]:[ID]:1:[ID][TC]:") +
                                 c.saved + ":[TC]:[A]:[I][Q]:[Q][BG]:BgHills:[BG]";
        const std::vector<engine::SceneObject*> loaded = StorageControl::LoadItemsFromString(text, false);
        if (c.angle == 0) {
            EXPECT_TRUE(loaded.empty()) << c.saved;
            continue;
        }
        ASSERT_EQ(loaded.size(), 1u) << c.saved;
        // HandAngle reads this field, and Build is not called in this test.
        clock = loaded[0]->GetComponent<TimerClock>();
        EXPECT_FLOAT_EQ(clock->GetLongHandVectorZ(), c.angle) << c.saved;
        // No frame has run since the load, so the hand must be put at its angle at once instead of
        // swinging there.
        EXPECT_NEAR(HandAngle(), c.angle, 1e-3) << c.saved;
        EXPECT_NE(StorageControl::GetItemsSaveStringWithoutSaving({}).find(std::string("[TC]:") + c.resaved + ":[TC]"),
                  std::string::npos)
            << c.saved;
    }
}

} // namespace
} // namespace game
