// The elevator in real physics with its shipped template: a ball landing on its button swings the shelf
// up by 135 degrees for 3 s, lifting the ball that lay on it over the box; the button stays down while
// something lies on it; flipped, the shelf swings the other way; a stop puts it all back at once.
#include "../../invention/invention_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/hinge_joint.h"
#include "game/parts/devices/elevator.h"
#include "game/parts/devices/elevator_button.h"

namespace game {
namespace {

using engine::Vec3;

const Vec3 ELEVATOR_AT{0, -3, 0};

class ElevatorRun : public InventionFixture {
protected:
    void Build(bool flipped) {
        part = &Place("Parts/Elevator", ELEVATOR_AT);
        if (flipped) part->SetFlip(-1);
        engine.RunFrame();
        const size_t side = flipped ? 1 : 0;
        button = part->GetComponent<Elevator>()->Button(side);
        ASSERT_NE(button, nullptr);
        hinge = part->object()
                    .transform()
                    .Find(flipped ? "Flipped/Hatch" : "Normal/Hatch")
                    ->object()
                    .GetComponent<engine::HingeJoint>();
        buttonNode = &button->transform().Parent()->object();
    }
    /// A ball dropped onto the button from a little above it; in a run it falls at once.
    InventionPart& DropOnButton() {
        InventionPart& ball = Place("Parts/BathingBall", buttonNode->transform().Position() + Vec3(0, 1.2, 0));
        if (InventionController::isInventionRunning) ball.ActivateRigidbody();
        return ball;
    }

    InventionPart* part = nullptr;
    ElevatorButton* button = nullptr;
    engine::HingeJoint* hinge = nullptr;
    engine::SceneObject* buttonNode = nullptr;
};

TEST_F(ElevatorRun, ABallOnTheButtonSwingsTheShelfUpForThreeSecondsAndLiftsTheBallOnIt) {
    Build(false);
    // A ball waiting on the shelf, against its lip.
    InventionPart& load = Place("Parts/BathingBall", ELEVATOR_AT + Vec3(-1.6, 1.1, 0));
    InventionController::StartInvention();
    engine.RunSeconds(1);
    EXPECT_NEAR(hinge->Angle(), 0, 3) << "the shelf holds the ball up";
    const double restY = buttonNode->transform().Position().y;

    InventionPart& presser = DropOnButton();
    for (int frame = 0; frame < 60 && !button->IsTriggered(); ++frame) engine.RunFrame();
    ASSERT_TRUE(button->IsTriggered());
    engine.RunSeconds(ElevatorButton::SLIDE_TIME + 0.05);
    EXPECT_NEAR(buttonNode->transform().Position().y, restY - ElevatorButton::PRESS_DEPTH, 0.01) << "sunk in";
    EXPECT_DOUBLE_EQ(hinge->targetAngle, -135);
    engine.RunSeconds(1);
    EXPECT_LT(hinge->Angle(), -100) << "swung up and over";
    EXPECT_GT(load.transform().Position().x, ELEVATOR_AT.x - 0.5) << "the ball went over toward the box";
    engine.RunSeconds(2.1);
    EXPECT_DOUBLE_EQ(hinge->targetAngle, 0) << "shut after 3 s";
    engine.RunSeconds(1.5);
    EXPECT_NEAR(hinge->Angle(), 0, 5);

    // Whatever still lies on the button keeps it down; once that is gone it rises and can be pressed again.
    const bool presserOnButton = !button->IsButtonAreaClear();
    if (presserOnButton) {
        EXPECT_TRUE(button->IsTriggered());
        engine::SceneObject::Destroy(&presser.object());
    }
    engine::SceneObject::Destroy(&load.object());
    engine.RunSeconds(1);
    EXPECT_FALSE(button->IsTriggered());
    EXPECT_NEAR(buttonNode->transform().Position().y, restY, 1e-9);
    DropOnButton();
    engine.RunSeconds(0.5);
    EXPECT_TRUE(button->IsTriggered());

    InventionController::StopInvention();
    EXPECT_FALSE(button->IsTriggered());
    EXPECT_DOUBLE_EQ(hinge->targetAngle, 0);
    EXPECT_NEAR(buttonNode->transform().Position().y, restY, 1e-9);
}

TEST_F(ElevatorRun, FlippedTheShelfSwingsTheOtherWay) {
    Build(true);
    InventionController::StartInvention();
    engine.RunFrame();
    DropOnButton();
    engine.RunSeconds(2);
    EXPECT_DOUBLE_EQ(hinge->targetAngle, 135);
    EXPECT_GT(hinge->Angle(), 100);
}

TEST_F(ElevatorRun, OnlyTheButtonPressesItAndOnlyInARun) {
    Build(false);
    engine::Contact onButton;
    onButton.points.push_back({button->GetComponent<engine::Collider>()});
    button->OnElevatorCollisionEnter(onButton);
    EXPECT_FALSE(button->IsTriggered()) << "not while editing";

    InventionController::StartInvention();
    engine.RunFrame();
    // A ball that lands on the lid beside the button.
    Place("Parts/BathingBall", ELEVATOR_AT + Vec3(-0.3, 1.3, 0)).ActivateRigidbody();
    engine.RunSeconds(1);
    EXPECT_FALSE(button->IsTriggered());
    EXPECT_DOUBLE_EQ(hinge->targetAngle, 0);
    button->OnElevatorCollisionEnter(onButton);
    EXPECT_TRUE(button->IsTriggered());
}

} // namespace
} // namespace game
