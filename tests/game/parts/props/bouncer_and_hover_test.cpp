// The bouncer and the two hovering devices in real physics: a ball dropped on the bouncer is thrown about
// 5 units high, and one lying on it is thrown again every half second; a turned bouncer throws sideways;
// a ball thrown into the lifting lamp's beam stops in it and floats; the flying saucer pushed down rises back.
#include "../../invention/invention_fixture.h"
#include "engine/physics/rigidbody.h"
#include "game/parts/props/bouncer.h"
#include "game/parts/props/hover_beam.h"
#include "game/parts/props/physics_hover.h"

namespace game {
namespace {

using engine::Vec3;

class BouncerRun : public InventionFixture {
protected:
    /// The highest the ball's centre gets in `seconds`, and the times it left the pad.
    double Highest(InventionPart& ball, double seconds) {
        double top = -1e9;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            engine.RunFrame();
            top = std::max(top, ball.transform().Position().y);
        }
        return top;
    }
};

TEST_F(BouncerRun, ABallDroppedOnItIsThrownAboutFiveHighAndOneLyingOnItAgainAndAgain) {
    Place("Parts/Bouncer", {0, -3, 0});
    InventionPart& ball = Place("Parts/BathingBall", {0, -1, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    // The pad's top is at -2.65: thrown at 10 units/s, the ball's bottom rises 5.1 above it.
    EXPECT_NEAR(Highest(ball, 1.5), -2.65 + 0.5 + 5.1, 0.6);
    EXPECT_NEAR(ball.transform().Position().x, 0, 0.05) << "straight up";
    InventionController::StopInvention();

    // A ball at rest on the pad is thrown the moment the run starts, and again once it is back.
    ball.transform().SetPosition({0, -2.14, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    int throws = 0;
    bool rising = false;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        engine.RunFrame();
        const bool up = ball.GetComponent<engine::Rigidbody>()->Velocity().y > 5;
        if (up && !rising) ++throws;
        rising = up;
    }
    EXPECT_GE(throws, 3) << "thrown, fallen back, thrown again";
}

TEST_F(BouncerRun, TurnedItThrowsAlongItsOwnUp) {
    Place("Parts/Bouncer", {0, -2.5, 0}, 45);
    InventionPart& ball = Place("Parts/BathingBall", {-0.3, -1.2, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(1);
    EXPECT_LT(ball.transform().Position().x, -2) << "a bouncer turned to the left throws to the left";
}

TEST_F(BouncerRun, ABallThrownIntoTheBeamStopsInItAndFloats) {
    Place("Parts/HoverBeam", {2, -3.28, 0});
    InventionPart& ball = Place("Parts/BathingBall", {0, -0.5, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    ball.GetComponent<engine::Rigidbody>()->SetVelocity({5, 2, 0});
    double lowest = 1e9;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        engine.RunFrame();
        lowest = std::min(lowest, ball.transform().Position().y);
    }
    EXPECT_GT(lowest, -2) << "it never falls to the lamp";
    // Its sideways run stops where it first touched the light, just inside the beam's left edge.
    EXPECT_GT(ball.transform().Position().x, 1.0);
    EXPECT_LT(ball.transform().Position().x, 1.6);
}

TEST_F(BouncerRun, TheSaucerPushedDownRisesBackToItsHeight) {
    InventionPart& saucer = Place("Parts/HoverBody", {0, 1, 0});
    engine.RunFrame();
    saucer.transform().SetPosition({0, 0.5, 0}); // moved in the editor: it hovers at its new height
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(3);
    EXPECT_NEAR(saucer.transform().Position().y, 0.5, 0.3);
    saucer.GetComponent<engine::Rigidbody>()->SetVelocity({0, -4, 0});
    engine.RunSeconds(4);
    EXPECT_NEAR(saucer.transform().Position().y, 0.5, 0.3);
}

} // namespace
} // namespace game
