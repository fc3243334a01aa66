// Portals in real physics with the shipped template, each owned by a stand-in for its teleport hero: a
// ball rolling into one shrinks away in 0.2 s and comes out of the other at full size and its entry speed;
// with no other portal it is gone until the stop. The checks that a hero makes before it opens a portal
// see what is in the way and how close another portal is.
#include "../../invention/invention_fixture.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/portals/portal.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// What a teleport hero offers its portal: a point where the portal opens.
class PortalHolder : public engine::Component, public PortalOwner {
public:
    Vec3 GetPortalEffectPosition() const override { return transform().Find("Normal/PortalEffectPoint")->Position(); }
};

class Portals : public InventionFixture {
protected:
    /// A portal owned by a holder whose portal point is at `at`, opened there.
    Portal& Open(const Vec3& at) {
        SceneObject& holder = SceneObject::Create("Holder");
        SceneObject& normal = SceneObject::Create("Normal", &holder.transform());
        SceneObject::Create("PortalEffectPoint", &normal.transform()).transform().SetPosition(at);
        SceneObject* object = engine::Templates::Instantiate("Effects/Portal");
        EXPECT_NE(object, nullptr);
        Portal& portal = *object->GetComponent<Portal>();
        portal.SetOwner(&holder.AddComponent<PortalHolder>());
        portal.SetEnabled(true);
        return portal;
    }

    engine::Rigidbody& BodyOf(InventionPart& part) { return *part.object().GetComponent<engine::Rigidbody>(); }
};

TEST_F(Portals, ABallShrinksIntoOnePortalAndLeavesTheOtherAtItsEntrySpeed) {
    Portal& in = Open({-2, -2.9, 0});
    Portal& out = Open({3, 1, 0});
    EXPECT_EQ(in.Position(), Vec3(-2, -2.9, 0)) << "opened at its hero's portal point";
    InventionPart& ball = Place("Parts/BathingBall", {-4.5, -3, 0});
    int teleported = 0;
    const auto id = GameEventManager::inventionPartTeleportedEvent.Subscribe([&](InventionPart*) { ++teleported; });
    engine.RunFrame();
    const Vec3 size = ball.transform().LocalScale();

    InventionController::StartInvention();
    ASSERT_EQ(Portal::LevelPortals().size(), 2u);
    engine.RunFrame();
    BodyOf(ball).SetVelocity({5, 0, 0});
    double inAt = -1, outAt = -1;
    double smallest = 1;
    Vec3 entrySpeed{0};
    for (int frame = 0; frame < 120 && outAt < 0; ++frame) {
        const Vec3 before = BodyOf(ball).Velocity();
        engine.RunFrame();
        if (inAt < 0 && ball.IsTeleporting()) {
            inAt = engine::Time::Now();
            entrySpeed = before;
        }
        if (inAt >= 0) smallest = std::min(smallest, ball.transform().LocalScale().x / size.x);
        if (inAt >= 0 && glm::length(ball.transform().Position() - out.Position()) < 0.5) outAt = engine::Time::Now();
    }
    ASSERT_GT(outAt, 0) << "the ball came out of the other portal";
    EXPECT_NEAR(outAt - inAt, Portal::ANIMATION_TIME, 0.05);
    EXPECT_LT(smallest, 0.3) << "it shrank as it went in";
    EXPECT_EQ(ball.transform().LocalScale(), size) << "and came out at full size";
    EXPECT_EQ(teleported, 1);
    EXPECT_TRUE(out.IsUsedAsExit()) << "until the ball is clear of it";
    engine.RunFrames(2);
    EXPECT_GT(entrySpeed.x, 3) << "it rolled in";
    EXPECT_NEAR(BodyOf(ball).Velocity().x, entrySpeed.x, 0.1) << "with the speed it went in with";
    engine.RunSeconds(1);
    EXPECT_FALSE(ball.IsTeleporting());
    EXPECT_FALSE(out.IsUsedAsExit());
    EXPECT_GT(ball.transform().Position().x, 3.5);
    InventionController::StopInvention();
    EXPECT_TRUE(Portal::LevelPortals().empty());
    EXPECT_EQ(ball.transform().Position(), Vec3(-4.5, -3, 0));
    GameEventManager::inventionPartTeleportedEvent.Unsubscribe(id);
}

