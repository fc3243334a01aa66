/*
 * Runs a rigid-body world on Bullet while keeping its own records of bodies, colliders and joints,
 * from which Bullet's objects can be rebuilt at need. Setters edit a record and either pass the
 * change on at once or mark the body dirty for a flush, which happens at the latest when the next
 * step begins. A step flushes, applies queued forces, lets Bullet solve, reads poses back, then
 * compares contacts and overlaps with the step before to make events. Ray, sphere and body sweeps
 * work from the records, so they also see edits that are not yet flushed.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/physics/exact_cast.h"
#include "engine/physics/hinge_axis_constraint.h"
#include "engine/physics/slack_spring_constraint.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace engine {

namespace {

// Bounce mend: the library's bounce depends on where in a step the contact fell. Points of a bouncy pair
// that approach faster than this (units/s) are solved as if touching already, which makes the rebound
// height the same for every drop.
constexpr double BOUNCE_MEND_SPEED = 1.0;
// A contact point counts as touch when the surfaces overlap or the solver pushed on it.
constexpr double TOUCH_SEPARATION = 0.0;
// Collision margin of convex hulls in the solver (units); boxes, spheres and capsules have theirs inside.
constexpr double HULL_MARGIN = 0.005;
// Sweeps stop advancing when the gap is below this (units) and count it as touch.
constexpr double SWEEP_TOLERANCE = 1e-7;
// A sweep that has not settled after this many advances reports no hit.
constexpr int SWEEP_MAX_ITERATIONS = 64;
// Inertia of a body with no solid collider, per kg: about that of a ball of radius 0.5.
constexpr double BARE_INERTIA_PER_KG = 0.1;
// No principal moment of inertia goes below this (kg*units^2), so tiny colliders do not make a body spin up
// without bound before the spin cap acts.
constexpr double MIN_INERTIA = 1e-9;
// A body at the default sleep threshold falls asleep after moving slower than this (units/s) and turning
// slower than this (rad/s) for two seconds; other thresholds scale both as the square root (it is an energy).
constexpr double DEFAULT_SLEEP_THRESHOLD = 0.005;
constexpr double SLEEP_SPEED = 0.8;
constexpr double SLEEP_SPIN = 1.0;

// Kept in each library object's second user index, while the first holds slot + 1. The pair tells
// the filter and the event code which vector to look in; an object with neither kind is filtered
// out.
enum ObjectKind { KIND_BODY = 1, KIND_TRIGGER = 2 };

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The library stores w last while glm's constructor takes it first, so the two conversions reorder
// the parts by hand. Swapping them would still compile and turn every rotation into another one.
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform ToBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

template <typename Id>
uint64_t Key(Id id) {
    // Index in the high half, generation in the low: index 3, generation 2 gives 3 * 2^32 + 2 =
    // 12884901890. Two handles share a key exactly when they are equal, so a reused slot never
    // matches an old entry.
    return (uint64_t(id.index) << 32) | id.generation;
}

double CombineValues(double a, double b, Combine ca, Combine cb) {
    // Relies on the order of the enumerators: Average < Minimum < Multiply < Maximum. With values
    // 0.6 and 0.2, Average against Multiply picks Multiply and gives 0.12; two Averages give 0.4.
    // Reordering the enum would change which rule wins.
    switch (std::max(ca, cb)) {
    case Combine::Average:
        return (a + b) * 0.5;
    case Combine::Minimum:
        return std::min(a, b);
    case Combine::Multiply:
        return a * b;
    case Combine::Maximum:
        return std::max(a, b);
    }
    return a;
}

} // namespace

struct PhysicsWorld::Impl {
    // ----- Our side: the truth about every body, collider and joint.

    struct Collider {
        uint32_t generation = 0;
        bool alive = false;
        // Creation number from the counter shared by bodies, colliders and joints. Slots are
        // reused and serials are not, so sorting by serial gives an order that does not depend on
        // which slots happened to be free.
        uint64_t serial = 0;
        BodyId body;
        ColliderSettings s;
        // Built from the settings; the same shape serves the body's compound or the trigger's own object.
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btTriangleMesh> mesh;
        btTransform frame = btTransform::getIdentity(); // the shape's frame relative to the body origin
        std::unique_ptr<btCollisionObject> triggerObject;
    };

    struct Body {
        uint32_t generation = 0;
        bool alive = false;
        uint64_t serial = 0;
        BodySettings s;
        std::vector<ColliderId> colliders; // in the order they joined
        std::vector<ColliderId> solids;    // compound child order
        std::vector<JointId> joints;
        std::unique_ptr<btRigidBody> rigid;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btEmptyShape> empty;
        btTransform principal = btTransform::getIdentity(); // centre of mass frame relative to the origin
        std::optional<Vec3> manualCenter;
        bool dirty = true;          // shape or mass properties must be rebuilt
        bool triggersDirty = false; // only its trigger colliders must be rebuilt
        // Sums of what was asked since the last step. Angular acceleration and angular velocity
        // change are kept apart from torque and impulse because converting them needs the body's
        // inertia in its orientation at the step itself.
        Vec3 force{0}, torque{0}, impulse{0}, angularImpulse{0}, angularAcceleration{0}, angularVelocityChange{0};
        bool pending = false;
        // Taken in `Step` after queued impulses are applied and before the solver runs, so contact
        // events can report the speed of the approach and not what is left after the collision.
        Vec3 velocityBefore{0};
        // Velocity of a dynamic body while the library's object is being rebuilt or the body is not dynamic.
        Vec3 savedLinear{0}, savedAngular{0};
        // What `rigid` was built as. `s.type` may already hold the next type while the old object
        // still exists, so this flag, not the type, decides whether its velocity is worth saving.
        bool rigidDynamic = false;
    };

    enum class JointKind { Hinge, Spring };
    struct Joint {
        uint32_t generation = 0;
        bool alive = false;
        uint64_t serial = 0;
        JointKind kind = JointKind::Hinge;
        BodyId body, connected;
        bool enableCollision = false;
        // Frames relative to each body's origin (for the world: the world frame).
        btTransform frameA = btTransform::getIdentity(), frameB = btTransform::getIdentity();
        // Hinge
        bool useLimits = false;
        double minLimit = 0, maxLimit = 0;
        bool useSpring = false;
        double spring = 0, damper = 0, target = 0;
        // Spring
        double maxDistance = 0;
        std::unique_ptr<btTypedConstraint> constraint;
        // Built on the hinge held in `constraint`. It is declared after it so that it is destroyed
        // first, the same order `RemoveJointFromLibrary` follows.
        std::unique_ptr<HingeAxisConstraint> hingeAxis; // its limits and spring
    };

    // ----- The library's side, rebuilt by Reset.

    class World : public btDiscreteDynamicsWorld {
    public:
        World(Impl& impl, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c)
            : btDiscreteDynamicsWorld(d, b, s, c), _impl(impl) {}
        // At this point of the library's step the contact points are fresh and the solver has not
        // read them, so materials and the bounce mend can still be written into them.
        void solveConstraints(btContactSolverInfo& info) override {
            _impl.PrepareContacts();
            btDiscreteDynamicsWorld::solveConstraints(info);
        }
        // Runs after the solver and before positions move. Spin that a contact or joint has just
        // produced is therefore damped and capped before it turns the body.
        void integrateTransforms(btScalar timeStep) override {
            _impl.DragAndSpinCap(timeStep);
            btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        }

    private:
        Impl& _impl;
    };

    struct Filter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        // Once this callback is set, the library asks it in place of its own group and mask test,
        // so the groups given when objects are added do not decide which pairs form.
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            return impl->NeedPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                                  static_cast<const btCollisionObject*>(b->m_clientObject));
        }
    };

    // Each later object keeps raw pointers to earlier ones. They are made from the top down and
    // freed from the bottom up.
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<World> world;
    Filter filter;
    // The world's side of a joint with no connected body: one body of zero mass, shared by every
    // `Impl` and never added to a library world.
    static inline btRigidBody* fixedBody = nullptr;

    std::vector<Body> bodies;
    std::vector<Collider> colliders;
    std::vector<Joint> joints;
    std::vector<uint32_t> freeBodies, freeColliders, freeJoints;
    uint64_t nextSerial = 1;
    size_t liveBodies = 0;
    uint64_t steps = 0;
    Vec3 gravity{0, -9.81, 0};
    // Bit b of entry a says whether layers a and b meet. `SetLayerCollision` writes both
    // directions, so a lookup may take the pair in either order.
    uint32_t layerMasks[LAYER_COUNT];
    std::vector<std::pair<uint64_t, uint64_t>> ignored; // sorted collider keys, smaller first
    // Lets `Flush` return without walking the bodies. It has to be set together with `dirty` or
    // `triggersDirty`, or the rebuild is put off until something else sets it.
    bool anyDirty = false;

    std::vector<BodyContactEvent> contactEvents;
    std::vector<TriggerOverlapEvent> triggerEvents;
    using PairKey = std::pair<uint64_t, uint64_t>;
    std::map<PairKey, std::pair<ColliderId, ColliderId>> inside; // by trigger serial, other serial

    // The library's child-pair callbacks are plain functions with no user pointer, so the world
    // being stepped is passed to them here. Null outside a step.
    static inline thread_local Impl* stepping = nullptr;

    Impl() {
        std::fill(std::begin(layerMasks), std::end(layerMasks), 0xffffffffu);
        filter.impl = this;
        CreateLibraryWorld();
    }

    ~Impl() { DestroyLibraryWorld(); }

    // ----- Lookup

    Body* Get(BodyId id) {
        // Index 0 is the default handle and slots are stored from 1. A new slot gets generation 1,
        // and each reuse adds one, so a handle kept from an earlier occupant fails the generation
        // test below.
        if (!id || id.index > bodies.size()) return nullptr;
        Body& b = bodies[id.index - 1];
        return b.alive && b.generation == id.generation ? &b : nullptr;
    }
    const Body* Get(BodyId id) const { return const_cast<Impl*>(this)->Get(id); }
    Collider* Get(ColliderId id) {
        if (!id || id.index > colliders.size()) return nullptr;
        Collider& c = colliders[id.index - 1];
        return c.alive && c.generation == id.generation ? &c : nullptr;
    }
    const Collider* Get(ColliderId id) const { return const_cast<Impl*>(this)->Get(id); }
    Joint* Get(JointId id) {
        if (!id || id.index > joints.size()) return nullptr;
        Joint& j = joints[id.index - 1];
        return j.alive && j.generation == id.generation ? &j : nullptr;
    }
    const Joint* Get(JointId id) const { return const_cast<Impl*>(this)->Get(id); }

    // Finds the slot from the address, so the argument must be the element inside the vector and
    // not a copy: the third element has index 3.
    BodyId IdOf(const Body& b) const { return {uint32_t(&b - bodies.data()) + 1, b.generation}; }
    ColliderId IdOf(const Collider& c) const { return {uint32_t(&c - colliders.data()) + 1, c.generation}; }

    // ----- Library world

    void CreateLibraryWorld() {
        config = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
        broadphase = std::make_unique<btDbvtBroadphase>();
        solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        world = std::make_unique<World>(*this, dispatcher.get(), broadphase.get(), solver.get(), config.get());
        world->setGravity(ToBt(gravity));
        world->getPairCache()->setOverlapFilterCallback(&filter);
        world->setForceUpdateAllAabbs(false);
        if (!fixedBody) {
            static btEmptyShape fixedShape;
            static btRigidBody fixed(0, nullptr, &fixedShape);
            fixedBody = &fixed;
        }
    }

    void DestroyLibraryWorld() {
        // Joints go first, then bodies, while the world still exists to be told. The records stay,
        // and removing a dynamic body saves its velocity, so `Reset` can build everything again
        // from them.
        for (Joint& j : joints)
            if (j.alive) RemoveJointFromLibrary(j);
        for (Body& b : bodies)
            if (b.alive) RemoveBodyFromLibrary(b);
        world.reset();
        solver.reset();
        broadphase.reset();
        dispatcher.reset();
        config.reset();
    }

    // ----- Shapes

    void BuildShape(Collider& c) {
        const Shape& shape = c.s.shape;
        const Vec3 scale = c.s.scale;
        const Vec3 absScale = glm::abs(scale);
        c.mesh.reset();
        // The shape's own offset is scaled, then carried by the collider's place. Offset (1, 0,
        // 0), scale 2 and position (0, 3, 0) without rotation put the shape at (2, 3, 0).
        const Vec3 center = shape.center * scale;
        c.frame = ToBt(c.s.position, c.s.rotation) * btTransform(btQuaternion::getIdentity(), ToBt(center));
        switch (shape.kind) {
        case ShapeKind::Box:
            c.shape = std::make_unique<btBoxShape>(ToBt(glm::abs(shape.size) * absScale * 0.5));
            break;
        case ShapeKind::Sphere:
            // A sphere cannot become an ellipsoid, so it takes the largest axis: radius 0.5 under
            // scale (1, 2, 1) becomes 1. `ShapeInWorld` uses the same rule, which keeps queries
            // and solver in agreement.
            c.shape = std::make_unique<btSphereShape>(std::abs(shape.radius) *
                                                      std::max({absScale.x, absScale.y, absScale.z}));
            break;
        case ShapeKind::Capsule: {
            double radius, half;
            CapsuleSize(c, radius, half);
            if (shape.direction == 0)
                c.shape = std::make_unique<btCapsuleShapeX>(radius, 2 * half);
            else if (shape.direction == 2)
                c.shape = std::make_unique<btCapsuleShapeZ>(radius, 2 * half);
            else
                c.shape = std::make_unique<btCapsuleShape>(radius, 2 * half);
            break;
        }
        case ShapeKind::Mesh: {
            const Body* body = Get(c.body);
            // Exact triangles are used just for solid meshes on static bodies; a moving body's
            // mesh or a trigger becomes a hull. The choice depends on the body's type, which is
            // why a change of type must rebuild the body's shapes.
            const bool concave = !shape.convex && body && body->s.type == BodyType::Static && !c.s.isTrigger;
            if (concave && shape.indices.size() >= 3) {
                c.mesh = std::make_unique<btTriangleMesh>();
                for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
                    // The scale is baked into each vertex, so the library shape itself stays
                    // unscaled. `at` throws when an index points past the vertices.
                    const auto v = [&](size_t k) { return ToBt(shape.vertices.at(shape.indices[i + k]) * scale); };
                    c.mesh->addTriangle(v(0), v(1), v(2));
                }
                c.shape = std::make_unique<btBvhTriangleMeshShape>(c.mesh.get(), true);
            } else {
                auto hull = std::make_unique<btConvexHullShape>();
                for (const Vec3& v : shape.vertices) hull->addPoint(ToBt(v * scale), false);
                hull->recalcLocalAabb();
                hull->setMargin(HULL_MARGIN);
                c.shape = std::move(hull);
            }
            break;
        }
        }
        // The collider's slot + 1, which `ChildPair` reads back to find the two colliders behind a
        // pair of shapes.
        c.shape->setUserIndex(int(IdOf(c).index));
    }

    // Gives the radius and half the length between the cap centres. Radius 0.5, height 2 along y,
    // scale (1, 3, 2): the radius takes the larger cross axis, 0.5 * 2 = 1, and half is 2 * 3 / 2
    // - 1 = 2. When the caps alone are longer than the height, half is 0 and the capsule is a
    // ball.
    static void CapsuleSize(const Collider& c, double& radius, double& half) {
        const Vec3 s = glm::abs(c.s.scale);
        const int axis = std::clamp(c.s.shape.direction, 0, 2);
        const double across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        radius = std::abs(c.s.shape.radius) * across;
        half = std::max(0.0, std::abs(c.s.shape.height) * s[axis] * 0.5 - radius);
    }

    // ----- Bodies in the library

    btTransform OriginTransform(const Body& b) const { return ToBt(b.s.position, b.s.rotation); }

    void RemoveBodyFromLibrary(Body& b) {
        // Joints point at the rigid body: they go first and come back when it is rebuilt.
        for (JointId jid : b.joints)
            if (Joint* j = Get(jid)) RemoveJointFromLibrary(*j);
        // The trigger objects point at shapes owned by their colliders, so they must leave the
        // world before those shapes are rebuilt or freed.
        for (ColliderId id : b.colliders) {
            Collider* c = Get(id);
            if (c && c->triggerObject) {
                world->removeCollisionObject(c->triggerObject.get());
                c->triggerObject.reset();
            }
        }
        if (b.rigid) {
            // The velocity lives in the library object alone, so it has to be copied out before
            // that object is gone; `BuildBody` puts it back.
            CaptureVelocity(b);
            world->removeRigidBody(b.rigid.get());
            b.rigid.reset();
        }
        b.compound.reset();
    }

    void CaptureVelocity(Body& b) {
        // A body that was built static or kinematic keeps the values saved earlier. A body
        // switched from dynamic to kinematic and back therefore resumes the velocity it had at the
        // first switch.
        if (!b.rigid || !b.rigidDynamic) return;
        b.savedLinear = FromBt(b.rigid->getLinearVelocity());
        b.savedAngular = FromBt(b.rigid->getAngularVelocity());
    }

    /// Rebuilds the body's shape, mass properties and library objects from our side.
    void BuildBody(Body& b) {
        const BodyId id = IdOf(b);
        // Read before the removal below destroys the object that knows it, so that editing a
        // sleeping body does not wake it.
        const bool wasSleeping = b.rigid && b.rigid->getActivationState() == ISLAND_SLEEPING;
        RemoveBodyFromLibrary(b);
        const Vec3 linear = b.savedLinear, angular = b.savedAngular;

        b.solids.clear();
        for (ColliderId cid : b.colliders) {
            Collider* c = Get(cid);
            if (!c) continue;
            BuildShape(*c);
            // The position in `solids` becomes the child index in the compound, and `ColliderAt`
            // turns contact indices back into colliders through it. Disabled colliders and
            // triggers must stay out of this list.
            if (c->s.enabled && !c->s.isTrigger) b.solids.push_back(cid);
        }

        // Mass properties from the enabled solid colliders, each weighing in by its volume.
        btVector3 inertia(0, 0, 0);
        // Fills `b.principal` as well as the inertia, and reads the shapes built just above. The
        // compound children and the start transform below depend on it.
        ComputeMassProperties(b, inertia);

        btCollisionShape* shape = nullptr;
        b.compound.reset();
        // A lone solid needs no compound: `b.principal` is then that collider's own frame. A
        // centre of mass set by hand breaks this, since the shape no longer sits at the centre, so
        // the compound is used.
        if (b.solids.size() == 1 && !b.manualCenter) {
            shape = Get(b.solids[0])->shape.get();
        } else if (!b.solids.empty()) {
            b.compound = std::make_unique<btCompoundShape>(false, int(b.solids.size()));
            // The library puts a body's origin at its centre of mass with the axes along the
            // principal ones, so each child is moved into that frame. With the centre at x = 2, a
            // child at x = 4 goes in at x = 2.
            const btTransform toPrincipal = b.principal.inverse();
            for (ColliderId cid : b.solids) {
                Collider* c = Get(cid);
                b.compound->addChildShape(toPrincipal * c->frame, c->shape.get());
            }
            shape = b.compound.get();
        } else {
            if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
            shape = b.empty.get();
        }

        const bool dynamic = b.s.type == BodyType::Dynamic;
        // Zero mass means immovable to the library, so a dynamic body given 0 or less gets a tiny
        // mass and still moves.
        const double mass = dynamic ? std::max(b.s.mass, 1e-9) : 0.0;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, dynamic ? inertia : btVector3(0, 0, 0));
        // Damping is zero here because `DragAndSpinCap` applies drag itself. Friction and bounce
        // are placeholders too: `PrepareContacts` writes the combined values into each contact
        // point.
        info.m_linearDamping = 0;
        info.m_angularDamping = 0;
        info.m_friction = 0.6;
        info.m_restitution = 0;
        info.m_startWorldTransform = OriginTransform(b) * b.principal;
        b.rigid = std::make_unique<btRigidBody>(info);
        b.rigidDynamic = dynamic;
        btRigidBody& rb = *b.rigid;
        rb.setUserIndex(int(id.index));
        rb.setUserIndex2(KIND_BODY);
        // Each body gets its gravity from `ApplySettings`. Without this flag, adding the body to
        // the world would overwrite that with the world's gravity, and `useGravity` would have no
        // effect.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // The constructor marks any body of zero mass as static. Both flags are cleared first so
        // that a kinematic body does not end up marked as both.
        int flags =
            rb.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (b.s.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
        if (b.s.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // With no solid collider the body has an empty shape. It can still fall, carry triggers
        // and hold joints, but it must not push anything.
        if (b.solids.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        rb.setCollisionFlags(flags);
        ApplySettings(b);
        // Keeps a kinematic body awake, so that what rests on it is not left asleep when it starts
        // to move.
        if (b.s.type == BodyType::Kinematic) rb.setActivationState(DISABLE_DEACTIVATION);
        if (dynamic) {
            rb.setLinearVelocity(ToBt(linear));
            rb.setAngularVelocity(ToBt(angular));
        }
        world->addRigidBody(&rb, 1, -1);
        // Comes after the body is added and its velocity restored, so a sleeping body goes back in
        // asleep.
        if (wasSleeping && dynamic) rb.setActivationState(ISLAND_SLEEPING);

        for (ColliderId cid : b.colliders) AddTriggerToLibrary(b, cid);
        // Must be cleared before the joints are added, because `AddJointToLibrary` refuses a body
        // that is still dirty.
        b.dirty = false;
        b.triggersDirty = false;
        for (JointId jid : b.joints)
            if (Joint* j = Get(jid)) AddJointToLibrary(*j);
    }

    /// The library's object of an enabled trigger collider, placed on its body; others are skipped.
    void AddTriggerToLibrary(Body& b, ColliderId cid) {
        Collider* c = Get(cid);
        if (!c || !c->s.enabled || !c->s.isTrigger) return;
        c->triggerObject = std::make_unique<btCollisionObject>();
        btCollisionObject& t = *c->triggerObject;
        t.setCollisionShape(c->shape.get());
        t.setWorldTransform(OriginTransform(b) * c->frame);
        t.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                            (b.s.type == BodyType::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                          : btCollisionObject::CF_KINEMATIC_OBJECT));
        t.setUserIndex(int(cid.index));
        t.setUserIndex2(KIND_TRIGGER);
        // Awake for good, so that a sleeping body inside still counts as inside.
        t.setActivationState(DISABLE_DEACTIVATION);
        world->addCollisionObject(&t, 2, -1);
    }

    /// Remakes only the trigger colliders of a body whose solids are unchanged. Its rigid body stays in the
    /// library as it is, with its place in the solver's order and its contacts, so that a sensor added in
    /// the middle of a run does not change how the run goes on.
    void BuildTriggers(Body& b) {
        // The objects leave the world first, since the next loop replaces the shapes they point
        // at.
        for (ColliderId cid : b.colliders) {
            Collider* c = Get(cid);
            if (!c || !c->triggerObject) continue;
            world->removeCollisionObject(c->triggerObject.get());
            c->triggerObject.reset();
        }
        // Rebuilds the shapes of triggers alone. The solids' shapes are in use by the rigid body
        // that stays in the library.
        for (ColliderId cid : b.colliders)
            if (Collider* c = Get(cid); c && c->s.isTrigger) BuildShape(*c);
        for (ColliderId cid : b.colliders) AddTriggerToLibrary(b, cid);
        b.triggersDirty = false;
    }

    // Works out the centre of mass and principal axes (into `b.principal`) and the moments about
    // them. The mass is shared out by volume, so equal density is assumed across the body's
    // solids.
    void ComputeMassProperties(Body& b, btVector3& principalInertia) {
        const double total = std::max(b.s.mass, 1e-9);
        double volume = 0;
        std::vector<double> volumes;
        for (ColliderId cid : b.solids) {
            const Collider& c = *Get(cid);
            btVector3 lo, hi;
            c.shape->getAabb(btTransform::getIdentity(), lo, hi);
            double v = 0;
            switch (c.s.shape.kind) {
            case ShapeKind::Sphere: {
                const double r = static_cast<btSphereShape*>(c.shape.get())->getRadius();
                v = 4.0 / 3.0 * math::PI * r * r * r;
                break;
            }
            case ShapeKind::Capsule: {
                double r, half;
                CapsuleSize(c, r, half);
                v = math::PI * r * r * 2 * half + 4.0 / 3.0 * math::PI * r * r * r;
                break;
            }
            default: {
                const btVector3 size = hi - lo;
                v = size.x() * size.y() * size.z();
            }
            }
            volumes.push_back(v);
            volume += v;
        }
        const size_t n = b.solids.size();
        // With no solids there is nothing to weigh. The centre is the body's origin, or the one
        // set by hand, and the inertia is that of a plain ball scaled by the mass.
        if (n == 0) {
            b.principal = btTransform::getIdentity();
            if (b.manualCenter) b.principal.setOrigin(ToBt(*b.manualCenter));
            const double i = BARE_INERTIA_PER_KG * total;
            principalInertia = btVector3(i, i, i);
            return;
        }
        std::vector<double> masses(n);
        // Volumes 1 and 3 on a body of 8 kg give 2 and 6 kg. When all volumes are 0, as with flat
        // boxes, the mass is split evenly instead of dividing by zero.
        for (size_t i = 0; i < n; ++i) masses[i] = volume > 0 ? total * volumes[i] / volume : total / double(n);

        btVector3 center(0, 0, 0);
        // Each solid weighs at the origin of its frame. Two solids of 1 kg at x = 0 and x = 4 put
        // the centre at x = 2. A centre set by hand replaces the result below, and the inertia is
        // then taken about that point.
        for (size_t i = 0; i < n; ++i) center += Get(b.solids[i])->frame.getOrigin() * masses[i];
        center /= total;
        if (b.manualCenter) center = ToBt(*b.manualCenter);

        // The shape's own frame serves as the principal frame, so the general path below is
        // skipped. `BuildBody` tests the same condition and then uses the shape without a
        // compound; the two tests have to stay alike.
        if (n == 1 && !b.manualCenter) {
            const Collider& c = *Get(b.solids[0]);
            b.principal = c.frame;
            c.shape->calculateLocalInertia(total, principalInertia);
            ClampInertia(principalInertia);
            return;
        }
        // Inertia tensor about the centre, then its principal axes.
        btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (size_t i = 0; i < n; ++i) {
            const Collider& c = *Get(b.solids[i]);
            btVector3 local;
            c.shape->calculateLocalInertia(masses[i], local);
            const btMatrix3x3& r = c.frame.getBasis();
            btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
            btMatrix3x3 rotated = r * diag * r.transpose();
            // The parallel axis rule moves each solid's inertia from its own centre to the shared
            // one. For 2 kg at d = (3, 0, 0) it adds nothing about x and 2 * 9 = 18 about y and
            // about z.
            const btVector3 d = c.frame.getOrigin() - center;
            const double d2 = d.length2();
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    rotated[row][col] += masses[i] * ((row == col ? d2 : 0) - d[row] * d[col]);
            tensor = btMatrix3x3(tensor[0] + rotated[0], tensor[1] + rotated[1], tensor[2] + rotated[2]);
        }
        btMatrix3x3 axes;
        // The library takes three moments, not a full tensor. Diagonalizing leaves the moments on
        // the diagonal and the rotation to their axes in `axes`, which becomes the rotation of
        // `b.principal`.
        tensor.diagonalize(axes, 1e-12, 32);
        principalInertia = btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
        ClampInertia(principalInertia);
        b.principal = btTransform(axes, center);
    }

    static void ClampInertia(btVector3& inertia) {
        for (int i = 0; i < 3; ++i) inertia[i] = std::max<btScalar>(inertia[i], MIN_INERTIA);
    }

    /// Everything about a body that the library can take without a rebuild.
    void ApplySettings(Body& b) {
        if (!b.rigid) return;
        btRigidBody& rb = *b.rigid;
        const bool dynamic = b.s.type == BodyType::Dynamic;
        rb.setGravity(dynamic && b.s.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
        const uint8_t c = b.s.constraints;
        rb.setLinearFactor(btVector3((c & FREEZE_POSITION_X) ? 0 : 1, (c & FREEZE_POSITION_Y) ? 0 : 1,
                                     (c & FREEZE_POSITION_Z) ? 0 : 1));
        rb.setAngularFactor(btVector3((c & FREEZE_ROTATION_X) ? 0 : 1, (c & FREEZE_ROTATION_Y) ? 0 : 1,
                                      (c & FREEZE_ROTATION_Z) ? 0 : 1));
        // Speed goes with the square root of energy. A threshold of 0.02 is four times the
        // default, so the limits double to 1.6 units/s and 2 rad/s. A negative threshold counts as
        // 0.
        const double scale = std::sqrt(std::max(0.0, b.s.sleepThreshold) / DEFAULT_SLEEP_THRESHOLD);
        rb.setSleepingThresholds(SLEEP_SPEED * scale, SLEEP_SPIN * scale);
        if (dynamic) {
            btVector3 inertia = rb.getLocalInertia();
            rb.setMassProps(std::max(b.s.mass, 1e-9), inertia);
            rb.updateInertiaTensor();
        }
    }

    void MarkDirty(Body& b) {
        b.dirty = true;
        anyDirty = true;
    }

    /// Only a trigger collider of `b` changed: a body already in the library rebuilds only its triggers.
    void MarkTriggersDirty(Body& b) {
        // Without a rigid body there is nothing to preserve, and the full rebuild makes the
        // triggers as well.
        if (!b.rigid) return MarkDirty(b);
        b.triggersDirty = true;
        anyDirty = true;
    }

    void Flush() {
        if (!anyDirty) return;
        anyDirty = false;
        // When two joined bodies are both dirty, the first one built skips their joint because the
        // other is still dirty, and the second adds it. The joint thus appears once, whichever
        // slot comes first. A full rebuild covers triggers, hence the `else`.
        for (Body& b : bodies) {
            if (!b.alive) continue;
            if (b.dirty)
                BuildBody(b);
            else if (b.triggersDirty)
                BuildTriggers(b);
        }
    }

    // Pushes the recorded pose to the rigid body and its triggers and refreshes their bounds in
    // the broad phase. With no rigid body it does nothing: `BuildBody` will start from the record.
    void WriteLibraryPose(Body& b) {
        if (!b.rigid) return;
        const btTransform t = OriginTransform(b) * b.principal;
        // A teleport: the library must not read it as motion of a kinematic body.
        b.rigid->setWorldTransform(t);
        b.rigid->setInterpolationWorldTransform(t);
        if (world) world->updateSingleAabb(b.rigid.get());
        SyncTriggers(b);
    }

    void SyncTriggers(Body& b) {
        for (ColliderId cid : b.colliders) {
            Collider* c = Get(cid);
            if (c && c->triggerObject) {
                c->triggerObject->setWorldTransform(OriginTransform(b) * c->frame);
                world->updateSingleAabb(c->triggerObject.get());
            }
        }
    }

    void ReadLibraryPose(Body& b) {
        // The library holds origin * principal, so multiplying by the inverse of `principal` gives
        // the pose of the body's origin. The rotation is normalized so that rounding does not
        // build up over many steps.
        const btTransform t = b.rigid->getWorldTransform() * b.principal.inverse();
        b.s.position = FromBt(t.getOrigin());
        b.s.rotation = glm::normalize(FromBt(t.getRotation()));
    }

    // ----- Joints in the library

    btRigidBody& RigidOf(BodyId id) {
        // A handle that finds no body stands for the world. Together with `PrincipalOf`, which
        // then returns the identity, this lets joint code treat the world as one more body whose
        // frame is the world frame.
        Body* b = Get(id);
        return b && b->rigid ? *b->rigid : *fixedBody;
    }
    btTransform PrincipalOf(BodyId id) {
        Body* b = Get(id);
        return b ? b->principal : btTransform::getIdentity();
    }

    // Ours is the library's hinge angle times this (measured: both grow with a turn about +axis).
    static constexpr double HINGE_SIGN = 1;

    void AddJointToLibrary(Joint& j) {
        if (j.constraint) return;
        Body* a = Get(j.body);
        // Does nothing unless both sides are built and up to date, since the frames below need
        // their final centres of mass. The joint is tried again at the end of each side's rebuild.
        if (!a || !a->rigid || a->dirty) return;
        Body* bb = Get(j.connected);
        if (bb && (!bb->rigid || bb->dirty)) return;
        btRigidBody& ra = *a->rigid;
        btRigidBody& rb = RigidOf(j.connected);
        // Joint frames are recorded relative to body origins, while the library wants them
        // relative to the centre of mass frame. A changed centre of mass leads to a rebuild, which
        // passes here again and converts anew.
        const btTransform fa = PrincipalOf(j.body).inverse() * j.frameA;
        const btTransform fb = PrincipalOf(j.connected).inverse() * j.frameB;
        if (j.kind == JointKind::Hinge) {
            auto hinge = std::make_unique<btHingeConstraint>(ra, rb, fa, fb, false);
            hinge->setLimit(1, -1); // low above high: the library's own limit is off; ours is one-sided
            j.hingeAxis = std::make_unique<HingeAxisConstraint>(*hinge, HINGE_SIGN);
            ApplyHingeLimits(j);
            ApplyHingeSpring(j);
            // The second argument leaves contacts between the joined bodies alone as far as the
            // library is concerned; `JointForbids` decides that from `enableCollision`.
            world->addConstraint(hinge.get(), false);
            world->addConstraint(j.hingeAxis.get(), false);
            j.constraint = std::move(hinge);
        } else {
            auto spring = std::make_unique<SlackSpringConstraint>(ra, rb, fa.getOrigin(), fb.getOrigin());
            spring->SetSpring(j.spring, j.damper);
            spring->SetMaxDistance(j.maxDistance);
            world->addConstraint(spring.get(), false);
            j.constraint = std::move(spring);
        }
    }

    void RemoveJointFromLibrary(Joint& j) {
        // The axis constraint is built on the hinge, so it has to go before the hinge does.
        if (j.hingeAxis) world->removeConstraint(j.hingeAxis.get());
        if (j.constraint) world->removeConstraint(j.constraint.get());
        j.hingeAxis.reset();
        j.constraint.reset();
    }

    // The library's hinge limit holds a hinge lying on it against any push away from it (a lid shut on its
    // limit would not open when something under it pushes up), so the limit is a row of ours.
    void ApplyHingeLimits(Joint& j) {
        if (!j.hingeAxis) return;
        // Accepts the limits in either order: 90 and -30 give the range from -30 to 90 degrees,
        // handed over in radians. The record keeps the values as they were set.
        const double lo = std::min(j.minLimit, j.maxLimit) * math::DEG2RAD;
        const double hi = std::max(j.minLimit, j.maxLimit) * math::DEG2RAD;
        j.hingeAxis->SetLimits(j.useLimits, lo, hi);
    }

    void ApplyHingeSpring(Joint& j) {
        if (!j.hingeAxis) return;
        if (j.useSpring)
            j.hingeAxis->SetSpring(j.spring, j.damper, j.target * math::DEG2RAD);
        else
            j.hingeAxis->SetSpring(0, 0, 0);
    }

    void WakeJoint(Joint& j) {
        if (Body* a = Get(j.body); a && a->rigid) a->rigid->activate(true);
        if (Body* b = Get(j.connected); b && b->rigid) b->rigid->activate(true);
    }

    // ----- Filtering

    bool CollidersMeet(const Collider& a, const Collider& b) const {
        if (!LayersMeet(a.s.layer, b.s.layer)) return false;
        if (ignored.empty()) return true;
        // Keys are ordered smaller first, as `IgnoreCollision` stores them, so the answer does not
        // depend on which collider comes first.
        PairKey key{Key(IdOf(a)), Key(IdOf(b))};
        if (key.first > key.second) std::swap(key.first, key.second);
        return !std::binary_search(ignored.begin(), ignored.end(), key);
    }

    bool LayersMeet(int a, int b) const { return (layerMasks[a & 31] >> (b & 31)) & 1u; }

    bool JointForbids(const Body& a, const Body& b) const {
        // A joint between two bodies is listed on both, so looking through one list is enough.
        // Either body may be the joint's `body`, hence the two comparisons.
        for (JointId jid : a.joints) {
            const Joint* j = Get(jid);
            if (!j || j->enableCollision) continue;
            if ((j->body == IdOf(a) && j->connected == IdOf(b)) || (j->body == IdOf(b) && j->connected == IdOf(a)))
                return true;
        }
        return false;
    }

    bool NeedPair(const btCollisionObject* oa, const btCollisionObject* ob) {
        const int ka = oa->getUserIndex2(), kb = ob->getUserIndex2();
        if ((ka != KIND_BODY && ka != KIND_TRIGGER) || (kb != KIND_BODY && kb != KIND_TRIGGER)) return false;
        if (ka == KIND_BODY && kb == KIND_BODY) {
            const Body& a = bodies[oa->getUserIndex() - 1];
            const Body& b = bodies[ob->getUserIndex() - 1];
            // A body pair is needed if at least one of them can be moved by the solver, no joint
            // keeps them apart, and some pair of their solids may meet. One permitted pair lets
            // the whole bodies through; `ChildPair` then sorts out the rest solid by solid.
            if (&a == &b || a.solids.empty() || b.solids.empty()) return false;
            if (a.s.type != BodyType::Dynamic && b.s.type != BodyType::Dynamic) return false;
            if (JointForbids(a, b)) return false;
            for (ColliderId x : a.solids)
                for (ColliderId y : b.solids)
                    if (CollidersMeet(*Get(x), *Get(y))) return true;
            return false;
        }
        // At least one trigger.
        if (ka != KIND_TRIGGER) return NeedPair(ob, oa);
        // From here `oa` is a trigger, because the line above swaps the arguments when it is not.
        // Unlike solids, a trigger needs no dynamic partner: it is enough that one of the two
        // bodies is not static, so a kinematic body can set off a static trigger.
        const Collider& trigger = colliders[oa->getUserIndex() - 1];
        const Body& tb = *Get(trigger.body);
        if (kb == KIND_TRIGGER) {
            const Collider& other = colliders[ob->getUserIndex() - 1];
            const Body& ob2 = *Get(other.body);
            if (&tb == &ob2) return false;
            if (tb.s.type == BodyType::Static && ob2.s.type == BodyType::Static) return false;
            return CollidersMeet(trigger, other);
        }
        const Body& b = bodies[ob->getUserIndex() - 1];
        // A trigger does not report the solids of the body it belongs to, nor, above, that body's
        // other triggers.
        if (&tb == &b) return false;
        if (tb.s.type == BodyType::Static && b.s.type == BodyType::Static) return false;
        for (ColliderId y : b.solids)
            if (CollidersMeet(trigger, *Get(y))) return true;
        return false;
    }

    static bool ChildPair(const btCollisionShape* a, const btCollisionShape* b) {
        // Called by the library for shapes inside compounds. It permits the pair when no world of
        // ours is stepping or when a shape carries no collider index, since it then has nothing to
        // judge by.
        Impl* impl = stepping;
        if (!impl) return true;
        const int ia = a->getUserIndex(), ib = b->getUserIndex();
        if (ia <= 0 || ib <= 0 || size_t(ia) > impl->colliders.size() || size_t(ib) > impl->colliders.size())
            return true;
        return impl->CollidersMeet(impl->colliders[ia - 1], impl->colliders[ib - 1]);
    }

    /// Forgets every cached pair of a library object, so that the filter is asked again.
    void Refilter(btCollisionObject* object) {
        if (object && object->getBroadphaseHandle())
            broadphase->getOverlappingPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(), dispatcher.get());
    }
    void Refilter(Body& b) {
        if (b.rigid) Refilter(b.rigid.get());
        for (ColliderId cid : b.colliders)
            if (Collider* c = Get(cid)) Refilter(c->triggerObject.get());
    }

    // ----- The step

    /// Before the solver: combine materials per point and mend bouncing.
    void PrepareContacts() {
        const int count = dispatcher->getNumManifolds();
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            if (o0->getUserIndex2() != KIND_BODY || o1->getUserIndex2() != KIND_BODY) continue;
            const Body& b0 = bodies[o0->getUserIndex() - 1];
            const Body& b1 = bodies[o1->getUserIndex() - 1];
            const btRigidBody* r0 = b0.rigid.get();
            const btRigidBody* r1 = b1.rigid.get();
            for (int p = 0; p < m->getNumContacts(); ++p) {
                btManifoldPoint& point = m->getContactPoint(p);
                // The contact indices name children of each side's compound. A side that resolves
                // to no collider leaves the point with the library's own friction and bounce.
                const Collider* c0 = Get(ColliderAt(b0, point.m_index0));
                const Collider* c1 = Get(ColliderAt(b1, point.m_index1));
                if (!c0 || !c1) continue;
                const PhysicsMaterial& m0 = c0->s.material;
                const PhysicsMaterial& m1 = c1->s.material;
                point.m_combinedFriction =
                    CombineValues(m0.friction, m1.friction, m0.frictionCombine, m1.frictionCombine);
                point.m_combinedRestitution =
                    CombineValues(m0.bounciness, m1.bounciness, m0.bounceCombine, m1.bounceCombine);
                point.m_combinedRollingFriction = 0;
                point.m_combinedSpinningFriction = 0;
                if (point.m_combinedRestitution > 0) {
                    // The library takes the point relative to the centre of mass, so spin counts
                    // in the speed as well as travel.
                    const btVector3 v0 =
                        r0->getVelocityInLocalPoint(point.getPositionWorldOnA() - r0->getCenterOfMassPosition());
                    const btVector3 v1 =
                        r1->getVelocityInLocalPoint(point.getPositionWorldOnB() - r1->getCenterOfMassPosition());
                    // The normal points from body 1 toward body 0, so approach is positive when
                    // they close in. Body 0 falling at 5 units/s on a floor at rest, with the
                    // normal up, gives 5, which is above the limit, and its distance is set to 0.
                    // Such a point then also passes `Touching`.
                    const double approach = -(v0 - v1).dot(point.m_normalWorldOnB);
                    if (approach > BOUNCE_MEND_SPEED) point.m_distance1 = 0;
                }
            }
        }
    }

    ColliderId ColliderAt(const Body& b, int index) const {
        if (b.solids.empty()) return {};
        // A lone solid is used without a compound, so the index is ignored: for a mesh it would be
        // a triangle, not a child. A body with no solids gives the empty handle, which `Get`
        // rejects.
        if (b.compound && index >= 0 && size_t(index) < b.solids.size()) return b.solids[index];
        return b.solids[0];
    }

    void DragAndSpinCap(double dt) {
        for (Body& b : bodies) {
            if (!b.alive || b.s.type != BodyType::Dynamic || !b.rigid || !b.rigid->isActive()) continue;
            btRigidBody& rb = *b.rigid;
            btVector3 v = rb.getLinearVelocity();
            btVector3 w = rb.getAngularVelocity();
            // Dividing by 1 + dt * drag slows the body but can never reverse it, however large the
            // drag. With dt 0.02 and drag 2, the speed is multiplied by 1 / 1.04, about 0.96.
            if (b.s.drag > 0) v *= 1 / (1 + dt * b.s.drag);
            if (b.s.angularDrag > 0) w *= 1 / (1 + dt * b.s.angularDrag);
            const double cap = b.s.maxAngularVelocity;
            const double w2 = w.length2();
            // Shortens the spin and keeps its axis. A spin of 14 rad/s under a cap of 7 is
            // multiplied by 7 / 14.
            if (w2 > cap * cap) w *= cap / std::sqrt(w2);
            rb.setLinearVelocity(v);
            rb.setAngularVelocity(w);
        }
    }

    // The inertia tensor in world axes: the diagonal moments, recovered from the inverses the
    // library stores, turned by the body's rotation. A zero inverse gives 0 instead of a division
    // by zero.
    btMatrix3x3 WorldInertia(const Body& b) const {
        const btMatrix3x3& r = b.rigid->getWorldTransform().getBasis();
        const btVector3 inv = b.rigid->getInvInertiaDiagLocal();
        btMatrix3x3 diag(inv.x() > 0 ? 1 / inv.x() : 0, 0, 0, 0, inv.y() > 0 ? 1 / inv.y() : 0, 0, 0, 0,
                         inv.z() > 0 ? 1 / inv.z() : 0);
        return r * diag * r.transpose();
    }

    void ApplyPending(Body& b) {
        btRigidBody& rb = *b.rigid;
        const btMatrix3x3 inertia = WorldInertia(b);
        rb.applyCentralForce(ToBt(b.force));
        // Torque is inertia times angular acceleration, so the mass and shape cancel out again
        // when the library integrates it. The impulse line below does the same for a change of
        // angular velocity.
        rb.applyTorque(ToBt(b.torque) + inertia * ToBt(b.angularAcceleration));
        rb.applyCentralImpulse(ToBt(b.impulse));
        rb.applyTorqueImpulse(ToBt(b.angularImpulse) + inertia * ToBt(b.angularVelocityChange));
        rb.activate(true);
        // The sums are used up by this step. A steady push has to be added again before each one.
        b.force = b.torque = b.impulse = b.angularImpulse = b.angularAcceleration = b.angularVelocityChange = Vec3(0);
        b.pending = false;
    }

    void Step() {
        Flush();
        for (Body& b : bodies) {
            if (!b.alive || !b.rigid) continue;
            if (b.s.type == BodyType::Dynamic) {
                if (b.pending) ApplyPending(b);
                // Impulses applied just above are already part of the velocity, while forces are
                // not, as the library integrates those during the step.
                b.velocityBefore = FromBt(b.rigid->getLinearVelocity());
            } else {
                b.pending = false;
                b.velocityBefore = b.s.type == BodyType::Kinematic ? FromBt(b.rigid->getLinearVelocity()) : Vec3(0);
            }
        }
        stepping = this;
        // These are globals of the library, so they are set before each step. They stay set
        // afterwards, and with `stepping` null again they permit every pair.
        gCompoundChildShapePairCallback = &ChildPair;
        gCompoundCompoundChildShapePairCallback = &ChildPair;
        // Zero substeps makes the library advance by exactly the time given, in one piece, with no
        // interpolation and no left-over time carried to the next call.
        world->stepSimulation(STEP, 0, STEP);
        stepping = nullptr;
        // Just awake dynamic bodies are read back. Static and kinematic poses come from our side,
        // and a sleeping body has not moved. Triggers are carried along so that the next step
        // finds them at the new pose.
        for (Body& b : bodies) {
            if (!b.alive || !b.rigid || b.s.type != BodyType::Dynamic || !b.rigid->isActive()) continue;
            ReadLibraryPose(b);
            SyncTriggers(b);
        }
        ++steps;
        GatherEvents();
    }

    // Contacts of this step and the last, sorted by body pair; their storage is reused from step to step.
    std::vector<std::pair<PairKey, int>> manifoldsByPair;
    std::vector<BodyContactEvent> live, lastLive;
    std::vector<PairKey> liveKeys, lastKeys;

    // Bullet keeps points for surfaces that are near but still apart. Those count if the solver
    // pushed on them, so a fast body stopped just short of a surface still reports the contact.
    static bool Touching(const btManifoldPoint& point) {
        return point.getDistance() <= TOUCH_SEPARATION || point.getAppliedImpulse() > 0;
    }

    void GatherEvents() {
        std::map<PairKey, std::pair<ColliderId, ColliderId>> nowInside;
        manifoldsByPair.clear();
        const int count = dispatcher->getNumManifolds();
        for (int i = 0; i < count; ++i) {
            const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            const int k0 = o0->getUserIndex2(), k1 = o1->getUserIndex2();
            if (k0 == KIND_TRIGGER || k1 == KIND_TRIGGER) {
                GatherTrigger(*m, nowInside);
                continue;
            }
            if (k0 != KIND_BODY || k1 != KIND_BODY) continue;
            bool any = false;
            for (int p = 0; p < m->getNumContacts() && !any; ++p) any = Touching(m->getContactPoint(p));
            if (!any) continue;
            // Pairs are keyed by serial with the smaller one first, so both orders the library may
            // use give the same key, and the older body becomes the event's `body`.
            const uint64_t s0 = bodies[o0->getUserIndex() - 1].serial, s1 = bodies[o1->getUserIndex() - 1].serial;
            manifoldsByPair.push_back({s0 < s1 ? PairKey{s0, s1} : PairKey{s1, s0}, i});
        }
        std::sort(manifoldsByPair.begin(), manifoldsByPair.end());

        // Last step's events and keys move to `lastLive` and `lastKeys`, and the old buffers are
        // written over. Event i belongs to key i in both pairs of vectors, which the loop for
        // ended contacts depends on.
        std::swap(live, lastLive);
        std::swap(liveKeys, lastKeys);
        liveKeys.clear();
        size_t used = 0;
        for (size_t i = 0; i < manifoldsByPair.size(); ++i) {
            const PairKey key = manifoldsByPair[i].first;
            const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(manifoldsByPair[i].second);
            const Body& b0 = bodies[m->getBody0()->getUserIndex() - 1];
            const Body& b1 = bodies[m->getBody1()->getUserIndex() - 1];
            const bool swap = b0.serial > b1.serial;
            // Sorting put manifolds of the same pair next to each other, so a new key starts a new
            // event and the rest add their points to it. Keys are therefore appended in sorted
            // order, as the binary searches need.
            if (liveKeys.empty() || liveKeys.back() != key) {
                if (used == live.size()) live.emplace_back();
                BodyContactEvent& event = live[used++];
                liveKeys.push_back(key);
                event.points.clear();
                event.body = swap ? IdOf(b1) : IdOf(b0);
                event.other = swap ? IdOf(b0) : IdOf(b1);
                event.relativeVelocity = Get(event.body)->velocityBefore - Get(event.other)->velocityBefore;
                event.phase = std::binary_search(lastKeys.begin(), lastKeys.end(), key) ? ContactPhase::Stayed
                                                                                        : ContactPhase::Began;
            }
            BodyContactEvent& event = live[used - 1];
            for (int p = 0; p < m->getNumContacts(); ++p) {
                const btManifoldPoint& point = m->getContactPoint(p);
                if (!Touching(point)) continue;
                BodyContactPoint cp;
                const ColliderId c0 = ColliderAt(b0, point.m_index0);
                const ColliderId c1 = ColliderAt(b1, point.m_index1);
                cp.thisCollider = swap ? c1 : c0;
                cp.otherCollider = swap ? c0 : c1;
                cp.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5);
                // The library's normal points from body 1 toward body 0.
                cp.normal = FromBt(swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
                cp.separation = point.getDistance();
                event.points.push_back(cp);
            }
        }

        size_t out = 0;
        const auto emit = [&](const BodyContactEvent& event, ContactPhase phase) {
            // Elements are overwritten instead of cleared, so the point vectors keep their memory.
            // The final `resize` drops events left over from a busier step.
            if (out == contactEvents.size()) contactEvents.emplace_back();
            BodyContactEvent& e = contactEvents[out++];
            e.phase = phase;
            e.body = event.body;
            e.other = event.other;
            e.relativeVelocity = event.relativeVelocity;
            e.points.assign(event.points.begin(), event.points.end());
        };
        for (size_t i = 0; i < used; ++i) emit(live[i], live[i].phase);
        // A pair that touched last step and is absent now has ended. It is reported with its old
        // points, unless one of the bodies has been destroyed since: then there is no `Ended`
        // event.
        for (size_t i = 0; i < lastKeys.size(); ++i) {
            const BodyContactEvent& event = lastLive[i];
            if (std::binary_search(liveKeys.begin(), liveKeys.end(), lastKeys[i])) continue;
            if (!Get(event.body) || !Get(event.other)) continue;
            emit(event, ContactPhase::Ended);
        }
        contactEvents.resize(out);

        triggerEvents.clear();
        // The maps are sorted by trigger serial and then by the other's, so the events come in a
        // repeatable order, with the ended ones after the rest.
        for (auto& [key, pair] : nowInside)
            triggerEvents.push_back(
                {inside.count(key) ? ContactPhase::Stayed : ContactPhase::Began, pair.first, pair.second});
        for (auto& [key, pair] : inside) {
            if (nowInside.count(key) || !Get(pair.first) || !Get(pair.second)) continue;
            triggerEvents.push_back({ContactPhase::Ended, pair.first, pair.second});
        }
        inside = std::move(nowInside);
    }

    void GatherTrigger(const btPersistentManifold& m, std::map<PairKey, std::pair<ColliderId, ColliderId>>& nowInside) {
        const btCollisionObject* o0 = m.getBody0();
        const btCollisionObject* o1 = m.getBody1();
        const int k0 = o0->getUserIndex2(), k1 = o1->getUserIndex2();
        int index0 = -1, index1 = -1;
        bool overlap = false;
        // The first overlapping point settles the matter and names the child collider on the
        // body's side. Points that are near but apart do not count as inside.
        for (int p = 0; p < m.getNumContacts() && !overlap; ++p) {
            const btManifoldPoint& point = m.getContactPoint(p);
            if (point.getDistance() <= TOUCH_SEPARATION) {
                overlap = true;
                index0 = point.m_index0;
                index1 = point.m_index1;
            }
        }
        if (!overlap) return;
        const auto side = [&](const btCollisionObject* o, int kind, int index) {
            return kind == KIND_TRIGGER ? IdOf(colliders[o->getUserIndex() - 1])
                                        : ColliderAt(bodies[o->getUserIndex() - 1], index);
        };
        const ColliderId c0 = side(o0, k0, index0), c1 = side(o1, k1, index1);
        if (!c0 || !c1) return;
        // Two triggers that overlap make two entries, one seen from each. The key starts with the
        // trigger's serial, and writing the same key twice keeps one entry, so each pair yields at
        // most one event a step.
        if (k0 == KIND_TRIGGER) nowInside[{Get(c0)->serial, Get(c1)->serial}] = {c0, c1};
        if (k1 == KIND_TRIGGER) nowInside[{Get(c1)->serial, Get(c0)->serial}] = {c1, c0};
    }

    // Builds a new library world from the records in order of creation, which makes later runs
    // start from the same state whatever was edited before. Velocities of dynamic bodies carry
    // over through the saved values; sleep does not, as the old rigid bodies are already gone.
    void Reset() {
        DestroyLibraryWorld();
        CreateLibraryWorld();
        std::vector<Body*> order;
        for (Body& b : bodies)
            if (b.alive) order.push_back(&b);
        std::sort(order.begin(), order.end(), [](const Body* a, const Body* b) { return a->serial < b->serial; });
        // Joints are added by their bodies; make sure none is added twice, in serial order.
        for (Body* b : order) b->dirty = true;
        for (Body* b : order) {
            // The joint list is emptied for the build so that `BuildBody` adds none. All joints
            // are then added below by serial, because the order of constraints affects what the
            // solver arrives at.
            std::vector<JointId> saved = std::move(b->joints);
            b->joints.clear();
            BuildBody(*b);
            b->joints = std::move(saved);
        }
        std::vector<Joint*> jointOrder;
        for (Joint& j : joints)
            if (j.alive) jointOrder.push_back(&j);
        std::sort(jointOrder.begin(), jointOrder.end(),
                  [](const Joint* a, const Joint* b) { return a->serial < b->serial; });
        for (Joint* j : jointOrder) AddJointToLibrary(*j);
        anyDirty = false;
        steps = 0;
        // With the old keys and overlaps gone, whatever touches at the first step after a reset is
        // reported as `Began`, and nothing is reported as `Ended`.
        liveKeys.clear();
        lastKeys.clear();
        inside.clear();
        contactEvents.clear();
        triggerEvents.clear();
    }

    // ----- Queries

    struct WorldShape {
        ShapeKind kind;
        exact::Box box;
        Vec3 center{0};
        double radius = 0;
        exact::Capsule capsule;
        const Collider* collider = nullptr;
        btTransform frame = btTransform::getIdentity(); // world frame of the shape
    };

    // Built from the recorded pose and settings, not from library objects, so a query is right
    // even while the body waits for its rebuild. The collider must be alive, since its body is
    // used without a check.
    WorldShape ShapeInWorld(const Collider& c) const {
        const Body& b = *Get(c.body);
        WorldShape w;
        w.kind = c.s.shape.kind;
        w.collider = &c;
        const Vec3 scale = c.s.scale;
        const Quat rotation = b.s.rotation * c.s.rotation;
        const Vec3 center = b.s.position + b.s.rotation * (c.s.position + c.s.rotation * (c.s.shape.center * scale));
        w.frame = ToBt(center, rotation);
        const Vec3 abs = glm::abs(scale);
        switch (w.kind) {
        case ShapeKind::Box:
            w.box = {center, rotation, glm::abs(c.s.shape.size) * abs * 0.5};
            break;
        case ShapeKind::Sphere:
            w.center = center;
            w.radius = std::abs(c.s.shape.radius) * std::max({abs.x, abs.y, abs.z});
            break;
        case ShapeKind::Capsule: {
            double radius, half;
            CapsuleSize(c, radius, half);
            Vec3 axis(0);
            axis[std::clamp(c.s.shape.direction, 0, 2)] = 1;
            const Vec3 along = rotation * axis * half;
            w.capsule = {center - along, center + along, radius};
            break;
        }
        case ShapeKind::Mesh:
            break;
        }
        return w;
    }

    Vec3 MeshVertex(const WorldShape& w, uint32_t index) const {
        const Collider& c = *w.collider;
        const Body& b = *Get(c.body);
        const Vec3 v = c.s.shape.vertices.at(index);
        return b.s.position + b.s.rotation * (c.s.position + c.s.rotation * (v * c.s.scale));
    }

    Bounds BoundsOf(const WorldShape& w) const {
        Bounds bounds;
        switch (w.kind) {
        case ShapeKind::Box: {
            const glm::dmat3 r = glm::mat3_cast(w.box.rotation);
            Vec3 extent(0);
            // Adds up how far each half edge reaches along world axis i. Half sizes (1, 2, 3)
            // turned 90 degrees about z give extents (2, 1, 3).
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k) extent[i] += std::abs(r[k][i]) * w.box.half[k];
            bounds = {w.box.center - extent, w.box.center + extent};
            break;
        }
        case ShapeKind::Sphere:
            bounds = {w.center - Vec3(w.radius), w.center + Vec3(w.radius)};
            break;
        case ShapeKind::Capsule:
            bounds = {glm::min(w.capsule.a, w.capsule.b) - Vec3(w.capsule.radius),
                      glm::max(w.capsule.a, w.capsule.b) + Vec3(w.capsule.radius)};
            break;
        case ShapeKind::Mesh:
            for (size_t i = 0; i < w.collider->s.shape.vertices.size(); ++i)
                bounds.Encapsulate(MeshVertex(w, uint32_t(i)));
            break;
        }
        return bounds;
    }

    bool Visible(const Collider& c, const QueryFilter& filter) const {
        // `alive` matters because callers walk the whole vector, freed slots included, and a freed
        // collider no longer has a body.
        return c.alive && c.s.enabled && ((filter.layerMask >> (c.s.layer & 31)) & 1u) &&
               (filter.includeTriggers || !c.s.isTrigger);
    }

    template <typename Visit>
    void ForEachTriangle(const WorldShape& w, Visit&& visit) const {
        const Shape& s = w.collider->s.shape;
        for (size_t i = 0; i + 2 < s.indices.size(); i += 3)
            visit(MeshVertex(w, s.indices[i]), MeshVertex(w, s.indices[i + 1]), MeshVertex(w, s.indices[i + 2]));
    }

    std::optional<exact::Cast> Cast(const WorldShape& w, const Ray& ray, double radius) const {
        const Vec3& o = ray.origin;
        const Vec3& d = ray.direction;
        switch (w.kind) {
        case ShapeKind::Box:
            return radius > 0 ? exact::SphereBox(o, d, radius, w.box) : exact::RayBox(o, d, w.box);
        case ShapeKind::Sphere:
            return radius > 0 ? exact::SphereSphere(o, d, radius, w.center, w.radius)
                              : exact::RaySphere(o, d, w.center, w.radius);
        case ShapeKind::Capsule:
            return radius > 0 ? exact::SphereCapsule(o, d, radius, w.capsule) : exact::RayCapsule(o, d, w.capsule);
        // Tests each triangle and keeps the nearest hit, also for convex meshes and meshes on
        // moving bodies, which collide as hulls. A ray can thus pass through a hollow that the
        // solver treats as filled; a mesh with no triangles is not hit.
        case ShapeKind::Mesh: {
            std::optional<exact::Cast> best;
            ForEachTriangle(w, [&](const Vec3& a, const Vec3& b, const Vec3& c) {
                auto hit =
                    radius > 0 ? exact::SphereTriangle(o, d, radius, a, b, c) : exact::RayTriangle(o, d, a, b, c);
                if (hit && (!best || hit->distance < best->distance)) best = hit;
            });
            return best;
        }
        }
        return std::nullopt;
    }

    std::vector<QueryHit> CastAll(const Ray& ray, std::optional<double> sphere, double maxDistance,
                                  const QueryFilter& filter, bool nearestOnly) const {
        const double radius = sphere ? std::max(0.0, *sphere) : 0.0;
        std::vector<QueryHit> hits;
        Ray r = ray;
        const double length = glm::length(r.direction);
        // A direction of zero length gives no hits. The test is written as not-at-least-zero so
        // that a maximum distance that is not a number is turned away too; an infinite one is
        // accepted.
        if (length <= 0 || !(maxDistance >= 0)) return hits;
        r.direction /= length;
        for (const Collider& c : colliders) {
            if (!Visible(c, filter)) continue;
            const WorldShape w = ShapeInWorld(c);
            const auto cast = Cast(w, r, radius);
            if (!cast || cast->distance > maxDistance) continue;
            // Rays skip a collider they start in unless the filter asks for it. Sphere casts do
            // not skip it, and that holds even with radius 0, because the test looks at whether a
            // sphere was given.
            if (cast->startInside && !sphere && !filter.hitStartInside) continue;
            hits.push_back({IdOf(c), c.body, cast->point, cast->normal, cast->distance});
        }
        // Stable, so hits at the same distance stay in slot order and the nearest one does not
        // change from call to call.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const QueryHit& a, const QueryHit& b) { return a.distance < b.distance; });
        if (nearestOnly && hits.size() > 1) hits.resize(1);
        return hits;
    }

    /// A convex stand-in of a collider with no margin, for sweeping; meshes give one per triangle.
    struct QueryShape {
        std::unique_ptr<btConvexShape> shape;
        btTransform frame = btTransform::getIdentity();
    };

    void QueryShapes(const WorldShape& w, std::vector<QueryShape>& out) const {
        const Collider& c = *w.collider;
        switch (w.kind) {
        case ShapeKind::Box: {
            // The margin is set to 0 here and for hulls and triangles, so that a sweep stops at
            // the real surface and not at the library's padding around it.
            auto box = std::make_unique<btBoxShape>(ToBt(w.box.half));
            box->setMargin(0);
            out.push_back({std::move(box), ToBt(w.box.center, w.box.rotation)});
            break;
        }
        case ShapeKind::Sphere:
            out.push_back({std::make_unique<btSphereShape>(w.radius), ToBt(w.center, Quat(1, 0, 0, 0))});
            break;
        case ShapeKind::Capsule: {
            const Vec3 mid = (w.capsule.a + w.capsule.b) * 0.5;
            const double half = glm::distance(w.capsule.a, w.capsule.b) * 0.5;
            // A capsule that has shrunk to a ball has no direction; any axis will do, and picking
            // y avoids dividing by zero. Otherwise the library's upright capsule is turned from y
            // onto the axis.
            const Vec3 axis = half > 0 ? (w.capsule.b - w.capsule.a) / (2 * half) : Vec3(0, 1, 0);
            const Quat turn = glm::rotation(Vec3(0, 1, 0), axis);
            out.push_back({std::make_unique<btCapsuleShape>(w.capsule.radius, 2 * half), ToBt(mid, turn)});
            break;
        }
        case ShapeKind::Mesh:
            // Convex and moving meshes sweep as one hull, and so does a mesh with no full
            // triangle. The vertices are already in world space, which is why the frame is the
            // identity.
            if (c.s.shape.convex || Get(c.body)->s.type != BodyType::Static || c.s.shape.indices.size() < 3) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (size_t i = 0; i < c.s.shape.vertices.size(); ++i)
                    hull->addPoint(ToBt(MeshVertex(w, uint32_t(i))), false);
                hull->recalcLocalAabb();
                hull->setMargin(0);
                out.push_back({std::move(hull), btTransform::getIdentity()});
            } else {
                ForEachTriangle(w, [&](const Vec3& a, const Vec3& b, const Vec3& d) {
                    auto triangle = std::make_unique<btTriangleShape>(ToBt(a), ToBt(b), ToBt(d));
                    triangle->setMargin(0);
                    out.push_back({std::move(triangle), btTransform::getIdentity()});
                });
            }
            break;
        }
    }

    /// Distance along `dir` at which `a` moved from `ta` first touches `b` at `tb`, up to `maxDistance`.
    static std::optional<std::pair<double, btPointCollector>> Sweep(const QueryShape& a, const QueryShape& b,
                                                                    const btVector3& dir, double maxDistance) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver epa;
        double t = 0;
        for (int i = 0; i < SWEEP_MAX_ITERATIONS; ++i) {
            btGjkPairDetector gjk(a.shape.get(), b.shape.get(), &simplex, &epa);
            btGjkPairDetector::ClosestPointInput input;
            input.m_transformA = a.frame;
            input.m_transformA.setOrigin(a.frame.getOrigin() + dir * t);
            input.m_transformB = b.frame;
            btPointCollector result;
            simplex.reset();
            gjk.getClosestPoints(input, result, nullptr);
            if (!result.m_hasResult) return std::nullopt;
            // Already touching or overlapping at the start returns t = 0. Later rounds end here
            // once the gap has closed to the tolerance.
            if (result.m_distance <= SWEEP_TOLERANCE) return std::make_pair(t, result);
            // The gap closes no faster than the motion along the separating normal (from b toward a).
            const double closing = -dir.dot(result.m_normalOnBInWorld);
            // Moving away from, or along, the plane that separates two convex shapes can never
            // bring them together, so there is no hit.
            if (closing <= 0) return std::nullopt;
            // Both shapes are convex, so this advance cannot pass the first touch. With a gap of 2
            // and a motion that closes half a unit per unit travelled, t grows by 4; the gap is
            // then measured again along a new normal.
            t += result.m_distance / closing;
            if (t > maxDistance) return std::nullopt;
        }
        return std::nullopt;
    }

    std::vector<QueryHit> SweepAll(BodyId id, const Vec3& direction, double maxDistance, const QueryFilter& filter) {
        std::vector<QueryHit> hits;
        const Body* body = Get(id);
        const double length = glm::length(direction);
        if (!body || length <= 0) return hits;
        const Vec3 dir = direction / length;
        std::vector<QueryShape> moving;
        std::vector<Bounds> movingBounds;
        Bounds swept;
        for (ColliderId cid : body->colliders) {
            const Collider* c = Get(cid);
            // Just the body's enabled solids are swept; its triggers do not find anything. A body
            // with none returns no hits.
            if (!c || !c->s.enabled || c->s.isTrigger) continue;
            const WorldShape w = ShapeInWorld(*c);
            QueryShapes(w, moving);
            Bounds b = BoundsOf(w);
            swept.Encapsulate(b);
            // Stretches the bounds to the side of the motion: along +x for 5 units, the maximum
            // grows by 5 in x and the minimum stays. The result covers the whole path, so
            // colliders outside it need no exact sweep.
            b.min += glm::min(Vec3(0), dir * maxDistance);
            b.max += glm::max(Vec3(0), dir * maxDistance);
            swept.Encapsulate(b);
        }
        if (moving.empty()) return hits;
        std::vector<QueryShape> targets;
        for (const Collider& c : colliders) {
            if (!Visible(c, filter) || c.body == id) continue;
            const WorldShape w = ShapeInWorld(c);
            if (!BoundsOf(w).Intersects(swept)) continue;
            targets.clear();
            QueryShapes(w, targets);
            std::optional<QueryHit> best;
            for (const QueryShape& a : moving) {
                for (const QueryShape& b : targets) {
                    auto hit = Sweep(a, b, ToBt(dir), maxDistance);
                    // One hit per collider: the nearest over all pairs of moving and target
                    // shapes. On equal distances the first pair found is kept.
                    if (!hit || (best && best->distance <= hit->first)) continue;
                    best = QueryHit{IdOf(c), c.body, FromBt(hit->second.m_pointInWorld),
                                    FromBt(hit->second.m_normalOnBInWorld), hit->first};
                }
            }
            if (best) hits.push_back(*best);
        }
        std::stable_sort(hits.begin(), hits.end(),
                         [](const QueryHit& a, const QueryHit& b) { return a.distance < b.distance; });
        return hits;
    }
};

// ===== PhysicsWorld

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
// Defined here, where `Impl` is a complete type, because `unique_ptr` needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() { _impl->Step(); }
uint64_t PhysicsWorld::StepCount() const { return _impl->steps; }
void PhysicsWorld::Reset() { _impl->Reset(); }

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    _impl->gravity = gravity;
    _impl->world->setGravity(ToBt(gravity));
    // The library's world gravity does not reach bodies that opted out of it in `BuildBody`, so
    // each body is given the new value, or zero if it does not use gravity.
    for (auto& b : _impl->bodies)
        if (b.alive) _impl->ApplySettings(b);
}
Vec3 PhysicsWorld::Gravity() const { return _impl->gravity; }

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    if (LayersCollide(a, b) == collide) return;
    if (collide) {
        // Both directions are written to keep the table symmetric. For layers 3 and 5, entry 3
        // gets bit 5 and entry 5 gets bit 3.
        _impl->layerMasks[a] |= 1u << b;
        _impl->layerMasks[b] |= 1u << a;
    } else {
        _impl->layerMasks[a] &= ~(1u << b);
        _impl->layerMasks[b] &= ~(1u << a);
    }
    for (auto& body : _impl->bodies)
        if (body.alive) _impl->Refilter(body);
}
bool PhysicsWorld::LayersCollide(int a, int b) const { return _impl->LayersMeet(a, b); }

void PhysicsWorld::IgnoreCollision(ColliderId a, ColliderId b, bool ignore) {
    auto* ca = _impl->Get(a);
    auto* cb = _impl->Get(b);
    if (!ca || !cb) return;
    std::pair<uint64_t, uint64_t> key{Key(a), Key(b)};
    // The smaller key goes first, and `lower_bound` finds the place that keeps the list sorted for
    // the binary searches. The pair is added or removed just when that changes something, so it
    // cannot appear twice.
    if (key.first > key.second) std::swap(key.first, key.second);
    auto& list = _impl->ignored;
    auto it = std::lower_bound(list.begin(), list.end(), key);
    const bool present = it != list.end() && *it == key;
    if (ignore == present) return;
    if (ignore)
        list.insert(it, key);
    else
        list.erase(it);
    for (BodyId id : {ca->body, cb->body})
        if (auto* body = _impl->Get(id)) _impl->Refilter(*body);
}
bool PhysicsWorld::IsIgnoringCollision(ColliderId a, ColliderId b) const {
    std::pair<uint64_t, uint64_t> key{Key(a), Key(b)};
    if (key.first > key.second) std::swap(key.first, key.second);
    return std::binary_search(_impl->ignored.begin(), _impl->ignored.end(), key);
}

// The vector is filled anew by each step and emptied by `Reset`, so a caller that wants to keep
// events past the next step must copy them.
const std::vector<BodyContactEvent>& PhysicsWorld::ContactEvents() const { return _impl->contactEvents; }
const std::vector<TriggerOverlapEvent>& PhysicsWorld::TriggerEvents() const { return _impl->triggerEvents; }

// ----- Bodies

BodyId PhysicsWorld::CreateBody(const BodySettings& settings) {
    Impl& m = *_impl;
    uint32_t slot;
    if (!m.freeBodies.empty()) {
        slot = m.freeBodies.back();
        m.freeBodies.pop_back();
    } else {
        slot = uint32_t(m.bodies.size());
        m.bodies.emplace_back();
    }
    auto& b = m.bodies[slot];
    // The generation outlives the wipe below. It is raised by one, so handles to the slot's former
    // body no longer match.
    const uint32_t generation = b.generation + 1;
    b = {};
    b.generation = generation;
    b.alive = true;
    b.serial = m.nextSerial++;
    b.s = settings;
    b.s.rotation = glm::normalize(b.s.rotation);
    ++m.liveBodies;
    // Built at once and not at the next flush, so a velocity can be set on the body straight away.
    m.BuildBody(b);
    return {slot + 1, generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    Impl& m = *_impl;
    auto* b = m.Get(id);
    if (!b) return;
    // Walks a copy, because `DestroyJoint` erases from this very list. The joints go first, while
    // both bodies can still be woken and updated.
    for (JointId j : std::vector<JointId>(b->joints)) DestroyJoint(j);
    // The library lets go of the rigid body and trigger objects here, before the loop frees the
    // shapes they point at.
    m.RemoveBodyFromLibrary(*b);
    for (ColliderId c : b->colliders) {
        if (auto* collider = m.Get(c)) {
            // The keys hold a generation and could not match a later collider, but leaving them
            // would make the list grow and cost `CollidersMeet` its shortcut for an empty list.
            std::erase_if(m.ignored, [k = Key(c)](const auto& p) { return p.first == k || p.second == k; });
            collider->alive = false;
            collider->body = {};
            collider->shape.reset();
            collider->mesh.reset();
            m.freeColliders.push_back(c.index - 1);
        }
    }
    b->alive = false;
    b->colliders.clear();
    b->solids.clear();
    b->compound.reset();
    m.freeBodies.push_back(id.index - 1);
    --m.liveBodies;
}

bool PhysicsWorld::IsValid(BodyId body) const { return _impl->Get(body) != nullptr; }
size_t PhysicsWorld::BodyCount() const { return _impl->liveBodies; }

BodyType PhysicsWorld::GetType(BodyId body) const {
    auto* b = _impl->Get(body);
    return b ? b->s.type : BodyType::Static;
}
void PhysicsWorld::SetType(BodyId body, BodyType type) {
    auto* b = _impl->Get(body);
    if (!b || b->s.type == type) return;
    b->s.type = type;
    _impl->MarkDirty(*b);
    // Rebuilds right away, so that a velocity set next reaches an object of the new type.
    _impl->Flush();
}

Vec3 PhysicsWorld::Position(BodyId body) const {
    auto* b = _impl->Get(body);
    return b ? b->s.position : Vec3(0);
}
Quat PhysicsWorld::Rotation(BodyId body) const {
    auto* b = _impl->Get(body);
    return b ? b->s.rotation : Quat(1, 0, 0, 0);
}
void PhysicsWorld::SetPose(BodyId body, const Vec3& position, const Quat& rotation) {
    auto* b = _impl->Get(body);
    if (!b) return;
    b->s.position = position;
    b->s.rotation = glm::normalize(rotation);
    _impl->WriteLibraryPose(*b);
}

Vec3 PhysicsWorld::LinearVelocity(BodyId body) const {
    auto* b = _impl->Get(body);
    if (!b || !b->rigid || b->s.type == BodyType::Static) return Vec3(0);
    return FromBt(b->rigid->getLinearVelocity());
}
void PhysicsWorld::SetLinearVelocity(BodyId body, const Vec3& velocity) {
    auto* b = _impl->Get(body);
    if (!b || !b->rigid || b->s.type != BodyType::Dynamic) return;
    // The linear factor is 0 on frozen axes and 1 on the others, so a frozen axis gets no speed.
    // Setting zero does not wake a sleeping body. If a rebuild is waiting, the value is saved from
    // this object and carried over.
    b->rigid->setLinearVelocity(ToBt(velocity) * b->rigid->getLinearFactor());
    if (glm::dot(velocity, velocity) > 0) b->rigid->activate(true);
}
Vec3 PhysicsWorld::AngularVelocity(BodyId body) const {
    auto* b = _impl->Get(body);
    if (!b || !b->rigid || b->s.type == BodyType::Static) return Vec3(0);
    return FromBt(b->rigid->getAngularVelocity());
}
void PhysicsWorld::SetAngularVelocity(BodyId body, const Vec3& velocity) {
    auto* b = _impl->Get(body);
    if (!b || !b->rigid || b->s.type != BodyType::Dynamic) return;
    Vec3 w = velocity;
    const double cap = b->s.maxAngularVelocity;
    // The cap is applied here as well as in the step, so reading the spin back gives the value
    // that counts: 10 rad/s under a cap of 7 becomes 7 about the same axis.
    if (glm::length(w) > cap) w *= cap / glm::length(w);
    b->rigid->setAngularVelocity(ToBt(w) * b->rigid->getAngularFactor());
    if (glm::dot(w, w) > 0) b->rigid->activate(true);
}
Vec3 PhysicsWorld::PointVelocity(BodyId body, const Vec3& point) const {
    auto* b = _impl->Get(body);
    if (!b || !b->rigid || b->s.type == BodyType::Static) return Vec3(0);
    return FromBt(b->rigid->getVelocityInLocalPoint(ToBt(point) - b->rigid->getCenterOfMassPosition()));
}

// Makes a getter and a setter for one field of `BodySettings`. The getter returns the recorded
// value, or a zero value for a dead handle. The `rebuild` flag chooses between a rebuild at the
// next flush and passing the settings to the library at once.
#define BODY_FIELD(Getter, Setter, field, type, rebuild)                                                               \
    type PhysicsWorld::Getter(BodyId body) const {                                                                     \
        auto* b = _impl->Get(body);                                                                                    \
        return b ? b->s.field : type{};                                                                                \
    }                                                                                                                  \
    void PhysicsWorld::Setter(BodyId body, type value) {                                                               \
        auto* b = _impl->Get(body);                                                                                    \
        if (!b) return;                                                                                                \
        b->s.field = value;                                                                                            \
        if (rebuild)                                                                                                   \
            _impl->MarkDirty(*b);                                                                                      \
        else                                                                                                           \
            _impl->ApplySettings(*b);                                                                                  \
    }
// Mass is the one field here that needs a rebuild, since the inertia computed from the colliders
// depends on it.
BODY_FIELD(Mass, SetMass, mass, double, true)
BODY_FIELD(Drag, SetDrag, drag, double, false)
BODY_FIELD(AngularDrag, SetAngularDrag, angularDrag, double, false)
BODY_FIELD(MaxAngularVelocity, SetMaxAngularVelocity, maxAngularVelocity, double, false)
BODY_FIELD(SleepThreshold, SetSleepThreshold, sleepThreshold, double, false)
BODY_FIELD(UseGravity, SetUseGravity, useGravity, bool, false)
BODY_FIELD(Constraints, SetConstraints, constraints, uint8_t, false)
#undef BODY_FIELD

Vec3 PhysicsWorld::CenterOfMass(BodyId body) const {
    // The centre comes from the colliders, so waiting edits are applied first. That is possible in
    // a const method because `_impl` is a pointer.
    _impl->Flush();
    auto* b = _impl->Get(body);
    return b ? FromBt(b->principal.getOrigin()) : Vec3(0);
}
void PhysicsWorld::SetCenterOfMass(BodyId body, const Vec3& local) {
    auto* b = _impl->Get(body);
    if (!b) return;
    // Recorded in the body's frame and kept across rebuilds until `ResetCenterOfMass` drops it.
    b->manualCenter = local;
    _impl->MarkDirty(*b);
}
void PhysicsWorld::ResetCenterOfMass(BodyId body) {
    auto* b = _impl->Get(body);
    if (!b) return;
    b->manualCenter.reset();
    _impl->MarkDirty(*b);
}
Vec3 PhysicsWorld::WorldCenterOfMass(BodyId body) const {
    _impl->Flush();
    auto* b = _impl->Get(body);
    return b ? b->s.position + b->s.rotation * FromBt(b->principal.getOrigin()) : Vec3(0);
}

bool PhysicsWorld::IsSleeping(BodyId body) const {
    auto* b = _impl->Get(body);
    return b && b->rigid && b->s.type == BodyType::Dynamic && b->rigid->getActivationState() == ISLAND_SLEEPING;
}
void PhysicsWorld::WakeUp(BodyId body) {
    auto* b = _impl->Get(body);
    if (b && b->rigid && b->s.type == BodyType::Dynamic) b->rigid->activate(true);
}
void PhysicsWorld::Sleep(BodyId body) {
    auto* b = _impl->Get(body);
    if (!b || !b->rigid || b->s.type != BodyType::Dynamic) return;
    // The velocities are cleared too, so that the body does not go on with its old motion when
    // something wakes it.
    b->rigid->setActivationState(ISLAND_SLEEPING);
    b->rigid->setLinearVelocity(btVector3(0, 0, 0));
    b->rigid->setAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsWorld::AddForce(BodyId body, const Vec3& force, ForceMode mode) {
    auto* b = _impl->Get(body);
    if (!b || b->s.type != BodyType::Dynamic) return;
    switch (mode) {
    case ForceMode::Force:
        b->force += force;
        break;
    case ForceMode::Acceleration:
        // An acceleration is stored as the force that causes it: 2 units/s^2 on 3 kg adds 6
        // newtons. Velocity changes become impulses in the same way.
        b->force += force * b->s.mass;
        break;
    case ForceMode::Impulse:
        b->impulse += force;
        break;
    case ForceMode::VelocityChange:
        b->impulse += force * b->s.mass;
        break;
    }
    b->pending = true;
}
void PhysicsWorld::AddForceAtPosition(BodyId body, const Vec3& force, const Vec3& point, ForceMode mode) {
    auto* b = _impl->Get(body);
    if (!b || b->s.type != BodyType::Dynamic) return;
    AddForce(body, force, mode);
    // The push goes in whole through `AddForce`, which also marks the body pending, and this adds
    // the turn it causes. A force (0, 0, 10) applied 1 unit along +x from the centre of mass gives
    // the torque (0, -10, 0).
    const Vec3 arm = point - WorldCenterOfMass(body);
    const Vec3 torque = glm::cross(arm, force);
    switch (mode) {
    case ForceMode::Force:
        b->torque += torque;
        break;
    case ForceMode::Acceleration:
        b->torque += torque * b->s.mass;
        break;
    case ForceMode::Impulse:
        b->angularImpulse += torque;
        break;
    case ForceMode::VelocityChange:
        b->angularImpulse += torque * b->s.mass;
        break;
    }
}
void PhysicsWorld::AddTorque(BodyId body, const Vec3& torque, ForceMode mode) {
    auto* b = _impl->Get(body);
    if (!b || b->s.type != BodyType::Dynamic) return;
    switch (mode) {
    case ForceMode::Force:
        b->torque += torque;
        break;
    case ForceMode::Acceleration:
        // Kept as an acceleration until the step, where `ApplyPending` multiplies it by the
        // inertia of the body as it is turned by then.
        b->angularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        b->angularImpulse += torque;
        break;
    case ForceMode::VelocityChange:
        b->angularVelocityChange += torque;
        break;
    }
    b->pending = true;
}

void PhysicsWorld::SetUserData(BodyId body, uint64_t data) {
    if (auto* b = _impl->Get(body)) b->s.userData = data;
}
uint64_t PhysicsWorld::UserData(BodyId body) const {
    auto* b = _impl->Get(body);
    return b ? b->s.userData : 0;
}

// ----- Colliders

ColliderId PhysicsWorld::CreateCollider(BodyId body, const ColliderSettings& settings) {
    Impl& m = *_impl;
    auto* b = m.Get(body);
    if (!b) {
        Log::Error("Physics: a collider for a body that does not exist");
        return {};
    }
    uint32_t slot;
    if (!m.freeColliders.empty()) {
        slot = m.freeColliders.back();
        m.freeColliders.pop_back();
    } else {
        slot = uint32_t(m.colliders.size());
        m.colliders.emplace_back();
        b = m.Get(body);
    }
    auto& c = m.colliders[slot];
    const uint32_t generation = c.generation + 1;
    c = {};
    c.generation = generation;
    c.alive = true;
    c.serial = m.nextSerial++;
    c.body = body;
    c.s = settings;
    // Keeps the layer within 0 to 31 by its low five bits, so 33 becomes 1.
    c.s.layer &= 31;
    const ColliderId id{slot + 1, generation};
    b->colliders.push_back(id);
    // Shapes are built at the next flush, so adding several colliders in a row costs one rebuild
    // of the body.
    if (c.s.isTrigger)
        m.MarkTriggersDirty(*b);
    else
        m.MarkDirty(*b);
    return id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    Impl& m = *_impl;
    auto* c = m.Get(id);
    if (!c) return;
    if (auto* b = m.Get(c->body)) {
        // Take the library's objects down before the shape they point at. A trigger is an object of its
        // own: its body's rigid body stays as it is.
        if (c->s.isTrigger && b->rigid && !b->dirty) {
            if (c->triggerObject) m.world->removeCollisionObject(c->triggerObject.get());
        } else {
            m.RemoveBodyFromLibrary(*b);
            m.MarkDirty(*b);
        }
        std::erase(b->colliders, id);
    }
    // Runs after the collider has left its body's list and before its handle dies, so no ignored
    // pair is left that names it.
    std::erase_if(m.ignored, [k = Key(id)](const auto& p) { return p.first == k || p.second == k; });
    c->alive = false;
    c->shape.reset();
    c->mesh.reset();
    c->triggerObject.reset();
    m.freeColliders.push_back(id.index - 1);
    // The body may have been taken out of the library above; this puts it back now, so its
    // velocity and joints are available again when the call returns.
    m.Flush();
}

bool PhysicsWorld::IsValid(ColliderId collider) const { return _impl->Get(collider) != nullptr; }
BodyId PhysicsWorld::BodyOf(ColliderId collider) const {
    auto* c = _impl->Get(collider);
    return c ? c->body : BodyId{};
}

void PhysicsWorld::MoveCollider(ColliderId id, BodyId body, const Vec3& position, const Quat& rotation,
                                const Vec3& scale) {
    Impl& m = *_impl;
    auto* c = m.Get(id);
    auto* to = m.Get(body);
    if (!c || !to) return;
    if (auto* from = m.Get(c->body); from && from != to) {
        // The old body leaves the library at once. The new body's rebuild replaces this collider's
        // shape, and it may come first in the flush, while the old body's objects would still
        // point at the old one.
        m.RemoveBodyFromLibrary(*from);
        std::erase(from->colliders, id);
        m.MarkDirty(*from);
        to->colliders.push_back(id);
    }
    c->body = body;
    c->s.position = position;
    c->s.rotation = rotation;
    c->s.scale = scale;
    m.MarkDirty(*to);
}

namespace {
/// Changes a collider's settings and rebuilds its body (for a trigger, only the body's triggers) before
/// the next step, if anything changed.
template <typename Edit>
void EditCollider(auto& impl, ColliderId id, Edit&& edit) {
    auto* c = impl.Get(id);
    if (!c) return;
    const bool wasTrigger = c->s.isTrigger;
    if (!edit(c->s)) return;
    if (auto* b = impl.Get(c->body)) {
        // A collider that was a trigger and still is one does not touch the solids, mass or
        // contacts. Turning one into the other changes the body's solids, so that takes the full
        // rebuild.
        if (wasTrigger && c->s.isTrigger)
            impl.MarkTriggersDirty(*b);
        else
            impl.MarkDirty(*b);
    }
}
} // namespace

void PhysicsWorld::SetColliderPlace(ColliderId id, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    EditCollider(*_impl, id, [&](ColliderSettings& s) {
        if (s.position == position && s.rotation == rotation && s.scale == scale) return false;
        s.position = position;
        s.rotation = rotation;
        s.scale = scale;
        return true;
    });
}
void PhysicsWorld::SetShape(ColliderId id, const Shape& shape) {
    EditCollider(*_impl, id, [&](ColliderSettings& s) {
        s.shape = shape;
        return true;
    });
}
void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    // `exchange` stores the new value and returns the old one, so the edit reports a change just
    // when they differ and a repeated call costs no rebuild.
    EditCollider(*_impl, id, [&](ColliderSettings& s) { return std::exchange(s.enabled, enabled) != enabled; });
}
void PhysicsWorld::SetTrigger(ColliderId id, bool isTrigger) {
    EditCollider(*_impl, id, [&](ColliderSettings& s) { return std::exchange(s.isTrigger, isTrigger) != isTrigger; });
}
void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    EditCollider(*_impl, id, [&](ColliderSettings& s) { return std::exchange(s.layer, layer & 31) != (layer & 31); });
}

void PhysicsWorld::SetMaterial(ColliderId id, const PhysicsMaterial& material) {
    // No rebuild is needed: `PrepareContacts` reads the materials from the record at every step.
    if (auto* c = _impl->Get(id)) c->s.material = material;
}

// The getters below return references, so a dead handle needs a lasting object to refer to; it
// gets the defaults.
static const Shape NO_SHAPE;
static const PhysicsMaterial NO_MATERIAL;
const Shape& PhysicsWorld::GetShape(ColliderId id) const {
    auto* c = _impl->Get(id);
    return c ? c->s.shape : NO_SHAPE;
}
bool PhysicsWorld::IsEnabled(ColliderId id) const {
    auto* c = _impl->Get(id);
    return c && c->s.enabled;
}
bool PhysicsWorld::IsTrigger(ColliderId id) const {
    auto* c = _impl->Get(id);
    return c && c->s.isTrigger;
}
int PhysicsWorld::Layer(ColliderId id) const {
    auto* c = _impl->Get(id);
    return c ? c->s.layer : 0;
}
const PhysicsMaterial& PhysicsWorld::Material(ColliderId id) const {
    auto* c = _impl->Get(id);
    return c ? c->s.material : NO_MATERIAL;
}
Bounds PhysicsWorld::WorldBounds(ColliderId id) const {
    auto* c = _impl->Get(id);
    if (!c || !_impl->Get(c->body)) return {};
    return _impl->BoundsOf(_impl->ShapeInWorld(*c));
}
void PhysicsWorld::SetUserData(ColliderId id, uint64_t data) {
    if (auto* c = _impl->Get(id)) c->s.userData = data;
}
uint64_t PhysicsWorld::UserData(ColliderId id) const {
    auto* c = _impl->Get(id);
    return c ? c->s.userData : 0;
}

// ----- Joints

namespace {
// Builds a frame at `anchor` whose z axis lies along `axis`, since the library's hinge turns about
// z. A zero axis falls back to z instead of failing to normalize.
btTransform AxisFrame(const Vec3& anchor, const Vec3& axis) {
    const Vec3 z = glm::length(axis) > 0 ? glm::normalize(axis) : Vec3(0, 0, 1);
    const Quat turn = glm::rotation(Vec3(0, 0, 1), z);
    return ToBt(anchor, turn);
}
} // namespace

namespace {
/// What every joint starts from, whatever its kind.
struct JointBase {
    BodyId body, connected;
    bool enableCollision;
};
} // namespace

/// Makes a joint of `kind` between two bodies that exist, lets `shape` set its own fields and frames,
/// and adds it to the library. None, with an error, when a body is missing.
template <typename World, typename Kind, typename Shape>
static JointId AddJoint(World& m, const char* what, Kind kind, const JointBase& base, Shape shape) {
    // Waiting rebuilds are done first: the joint is added to the library further down, and that is
    // refused while either body is dirty.
    m.Flush();
    auto* a = m.Get(base.body);
    // An empty `connected` means the world and is accepted; a handle that was given but is no
    // longer valid is an error, so a joint is not silently tied to the world.
    if (!a || (base.connected && !m.Get(base.connected))) {
        Log::Error("Physics: a {} on a body that does not exist", what);
        return {};
    }
    uint32_t slot;
    if (!m.freeJoints.empty()) {
        slot = m.freeJoints.back();
        m.freeJoints.pop_back();
    } else {
        slot = uint32_t(m.joints.size());
        m.joints.emplace_back();
    }
    auto& j = m.joints[slot];
    const uint32_t generation = j.generation + 1;
    j = {};
    j.generation = generation;
    j.alive = true;
    j.serial = m.nextSerial++;
    j.kind = kind;
    j.body = base.body;
    j.connected = base.connected;
    j.enableCollision = base.enableCollision;
    // The kind sets its frames and numbers here, after the slot was wiped and before the joint
    // goes to the library, which copies them from the record.
    shape(j, *a, m.Get(base.connected));
    const JointId id{slot + 1, generation};
    // Listed on both bodies, so that either one's rebuild or destruction finds the joint.
    a->joints.push_back(id);
    if (auto* b = m.Get(base.connected)) b->joints.push_back(id);
    m.AddJointToLibrary(j);
    m.Refilter(*a);
    m.WakeJoint(j);
    return id;
}

JointId PhysicsWorld::CreateHinge(const HingeSettings& settings) {
    Impl& m = *_impl;
    return AddJoint(m, "hinge", Impl::JointKind::Hinge, {settings.body, settings.connected, settings.enableCollision},
                    [&](auto& j, auto& a, auto* b) {
                        j.frameA = AxisFrame(settings.anchor, settings.axis);
                        // The same frame seen from the connected body (or the world), so that the hinge
                        // is at rest now.
                        const btTransform worldFrame = m.OriginTransform(a) * j.frameA;
                        // The hinge frame in world space is brought back into the connected body's
                        // frame. With the body at the origin, anchor (1, 0, 0) and the other body
                        // at (3, 0, 0), both unturned, its place there is (-2, 0, 0).
                        j.frameB = b ? m.OriginTransform(*b).inverse() * worldFrame : worldFrame;
                    });
}

JointId PhysicsWorld::CreateSpring(const SpringSettings& settings) {
    Impl& m = *_impl;
    return AddJoint(m, "spring", Impl::JointKind::Spring, {settings.body, settings.connected, settings.enableCollision},
                    [&](auto& j, auto&, auto*) {
                        j.spring = settings.spring;
                        j.damper = settings.damper;
                        j.maxDistance = settings.maxDistance;
                        // A spring uses just the points, so the rotations stay at identity. With
                        // no connected body the second anchor is a world point.
                        j.frameA = btTransform(btQuaternion::getIdentity(), ToBt(settings.anchor));
                        j.frameB = btTransform(btQuaternion::getIdentity(), ToBt(settings.connectedAnchor));
                    });
}

void PhysicsWorld::DestroyJoint(JointId id) {
    Impl& m = *_impl;
    auto* j = m.Get(id);
    if (!j) return;
    // Wakes both bodies, since something the joint was holding up has to start moving once it is
    // gone.
    m.WakeJoint(*j);
    m.RemoveJointFromLibrary(*j);
    j->alive = false;
    for (BodyId body : {j->body, j->connected}) {
        if (auto* b = m.Get(body)) {
            std::erase(b->joints, id);
            if (!j->enableCollision) m.Refilter(*b);
        }
    }
    m.freeJoints.push_back(id.index - 1);
}
bool PhysicsWorld::IsValid(JointId joint) const { return _impl->Get(joint) != nullptr; }

double PhysicsWorld::HingeAngle(JointId id) const {
    auto* j = _impl->Get(id);
    // Gives 0 for a dead handle, for a joint of the other kind, and while the joint is out of the
    // library. The kind must be checked before the cast below, which does not check it.
    if (!j || j->kind != Impl::JointKind::Hinge || !j->constraint) return 0;
    auto* hinge = static_cast<btHingeConstraint*>(j->constraint.get());
    return Impl::HINGE_SIGN * hinge->getHingeAngle() * math::RAD2DEG;
}
double PhysicsWorld::HingeVelocity(JointId id) const {
    auto* j = _impl->Get(id);
    if (!j || j->kind != Impl::JointKind::Hinge || !j->constraint) return 0;
    auto* hinge = static_cast<btHingeConstraint*>(j->constraint.get());
    // Column 2 of the hinge frame is its z axis, the one the hinge turns about, brought into world
    // space by the first body's rotation. The result is the first body's spin minus the second's
    // along that axis.
    const btVector3 axis =
        hinge->getRigidBodyA().getCenterOfMassTransform().getBasis() * hinge->getAFrame().getBasis().getColumn(2);
    const btVector3 relative =
        hinge->getRigidBodyA().getAngularVelocity() - hinge->getRigidBodyB().getAngularVelocity();
    return relative.dot(axis) * math::RAD2DEG;
}
void PhysicsWorld::SetHingeLimits(JointId id, bool use, double minDegrees, double maxDegrees) {
    auto* j = _impl->Get(id);
    if (!j || j->kind != Impl::JointKind::Hinge) return;
    // Stored in the record first and then applied, so the limits come back whenever a rebuild
    // makes a new constraint. The bodies are woken because the limits may now push on them.
    j->useLimits = use;
    j->minLimit = minDegrees;
    j->maxLimit = maxDegrees;
    _impl->ApplyHingeLimits(*j);
    _impl->WakeJoint(*j);
}
void PhysicsWorld::SetHingeSpring(JointId id, bool use, double spring, double damper, double targetDegrees) {
    auto* j = _impl->Get(id);
    if (!j || j->kind != Impl::JointKind::Hinge) return;
    j->useSpring = use;
    j->spring = spring;
    j->damper = damper;
    j->target = targetDegrees;
    _impl->ApplyHingeSpring(*j);
    _impl->WakeJoint(*j);
}
void PhysicsWorld::SetSpring(JointId id, double strength, double damper) {
    auto* j = _impl->Get(id);
    // The cast further down depends on this test of the kind. Hinges keep their own spring in the
    // same fields and are set through `SetHingeSpring`.
    if (!j || j->kind != Impl::JointKind::Spring) return;
    j->spring = strength;
    j->damper = damper;
    if (j->constraint) static_cast<SlackSpringConstraint*>(j->constraint.get())->SetSpring(strength, damper);
    _impl->WakeJoint(*j);
}
void PhysicsWorld::SetSpringMaxDistance(JointId id, double maxDistance) {
    auto* j = _impl->Get(id);
    if (!j || j->kind != Impl::JointKind::Spring) return;
    j->maxDistance = maxDistance;
    if (j->constraint) static_cast<SlackSpringConstraint*>(j->constraint.get())->SetMaxDistance(maxDistance);
    _impl->WakeJoint(*j);
}
double PhysicsWorld::SpringMaxDistance(JointId id) const {
    auto* j = _impl->Get(id);
    return j ? j->maxDistance : 0;
}
void PhysicsWorld::SetSpringAnchors(JointId id, const Vec3& anchor, const Vec3& connectedAnchor) {
    auto* j = _impl->Get(id);
    if (!j || j->kind != Impl::JointKind::Spring) return;
    // The anchors are recorded relative to body origins and converted to centre of mass frames for
    // the live constraint, as `AddJointToLibrary` does for a new one.
    j->frameA.setOrigin(ToBt(anchor));
    j->frameB.setOrigin(ToBt(connectedAnchor));
    if (j->constraint)
        static_cast<SlackSpringConstraint*>(j->constraint.get())
            ->SetAnchors((_impl->PrincipalOf(j->body).inverse() * j->frameA).getOrigin(),
                         (_impl->PrincipalOf(j->connected).inverse() * j->frameB).getOrigin());
    _impl->WakeJoint(*j);
}
void PhysicsWorld::SetJointCollision(JointId id, bool enableCollision) {
    auto* j = _impl->Get(id);
    if (!j || j->enableCollision == enableCollision) return;
    j->enableCollision = enableCollision;
    for (BodyId body : {j->body, j->connected})
        if (auto* b = _impl->Get(body)) _impl->Refilter(*b);
}

// ----- Queries

std::optional<QueryHit> PhysicsWorld::Raycast(const Ray& ray, double maxDistance, const QueryFilter& filter) const {
    // Every visible collider is tested, and the list is sorted before it is cut to one, so the
    // nearest hit costs about as much as asking for all of them.
    auto hits = _impl->CastAll(ray, std::nullopt, maxDistance, filter, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}
std::vector<QueryHit> PhysicsWorld::RaycastAll(const Ray& ray, double maxDistance, const QueryFilter& filter) const {
    return _impl->CastAll(ray, std::nullopt, maxDistance, filter, false);
}
std::optional<QueryHit> PhysicsWorld::SphereCast(const Ray& ray, double radius, double maxDistance,
                                                 const QueryFilter& filter) const {
    auto hits = _impl->CastAll(ray, radius, maxDistance, filter, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}
std::vector<QueryHit> PhysicsWorld::SphereCastAll(const Ray& ray, double radius, double maxDistance,
                                                  const QueryFilter& filter) const {
    return _impl->CastAll(ray, radius, maxDistance, filter, false);
}
std::vector<QueryHit> PhysicsWorld::SweepAll(BodyId body, const Vec3& direction, double maxDistance,
                                             const QueryFilter& filter) const {
    return _impl->SweepAll(body, direction, maxDistance, filter);
}

} // namespace engine
