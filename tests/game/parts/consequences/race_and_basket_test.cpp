// The race and the basket, in real physics with the shipped templates: the car rolls down a ramp under the
// finish banner and the crowd cheers; the car revs with its exhaust only during a run and honks twice at
// any goal; a ball in the hoop's net wins, the board counts it and the crowd cheers, and a stop clears all.
#include "../../invention/invention_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/consequences/racing_car.h"
#include "game/parts/goals/area_goal.h"

namespace game {
namespace {

using engine::SceneObject;

// Runs whole inventions frame by frame and judges them by three traces: the goals recorded, the
// sounds playing and the state of the parts' child objects. The fixture subscribes to the goal
// event before a test places its parts, so a win ends up in `goals` with the part that reported
// it. Tests then tie a goal area to the object it waits for, start the invention, let time pass
// and check again after the stop. Goals thrown by hand carry a null part, which stands for a goal
// that belongs to no part in the scene.
class RaceAndBasket : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        SceneObject::Create("SoundManager").AddComponent<SoundManager>();
        // Null parts are recorded too, so the size of the list counts thrown goals along with won
        // ones.
        goalId = GameEventManager::goalAchivedEvent.Subscribe([this](InventionPart* part) { goals.push_back(part); });
    }
    void TearDown() override {
        // The event is static and the handler holds `this`, so it has to go before the fixture
        // does.
        GameEventManager::goalAchivedEvent.Unsubscribe(goalId);
        InventionFixture::TearDown();
    }
    static bool Plays(const char* key) { return SoundManager::Instance()->IsPlayingThisSound(key); }
    // For parts with a "GoalArea" child only: the results of both lookups are dereferenced
    // unchecked.
    static AreaGoal& GoalAreaOf(InventionPart& part) {
        return *part.transform().Find("GoalArea")->object().GetComponent<AreaGoal>();
    }

    std::vector<InventionPart*> goals;
    engine::SubscriptionId goalId;
};

TEST_F(RaceAndBasket, TheCarRollsUnderTheBannerTheCrowdCheersAndTheCarHonksTwice) {
    InventionPart& finish = Place("Parts/RaceGoal", {4, -2.36, 0});
    Place("Parts/PlatformHorizontalLong", {-2.5, -2.2, 0}, -22.5);
    // The car gets the ramp's own tilt of -22.5 degrees, so it starts parallel to the surface it
    // rolls down.
    InventionPart& car = Place("Parts/RacingCar", {-3.2, -1.3, 0}, -22.5);
    engine.RunFrame();
    GoalAreaOf(finish).SetGoalObjectItem(&car.object());
    auto* exhaust = car.transform().Find("ExhaustParticles")->object().GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(exhaust->IsEmissionEnabled()) << "parked, no exhaust";

    InventionController::StartInvention();
    EXPECT_TRUE(exhaust->IsEmissionEnabled());
    // -1 means not won yet. The loop allows 360 frames, six seconds at 60 a second, and ends on
    // the frame that records the first goal, so the sounds below are checked before the second
    // honk is due.
    double wonAt = -1;
    for (int frame = 0; frame < 60 * 6 && wonAt < 0; ++frame) {
        engine.RunFrame();
        if (!goals.empty()) wonAt = engine::Time::Now();
    }
    // Has to be an ASSERT: `goals.front()` on an empty list is undefined.
    ASSERT_GT(wonAt, 0) << "the car reached the finish";
    EXPECT_EQ(goals.front(), &finish) << "the finish's own goal area won";
    EXPECT_TRUE(Plays(SFX::crowd_cheer));
    EXPECT_TRUE(Plays(SFX::rocket_happy));
    EXPECT_FALSE(Plays(SFX::rocket_happy2));
    // The extra 0.05 s is three frames of margin past the delay.
    engine.RunSeconds(RacingCar::SECOND_HONK_DELAY + 0.05);
    EXPECT_TRUE(Plays(SFX::rocket_happy2)) << "the second honk, 0.837 s after the first";

    InventionController::StopInvention();
    EXPECT_FALSE(Plays(SFX::crowd_cheer));
    EXPECT_FALSE(Plays(SFX::rocket_happy2));
    EXPECT_FALSE(exhaust->IsEmissionEnabled());
}

