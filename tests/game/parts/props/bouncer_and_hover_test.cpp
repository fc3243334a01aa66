// The bouncer and the two hovering devices in real physics: a ball dropped on the bouncer is thrown about
// 5 units high, and one lying on it is thrown again every half second; a turned bouncer throws sideways;
// a ball thrown into the lifting lamp's beam stops in it and floats, and a part at its foot floats up it and
// bobs at its top; the flying saucer pushed down rises back.
#include "../../invention/invention_fixture.h"
#include "engine/physics/rigidbody.h"
#include "game/parts/props/bouncer.h"
#include "game/parts/props/hover_beam.h"
#include "game/parts/props/physics_hover.h"

#include <algorithm>
#include <vector>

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

TEST_F(BouncerRun, APartAtTheFootOfTheBeamFloatsUpItAndBobsAtItsTop) {
    // Each beam's light reaches from its dish at -3.1 up to 0.9. A ball has its collider on its body, the
    // fish on three children: both float up at an even pace, neither is flung high above the top.
    const char* const parts[] = {"Parts/BathingBall", "Parts/Fish"};
    std::vector<InventionPart*> floating;
    for (int i = 0; i < 2; ++i) {
        Place("Parts/HoverBeam", {4.0 * i, -3.28, 0});
        floating.push_back(&Place(parts[i], {4.0 * i, -2.3, 0}));
    }
    engine.RunFrame();
    InventionController::StartInvention();
    double highest[2] = {-1e9, -1e9};
    for (int frame = 0; frame < 60 * 6; ++frame) {
        engine.RunFrame();
        for (int i = 0; i < 2; ++i) highest[i] = std::max(highest[i], floating[i]->transform().Position().y);
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(parts[i]);
        EXPECT_GT(highest[i], 0.3) << "it rises to the top of the light";
        EXPECT_LT(highest[i], 2.0) << "it is not thrown out of it";
        EXPECT_GT(floating[i]->transform().Position().y, -0.5) << "it still bobs up there";
    }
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