TEST_F(Portals, WithOnlyOnePortalTheBallIsGoneUntilTheStop) {
    Open({-2, -2.9, 0});
    InventionPart& ball = Place("Parts/BathingBall", {-4.5, -3, 0});
    engine.RunFrame();
    const Vec3 size = ball.transform().LocalScale();
    InventionController::StartInvention();
    engine.RunFrame();
    BodyOf(ball).SetVelocity({5, 0, 0});
    engine.RunSeconds(1.5);
    EXPECT_TRUE(ball.IsRemovedFromLevel());
    EXPECT_TRUE(ball.IsTeleporting());
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_FALSE(ball.IsRemovedFromLevel());
    EXPECT_FALSE(ball.IsTeleporting());
    EXPECT_EQ(ball.transform().LocalScale(), size);
    EXPECT_EQ(ball.transform().Position(), Vec3(-4.5, -3, 0));
}

TEST_F(Portals, ABallStoppedMidwayComesBackWholeAtTheStop) {
    Open({-2, -2.9, 0});
    Open({3, 1, 0});
    InventionPart& ball = Place("Parts/BathingBall", {-3.6, -3, 0});
    engine.RunFrame();
    const Vec3 size = ball.transform().LocalScale();
    InventionController::StartInvention();
    engine.RunFrame();
    BodyOf(ball).SetVelocity({5, 0, 0});
    for (int frame = 0; frame < 60 && !ball.IsTeleporting(); ++frame) engine.RunFrame();
    ASSERT_TRUE(ball.IsTeleporting());
    engine.RunFrames(4);
    InventionController::StopInvention();
    EXPECT_EQ(ball.transform().LocalScale(), size);
    EXPECT_EQ(ball.transform().Position(), Vec3(-3.6, -3, 0));
    InventionController::StartInvention();
    engine.RunFrames(2);
    EXPECT_FALSE(ball.IsTeleporting()) << "a new run starts with the ball free";
}

TEST_F(Portals, TwoOpenPortalsOverlapCloserThanTwoRadiiInThePictureWhateverTheirDepth) {
    Portal& a = Open({0, 0, 0});
    Portal& b = Open({2.1, 0, 5});
    engine.RunFrame();
    InventionController::StartInvention();
    EXPECT_TRUE(a.IsOverlappingAnotherPortal());
    b.transform().SetPosition({2.3, 0, 0});
    EXPECT_FALSE(a.IsOverlappingAnotherPortal());
    b.transform().SetPosition({1.2, 1.2, 0});
    EXPECT_TRUE(a.IsOverlappingAnotherPortal());
    b.SetEnabled(false);
    EXPECT_FALSE(a.IsOverlappingAnotherPortal()) << "a closed portal is no neighbour";
}

TEST_F(Portals, APlankInTheWayBlocksAPortalABallOnlyBlocksItsExit) {
    Portal& portal = Open({0, -2, 0});
    engine.RunFrame();
    EXPECT_FALSE(portal.IsPortalCreationBlocked());
    EXPECT_FALSE(portal.IsPortalBlocked());
    InventionPart& ball = Place("Parts/BathingBall", {0.3, -2, 0});
    engine.RunFrame();
    EXPECT_FALSE(portal.IsPortalCreationBlocked()) << "a ball can go through it";
    EXPECT_TRUE(portal.IsPortalBlocked()) << "but nothing can come out where it lies";
    SceneObject::Destroy(&ball.object());
    Place("Parts/PlatformHorizontalLong", {0, -1.7, 0});
    engine.RunFrame();
    EXPECT_TRUE(portal.IsPortalCreationBlocked());
}

TEST_F(Portals, OnlySolidMovingBodiesOnPartLayersThatAreNoPortalMayPass) {
    InventionPart& ball = Place("Parts/BathingBall", {0, 0, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    engine::Collider& collider = *ball.object().GetComponent<engine::Collider>();
    EXPECT_TRUE(Portal::IsValidTeleportationCollider(collider));
    BodyOf(ball).isKinematic = true;
    EXPECT_FALSE(Portal::IsValidTeleportationCollider(collider)) << "kinematic";
    BodyOf(ball).isKinematic = false;
    ball.object().SetTag(Portal::PORTAL_TAG);
    EXPECT_FALSE(Portal::IsValidTeleportationCollider(collider)) << "a portal";
    ball.object().SetTag("");
    collider.isTrigger = true;
    EXPECT_FALSE(Portal::IsValidTeleportationCollider(collider)) << "a trigger";
}

} // namespace
} // namespace game
