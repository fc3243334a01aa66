// The old lady of the first level as a consequence character: during a run she stands on a springy hinge
// that is there only while the run goes on and brings her back upright after a knock, and a poke makes
// her pull one face for 2 s, one at a time, only during runs.
#include "../editor/consequence_level_fixture.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/app/object_animator.h"
#include "game/characters/consequence_character_hinge_on_start.h"
#include "game/characters/demo_consequence_character.h"

#include <algorithm>

namespace game {
namespace {

using engine::HingeJoint;
using engine::SceneObject;

class ConsequenceCharacterTest : public ConsequenceLevelFixture {
protected:
    void SetUp() override {
        ConsequenceLevelFixture::SetUp();
        OpenLevel(1);
        lady = Part("ConsequenceLadyBasket");
        ASSERT_NE(lady, nullptr);
        hinge = lady->object().GetComponent<ConsequenceCharacterHingeOnStart>();
        demo = lady->object().GetComponent<DemoConsequenceCharacter>();
        moods = lady->transform().Find("Art/Moods")->object().GetComponent<ObjectAnimator>();
        ASSERT_TRUE(hinge && demo && moods);
    }
    size_t Hinges() const { return lady->object().GetComponents<HingeJoint>().size(); }
    /// Her lean, degrees, signed.
    double Tilt() const {
        const double z = lady->transform().Euler().z;
        return z > 180 ? z - 360 : z;
    }
    /// The face she pulls now, or "" for her own kind one.
    std::string Face() const {
        return moods->IsPlaying() && moods->CurrentAnimation() ? moods->CurrentAnimation()->name : std::string();
    }
    void PokeHer() { Click(OnScreen(lady->transform().Find("LadyBody")->Position())); }

    InventionPart* lady = nullptr;
    ConsequenceCharacterHingeOnStart* hinge = nullptr;
    DemoConsequenceCharacter* demo = nullptr;
    ObjectAnimator* moods = nullptr;
};

TEST_F(ConsequenceCharacterTest, TheHingeIsThereOnlyDuringARunWithItsSpringOrItsLimits) {
    EXPECT_EQ(Hinges(), 0u);
    for (int run = 0; run < 2; ++run) {
        InventionController::StartInvention();
        engine->RunFrame();
        ASSERT_EQ(Hinges(), 1u) << "run " << run;
        const HingeJoint& joint = *hinge->Hinge();
        EXPECT_EQ(joint.connectedBody.Get(), nullptr);
        EXPECT_EQ(joint.anchor, lady->transform().Find("HingePoint")->LocalPosition());
        EXPECT_EQ(joint.axis, engine::Vec3(0, 0, 1));
        EXPECT_TRUE(joint.useSpring);
        EXPECT_DOUBLE_EQ(joint.spring, hinge->spring);
        EXPECT_DOUBLE_EQ(joint.damper, hinge->damper);
        EXPECT_DOUBLE_EQ(joint.targetAngle, 0);
        EXPECT_FALSE(joint.useLimits);
        InventionController::StopInvention();
        EXPECT_EQ(Hinges(), 0u);
        engine->RunFrame();
    }

    hinge->useLimits = true;
    hinge->minLimit = -10;
    hinge->maxLimit = 10;
    InventionController::StartInvention();
    ASSERT_NE(hinge->Hinge(), nullptr);
    EXPECT_TRUE(hinge->Hinge()->useLimits);
    EXPECT_DOUBLE_EQ(hinge->Hinge()->minLimit, -10);
    EXPECT_DOUBLE_EQ(hinge->Hinge()->maxLimit, 10);
}

TEST_F(ConsequenceCharacterTest, KnockedSheRocksAndSpringsBackAndTheStopPutsHerBack) {
    const engine::Vec3 standing = lady->transform().Position();
    InventionController::StartInvention();
    engine->RunFrames(2);
    lady->GetComponent<engine::Rigidbody>()->SetAngularVelocity({0, 0, 2.5});
    double most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        engine->RunFrame();
        most = std::max(most, std::abs(Tilt()));
    }
    EXPECT_GT(most, 4);  // she rocks, visibly
    EXPECT_LT(most, 40); // and does not fall over
    engine->RunFrames(240);
    EXPECT_LT(std::abs(Tilt()), 1.5);                                  // upright again
    EXPECT_NEAR((lady->transform().Position() - standing).x, 0, 0.05); // her feet stayed put

    InventionController::StopInvention();
    engine->RunFrame();
    EXPECT_EQ(lady->transform().Position(), standing);
    EXPECT_DOUBLE_EQ(Tilt(), 0);
}

TEST_F(ConsequenceCharacterTest, APokeInARunPullsOneFaceForTwoSecondsAndNothingOutsideRuns) {
    PokeHer();
    EXPECT_EQ(Face(), "");
    EXPECT_FALSE(demo->IsTriggering());

    InventionController::StartInvention();
    engine->RunFrame();
    PokeHer();
    const std::string face = Face();
    ASSERT_NE(face, "");
    EXPECT_NE(std::find(DemoConsequenceCharacter::_animNames.begin(), DemoConsequenceCharacter::_animNames.end(), face),
              DemoConsequenceCharacter::_animNames.end());
    engine->RunFrames(30);
    PokeHer(); // a second poke while she pulls it changes nothing
    EXPECT_EQ(Face(), face);
    engine->RunFrames(90);
    EXPECT_FALSE(demo->IsTriggering());
    EXPECT_EQ(Face(), "");

    // A stop in the middle of a face ends it; in the next run she reacts again.
    PokeHer();
    EXPECT_TRUE(demo->IsTriggering());
    InventionController::StopInvention();
    EXPECT_FALSE(demo->IsTriggering());
    PokeHer();
    EXPECT_FALSE(demo->IsTriggering());
    InventionController::StartInvention();
    engine->RunFrame();
    PokeHer();
    EXPECT_TRUE(demo->IsTriggering());
}

} // namespace
} // namespace game
