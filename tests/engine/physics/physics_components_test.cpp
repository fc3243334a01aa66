// Bodies and colliders in the scene: they follow the transform tree, and contacts reach the components.
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/spring_joint.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstring>

using namespace engine;

namespace {

/// Notes every contact and trigger report its object hears.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    std::vector<Contact> contacts;

    void OnContactBegan(const Contact& c) override { Note("began", c); }
    void OnContactStayed(const Contact& c) override { Note("stayed", c); }
    void OnContactEnded(const Contact& c) override { Note("ended", c); }
    void OnTriggerEntered(Collider& other) override { heard.push_back("entered " + other.object().Name()); }
    void OnTriggerStayed(Collider& other) override { heard.push_back("stayed " + other.object().Name()); }
    void OnTriggerExited(Collider& other) override { heard.push_back("exited " + other.object().Name()); }

private:
    void Note(const char* what, const Contact& c) {
        heard.push_back(std::string(what) + " " + c.otherObject->Name());
        contacts.push_back(c);
    }
};

/// On waking, asks where its first child's collider lies (so the world takes that collider in) and then
/// switches the child off, as a two-sided part shows only one of its sides; then, if asked, something
/// else joins the world.
class OneSideShown : public Component {
public:
    bool somethingJoins = false;
    void Describe(Fields& fields) override { fields("somethingJoins", somethingJoins); }
    void Awake() override {
        Transform& side = *transform().Children().front();
        side.object().GetComponent<Collider>()->WorldBounds();
        side.object().SetActive(false);
        if (!somethingJoins) return;
        // Something else joins the world before the next step, so the world is rebuilt first.
        SceneObject& beside = SceneObject::Create("Beside");
        beside.transform().SetPosition({-20, 0, 0});
        beside.AddComponent<BoxCollider>().size = {1, 1, 1};
    }
};
REGISTER_COMPONENT(OneSideShown);

class PhysicsComponents : public testing::Test {
protected:
    SceneObject& Ground() {
        SceneObject& ground = SceneObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5, 0});
        ground.AddComponent<BoxCollider>().size = {20, 1, 2};
        return ground;
    }
    SceneObject& Ball(const char* name, const Vec3& at) {
        SceneObject& ball = SceneObject::Create(name);
        ball.transform().SetPosition(at);
        ball.AddComponent<Rigidbody>();
        ball.AddComponent<SphereCollider>().radius = 0.5;
        return ball;
    }

    testing_support::TempAssets assets;
    Engine engine{assets.Options()};
};

} // namespace

TEST_F(PhysicsComponents, AFallingBallLandsAndItsObjectHearsTheContact) {
    Ground();
    SceneObject& ball = Ball("Ball", {0, 2, 0});
    Listener& listener = ball.AddComponent<Listener>();
    engine.RunSeconds(2);
    EXPECT_NEAR(ball.transform().Position().y, 0.5, 0.02);
    ASSERT_FALSE(listener.heard.empty());
    EXPECT_EQ(listener.heard.front(), "began Ground");
    EXPECT_EQ(listener.heard.back(), "stayed Ground");
    const Contact& first = listener.contacts.front();
    EXPECT_EQ(first.collider, ball.GetComponent<SphereCollider>());
    EXPECT_EQ(first.rigidbody, ball.GetComponent<Rigidbody>());
    EXPECT_EQ(first.otherRigidbody, nullptr);
    EXPECT_GT(first.Speed(), 5);                    // it was falling at about 6 units/s
    EXPECT_GT(first.points.front().normal.y, 0.99); // from the ground toward the ball

    // Lifted away by its transform: the contact ends, still naming its points.
    ball.transform().SetPosition({0, 5, 0});
    engine.RunFrames(1);
    ASSERT_FALSE(listener.contacts.empty());
    EXPECT_NE(std::find(listener.heard.begin(), listener.heard.end(), "ended Ground"), listener.heard.end());
    EXPECT_FALSE(listener.contacts.back().points.empty());
}

TEST_F(PhysicsComponents, CollidersJoinTheNearestBodyAboveThemAndLeaveWhenOneComesBetween) {
    SceneObject& parent = SceneObject::Create("Parent");
    Rigidbody& body = parent.AddComponent<Rigidbody>();
    body.useGravity = false;
    SceneObject& left = SceneObject::Create("Left", &parent.transform());
    left.transform().SetLocalPosition({-1, 0, 0});
    BoxCollider& leftBox = left.AddComponent<BoxCollider>();
    SceneObject& right = SceneObject::Create("Right", &parent.transform());
    right.transform().SetLocalPosition({1, 0, 0});
    BoxCollider& rightBox = right.AddComponent<BoxCollider>();

    EXPECT_EQ(leftBox.AttachedRigidbody(), &body);
    EXPECT_NEAR(body.CenterOfMass().x, 0, 1e-12);

    // A disabled collider adds no mass.
    rightBox.SetEnabled(false);
    EXPECT_NEAR(body.CenterOfMass().x, -1, 1e-12);
    rightBox.SetEnabled(true);

    // A body of its own takes the right box out of the parent's compound; removing it gives the box back.
    Rigidbody& own = right.AddComponent<Rigidbody>();
    EXPECT_EQ(rightBox.AttachedRigidbody(), &own);
    EXPECT_NEAR(body.CenterOfMass().x, -1, 1e-12);
    own.SetEnabled(false);
    EXPECT_EQ(rightBox.AttachedRigidbody(), &body);
    EXPECT_NEAR(body.CenterOfMass().x, 0, 1e-12);
}

