// The button and its snowball cannon, the tipping hatch and the breakables in real physics. A ball
// dropped on the button presses it, one snowball flies and bursts on a wall, and the cap stays down
// while something lies on it; a turned button sinks into its own collar; the cannon fires a sixteenth
// shot and then no more; a blocked mouth shoves the blocker. A dropped potion shatters and the parts
// around it sparkle away, and come back at the stop.
#include "../../invention/invention_fixture.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/invention/storage_control.h"
#include "game/parts/props/run_particles_and_hide_objects_on_impact.h"
#include "game/parts/triggers/platform_hatch.h"
#include "game/parts/triggers/snowball_cannon.h"
#include "game/parts/triggers/trigger_button.h"

#include <fstream>
#include <sstream>

namespace game {
namespace {

using engine::Vec3;

// Plays placed parts through whole runs: a test typically places them, lets a frame pass, starts
// the run through InventionController, steps the physics and compares positions and states, often
// again after the stop. Cannon() places the crate and fills button and cannon, so a test must call
// it before using either. Snowballs() finds what was fired among the children of the parts root.
// The count of snowballs is a static in InventionController, which the tests read and in one case
// set.
class TriggerRun : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        // The counter is static and outlives the fixture. One test below ends in mid-run just
        // after a shot, so without this reset its snowball could count against the next test.
        InventionController::currentAmountOfSnowballBalls = 0;
    }
    InventionPart& Cannon(double degrees = 0) {
        InventionPart& part = Place("Parts/SnowballCannon", {-3, -3.22, 0}, degrees);
        engine.RunFrame();
        button = part.transform().Find("Cap/Press")->object().GetComponent<TriggerButton>();
        cannon = part.transform().Find("Cannon")->object().GetComponent<SnowballCannon>();
        return part;
    }
    // A snapshot: it looks at direct children by exact name, and its pointers go stale once a
    // snowball is destroyed, so call it again after stepping.
    std::vector<engine::SceneObject*> Snowballs() const {
        std::vector<engine::SceneObject*> found;
        for (engine::Transform* t : partsRoot->transform().Children())
            if (t->object().Name() == "SnowBall") found.push_back(&t->object());
        return found;
    }
    TriggerButton* button = nullptr;
    SnowballCannon* cannon = nullptr;
};

TEST_F(TriggerRun, ABallOnTheButtonShootsOneSnowballThatBurstsOnAWallAndTheCapRisesOnlyOnceTheBallIsGone) {
    InventionPart& part = Cannon();
    InventionPart& wall = Place("Parts/PlatformHorizontalLong", {2.5, -2, 0}, 90);
    InventionPart& ball = Place("Parts/BathingBall", {-3.45, -1.5, 0});
    engine.RunFrame();
    engine::Transform& cap = *part.transform().Find("Cap");
    InventionController::StartInvention();
    engine.RunSeconds(0.6);
    EXPECT_TRUE(button->IsTriggered());
    EXPECT_EQ(cap.LocalPosition(), button->DownPosition());
    ASSERT_EQ(Snowballs().size(), 1u) << "one press, one snowball";
    // Kept for the checks after the loop; they come before the last two-second wait, after which
    // the snowball is gone.
    auto* snowball = Snowballs().front()->GetComponent<RunParticlesAndHideObjectsOnImpact>();
    // The ball rolls off the round cap; the cap comes up only after it has left.
    bool upAgain = false;
    for (int frame = 0; frame < 60 * 3 && !upAgain; ++frame) {
        engine.RunFrame();
        const bool rising = button->IsTriggered() && cap.LocalPosition().y > button->DownPosition().y;
        // Measured from the ball's centre to a point 0.3 above the cap's origin. The 0.5 added
        // below is the ball's radius, so its surface, not just its centre, has to be outside
        // CLEAR_RADIUS.
        const double fromCap = glm::distance(ball.transform().Position(), cap.Position() + Vec3(0, 0.3, 0));
        if (rising) { EXPECT_GT(fromCap, TriggerButton::CLEAR_RADIUS + 0.5) << "rising under the ball"; }
        upAgain = !button->IsTriggered();
    }
    EXPECT_TRUE(upAgain);
    EXPECT_EQ(cap.LocalPosition(), button->UpPosition());
    EXPECT_TRUE(snowball->HasImpacted()) << "it burst on the wall";
    EXPECT_LT(snowball->transform().Position().x, wall.transform().Position().x);
    engine.RunSeconds(2);
    EXPECT_TRUE(Snowballs().empty()) << "gone 2 s after it burst";
    // No stop has happened yet, so the count fell because the snowball went.
    EXPECT_EQ(InventionController::currentAmountOfSnowballBalls, 0);
    InventionController::StopInvention();
}

