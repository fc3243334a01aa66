// The penguin's way home, in real physics with the shipped templates: a ball knocks the cage's lever over,
// the floor swings open, the penguin drops into its glass box and the level is won, once. A stop latches
// the cage with the penguin back inside, and the next run goes the same way. The monster shuts its mouth
// on a won ball.
#include "../../invention/invention_fixture.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/consequences/consequence_cage.h"
#include "game/parts/consequences/consequence_monster.h"
#include "game/parts/goals/area_goal.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

class CageAndBox : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        goalId = GameEventManager::goalAchivedEvent.Subscribe([this](InventionPart* part) {
            ++goals;
            goalPart = part;
        });
    }
    void TearDown() override {
        GameEventManager::goalAchivedEvent.Unsubscribe(goalId);
        InventionFixture::TearDown();
    }

    /// The cage up on the left with the penguin inside, the glass box on the ground below it, and a ball
    /// to the right of the lever's knob.
    void Build() {
        InventionPart& cagePart = Place("Parts/ConsequenceCage", {0, 1, 0});
        cage = cagePart.object().GetComponent<ConsequenceCage>();
        penguin = &Place("Parts/Penguin", {0, 0.8, 0});
        box = &Place("Parts/ConsequenceTransparentBig", {0, -2.74, 0});
        ball = &Place("Parts/BathingBall", {2.4, 2.45, 0});
        engine.RunFrame();
    }

    /// Sets the ball rolling at the lever's knob, as a ramp would.
    void Bowl() {
        engine.RunFrame();
        ball->object().GetComponent<engine::Rigidbody>()->SetVelocity({-6, 0, 0});
    }

    ConsequenceCage* cage = nullptr;
    InventionPart *penguin = nullptr, *box = nullptr, *ball = nullptr;
    int goals = 0;
    InventionPart* goalPart = nullptr;
    engine::SubscriptionId goalId;
};

TEST_F(CageAndBox, TheKnockedLeverOpensTheCageAndThePenguinWinsInItsBoxOnceAndAgainAfterAStop) {
    Build();
    const Vec3 inCage = penguin->transform().Position();
    for (int run = 0; run < 2; ++run) {
        goals = 0;
        InventionController::StartInvention();
        Bowl();
        engine.RunSeconds(0.8);
        EXPECT_GT(cage->LeverAngle(), ConsequenceCage::OPEN_LEVER_ANGLE) << "run " << run;
        EXPECT_FALSE(cage->IsLocked());
        engine.RunSeconds(2.5);
        EXPECT_LT(penguin->transform().Position().y, -2) << "it dropped into the box";
        EXPECT_EQ(goals, 1) << "the box wins once, however long the penguin stays";
        EXPECT_EQ(goalPart, box) << (goalPart ? goalPart->object().Name() : "none");
        InventionController::StopInvention();
        EXPECT_TRUE(cage->IsLocked());
        EXPECT_EQ(penguin->transform().Position(), inCage);
        engine.RunFrames(3);
    }
}

TEST_F(CageAndBox, TheCageStaysShutWithItsLeverUpOrWhenItIsTurnedOutsideARun) {
    Build();
    SceneObject& lever = cage->transform().Find("Lever")->object();
    lever.transform().SetLocalEuler({0, 0, 60});
    engine.RunFrames(3);
    EXPECT_TRUE(cage->IsLocked()) << "a lever turned while building opens nothing";
    lever.transform().SetLocalEuler({0, 0, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(2);
    EXPECT_TRUE(cage->IsLocked());
    EXPECT_GT(penguin->transform().Position().y, 0) << "the penguin waits in the cage";
    EXPECT_EQ(goals, 0);
}

TEST_F(CageAndBox, TheBoxTakesOnlyThePenguin) {
    box = &Place("Parts/ConsequenceTransparentBig", {0, -2.74, 0});
    ball = &Place("Parts/BathingBall", {0, -1, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(2);
    EXPECT_LT(ball->transform().Position().y, -2.2) << "the ball is inside";
    EXPECT_EQ(goals, 0);
}

TEST_F(CageAndBox, TheMonsterShutsItsMouthOnTheWonBallAndOpensItAtTheStop) {
    InventionPart& monster = Place("Parts/ConsequenceMonster", {0, -2.48, 0});
    ball = &Place("Parts/BathingBall", {0, 0.5, 0});
    engine.RunFrame();
    monster.transform().Find("GoalArea")->object().GetComponent<AreaGoal>()->SetGoalObjectItem(&ball->object());
    SceneObject& open = monster.transform().Find("MouthOpen")->object();
    SceneObject& shut = monster.transform().Find("MouthShut")->object();
    InventionController::StartInvention();
    engine.RunSeconds(0.8);
    EXPECT_TRUE(open.IsActiveSelf()) << "still gaping while the ball settles";
    engine.RunSeconds(1.5);
    ASSERT_EQ(goals, 1);
    EXPECT_FALSE(open.IsActiveSelf());
    EXPECT_TRUE(shut.IsActiveSelf());
    EXPECT_GT(ball->transform().Position().y, -2) << "the ball lies in its mouth";
    InventionController::StopInvention();
    EXPECT_TRUE(open.IsActiveSelf());
    EXPECT_FALSE(shut.IsActiveSelf());
}

TEST_F(CageAndBox, AMonsterWithoutItsMouthSaysSoAndGoesOn) {
    SceneObject& monster = SceneObject::Create("Monster", InventionController::inventionPartsParent());
    monster.AddComponent<ConsequenceMonster>();
    std::vector<std::string> errors;
    const engine::Log::Sink before = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    engine.RunFrame();
    engine::Log::SetSink(before);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Quillomar: Monster mouth not properly set up!"), errors.end());
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    GameEventManager::ThrowStopInventionEvent();
}

} // namespace
} // namespace game