TEST_F(PhysicsComponents, ABodyAskedAloneSeesItsOwnChangesAndTheRestOfTheSceneGoesInAtTheStep) {
    // Switched from kinematic to moving and pushed at once: the push is not lost to the switch.
    SceneObject& cart = Ball("Cart", {-5, 5, 0});
    Rigidbody& cartBody = *cart.GetComponent<Rigidbody>();
    cartBody.isKinematic = true;
    cartBody.useGravity = false;
    engine.RunFrames(1);
    (void)cartBody.Velocity(); // the world is up to date with the scene here
    cartBody.isKinematic = false;
    cartBody.SetVelocity({1, 0, 0});
    EXPECT_EQ(cartBody.Velocity(), Vec3(1, 0, 0));

    // A collider grown without any transform moving still counts for its own body's centre of mass.
    SceneObject& bar = SceneObject::Create("Bar");
    Rigidbody& barBody = bar.AddComponent<Rigidbody>();
    barBody.useGravity = false;
    for (const double x : {-1.0, 1.0}) {
        SceneObject& end = SceneObject::Create(x < 0 ? "LeftEnd" : "RightEnd", &bar.transform());
        end.transform().SetLocalPosition({x, 0, 0});
        end.AddComponent<BoxCollider>();
    }
    engine.RunFrames(1);
    EXPECT_NEAR(barBody.CenterOfMass().x, 0, 1e-12);
    (void)barBody.Velocity();
    bar.transform().Find("RightEnd")->object().GetComponent<BoxCollider>()->size = {1, 3, 1};
    EXPECT_NEAR(barBody.CenterOfMass().x, 0.5, 1e-12); // three times the volume on the right

    // A body nobody asks about is brought up to date at the step: its gravity switched off there and then
    // while another body is read, it stops gaining speed from the next step on.
    SceneObject& stone = Ball("Stone", {5, 5, 0});
    Rigidbody& stoneBody = *stone.GetComponent<Rigidbody>();
    engine.RunFrames(5);
    (void)cartBody.Velocity();
    stoneBody.useGravity = false;
    (void)cartBody.Velocity();
    engine.RunFrames(1);
    const Vec3 falling = stoneBody.Velocity();
    EXPECT_LT(falling.y, -0.5);
    engine.RunFrames(5);
    EXPECT_EQ(stoneBody.Velocity(), falling);
}

TEST_F(PhysicsComponents, QueriesSeeAMoveAtOnceAndMirroredChildren) {
    SceneObject& target = SceneObject::Create("Target");
    target.AddComponent<BoxCollider>().size = {1, 1, 0};
    const Ray ray{{5, 0, -10}, {0, 0, 1}};
    EXPECT_FALSE(Physics::Raycast(ray, 100));
    target.transform().SetPosition({5, 0, 3});
    auto hit = Physics::Raycast(ray, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, target.GetComponent<BoxCollider>());
    EXPECT_DOUBLE_EQ(hit->distance, 13);

    // Switched off and on again without moving, a scaled collider keeps its scale: a box of 4 scaled by
    // a quarter is still 1 deep.
    SceneObject& sign = SceneObject::Create("Sign");
    sign.transform().SetPosition({-5, 0, 3});
    sign.transform().SetLocalScale({0.25, 0.25, 0.25});
    BoxCollider& signBox = sign.AddComponent<BoxCollider>();
    signBox.size = {4, 4, 4};
    const Ray atSign{{-5, 0, -10}, {0, 0, 1}};
    ASSERT_TRUE(Physics::Raycast(atSign, 100));
    EXPECT_DOUBLE_EQ(Physics::Raycast(atSign, 100)->distance, 12.5);
    signBox.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(atSign, 100));
    signBox.SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(atSign, 100));
    EXPECT_DOUBLE_EQ(Physics::Raycast(atSign, 100)->distance, 12.5);

    // A body flipped by a negative scale carries its child colliders to the other side.
    SceneObject& hero = SceneObject::Create("Hero");
    hero.AddComponent<Rigidbody>().useGravity = false;
    SceneObject& hand = SceneObject::Create("Hand", &hero.transform());
    hand.transform().SetLocalPosition({1, 0, 0});
    BoxCollider& handBox = hand.AddComponent<BoxCollider>();
    handBox.size = {0.5, 0.5, 0.5};
    EXPECT_NEAR(handBox.WorldBounds().Center().x, 1, 1e-12);
    hero.transform().SetLocalScale({-1, 1, 1});
    EXPECT_NEAR(handBox.WorldBounds().Center().x, -1, 1e-12);
    EXPECT_NEAR(handBox.WorldBounds().Size().x, 0.5, 1e-12);
}