TEST_F(TriggerRun, ATurnedButtonSinksIntoItsOwnCollar) {
    InventionPart& part = Cannon(90);
    engine::Transform& cap = *part.transform().Find("Cap");
    // In the crate's own frame the cap goes straight down, whichever way the crate is turned.
    EXPECT_EQ(button->DownPosition(), button->UpPosition() - Vec3(0, TriggerButton::PRESS_DEPTH, 0));
    const Vec3 up = cap.Position();
    // No run here: the cap is moved by hand, which tests the two positions and not the press. A
    // quarter turn to the left takes local (0, -1, 0) to world (1, 0, 0).
    cap.SetLocalPosition(button->DownPosition());
    // Turned a quarter to the left, the crate's down is the world's right.
    EXPECT_NEAR(cap.Position().x - up.x, TriggerButton::PRESS_DEPTH, 1e-9);
    EXPECT_NEAR(cap.Position().y, up.y, 1e-9);
}

TEST_F(TriggerRun, TheCannonFiresASixteenthShotThenNoMoreUntilTheStop) {
    Cannon();
    InventionController::StartInvention();
    // Setting the count saves firing fifteen real shots, which is why a single snowball is found
    // below. A count equal to the limit still lets a shot out: 15 becomes 16, and at 16 the cannon
    // refuses.
    InventionController::currentAmountOfSnowballBalls = SnowballCannon::MAX_SNOWBALLS;
    cannon->OnTriggered();
    EXPECT_EQ(InventionController::currentAmountOfSnowballBalls, 16);
    EXPECT_TRUE(cannon->LastShot());
    engine.RunSeconds(0.2);
    cannon->OnTriggered();
    EXPECT_EQ(Snowballs().size(), 1u) << "silent while sixteen fly";
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_TRUE(Snowballs().empty());
    InventionController::StartInvention();
    // Were the count still 16, the cannon would refuse this shot too.
    cannon->OnTriggered();
    EXPECT_EQ(Snowballs().size(), 1u);
}

