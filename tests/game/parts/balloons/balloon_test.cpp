// Balloons and sand bags on the real solver: the lift of a tied balloon by its size, popping and coming
// back, and sizing with the setter's buttons against the overlap indicator.
#include "../ropes/rope_fixture.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/balloons/bag.h"
#include "game/parts/balloons/balloon.h"

namespace game {
namespace {

using engine::Vec3;

// Checks balloon lift, popping and sizing, and the weight of bags, with ropes and bodies stepped
// by the engine. TiedToABag() builds the usual setup and fills the pointers that the tests read;
// tests without a rope place a balloon themselves. Sizes are set or grown while building, then
// StartInvention() lets the lift act and StopInvention() puts things back. Several tests run
// twice, to show that a stop leaves nothing behind that would change the next run.
class BalloonRun : public RopeFixture {
protected:
    /// A balloon of `size` above a bag resting on the ground, the two tied together.
    void TiedToABag(float size) {
        bag = &Place("Parts/Bag", {0, -3.02, 0});
        balloonPart = &Place("Parts/Balloon", {0, 0, 0});
        engine.RunFrame();
        balloon = balloonPart->GetComponent<Balloon>();
        // The size is set before tying, so the rope is attached to the balloon as it will be in
        // the run.
        balloon->SetSize(size);
        rope = &Tie(*balloonPart, *bag);
        engine.RunFrame();
    }