TEST(PhysicsTree, AChildSwitchedOffWhileItsTreeWakesLeavesTheWorld) {
    for (const bool somethingJoins : {false, true}) {
        SCOPED_TRACE(somethingJoins ? "with a rebuild next" : "alone");
        testing_support::TempAssets assets;
        assets.Write("Layers.yaml", "names: [Default]\n");
        assets.Write("TwoSided.yaml", fmt::format(R"(name: TwoSided
components:
  - Rigidbody: {{isKinematic: true}}
  - OneSideShown: {{somethingJoins: {}}}
children:
  - name: OtherSide
    components:
      - BoxCollider: {{size: [1, 1, 1]}}
)",
                                                  somethingJoins));
        Engine engine{assets.Options()};
        SceneObject* part = Templates::Instantiate("TwoSided");
        ASSERT_NE(part, nullptr);
        engine.RunFrame();
        const Ray ray{{0, 0, -10}, {0, 0, 1}};
        EXPECT_FALSE(Physics::Raycast(ray, 100)) << "the side that is off is not hit";
        SceneObject& elsewhere = SceneObject::Create("Elsewhere");
        elsewhere.transform().SetPosition({20, 0, 0});
        elsewhere.AddComponent<BoxCollider>().size = {1, 1, 1}; // the world is rebuilt
        engine.RunFrame();
        EXPECT_FALSE(Physics::Raycast(ray, 100)) << "nor after a rebuild";
        part->transform().Children().front()->object().SetActive(true);
        EXPECT_TRUE(Physics::Raycast(ray, 100)) << "and is again once it is on";
    }
}

TEST_F(PhysicsComponents, ATriggerOnAKinematicBodyHearsOthersButNeverItsOwnBody) {
    SceneObject& sensor = SceneObject::Create("Sensor");
    Rigidbody& body = sensor.AddComponent<Rigidbody>();
    body.isKinematic = true;
    sensor.AddComponent<BoxCollider>(); // its own solid part
    SceneObject& area = SceneObject::Create("Area", &sensor.transform());
    BoxCollider& trigger = area.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {3, 3, 3};
    Listener& listener = area.AddComponent<Listener>();

    SceneObject& rope = SceneObject::Create("Rope");
    rope.transform().SetPosition({0.5, 0, 0});
    rope.AddComponent<BoxCollider>().isTrigger = true; // a bodiless trigger, as a rope's cut line is
    engine.RunFrames(2);
    ASSERT_FALSE(listener.heard.empty());
    EXPECT_EQ(listener.heard.front(), "entered Rope");
    for (const std::string& line : listener.heard) EXPECT_EQ(line.find("Sensor"), std::string::npos) << line;

    rope.transform().SetPosition({10, 0, 0});
    engine.RunFrames(1);
    EXPECT_EQ(listener.heard.back(), "exited Rope");
}

TEST_F(PhysicsComponents, ASpringJointHoldsItsLoadAndARebuiltRunRepeatsBitForBit) {
    SceneObject& hook = SceneObject::Create("Hook");
    hook.transform().SetPosition({0, 5, 0});
    hook.AddComponent<Rigidbody>().isKinematic = true;
    SceneObject& load = Ball("Load", {0.5, 3, 0});
    SpringJoint& rope = hook.AddComponent<SpringJoint>();
    rope.connectedBody = load.GetComponent<Rigidbody>();
    rope.autoConfigureConnectedAnchor = false;
    rope.spring = 5000;
    rope.damper = 50;
    rope.maxDistance = 2;

    const Vec3 start = load.transform().Position();
    engine.ResetStepClock();
    engine.RunSeconds(3);
    const Vec3 end = load.transform().Position();
    EXPECT_NEAR(glm::distance(end, Vec3(0, 5, 0)), 2, 0.005);

    load.transform().SetPosition(start);
    load.transform().SetRotation(Quat(1, 0, 0, 0));
    engine.ResetStepClock();
    engine.RunSeconds(3);
    const Vec3 again = load.transform().Position();
    EXPECT_EQ(std::memcmp(&end, &again, sizeof(Vec3)), 0);
}

