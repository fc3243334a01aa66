// The scales and the seesaw in real physics. An iron box dropped into the standing scale's bowl takes the
// needle from 88 to -88 degrees and the stick shoots out and knocks a ball beside it away, to the right, or to
// the left when turned over; a light ball only nudges the needle. A sand bag on a rope from the hanging
// scale's hook does the same. The seesaw tips over under a box dropped on its raised end, either way up.
#include "../ropes/rope_fixture.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/parts/balloons/bag.h"
#include "game/parts/devices/timer_clock.h"
#include "game/parts/props/egg.h"
#include "game/parts/scales/scale.h"
#include "game/parts/scales/scale_hanging.h"
#include "game/parts/scales/seesaw.h"

namespace game {
namespace {

using engine::Vec3;

class ScalesRun : public RopeFixture {
protected:
    static double NeedleAngle(engine::Transform& needle) {
        const double z = needle.Euler().z;
        return z > 180 ? z - 360 : z;
    }
    /// Runs for `seconds`; the lowest needle angle seen.
    double RunWatching(engine::Transform& needle, double seconds) {
        double lowest = 1e9;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            engine.RunFrame();
            lowest = std::min(lowest, NeedleAngle(needle));
        }
        return lowest;
    }
};

TEST_F(ScalesRun, AnIronBoxInTheBowlShootsTheStickThatKnocksTheBallAwayEitherWay) {
    for (const bool flipped : {false, true}) {
        for (engine::Transform* t : partsRoot->transform().Children()) engine::SceneObject::Destroy(&t->object());
        engine.RunFrame();
        const double side = flipped ? -1 : 1;
        InventionPart& scale = Place("Parts/StandingScale", {0, -2.72, 0});
        if (flipped) scale.SetFlip(-1);
        Place("Parts/MetalBox", {0, 1, 0});
        InventionPart& ball = Place("Parts/BathingBall", {side * 1.3, -3, 0});
        engine.RunFrame();
        engine::Transform& needle = *scale.transform().Find("Scale/ScaleMeter");
        const Vec3 stickPlaced = scale.transform().Find("Scale/ScaleStick")->Position();
        EXPECT_NEAR(NeedleAngle(needle), 88, 1e-4);

        InventionController::StartInvention();
        EXPECT_NEAR(RunWatching(needle, 3), -88, 1e-3) << flipped;
        Scale& weigher = *scale.transform().Find("Scale")->object().GetComponent<Scale>();
        EXPECT_TRUE(weigher.IsStickEjected());
        EXPECT_GT(side * (scale.transform().Find("Scale/ScaleStick")->Position().x - stickPlaced.x), 1) << flipped;
        EXPECT_GT(side * ball.transform().Position().x, 3) << "knocked away: " << flipped;
        InventionController::StopInvention();
        EXPECT_NEAR(NeedleAngle(needle), 88, 1e-4);
        EXPECT_FALSE(weigher.IsStickEjected());
        EXPECT_EQ(scale.transform().Find("Scale/ScaleStick")->Position(), stickPlaced);
    }
}

TEST_F(ScalesRun, ABallInTheBowlOnlyNudgesTheNeedle) {
    InventionPart& scale = Place("Parts/StandingScale", {0, -2.72, 0});
    Place("Parts/BathingBall", {0, 0, 0});
    engine.RunFrame();
    engine::Transform& needle = *scale.transform().Find("Scale/ScaleMeter");
    InventionController::StartInvention();
    RunWatching(needle, 3);
    EXPECT_LT(NeedleAngle(needle), 85);
    EXPECT_GT(NeedleAngle(needle), 40);
    EXPECT_FALSE(scale.transform().Find("Scale")->object().GetComponent<Scale>()->IsStickEjected());
}

TEST_F(ScalesRun, ASandBagOnTheHooksRopePullsItDownAndTheStickShootsOut) {
    InventionPart& scale = Place("Parts/HangingScale", {0, 2, 0});
    InventionPart& bag = Place("Parts/Bag", {0, -0.5, 0});
    engine.RunFrame();
    bag.GetComponent<Bag>()->SetSize(1.3f);
    Tie(scale, bag);
    engine.RunFrame();
    engine::Transform& needle = *scale.transform().Find("_Base/_ScaleMeter");
    const Vec3 stickPlaced = scale.transform().Find("Scale/_ScaleStick")->Position();
    InventionController::StartInvention();
    EXPECT_NEAR(RunWatching(needle, 3), -88, 1e-3);
    EXPECT_GT(scale.transform().Find("Scale/_ScaleStick")->Position().x - stickPlaced.x, 1);
    InventionController::StopInvention();
    EXPECT_NEAR(NeedleAngle(needle), 88, 1e-4);
}

TEST_F(ScalesRun, TheSeesawTipsUnderABoxOnItsRaisedEndEitherWayUp) {
    for (const bool flipped : {false, true}) {
        for (engine::Transform* t : partsRoot->transform().Children()) engine::SceneObject::Destroy(&t->object());
        engine.RunFrame();
        const double side = flipped ? 1 : -1; // the raised end
        InventionPart& seesaw = Place("Parts/Seesaw", {0, -2.98, 0});
        if (flipped) seesaw.SetFlip(-1);
        Place("Parts/MetalBox", {side * 1.2, 0, 0});
        engine.RunFrame();
        engine::Transform& middle = *seesaw.transform().Find(flipped ? "Flipped/Middle" : "Normal/Middle");
        InventionController::StartInvention();
        engine::HingeJoint* hinge = seesaw.GetComponent<Seesaw>()->Hinge();
        ASSERT_NE(hinge, nullptr);
        EXPECT_EQ(&hinge->object(), &middle.object());
        engine.RunSeconds(2);
        EXPECT_NEAR(std::abs(hinge->Angle()), 40, 4) << "from one end on the ground to the other: " << flipped;
        EXPECT_GT(-side * hinge->Angle(), 0) << flipped;
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_EQ(seesaw.GetComponent<Seesaw>()->Hinge(), nullptr);
        EXPECT_EQ(middle.Rotation(), engine::Quat(1, 0, 0, 0)) << "back at rest";
    }
}

TEST_F(ScalesRun, TheWeighingTableDoesItsThingsTheSameTwice) {
    // An iron box into the scale's bowl, the scale's stick at a ball, a box on the seesaw's low end, the
    // alarm clock from the tray and an egg dropped from high up.
    const std::vector<InventionPart*> parts = Open("scale_and_seesaw.txt");
    ASSERT_EQ(parts.size(), 7u);
    Vec3 ends[2];
    for (Vec3& end : ends) {
        InventionController::StartInvention();
        engine.RunSeconds(2.5);
        EXPECT_TRUE(parts[0]->transform().Find("Scale")->object().GetComponent<Scale>()->IsStickEjected());
        EXPECT_TRUE(parts[5]->GetComponent<TimerClock>()->HasStruck());
        EXPECT_TRUE(parts[6]->GetComponent<Egg>()->HasCrashed());
        end = parts[2]->transform().Position();
        InventionController::StopInvention();
        engine.RunFrame();
    }
    EXPECT_GT(ends[0].x, -1.7) << "the ball was knocked away";
    EXPECT_EQ(ends[0], ends[1]);
}

} // namespace
} // namespace game