    InventionPart* bag = nullptr;
    InventionPart* balloonPart = nullptr;
    Balloon* balloon = nullptr;
    Rope* rope = nullptr;
};

TEST_F(BalloonRun, ATiedBalloonGrownTo1point6LiftsABagThatSize1CannotLift) {
    struct Case {
        float size;
        bool lifts;
    };
    for (const Case c : {Case{1, false}, Case{1.6f, true}}) {
        SCOPED_TRACE(c.size);
        TiedToABag(c.size);
        InventionController::StartInvention();
        engine.RunSeconds(3);
        // The bag starts at -3.02, so being above -2 means it has risen by more than a unit, not
        // just been jolted.
        EXPECT_EQ(bag->transform().Position().y > -2, c.lifts) << bag->transform().Position().y;
        // Drag rises with the seventh power of the size: 1 + 1 = 2 at size 1, and about 26.84 + 1
        // = 27.84 at size 1.6.
        EXPECT_NEAR(Body(*balloonPart).drag, std::pow(double(c.size), 7) + 1, 1e-4);
        InventionController::StopInvention();
        engine.RunFrame();
        // Everything from this case goes, rope included, so the next size starts with one fresh
        // pair.
        engine::SceneObject::Destroy(&rope->object());
        engine::SceneObject::Destroy(&bag->object());
        engine::SceneObject::Destroy(&balloonPart->object());
        engine.RunFrame();
    }
}

TEST_F(BalloonRun, TheBigBalloonLiftsItsBagAndTheSmallOneDoesNot) {
    const std::vector<InventionPart*> parts = Open("balloons_lift_bags.txt");
    ASSERT_EQ(parts.size(), 6u);
    InventionController::StartInvention();
    engine.RunSeconds(3);
    // The scene holds two sets: 0 and 1 are the small balloon's bag and the balloon itself, while
    // 3 is the big balloon's bag.
    EXPECT_LT(parts[0]->transform().Position().y, -2.9) << "size 1 holds its bag up no more than the ground does";
    EXPECT_GT(parts[3]->transform().Position().y, 2) << "size 1.6 carries its bag away";
    EXPECT_GT(parts[1]->transform().Position().y, parts[0]->transform().Position().y) << "the small one pulls its rope";
}

TEST_F(BalloonRun, AFreeBalloonFloatsUpGently) {
    balloonPart = &Place("Parts/Balloon", {0, 0, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(1);
    const double y = balloonPart->transform().Position().y;
    EXPECT_GT(y, 2);
    EXPECT_LT(Body(*balloonPart).Velocity().y, 6) << "drag 2 holds it near 5 units/s";
    EXPECT_DOUBLE_EQ(Body(*balloonPart).drag, Balloon::FREE_DRAG);
}

TEST_F(BalloonRun, ASharpThingPopsItAndTheStopBringsItBackWithItsRope) {
    // Only a big balloon works here: at size 1 it could not lift the bag, and so would never reach
    // the spikes.
    TiedToABag(1.6f);
    Place("Parts/Spikes", {0, 2.9, 0}, 180); // hung upside down: the points at 2.47
    engine.RunFrame();
    const Vec3 placed = balloonPart->transform().Position();
    InventionController::StartInvention();
    engine.RunSeconds(2);
    EXPECT_TRUE(balloon->IsBroken());
    // Popping takes the part out of the level without deleting it, so these pointers stay usable
    // and the stop can bring it back.
    EXPECT_TRUE(balloonPart->IsRemovedFromLevel());
    EXPECT_FALSE(rope->isRopeEnabled);
    EXPECT_LT(bag->transform().Position().y, -2.5) << "the bag falls back";

    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_FALSE(balloon->IsBroken());
    EXPECT_FALSE(balloonPart->IsRemovedFromLevel());
    // Exact equality is meant: the stop puts back the placed position itself.
    EXPECT_EQ(balloonPart->transform().Position(), placed);
    EXPECT_TRUE(rope->isRopeEnabled);
    // It floats again in the next run, and pops again.
    InventionController::StartInvention();
    engine.RunSeconds(2);
    EXPECT_TRUE(balloon->IsBroken());
}

TEST_F(BalloonRun, TheLaserPopsItAfter0point08Seconds) {
    balloonPart = &Place("Parts/Balloon", {0, 0, 0});
    engine.RunFrame();
    balloon = balloonPart->GetComponent<Balloon>();
    // The second run shows that the stop clears the time spent in the beam. Leftover time would
    // pop the balloon within the first four hits.
    for (int run = 0; run < 2; ++run) {
        InventionController::StartInvention();
        // Each event counts as one frame of laser, although no frame runs in between. The fifth
        // brings 5/60 = 0.083 s, past the 0.08 s limit.
        for (int frame = 0; frame < 4; ++frame) GameEventManager::ThrowHitByLazerEvent(balloonPart, nullptr);
        EXPECT_FALSE(balloon->IsBroken()) << "4 frames are 0.067 s";
        GameEventManager::ThrowHitByLazerEvent(balloonPart, nullptr);
        EXPECT_TRUE(balloon->IsBroken());
        InventionController::StopInvention();
        engine.RunFrame();
    }
}

TEST_F(BalloonRun, HoldingPlusGrowsItTo1point6AndAnOverlapSetsItBack) {
    balloonPart = &Place("Parts/Balloon", {0, 0, 0});
    engine.RunFrame();
    balloon = balloonPart->GetComponent<Balloon>();
    balloon->Inflate();
    engine.RunSeconds(1);
    EXPECT_NEAR(balloon->Size(), 1.25, 0.01) << "0.25 a second";
    // From 1.25 the remaining 0.35 takes 1.4 s, so two seconds are enough to reach the limit of
    // 1.6.
    engine.RunSeconds(2);
    EXPECT_FALSE(balloon->IsInflatingOrDeflating()) << "it stops at its limit";
    balloon->StopInflateAndDeflate();
    engine.RunFrames(2);
    EXPECT_GE(balloon->Size(), 1.6f);
    EXPECT_LE(balloon->Size(), 1.616f);
    EXPECT_NEAR(balloon->Pivot()->LocalScale().x, balloon->Size(), 1e-6);

    // Shrunk back, then grown against a plank beside it: let go, it keeps the last size that fit.
    balloon->Deflate();
    // Going from 1.6 back to 1 at the same pace would take 2.4 s.
    engine.RunSeconds(3);
    balloon->StopInflateAndDeflate();
    engine.RunFrames(2);
    EXPECT_NEAR(balloon->Size(), 1, 0.011);
    Place("Parts/PlatformHorizontalLong", {0.7, 0, 0}, 90);
    engine.RunFrame();
    balloon->Inflate();
    // Three seconds were enough to reach 1.6 in the open. A smaller size after letting go
    // therefore comes from falling back to the last one that fit.
    engine.RunSeconds(3);
    balloon->StopInflateAndDeflate();
    engine.RunFrames(2);
    const float fitted = balloon->Size();
    EXPECT_GT(fitted, 1.25f);
    EXPECT_LT(fitted, 1.45f) << "the plank's outline is 0.59 from the balloon's middle";
    balloon->Inflate();
    // Three frames add only about 0.0125 to a size that just fits, and that is already enough to
    // overlap.
    engine.RunFrames(3);
    EXPECT_TRUE(balloonPart->GetCollisionIndicator()->IsAboveOtherObject()) << "the red circle shows";
    balloon->StopInflateAndDeflate();
    engine.RunFrames(2);
    EXPECT_LE(balloon->Size(), fitted) << "a press that overlaps at once falls back to the size it had";
}

TEST_F(BalloonRun, ABagIsHeavierTheFullerItIs) {
    InventionPart& small = Place("Parts/Bag", {-2, 0, 0});
    InventionPart& big = Place("Parts/Bag", {2, 0, 0});
    engine.RunFrame();
    big.GetComponent<Bag>()->SetSize(1.6f);
    InventionController::StartInvention();
    // The difference is 5^1.6 - 5, about 8.13. Together with the check below, this puts the small
    // bag at 3.5 and the big one at about 11.63.
    EXPECT_NEAR(Body(big).mass - Body(small).mass, std::pow(5, 1.6) - 5, 1e-4);
    InventionController::StopInvention();
    EXPECT_NEAR(Body(big).mass, 0.5 + std::pow(5, 1.6) - 2, 1e-4) << "its mass stays after the stop";
}

} // namespace
} // namespace game
