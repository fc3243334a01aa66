// The ball dispenser in real physics with its shipped template: balls dropped into its tube wait behind
// the gate, and each press of its button lets exactly one of them roll out; the stop brings it all back.
#include "../../invention/invention_fixture.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/parts/devices/dispenser.h"
#include "game/parts/devices/dispenser_button.h"

namespace game {
namespace {

using engine::Vec3;

/// Where the dispenser stands: on the ground.
const Vec3 DISPENSER_AT{-3, -2, 0};

class DispenserRun : public InventionFixture {
protected:
    /// The dispenser with `balls` bath balls stacked in its tube.
    void Build(int balls) {
        InventionPart& part = Place("Parts/Dispenser", DISPENSER_AT);
        dispenser = part.object().GetComponentInChildren<Dispenser>();
        button = part.object().GetComponentInChildren<DispenserButton>();
        for (int i = 0; i < balls; ++i)
            waiting.push_back(&Place("Parts/BathingBall", DISPENSER_AT + Vec3(0, -0.4 + 1.05 * i, 0)));
        engine.RunFrame();
    }

    /// A ball thrown leftward into the button's side.
    InventionPart& Bump() {
        InventionPart& ball = Place("Parts/BathingBall", ButtonAt() + Vec3(1.2, 0, 0));
        ball.ActivateRigidbody();
        ball.GetComponent<engine::Rigidbody>()->SetVelocity({-4, 0, 0});
        return ball;
    }
    Vec3 ButtonAt() const { return button->transform().Position(); }

    /// How many of the balls that were put in the tube are out of it.
    int Out() const {
        int out = 0;
        for (InventionPart* ball : waiting) out += ball->transform().Position().x > DISPENSER_AT.x + 1.2;
        return out;
    }

