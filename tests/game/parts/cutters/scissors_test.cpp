// Scissors and spikes on the real solver with the shipped parts: a knock on a grip shuts the blades on a
// rope that runs between them, the spikes cut a rope swung across their points, and a stop makes
// everything whole again for a second run that does the same.
#include "../ropes/rope_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/cutters/scissors.h"
#include "game/parts/cutters/sharp_object.h"

namespace game {
namespace {

using engine::Vec3;

class ScissorsRun : public RopeFixture {
protected:
    /// Scissors at the origin (flipped: pointing left), a bag hanging on a rope straight down through the
    /// gap between their blades, and a ball above the upper grip: the player's invention, opened.
    void Build(bool flipped) {
        const std::vector<InventionPart*> parts =
            Open(flipped ? "scissors_cut_rope_flipped.txt" : "scissors_cut_rope.txt");
        ASSERT_EQ(parts.size(), 5u);
        part = parts[0];
        anchor = parts[1];
        bag = parts[2];
        ball = parts[3];
        rope = parts[4]->GetComponent<Rope>();
        ASSERT_NE(rope, nullptr);
        ASSERT_EQ(part->isFlipped, flipped);
        scissors = part->GetComponentInChildren<Scissors>();
        ASSERT_NE(scissors, nullptr);
    }

    InventionPart* part = nullptr;
    InventionPart* anchor = nullptr;
    InventionPart* bag = nullptr;
    InventionPart* ball = nullptr;
    Rope* rope = nullptr;
    Scissors* scissors = nullptr;
};

TEST_F(ScissorsRun, ABallOnTheGripShutsTheBladesOnTheRopeAndTheBagFallsBothWaysRound) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "normal");
        Build(flipped);
        const Vec3 topPlaced = scissors->Top()->transform().Position();
        const engine::Quat topTurn = scissors->Top()->transform().Rotation();
        EXPECT_GT(scissors->BladeDistance(), Scissors::_manualTrigDist) << "open, they wait for a knock";
        int cuts = 0;
        GameEventManager::ropeWasCutEvent.Subscribe(
            part, [&](Rope* cut, AttachPoint*, AttachPoint*) { cuts += cut == rope; });
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            InventionController::StartInvention();
            engine.RunSeconds(0.5);
            EXPECT_TRUE(bag->transform().Position().y > -2) << "the rope holds the bag until the cut";
            engine.RunSeconds(2);
            EXPECT_TRUE(scissors->hasCut);
            EXPECT_LT(scissors->BladeDistance(), Scissors::_targetDist);
            EXPECT_FALSE(rope->isRopeEnabled);
            EXPECT_EQ(cuts, run + 1) << "one cut a run";
            EXPECT_LT(bag->transform().Position().y, -2.5) << "the bag has fallen to the ground";

            InventionController::StopInvention();
            engine.RunFrame();
            EXPECT_FALSE(scissors->hasCut);
            EXPECT_FALSE(scissors->IsTriggered());
            EXPECT_EQ(scissors->Bottom()->GetComponent<engine::SpringJoint>()->spring, 0) << "the spring is off";
            EXPECT_EQ(scissors->Top()->transform().Position(), topPlaced);
            EXPECT_EQ(scissors->Top()->transform().Rotation(), topTurn) << "open again";
            EXPECT_TRUE(rope->isRopeEnabled);
        }
        GameEventManager::ropeWasCutEvent.Unsubscribe(part);
        for (engine::Transform* child : InventionController::inventionPartsParent()->Children())
            engine::SceneObject::Destroy(&child->object());
        engine.RunFrame();
    }
}

TEST_F(ScissorsRun, LeftAloneTheyStayOpenAndARopeBesideThemIsNotCut) {
    Build(false);
    engine::SceneObject::Destroy(&ball->object());
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(2);
    EXPECT_FALSE(scissors->IsTriggered());
    EXPECT_TRUE(rope->isRopeEnabled);
    EXPECT_GT(bag->transform().Position().y, -2);
}

TEST_F(ScissorsRun, BladesPushedCloseSwitchTheSpringOnAndShutOnesCut) {
    Build(false);
    engine::SceneObject::Destroy(&ball->object());
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    // The bottom blade turned most of the way up: within 0.6 of the top one, but not shut.
    scissors->Bottom()->transform().SetLocalEuler({0, 0, 18});
    engine.RunFrame();
    EXPECT_TRUE(scissors->IsTriggered());
    EXPECT_EQ(scissors->Bottom()->GetComponent<engine::SpringJoint>()->spring, scissors->scissorSpringStrength);
    engine.RunSeconds(1);
    EXPECT_TRUE(scissors->hasCut) << "the spring shut them";
    EXPECT_FALSE(rope->isRopeEnabled);
}

TEST_F(ScissorsRun, ASpikeBoardCutsARopeSwungAcrossItsPoints) {
    // A bag swings down from the right; at the bottom its rope runs through the points under the anchor.
    Place("Parts/Spikes", {0, 0.3, 0});
    anchor = &Place("Parts/RopeAnchor", {0, 2, 0});
    bag = &Place("Parts/Bag", {3, 1.6, 0});
    engine.RunFrame();
    rope = &Tie(*anchor, *bag);
    engine.RunFrame();
    for (int run = 0; run < 2; ++run) {
        InventionController::StartInvention();
        engine.RunSeconds(3);
        EXPECT_FALSE(rope->isRopeEnabled);
        EXPECT_LT(bag->transform().Position().y, -2.5) << "cut loose, it lies on the ground";
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_TRUE(rope->isRopeEnabled);
    }
}

TEST_F(ScissorsRun, SpikesSetToSpareARopeLyingAcrossThemCutItOnlyOnceItHasLeftAndComeBack) {
    InventionPart& spikes = Place("Parts/Spikes", {0, 0.3, 0});
    anchor = &Place("Parts/RopeAnchor", {0, 2, 0});
    bag = &Place("Parts/Bag", {0, -1.5, 0});
    engine.RunFrame();
    rope = &Tie(*anchor, *bag);
    SharpObject& sharp = *spikes.GetComponent<SharpObject>();
    sharp.cutAtInitilIntersectionOfTriggers = false;
    engine.RunFrames(2);
    ASSERT_EQ(sharp.InitiallyIntersectingObjects().size(), 1u) << "the rope across the points, seen while editing";
    InventionController::StartInvention();
    engine.RunSeconds(0.5);
    EXPECT_TRUE(rope->isRopeEnabled) << "spared while it stays where it lay";
    bag->transform().SetPosition({3, -1.5, 0}); // swung out of the points...
    engine.RunSeconds(0.2);
    EXPECT_TRUE(sharp.InitiallyIntersectingObjects().empty());
    bag->transform().SetPosition({0, -1.5, 0}); // ...and back across them
    engine.RunSeconds(0.3);
    EXPECT_FALSE(rope->isRopeEnabled);
}

} // namespace
} // namespace game
