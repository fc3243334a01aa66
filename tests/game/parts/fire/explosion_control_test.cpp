// The three blasts in real physics: what each reaches, how hard it pushes, and what it tells of fire.
#include "../../invention/invention_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/parts/fire/explosion_control.h"
#include "game/parts/fire/ignition_area.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Bodies are laid, Start() begins the run, a direct call sets off the blast, and the bodies or
// event listeners show what it did. The order matters: the push is read as a velocity only after
// one more frame has let the physics step act on it. With a strength of 50, a 4 kg box 2 units
// from the centre gets 50 / 2 / 4 = 6.25 units/s.
class Blast : public InventionFixture {
protected:
    /// A free body of 1 kg without gravity, made of two boxes side by side, on a layer of its own choice.
    engine::Rigidbody& LooseBody(const Vec3& at, const char* layer = "Default") {
        SceneObject& object = SceneObject::Create("Loose", &partsRoot->transform());
        object.SetLayer(engine::Layers::NameToLayer(layer));
        object.transform().SetPosition(at);
        engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
        body.useGravity = false;
        body.constraints = 28;
        // The halves span -0.55 to -0.05 and 0.05 to 0.55, so they lie evenly about the body's
        // origin, and a search that finds colliders meets this one body twice.
        for (double x : {-0.3, 0.3}) {
            SceneObject& half = SceneObject::Create("Half", &object.transform());
            // The colliders sit on the halves, so a filter by layer sees the halves' layer;
            // setting the parent's alone would not do.
            half.SetLayer(object.Layer());
            half.transform().SetLocalPosition({x, 0, 0});
            half.AddComponent<engine::BoxCollider>().size = {0.5, 0.5, 1};
        }
        return body;
    }
    /// A metal box (4 kg) hanging in the air during a run.
    engine::Rigidbody& Box(const Vec3& at) {
        return *Place("Parts/MetalBox", at).object().GetComponent<engine::Rigidbody>();
    }
    void Start() {
        // Whatever a test lays has to be in place before this call: a frame passes over it before
        // the run begins.
        engine.RunFrame();
        InventionController::StartInvention();
    }
};

TEST_F(Blast, PushesEachBodyInReachOnceAwayFromTheCentreByOneOverItsDistance) {
    engine::Rigidbody& near = Box({2, 0, 0});
    engine::Rigidbody& far = Box({-4, 0, 0});
    engine::Rigidbody& beyond = Box({6.6, 0, 0}); // its near edge is 6.1 from the centre
    engine::Rigidbody& twoColliders = LooseBody({0, 2.5, 0});
    // In three dimensions this body would be about 9.2 away, out of a reach of 5; in x and y alone
    // it is 2.
    engine::Rigidbody& deep = LooseBody({0, -2, 9}); // far behind the picture, within reach in x and y
    // Its distance is about 1.8, well within 5, so nothing but its layer can keep it still.
    engine::Rigidbody& onTheRopeLayer = LooseBody({1, -1.5, 0}, "Rope");
    Start();
    ExplosionControl::GrabSurroundingObjectsAndExplodeForceThem({0, 0, 0}, 5);
    engine.RunFrame();
    // Strength over distance over mass: 50 / 2 / 4 = 6.25 to the right. The boxes are compared in
    // x, the axis on which they and the centre lie.
    EXPECT_NEAR(near.Velocity().x, 50.0 / 2 / 4, 1e-6);
    EXPECT_NEAR(far.Velocity().x, -50.0 / 4 / 4, 1e-6) << "twice as far, half the push";
    // At 1 kg one push gives 50 / 2.5 = 20; a push for each collider would give 40.
    EXPECT_NEAR(twoColliders.Velocity().y, 50.0 / 2.5, 1e-6) << "pushed once, though both halves were hit";
    EXPECT_LT(deep.Velocity().y, -1) << "depth does not matter";
    EXPECT_EQ(beyond.Velocity().x, 0);
    EXPECT_EQ(onTheRopeLayer.Velocity(), Vec3(0)) << "ropes and other non-part layers are not hit";
}

TEST_F(Blast, ABodyAtTheCentreItselfIsNotPushedAndOneNearItNoHarderThanAtHalfAUnit) {
    engine::Rigidbody& body = LooseBody({1, 1, 0});
    Start();
    ExplosionControl::GrabSurroundingObjectsAndExplodeForceThem({1, 1, 0}, 3);
    engine.RunFrame();
    EXPECT_EQ(body.Velocity(), Vec3(0));
    // A millionth of a unit counts as no distance at all; dividing 50 by it would give a push of
    // 50 million.
    EXPECT_EQ(ExplosionControl::PushAway({0, 0, 0}, {1e-6, 0, 0}, 50), Vec3(0));
    // A ball that rolled almost onto the bomb flies off, but stays in the level.
    EXPECT_EQ(ExplosionControl::PushAway({0, 0, 0}, {0.01, 0, 0}, 50), Vec3(100, 0, 0));
    // Half a unit is where the limit and the plain rule meet: 50 / 0.5 = 100, the same as at 0.01.
    EXPECT_EQ(ExplosionControl::PushAway({0, 0, 0}, {0, 0.5, 0}, 50), Vec3(0, 100, 0));
    EXPECT_EQ(ExplosionControl::PushAway({0, 0, 0}, {0, 2, 0}, 50), Vec3(0, 25, 0)) << "further off, as before";
}