TEST_F(RaceAndBasket, AnotherGoalLeavesTheFinishSilentButTheCarStillHonks) {
    Place("Parts/RaceGoal", {4, -2.36, 0});
    Place("Parts/RacingCar", {-3, -3.08, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    // With no part named, the finish cannot take the goal for its own, while the car answers any
    // goal.
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    EXPECT_FALSE(Plays(SFX::crowd_cheer));
    EXPECT_TRUE(Plays(SFX::rocket_happy));
}

TEST_F(RaceAndBasket, TheCarStandsStillWhileFrozenAndAThawAfterTheStopKeepsItStill) {
    InventionPart& car = Place("Parts/RacingCar", {-3, -3.08, 0});
    engine.RunFrame();
    auto* animator = car.object().GetComponent<engine::Animator>();
    InventionController::StartInvention();
    engine.RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentState().IsName("Driving"));
    GameEventManager::ThrowFreezeEvent(FreezeState::freeze, &car);
    engine.RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentState().IsName("Still"));
    GameEventManager::ThrowFreezeEvent(FreezeState::thaw, &car);
    engine.RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentState().IsName("Driving"));
    InventionController::StopInvention();
    // The same event put the car back to "Driving" during the run; with the run over it must not.
    GameEventManager::ThrowFreezeEvent(FreezeState::thaw, &car);
    engine.RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentState().IsName("Still"));
}

TEST_F(RaceAndBasket, ABallInTheNetWinsTheBoardCountsItAndTheCrowdCheersUntilTheStop) {
    InventionPart& hoop = Place("Parts/BasketCase", {0, -2.02, 0});
    InventionPart& ball = Place("Parts/BathingBall", {-0.42, 0.5, 0});
    Place("Parts/RaceGoal", {5, -2.36, 0}); // a finish elsewhere stays quiet
    // Counts starts of the sound, which `Plays` cannot do: it only tells whether the cheer is
    // sounding now.
    int cheers = 0;
    const auto heard =
        SoundManager::soundPlayed.Subscribe([&](const std::string& name) { cheers += name == SFX::crowd_cheer; });
    engine.RunFrame();
    GoalAreaOf(hoop).SetGoalObjectItem(&ball.object());
    SceneObject& display = hoop.transform().Find("Display")->object();
    SceneObject& scored = display.transform().Find("Score2")->object();
    for (int run = 0; run < 2; ++run) {
        // Emptied for each run, so that the thrown null goal and the ball's own make exactly two
        // below.
        goals.clear();
        InventionController::StartInvention();
        engine.RunSeconds(0.5);
        EXPECT_FALSE(scored.IsActiveSelf()) << "run " << run;
        GameEventManager::ThrowGoalAchivedEvent(nullptr);
        EXPECT_FALSE(Plays(SFX::crowd_cheer)) << "a goal that is not the hoop's own leaves the board be";
        engine.RunSeconds(1.5);
        ASSERT_EQ(goals.size(), 2u) << "the ball in the net won";
        engine.RunFrames(2);
        EXPECT_TRUE(scored.IsActiveSelf());
        EXPECT_TRUE(Plays(SFX::crowd_cheer));
        // `cheers` is not reset between runs: 1 after the first, 2 after the second.
        EXPECT_EQ(cheers, run + 1) << "one cheer for one basket";
        InventionController::StopInvention();
        engine.RunFrames(2);
        EXPECT_FALSE(scored.IsActiveSelf());
        EXPECT_FALSE(Plays(SFX::crowd_cheer));
    }
    SoundManager::soundPlayed.Unsubscribe(heard);
}

// A later goal of the same run, the car's at the finish, is cheered by the finish and again by the hoop,
// which answers every goal once its own is reached.
TEST_F(RaceAndBasket, AfterTheBasketsGoalTheFinishAndTheHoopBothCheerTheCarsGoal) {
    // The goal count stored with a cheer tells which goal it followed.
    std::vector<std::pair<size_t, std::string>> heard; // goals so far, sound
    const auto listening = SoundManager::soundPlayed.Subscribe([&](const std::string& name) {
        if (name == SFX::crowd_cheer) heard.emplace_back(goals.size(), name);
    });
    const std::vector<InventionPart*> parts = Open("race_day.txt");
    // The indices follow the order of the opened parts: 1 is the car, 2 the finish, 3 the hoop and
    // 4 the ball.
    GoalAreaOf(*parts[2]).SetGoalObjectItem(&parts[1]->object());
    GoalAreaOf(*parts[3]).SetGoalObjectItem(&parts[4]->object());
    InventionController::StartInvention();
    engine.RunSeconds(3);
    // Done before the first ASSERT, which may leave the test early while the handler still refers
    // to the local `heard`.
    SoundManager::soundPlayed.Unsubscribe(listening);
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[0], parts[3]) << "the ball drops into the net first";
    EXPECT_EQ(goals[1], parts[2]) << "then the car passes the finish";
    // One cheer after goal 1, from the hoop, then two after goal 2. A first entry of 1, not 0,
    // also means that a goal is already recorded when its cheer sounds.
    const std::vector<std::pair<size_t, std::string>> expected{
        {1, SFX::crowd_cheer}, {2, SFX::crowd_cheer}, {2, SFX::crowd_cheer}};
    EXPECT_EQ(heard, expected);
}

} // namespace
} // namespace game
