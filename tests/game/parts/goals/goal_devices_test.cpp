// The safe, the treasure chest and the snowman on the real solver with the shipped parts: a blast (not
// a flame) bursts the safe and springs the chest's lid, a head rolled onto the snowman sits on him, each
// wins once a run, and the stop shuts and parts them again.
#include "../ropes/rope_fixture.h"
#include "engine/animation/animator.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/particle_system.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/fire/explosion_control.h"
#include "game/parts/goals/area_goal.h"
#include "game/parts/goals/consequence_snowman.h"
#include "game/parts/goals/safe.h"
#include "game/parts/goals/treasure_chest.h"

namespace game {
namespace {

using engine::Vec3;

// A device is laid, a blast, a falling head or a steady pull sets it off, and the wins reported
// through goalAchivedEvent are counted. A device should win once in a run and be ready again after
// the stop, so several tests play two runs over the same parts. The count is not reset between
// runs: it has to be 1 after the first and 2 after the second, which catches a missing win and a
// double one alike.
class GoalDevices : public RopeFixture {
protected:
    void SetUp() override {
        // Comes first because the subscription below is made in the name of partsRoot, which this
        // class does not set itself.
        RopeFixture::SetUp();
        GameEventManager::goalAchivedEvent.Subscribe(partsRoot, [this](InventionPart* part) {
            ++goals;
            goalPart = part;
        });
    }
    /// A bomb's blast 1.5 to the right of `at`.
    static void BlastBeside(const Vec3& at) {
        // With a reach of 3, the target 1.5 from the centre lies well inside; as it stands to the
        // left of the blast, it is pushed to the left.
        ExplosionControl::GrabSurroundingObjectsAndExplodeForceThem(at + Vec3(1.5, 0, 0), 3);
    }
    static engine::Transform* SensorOf(InventionPart& part) { return part.transform().Find("IgnitionArea"); }

    // A total over the whole test; goalPart beside it keeps the latest winner and is null before
    // the first.
    int goals = 0;
    InventionPart* goalPart = nullptr;
};

TEST_F(GoalDevices, ABlastBurstsTheSafeOnceARunAndTheStopShutsIt) {
    InventionPart& part = Place("Parts/Safe", {0, -2.97, 0});
    engine.RunFrame();
    Safe& safe = *part.GetComponent<Safe>();
    engine::Animator& animator = *part.transform().Find("Safe")->object().GetComponent<engine::Animator>();
    // Outside a run, or by fire, nothing happens.
    BlastBeside(part.transform().Position());
    InventionController::StartInvention();
    // The sensor can be told of a flame or of a blast, and the type tells them apart: fire leaves
    // the safe shut.
    GameEventManager::ThrowIgniteFireEvent(SensorOf(part), IgnitionType::fire);
    engine.RunSeconds(0.5);
    EXPECT_FALSE(safe.isOpen);
    EXPECT_EQ(goals, 0);

    // The run started above serves the first pass, and the loop's last line starts the next one,
    // so each pass begins inside a run.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        BlastBeside(part.transform().Position());
        BlastBeside(part.transform().Position());
        // The animator's state is read by name below, so the animation must have arrived in Open
        // by the end of this wait.
        engine.RunSeconds(0.6);
        EXPECT_TRUE(safe.isOpen);
        EXPECT_EQ(goals, run + 1) << "one goal a run, however many blasts";
        EXPECT_TRUE(animator.GetCurrentState().IsName("Open"));
        EXPECT_TRUE(part.transform().Find("Safe/Burst")->object().IsActiveSelf()) << "the gold shows";
        InventionController::StopInvention();
        // Two frames pass before the animator is asked whether it is back in Shut.
        engine.RunFrames(2);
        EXPECT_FALSE(safe.isOpen);
        EXPECT_TRUE(animator.GetCurrentState().IsName("Shut"));
        InventionController::StartInvention();
    }
}

TEST_F(GoalDevices, ABlastSwingsTheChestsLidOpenWithSparklesAndWins) {
    InventionPart& part = Place("Parts/TreasureChest", {0, -3.2, 0});
    engine.RunFrame();
    TreasureChest& chest = *part.GetComponent<TreasureChest>();
    engine::Transform& lid = *part.transform().Find("Lid");
    // Taken before a run has moved the lid, to be compared with its rotation after each stop.
    const engine::Quat shut = lid.Rotation();
    engine::ParticleSystem& sparkles =
        *part.transform().Find("SparcleParticles")->object().GetComponent<engine::ParticleSystem>();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        InventionController::StartInvention();
        GameEventManager::ThrowIgniteFireEvent(SensorOf(part), IgnitionType::fire);
        engine.RunSeconds(0.5);
        EXPECT_FALSE(chest.IsReleased()) << "a candle's flame does not spring the latch";
        BlastBeside(part.transform().Position());
        // Releasing and opening are two steps: the latch gives way within the blast call, but
        // isOpen needs the lid to swing up, so a second passes before it is checked.
        EXPECT_TRUE(chest.IsReleased());
        engine.RunSeconds(1);
        EXPECT_TRUE(chest.isOpen);
        EXPECT_LT(lid.Euler().z, 300) << "the lid stands up";
        EXPECT_EQ(goals, run + 1);
        EXPECT_TRUE(sparkles.IsPlaying());
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_FALSE(chest.isOpen);
        EXPECT_FALSE(chest.IsReleased());
        EXPECT_FALSE(sparkles.IsAlive());
        // Compared exactly, with no margin: the stop puts the lid's rotation back and does not
        // leave it to fall shut.
        EXPECT_EQ(lid.Rotation(), shut);
    }
}