    Dispenser* dispenser = nullptr;
    DispenserButton* button = nullptr;
    std::vector<InventionPart*> waiting;
};

TEST_F(DispenserRun, EachPressLetsOneBallOutAndTheNextWaitsBehindTheGate) {
    Build(2);
    ASSERT_TRUE(dispenser->IsWorking());
    InventionController::StartInvention();
    engine.RunSeconds(1.5);
    EXPECT_EQ(dispenser->Waiting().size(), 2u) << "both balls are listed";
    EXPECT_EQ(Out(), 0) << "the gate holds them";

    InventionPart& first = Bump();
    engine.RunSeconds(0.3);
    EXPECT_TRUE(button->IsTriggered());
    engine.RunSeconds(3);
    EXPECT_EQ(Out(), 1);
    EXPECT_GT(waiting[0]->transform().Position().x, DISPENSER_AT.x + 1.2) << "the lowest ball, nearest the gate, left";
    EXPECT_FALSE(button->IsTriggered()) << "the button is back out";

    engine::SceneObject::Destroy(&first.object());
    Bump();
    engine.RunSeconds(3);
    EXPECT_EQ(Out(), 2);

    InventionController::StopInvention();
    EXPECT_FALSE(button->IsTriggered());
    EXPECT_TRUE(dispenser->Waiting().empty());
    for (InventionPart* ball : waiting) EXPECT_LT(ball->transform().Position().x, DISPENSER_AT.x + 0.6);
}

/// An egg dropped into the tube at a tilt (degrees).
class DispenserEgg : public DispenserRun, public ::testing::WithParamInterface<double> {};

TEST_P(DispenserEgg, ComesDownToTheGateWaitsThereAndAPressLetsItOut) {
    // An egg on its side rests on two shells of different sizes and cannot roll: on the tube's gentle floor
    // only sliding brings it to the gate and out onto the spout.
    Build(0);
    InventionPart& egg = Place("Parts/Egg", DISPENSER_AT + Vec3(-0.1, 0.3, 0), GetParam());
    const double gate = dispenser->togglingCollider->transform().Position().x;
    InventionController::StartInvention();
    engine.RunSeconds(2.5);
    EXPECT_GT(egg.transform().Position().x, gate - 0.5) << "it has come down to the gate";
    EXPECT_LT(egg.transform().Position().x, gate) << "the gate holds it";
    Bump();
    engine.RunSeconds(3);
    EXPECT_GT(egg.transform().Position().x, gate + 0.4) << "out past the gate";
}

INSTANTIATE_TEST_SUITE_P(UprightTiltedOrOnItsSide, DispenserEgg, ::testing::Values(0.0, 45.0, 90.0, 270.0));

TEST_F(DispenserRun, APressWithNothingInsideOnlyMovesTheButtonAndTheStopPutsItBackAtOnce) {
    Build(0);
    const Vec3 rest = ButtonAt();
    InventionController::StartInvention();
    engine.RunFrame();
    Bump();
    engine.RunSeconds(0.3);
    EXPECT_LT(ButtonAt().x, rest.x - 0.1) << "pressed in";
    InventionController::StopInvention();
    EXPECT_EQ(ButtonAt(), rest);
    EXPECT_FALSE(button->IsTriggered());
}

TEST_F(DispenserRun, TheNearestListedPartPassesAndEqualOnesGoInTheOrderTheyCame) {
    Build(0);
    InventionController::StartInvention();
    engine.RunFrame();
    // Two parts as far from the gate, and a third farther, all outside the tube, so that only the list
    // decides: the first listed of the two goes.
    const Vec3 gate = dispenser->togglingCollider->transform().Position();
    InventionPart& a = Place("Parts/BathingBall", gate + Vec3(1, 1, 0));
    InventionPart& b = Place("Parts/BathingBall", gate + Vec3(1, -1, 0));
    InventionPart& c = Place("Parts/BathingBall", gate + Vec3(2, 1.5, 0));
    engine.RunFrame();
    for (InventionPart* part : {&c, &a, &b}) dispenser->AddToDispenseList(*part->GetComponent<engine::Collider>());
    dispenser->AddToDispenseList(*a.GetComponent<engine::Collider>());
    ASSERT_EQ(dispenser->Waiting().size(), 3u) << "listed once each";
    EXPECT_EQ(dispenser->Waiting()[0].Get(), &c);
    dispenser->DispenseClosest();
    const auto passes = [&](InventionPart& part) {
        return engine::Physics::IsIgnoringCollision(*part.GetComponent<engine::Collider>(),
                                                    *dispenser->togglingCollider);
    };
    EXPECT_TRUE(passes(a));
    EXPECT_FALSE(passes(b));
    EXPECT_FALSE(passes(c));
    // Moved far away together, two leave in the same frame; the third keeps its place.
    a.transform().SetPosition(gate + Vec3(5, 0, 0));
    c.transform().SetPosition(gate + Vec3(0, 4, 0));
    dispenser->RemoveObjectsTooFarAway();
    ASSERT_EQ(dispenser->Waiting().size(), 1u);
    EXPECT_EQ(dispenser->Waiting()[0].Get(), &b);
    EXPECT_FALSE(passes(a)) << "out of reach, it meets the gate again";
}

TEST_F(DispenserRun, WithoutItsGateItSaysSoAndLetsNothingOut) {
    InventionPart& part = Place("Parts/Dispenser", DISPENSER_AT);
    dispenser = part.object().GetComponentInChildren<Dispenser>();
    dispenser->togglingCollider = nullptr;
    engine.RunFrame();
    EXPECT_FALSE(dispenser->IsWorking());
    InventionController::StartInvention();
    dispenser->DispenseClosest();
    engine.RunSeconds(0.5);
    EXPECT_TRUE(dispenser->Waiting().empty());
}

TEST_F(DispenserRun, ABallOnTheButtonFreesOneBallWhichPressesTheElevatorThatThrowsItsOwnBallOver) {
    // A dispenser with two balls, a ball falling onto its button, and an elevator below with a ball on its
    // shelf.
    const std::vector<InventionPart*> parts = Open("dispenser_elevator.txt");
    ASSERT_EQ(parts.size(), 6u);
    InventionPart& elevator = *parts[4];
    InventionController::StartInvention();
    engine.RunSeconds(8);
    EXPECT_GT(parts[1]->transform().Position().x, elevator.transform().Position().x) << "the lowest ball got out";
    EXPECT_LT(glm::distance(parts[2]->transform().Position(), parts[0]->transform().Position()), 1)
        << "the other still waits";
    EXPECT_GT(parts[5]->transform().Position().x, elevator.transform().Position().x + 1)
        << "the shelf lifted its ball over the box";
}

} // namespace
} // namespace game