TEST_F(TriggerRun, ABlockedMouthShovesTheBlockerAndMakesNoSnowball) {
    Cannon();
    const Vec3 mouth = cannon->GetMouthTransform()->Position();
    InventionPart& box = Place("Parts/CardboardBox", {mouth.x + 0.3, -3, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    // Checks the set-up: unless the box is found in the mouth, the rest would be testing an
    // ordinary shot.
    ASSERT_NE(cannon->GetColliderBlockingCannonMouth(), nullptr);
    cannon->OnTriggered();
    engine.RunSeconds(1);
    EXPECT_TRUE(Snowballs().empty());
    EXPECT_EQ(InventionController::currentAmountOfSnowballBalls, 0);
    // The box began 0.3 past the mouth, so it has moved more than 1.2.
    EXPECT_GT(box.transform().Position().x, mouth.x + 1.5) << "shoved away";
}

TEST_F(TriggerRun, ADroppedPotionShattersAndThePartsAroundItSparkleAwayUntilTheStop) {
    InventionPart& potion = Place("Parts/Potion", {0, 1, 0});
    InventionPart& near = Place("Parts/CardboardBox", {1.1, -3, 0});
    InventionPart& far = Place("Parts/CardboardBox", {4, -3, 0});
    engine.RunFrame();
    const Vec3 placed = near.transform().Position();
    InventionController::StartInvention();
    engine.RunSeconds(2.5);
    auto* breakable = potion.GetComponent<RunParticlesAndHideObjectsOnImpact>();
    EXPECT_TRUE(breakable->HasImpacted());
    // The potion loses its art but stays in the level, while the box is removed as a part. The
    // stop has to undo both within the call itself, as no frame is run before the checks that
    // follow it.
    EXPECT_FALSE(potion.transform().Find("Art")->object().IsActiveSelf()) << "the flask is gone";
    EXPECT_TRUE(near.IsRemovedFromLevel());
    EXPECT_FALSE(far.IsRemovedFromLevel());
    EXPECT_FALSE(potion.IsRemovedFromLevel()) << "the magic spares its own potion";
    InventionController::StopInvention();
    EXPECT_FALSE(near.IsRemovedFromLevel());
    EXPECT_EQ(near.transform().Position(), placed);
    EXPECT_TRUE(potion.transform().Find("Art")->object().IsActiveSelf());
    EXPECT_FALSE(breakable->HasImpacted());
}

TEST_F(TriggerRun, APotionOnACushionStaysWhole) {
    Place("Parts/Cushion", {0, -3.2, 0});
    // Same start and same time as in the shattering test; the cushion beneath is the difference.
    InventionPart& potion = Place("Parts/Potion", {0, 1, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(2.5);
    EXPECT_FALSE(potion.GetComponent<RunParticlesAndHideObjectsOnImpact>()->HasImpacted());
}

TEST_F(TriggerRun, TheHatchTipsUnderABallOnOneEndAndLiesFlatAgainAtTheStop) {
    InventionPart& hatch = Place("Parts/Hatch", {0, -1, 0});
    Place("Parts/BathingBall", {0.8, 0, 0});
    engine.RunFrame();
    engine::Transform& board = *hatch.transform().Find("Board");
    InventionController::StartInvention();
    // The hinge belongs to the run: it is there right after the start and null again after the
    // stop.
    ASSERT_NE(board.object().GetComponent<PlatformHatch>()->Hinge(), nullptr);
    engine.RunSeconds(1.5);
    EXPECT_GT(std::abs(board.object().GetComponent<PlatformHatch>()->Hinge()->Angle()), 20);
    EXPECT_NEAR(board.Position().y, -1, 1e-3) << "it turns on its pin";
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_EQ(board.object().GetComponent<PlatformHatch>()->Hinge(), nullptr);
    // The identity, w first: the hatch was placed unturned, so lying flat means no rotation at
    // all.
    EXPECT_EQ(board.Rotation(), engine::Quat(1, 0, 0, 0));
}

TEST_F(TriggerRun, TheHatchHoldsAPenguinStandingInItsMiddleUntilABallLandsOnItsEnd) {
    // The penguin stands tall over the pin: a board that swung freely would tip under it within seconds.
    InventionPart& hatch = Place("Parts/Hatch", {0, -1, 0});
    InventionPart& penguin = Place("Parts/Penguin", {0, -0.34, 0});
    engine.RunFrame();
    const PlatformHatch& latch = *hatch.transform().Find("Board")->object().GetComponent<PlatformHatch>();
    InventionController::StartInvention();
    engine.RunSeconds(12);
    EXPECT_FALSE(latch.IsOpen());
    // Placed at -0.34, the penguin settles by about 0.04; on a tipped board it would not keep this
    // height.
    EXPECT_NEAR(penguin.transform().Position().y, -0.38, 0.02) << "it still stands on the shut hatch";
    InventionController::StopInvention();
    engine.RunFrame();

    // The ball joins between the runs, once the stop has put the penguin back. It starts 2.5 above
    // the hatch and 0.8 off its middle, so it lands with speed and to one side of the pin.
    InventionPart& ball = Place("Parts/BathingBall", {0.8, 1.5, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(4);
    EXPECT_TRUE(latch.IsOpen()) << "the ball's landing sprang the latch";
    EXPECT_LT(penguin.transform().Position().y, -2) << "and the penguin dropped through";
    EXPECT_LT(ball.transform().Position().y, -2);
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_FALSE(latch.IsOpen()) << "a stop shuts it again";
}

TEST_F(TriggerRun, TheButtonInventionPlaysTheSameTwice) {
    // A ball on the button fires at a wall, a potion drops beside a box, a ball bounces on the bouncer.
    std::ifstream file(std::string(COGWRIGHTS_SOURCE_DIR "/tests/game/parts/inventions/snowball_cannon.txt"));
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<engine::SceneObject*> parts = StorageControl::LoadItemsFromString(text.str(), false);
    // Indices 4 and 6 below depend on the number and order of parts in the text, so a changed
    // count ends the test here.
    ASSERT_EQ(parts.size(), 7u);
    engine.RunFrame();
    Vec3 ends[2];
    for (Vec3& end : ends) {
        InventionController::StartInvention();
        engine.RunSeconds(2);
        EXPECT_TRUE(parts[4]->GetComponent<InventionPart>()->IsRemovedFromLevel()) << "the potion's magic took the box";
        // Read before the stop: afterwards the part is back where it was placed, and the two runs
        // would match whatever had happened.
        end = parts[6]->transform().Position();
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_TRUE(Snowballs().empty());
    }
    // Compared without tolerance, so even a tiny drift between the runs fails.
    EXPECT_EQ(ends[0], ends[1]);
}

} // namespace
} // namespace game