TEST_F(GoalDevices, AChestLidHeldDownDoesNotCountAsOpen) {
    InventionPart& part = Place("Parts/TreasureChest", {0, -3.2, 0});
    // Takes away the room the lid needs to swing; the blast still springs the latch, so released
    // and open come apart here.
    Place("Parts/PlatformHorizontalLong", {0, -2.55, 0}); // fixed just above the lid
    engine.RunFrame();
    TreasureChest& chest = *part.GetComponent<TreasureChest>();
    InventionController::StartInvention();
    BlastBeside(part.transform().Position());
    // Longer than the 1 s a free lid is given in the test above, so a lid still closed is a
    // blocked one and not a slow one.
    engine.RunSeconds(1.5);
    EXPECT_TRUE(chest.IsReleased());
    EXPECT_FALSE(chest.isOpen);
    EXPECT_EQ(goals, 0);
}

TEST_F(GoalDevices, AWeightOnThePlungerBlowsTheBoxesAwayAndOpensTheSafeAndTheChest) {
    const std::vector<InventionPart*> parts = Open("detonator_opens_safe.txt");
    // The parts are picked by their place in the list: 2 is the safe, 3 the chest, 4 a box. The
    // count is checked before that indexing, which would otherwise read past the end of a shorter
    // list.
    ASSERT_EQ(parts.size(), 5u);
    const Safe& safe = *parts[2]->GetComponent<Safe>();
    const TreasureChest& chest = *parts[3]->GetComponent<TreasureChest>();
    InventionController::StartInvention();
    engine.RunSeconds(1);
    // Still shut at 1 s and open at 3 s, so the blast has to fall between the two checks.
    EXPECT_FALSE(safe.isOpen) << "the plunger is going down; the blast comes a second later";
    engine.RunSeconds(2);
    EXPECT_TRUE(safe.isOpen);
    EXPECT_TRUE(chest.isOpen);
    EXPECT_EQ(goals, 2) << "each device wins once";
    // A length, so it does not matter which way the box flew.
    EXPECT_GT(glm::length(parts[4]->transform().Position() - Vec3(0.3, -3, 0)), 2) << "the box is blown away";
}

