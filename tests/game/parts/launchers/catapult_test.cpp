// The catapult on the real solver with the shipped part: held while its rope holds, thrown the moment
// the rope is cut, the opposite way when flipped, and held again at the stop for a second run.
#include "../ropes/rope_fixture.h"
#include "engine/physics/rigidbody.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/cutters/cuttable_object.h"
#include "game/parts/launchers/catapult.h"

namespace game {
namespace {

using engine::Vec3;

class CatapultRun : public RopeFixture {
protected:
    /// The catapult on the ground (flipped: throwing left), a bath ball in its cup.
    void Build(bool flipped) {
        const double side = flipped ? -1 : 1;
        part = &Place("Parts/Catapult", {0, -2.89, 0});
        if (flipped) part->SetFlip(-1);
        ball = &Place("Parts/BathingBall", {-1.0 * side, -1.76, 0});
        engine.RunFrame();
        catapult = part->GetComponent<Catapult>();
        ASSERT_NE(catapult, nullptr);
    }
    engine::SceneObject& ShownRope() const { return flippedNow() ? *catapult->ropeFlipped : *catapult->rope; }
    bool flippedNow() const { return part->isFlipped; }

    InventionPart* part = nullptr;
    InventionPart* ball = nullptr;
    Catapult* catapult = nullptr;
};

TEST_F(CatapultRun, HeldWhileItsRopeHoldsThrownAwayWhenItIsCutAndHeldAgainAfterTheStop) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "normal");
        Build(flipped);
        const double side = flipped ? -1 : 1;
        const Vec3 ballPlaced = ball->transform().Position();
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            InventionController::StartInvention();
            engine.RunSeconds(1);
            EXPECT_FALSE(catapult->fired);
            EXPECT_NEAR(ball->transform().Position().x, ballPlaced.x, 0.05) << "the ball waits in the cup";

            // A cutter reports the rope cut: it goes, and the arm swings up.
            GameEventManager::ThrowCutObjectEvent(&ShownRope(), &part->object());
            EXPECT_FALSE(ShownRope().IsActiveSelf());
            engine.RunFrame();
            EXPECT_TRUE(catapult->fired);
            double highest = -10;
            for (int frame = 0; frame < 90; ++frame) {
                engine.RunFrame();
                highest = std::max(highest, ball->transform().Position().y);
            }
            EXPECT_GT(highest, 0) << "thrown up high";
            EXPECT_GT(ball->transform().Position().x * side, 2) << "and away in front";

            InventionController::StopInvention();
            engine.RunFrame();
            EXPECT_FALSE(catapult->fired);
            EXPECT_TRUE(ShownRope().IsActiveSelf()) << "the rope is whole again";
            EXPECT_EQ(ball->transform().Position(), ballPlaced);
        }
        for (engine::Transform* child : InventionController::inventionPartsParent()->Children())
            engine::SceneObject::Destroy(&child->object());
        engine.RunFrame();
    }
}

TEST_F(CatapultRun, OnlyACutterOverlappingTheRopeCutsItAndOnlyInARun) {
    Build(false);
    CuttableObject* rope = catapult->rope->GetComponent<CuttableObject>();
    ASSERT_NE(rope, nullptr);
    engine::SceneObject& cutter = engine::SceneObject::Create("Cutter", &partsRoot->transform());
    engine::BoxCollider& blade = cutter.AddComponent<engine::BoxCollider>();
    blade.size = {0.2, 0.2, 1};
    const Vec3 ropeAt = catapult->rope->transform().Position();
    struct Case {
        const char* what;
        Vec3 at;
        bool sharp, running, cuts;
    };
    for (const Case c : {Case{"outside a run", ropeAt, false, false, false},
                         Case{"beside the rope", ropeAt + Vec3(0.5, 0, 0), true, true, false},
                         Case{"sharp, across it", ropeAt, true, true, true},
                         // The slanted rope's box reaches 0.36 to the side, the blade's 0.1.
                         Case{"at its edge", ropeAt + Vec3(0.45, 0, 0), false, true, true},
                         Case{"across it", ropeAt, false, true, true}}) {
        SCOPED_TRACE(c.what);
        if (c.running) InventionController::StartInvention();
        cutter.transform().SetPosition(c.at);
        cutter.SetTag(c.sharp ? InventionController::sharpTag : "");
        rope->CutSharpLogic(blade);
        EXPECT_EQ(rope->isDisabled, c.cuts);
        EXPECT_EQ(catapult->rope->IsActiveSelf(), !c.cuts);
        InventionController::StopInvention();
        engine.RunFrame();
    }
}

TEST_F(CatapultRun, ABallOnTheScissorsGripCutsTheRopeAndTheCatapultThrowsTwiceInTwoRuns) {
    // Scissors open on the sand to the left, their blades around the catapult's rope, a ball above their
    // upper grip.
    const std::vector<InventionPart*> parts = Open("scissors_free_catapult.txt");
    ASSERT_EQ(parts.size(), 4u);
    part = parts[0];
    ball = parts[1];
    catapult = part->GetComponent<Catapult>();
    InventionPart* knocker = parts[3];
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        InventionController::StartInvention();
        engine.RunSeconds(0.25);
        EXPECT_FALSE(catapult->fired) << "held until the falling ball strikes the grip";
        engine.RunSeconds(2.75);
        EXPECT_TRUE(catapult->fired);
        EXPECT_GT(ball->transform().Position().x, 4) << "thrown far to the right";
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_TRUE(catapult->rope->IsActiveSelf());
    }

    // Without the ball nothing strikes the grip: the scissors stay open and the catapult holds.
    engine::SceneObject::Destroy(&knocker->object());
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(3);
    EXPECT_FALSE(catapult->fired);
    EXPECT_TRUE(catapult->rope->IsActiveSelf());
    EXPECT_LT(ball->transform().Position().x, 0) << "the ball still lies in the cup";
}

} // namespace
} // namespace game