TEST_F(PhysicsComponents, AHingeJointToTheWorldStopsAtItsLimitAndItsSpringBringsItBack) {
    SceneObject& arm = SceneObject::Create("Arm");
    arm.transform().SetPosition({1, 0, 0});
    Rigidbody& body = arm.AddComponent<Rigidbody>();
    body.useGravity = false;
    arm.AddComponent<BoxCollider>().size = {2, 0.2, 0.2};
    HingeJoint& hinge = arm.AddComponent<HingeJoint>();
    hinge.anchor = {-1, 0, 0};
    hinge.useLimits = true;
    hinge.minLimit = 10;
    hinge.maxLimit = -10;
    engine.RunFrames(1);
    body.SetAngularVelocity({0, 0, 5});
    double highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        engine.RunFrames(1);
        highest = std::max(highest, hinge.Angle());
    }
    EXPECT_NEAR(highest, 10, 1.5) << "held by the upper limit";
    hinge.SetSpring(true, 20, 10, 0); // switched on mid-run
    engine.RunSeconds(3);
    EXPECT_NEAR(hinge.Angle(), 0, 0.5) << "the spring brings it back";
    // The pin stays where the anchor was.
    EXPECT_NEAR(glm::length(arm.transform().TransformPoint({-1, 0, 0})), 0, 0.01);
}

TEST_F(PhysicsComponents, AnIgnoredPairStaysIgnoredWhenARunRebuildsTheWorld) {
    SceneObject& ground = Ground();
    SceneObject& ball = Ball("Ball", {0, 1, 0});
    Physics::IgnoreCollision(*ball.GetComponent<SphereCollider>(), *ground.GetComponent<BoxCollider>());
    EXPECT_TRUE(
        Physics::IsIgnoringCollision(*ground.GetComponent<BoxCollider>(), *ball.GetComponent<SphereCollider>()));
    engine.ResetStepClock();
    engine.RunSeconds(1);
    EXPECT_LT(ball.transform().Position().y, -1);

    Physics::IgnoreCollision(*ball.GetComponent<SphereCollider>(), *ground.GetComponent<BoxCollider>(), false);
    EXPECT_FALSE(
        Physics::IsIgnoringCollision(*ball.GetComponent<SphereCollider>(), *ground.GetComponent<BoxCollider>()));
    ball.transform().SetPosition({0, 1, 0});
    ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    engine.RunSeconds(1);
    EXPECT_NEAR(ball.transform().Position().y, 0.5, 0.02);
}

namespace {

/// Does something drastic the moment it is touched.
class Reaction : public Component {
public:
    std::function<void(Reaction&, SceneObject& other)> onTouch;
    int touches = 0;
    void OnContactBegan(const Contact& c) override {
        ++touches;
        if (onTouch) onTouch(*this, *c.otherObject);
    }
    void OnTriggerEntered(Collider& other) override {
        ++touches;
        if (onTouch) onTouch(*this, other.object());
    }
};

} // namespace

TEST_F(PhysicsComponents, DestroyingOrDeactivatingInsideAContactIsSafe) {
    // Each row reacts to its first touch in its own way; the world must go on stepping cleanly.
    const std::vector<std::function<void(Reaction&, SceneObject&)>> reactions = {
        [](Reaction& self, SceneObject&) { SceneObject::Destroy(&self.object()); },
        [](Reaction&, SceneObject& other) { SceneObject::Destroy(&other); },
        [](Reaction& self, SceneObject&) { self.object().SetActive(false); },
        [](Reaction& self, SceneObject&) { SceneObject::Destroy(self.GetComponent<Rigidbody>()); },
        [](Reaction& self, SceneObject&) { self.GetComponent<SphereCollider>()->SetEnabled(false); },
    };
    for (size_t row = 0; row < reactions.size(); ++row) {
        Ref<SceneObject> ground(Ground());
        SceneObject& ball = Ball("Ball", {0, 1.2, 0});
        Reaction& reaction = ball.AddComponent<Reaction>();
        reaction.onTouch = reactions[row];
        Ref<Reaction> ref(reaction);
        engine.RunSeconds(1.5);
        if (ref) { EXPECT_EQ(ref->touches, 1) << "row " << row; }
        SceneObject::Destroy(ground.Get());
        if (ref) SceneObject::Destroy(&ref->object());
        engine.RunFrame();
    }

    // The same from a trigger's side: the sensor removes what enters it.
    SceneObject& sensor = SceneObject::Create("Sensor");
    sensor.AddComponent<BoxCollider>().isTrigger = true;
    sensor.AddComponent<Reaction>().onTouch = [](Reaction&, SceneObject& other) { SceneObject::Destroy(&other); };
    Ref<SceneObject> ball(Ball("Ball", {0, 2, 0}));
    engine.RunSeconds(1.5);
    EXPECT_FALSE(ball);
    EXPECT_EQ(sensor.GetComponent<Reaction>()->touches, 1);
}