TEST_F(GoalDevices, AHeadDroppedOnTheSnowmanSitsOnHimWinsOnceAndComesOffAtTheStop) {
    InventionPart& snowman = Place("Parts/Snowman", {0, -2.9, 0});
    InventionPart& head = Place("Parts/SnowmanHead", {0.02, -1, 0});
    // Laid five units above the first head, it is still on its way at 0.8 s and has arrived by 1.8
    // s.
    InventionPart& spare = Place("Parts/SnowmanHead", {0.02, 4, 0}); // arrives after the first
    engine.RunFrame();
    ConsequenceSnowman& man = *snowman.GetComponent<ConsequenceSnowman>();
    const Vec3 headPlaced = head.transform().Position();
    EXPECT_FALSE(man.HeadPivot()->IsActiveSelf()) << "headless while editing";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        InventionController::StartInvention();
        engine.RunSeconds(0.3);
        EXPECT_FALSE(man.HeadPivot()->IsActiveSelf()) << "his own body in his target does not count";
        engine.RunSeconds(0.5);
        EXPECT_TRUE(man.HeadPivot()->IsActiveSelf());
        // The head he wears is an object of his own, HeadPivot, switched on as the loose part is
        // switched off. If one changed without the other there would be two heads or none.
        EXPECT_FALSE(head.object().IsActiveSelf()) << "the loose head is gone: it sits on him now";
        EXPECT_TRUE(spare.object().IsActiveSelf());
        EXPECT_EQ(goals, run + 1);
        // The win is reported for the snowman, not for the head that brought it about.
        EXPECT_EQ(goalPart, &snowman);
        engine.RunSeconds(1);
        EXPECT_FALSE(spare.object().IsActiveSelf()) << "a second head brought to him vanishes too";
        EXPECT_EQ(goals, run + 1) << "but wins nothing more";

        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_FALSE(man.HeadPivot()->IsActiveSelf());
        EXPECT_TRUE(head.object().IsActiveSelf());
        EXPECT_TRUE(spare.object().IsActiveSelf());
        // The stop does more than switch the loose head on again: it is back exactly where it lay,
        // ready to fall in the next run.
        EXPECT_EQ(head.transform().Position(), headPlaced);
    }
}

TEST_F(GoalDevices, TheSwordPulledUpOutOfItsStoneWinsAndIsBackInItAtTheStop) {
    InventionPart& stone = Place("Parts/SwordInStone", {0, -2.95, 0});
    engine.RunFrame();
    engine::Transform* sword = stone.transform().Find("Sword");
    ASSERT_NE(sword, nullptr);
    auto* body = sword->object().GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    const AreaGoal* goal = stone.GetComponentInChildren<AreaGoal>();
    ASSERT_NE(goal, nullptr);
    // The size is checked before the first entry is read; with a single entry, the stone itself is
    // not something the goal waits for.
    ASSERT_EQ(goal->goalObjects.size(), 1u);
    EXPECT_EQ(goal->goalObjects[0].Get(), &sword->object()) << "only the sword counts";
    const Vec3 placed = sword->Position();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        InventionController::StartInvention();
        engine.RunSeconds(1);
        EXPECT_NEAR(sword->Position().y, placed.y, 0.05) << "it stays in its slot";
        // A second at rest in the slot must not win, so the total is still that of the earlier
        // runs.
        EXPECT_EQ(goals, run);
        // A hand (as a magnet would) draws it 0.8 up and holds it there, its pommel in the glow.
        const Vec3 held = placed + Vec3(0, 0.8, 0);
        for (int frame = 0; frame < 90; ++frame) {
            // The speed is in proportion to the distance left: 0.8 away gives 6.4 units/s, 0.1
            // away gives 0.8, so the sword slows as it arrives. Setting it anew on each of the 90
            // frames (1.5 s) also holds the sword up against gravity.
            body->SetVelocity((held - sword->Position()) * 8.0);
            engine.RunFrame();
        }
        // Held in the glow over many frames, it still wins just once.
        EXPECT_EQ(goals, run + 1);
        EXPECT_EQ(goalPart, &stone);
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_EQ(sword->Position(), placed);
    }
}

} // namespace
} // namespace game