TEST_F(Blast, TellsWhatItReachesThatItIsOnFire) {
    SceneObject& wall = SceneObject::Create("Wall"); // scenery: a collider and no body
    wall.transform().SetPosition({-1, 1, 0});
    wall.AddComponent<engine::BoxCollider>().size = {0.4, 2, 1};
    InventionPart& box = Place("Parts/MetalBox", {2, 0, 0});
    SceneObject& sensor = SceneObject::Create("IgnitionArea", &box.transform());
    sensor.SetLayer(engine::Layers::NameToLayer("Ignore Raycast"));
    // A trigger on this layer must still be found by the blast, although the rope layer is passed
    // over.
    sensor.AddComponent<engine::SphereCollider>().isTrigger = true;
    sensor.AddComponent<IgnitionArea>();
    // Its centre is about 3.6 away, but with a half-width of 0.5 its near corner at (-2.5, -1.5)
    // is about 2.9 away, just inside the reach of 3.
    Place("Parts/MetalBox", {-3, -2, 0}); // a part with no sensor: pushed only
    std::vector<std::pair<engine::Transform*, IgnitionType>> ignited;
    SceneObject& listener = SceneObject::Create("Listener");
    GameEventManager::igniteFireEvent.Subscribe(
        &listener, [&](engine::Transform* t, IgnitionType type) { ignited.emplace_back(t, type); });
    Start();
    ExplosionControl::GrabSurroundingObjectsAndExplodeForceThem({0, 0, 0}, 3); // short of the ground
    // The lists are compared whole, so order counts, wall before sensor, and so does length: a
    // message for one of the boxes themselves, or a second one for the wall, would fail the test.
    const std::vector<std::pair<engine::Transform*, IgnitionType>> expected = {
        {&wall.transform(), IgnitionType::explosion}, {&sensor.transform(), IgnitionType::explosion}};
    EXPECT_EQ(ignited, expected);
}

TEST_F(Blast, MagicRemovesEveryOtherPartInReachOnce) {
    InventionPart& potion = Place("Parts/MetalBox", {0, 0, 0});
    InventionPart& near = Place("Parts/MetalBox", {1.5, 0, 0});
    InventionPart& far = Place("Parts/MetalBox", {6, 0, 0});
    int left = 0;
    SceneObject& listener = SceneObject::Create("Listener");
    // Adds 1 for a part that goes out of play and 0 for one that comes in, so the total counts
    // removals.
    GameEventManager::activeStatusEvent.Subscribe(&listener, [&](bool active, InventionPart*) { left += !active; });
    Start();
    ExplosionControl::GrabSurroundingObjectsAndMagicalyDestroyThem(&potion, {0, 0, 0}, 2);
    // No frame runs between the two calls, so the second meets the near box straight after the
    // first has dealt with it, and the count must still end at 1.
    ExplosionControl::GrabSurroundingObjectsAndMagicalyDestroyThem(&potion, {0, 0, 0}, 2);
    engine.RunSeconds(0.5);
    EXPECT_FALSE(potion.IsRemovedFromLevel());
    EXPECT_TRUE(near.IsRemovedFromLevel());
    EXPECT_FALSE(far.IsRemovedFromLevel());
    EXPECT_EQ(left, 1);
}

TEST_F(Blast, TheBoilingPuffSparesItsPotAndTurnsWhatWindTurnsByWhereThePotIs) {
    InventionPart& pot = Place("Parts/MetalBox", {0, 0, 0});
    engine::Rigidbody& beside = Box({2, 0, 0});
    // In these three rows the sign is that of x times y: -3 goes with -1, while 3 and 2 go with
    // +1.
    const struct {
        Vec3 at;     // the part, from the pot at the origin
        double sign; // the way it turns about +z
    } CASES[] = {{{-2, 1.5, 0}, -1}, {{1.5, 2, 0}, 1}, {{-2, -1, 0}, 1}};
    std::vector<engine::Rigidbody*> turned;
    for (const auto& c : CASES) {
        InventionPart& part = Place("Parts/MetalBox", c.at);
        // Metal boxes are given the flag by hand, before the run starts, to stand among the things
        // that wind turns.
        part.GetInventionPartCapabilitys()->isRotatedByWind = true;
        turned.push_back(part.object().GetComponent<engine::Rigidbody>());
    }
    Start();
    // Takes neither a centre nor a reach: the pot's transform serves both as the centre and as the
    // body to leave out.
    ExplosionControl::GrabSurroundingObjectsAndCombustionForceThem(pot.transform());
    engine.RunFrame();
    EXPECT_EQ(pot.object().GetComponent<engine::Rigidbody>()->Velocity().x, 0) << "the pot's own body is spared";
    // Here the strength is 5 where a bomb has 50: 5 / 2 / 4 = 0.625, a tenth of what the same box
    // gets from a blast.
    EXPECT_NEAR(beside.Velocity().x, 5.0 / 2 / 4, 1e-6);
    // Multiplying by the expected sign makes a turn the right way positive, so one comparison
    // serves both directions: with sign -1, a spin of -0.5 becomes 0.5 and passes, and a spin of
    // 0.5 fails.
    for (size_t i = 0; i < std::size(CASES); ++i) EXPECT_GT(turned[i]->AngularVelocity().z * CASES[i].sign, 0.1) << i;
}

} // namespace
} // namespace game
