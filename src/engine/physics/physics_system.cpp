/*
 * Keeps a `PhysicsWorld` in line with the scene's bodies, colliders and joints, and carries its
 * results back. A step syncs the scene in, advances the world, writes moved bodies to their
 * transforms and then reports contacts and triggers. A sync first makes and drops world objects if
 * the topology flag is up, then pushes the poses and settings that differ. Components hold world
 * ids and the transform versions last pushed; the world's user data holds packed handles that lead
 * back to the components.
 */
#include "engine/physics/physics_system.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/data_node.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform_version.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

// Collider places that differ by less than this (units, or quaternion and scale components) are the same
// place: re-deriving a place from moved transforms must not rebuild a body every step.
constexpr double PLACE_TOLERANCE = 1e-9;
// The asset that says which layers never meet.
constexpr const char* LAYER_TABLE = "Physics/LayerCollisions";

// The index goes in the upper 32 bits and the generation in the lower: index 3, generation 2 gives
// 0x0000000300000002.
uint64_t Pack(const Object& object) {
    const Handle h = object.GetHandle();
    return (uint64_t(h.index) << 32) | h.generation;
}

/// The component that `Pack` made `data` of, or null once it is gone. The world's user data of a collider is
/// always its `Collider` and of a body its `Rigidbody`, and a handle finds only the object it was made of.
template <typename T>
T* Unpack(uint64_t data) {
    // Zero stands for no component. The static body made for a collider without a rigidbody is
    // created without user data.
    if (!data) return nullptr;
    return static_cast<T*>(Object::Find(Handle{uint32_t(data >> 32), uint32_t(data & 0xffffffffu)}));
}

bool Near(const Vec3& a, const Vec3& b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(PLACE_TOLERANCE))); }

struct Place {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

/// Splits an affine matrix into position, rotation and scale; a mirror (negative determinant) goes to the
/// x scale. A column squashed to nothing is rebuilt from the other two.
Place Decompose(const Mat4& m, const Quat& fallback) {
    Place place;
    place.position = Vec3(m[3]);
    Vec3 axes[3] = {Vec3(m[0]), Vec3(m[1]), Vec3(m[2])};
    double lengths[3];
    int missing = 0;
    for (int i = 0; i < 3; ++i) {
        lengths[i] = glm::length(axes[i]);
        if (lengths[i] < 1e-12) ++missing;
    }
    // With two or three axes gone, no rotation can be read from the matrix, so the caller's
    // fallback stands in. The measured lengths are still kept as the scale.
    if (missing >= 2) {
        place.rotation = fallback;
        for (int i = 0; i < 3; ++i) place.scale[i] = lengths[i];
        return place;
    }
    for (int i = 0; i < 3; ++i)
        if (lengths[i] >= 1e-12) axes[i] /= lengths[i];
    if (missing == 1) {
        // The next two axes in cyclic order give the lost one in a right-handed frame: a flat y
        // becomes z cross x. Its scale stays at the tiny length that was measured.
        for (int i = 0; i < 3; ++i)
            if (lengths[i] < 1e-12) axes[i] = glm::normalize(glm::cross(axes[(i + 1) % 3], axes[(i + 2) % 3]));
    }
    // A negative triple product means a mirrored frame, which no quaternion can express, so the
    // mirror moves into the x scale. A plain scale of (1, 2, -3) comes out as (-1, 2, 3) with a
    // half turn about y, which multiplies back to the same matrix.
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0) {
        axes[0] = -axes[0];
        lengths[0] = -lengths[0];
    }
    // Square up what a skewing parent left.
    axes[0] = glm::normalize(axes[0]);
    // x keeps its direction, y loses its part along x, and z comes from their cross product, so
    // the quaternion is made from a pure rotation. The shear is lost, while the lengths stay as
    // measured.
    axes[1] = glm::normalize(axes[1] - axes[0] * glm::dot(axes[0], axes[1]));
    axes[2] = glm::cross(axes[0], axes[1]);
    place.rotation = glm::normalize(glm::quat_cast(glm::dmat3(axes[0], axes[1], axes[2])));
    place.scale = {lengths[0], lengths[1], lengths[2]};
    return place;
}

// Finds the nearest active body on the collider's own object or above it. A disabled body is
// passed over, so the collider may belong to one further up.
Rigidbody* OwnerOf(const Collider& collider) {
    for (const SceneObject* o = &collider.object(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

// Compares exactly. The vertex and index lists come last, so a difference in a small field ends
// the test before they are walked.
bool SameShape(const Shape& a, const Shape& b) {
    return a.kind == b.kind && a.center == b.center && a.size == b.size && a.radius == b.radius &&
           a.height == b.height && a.direction == b.direction && a.convex == b.convex && a.vertices == b.vertices &&
           a.indices == b.indices;
}

/// Whether anything on the object can hear a report: the physics components themselves never listen, and
/// a resting pile of bodies with nothing else on them must cost next to nothing.
bool Listens(const SceneObject& object) {
    // Asked for every report of every step: what each kind of component is, is worked out once.
    static std::unordered_map<std::type_index, bool> physical;
    for (const auto& c : object.Components()) {
        const Component* component = c.get();
        auto [kind, added] = physical.try_emplace(typeid(*component), false);
        if (added)
            kind->second = dynamic_cast<const Rigidbody*>(component) || dynamic_cast<const Collider*>(component) ||
                           dynamic_cast<const Joint*>(component);
        if (!kind->second) return true;
    }
    return false;
}

template <typename Hook>
void Tell(SceneObject& object, Hook&& hook) {
    // The listeners are gathered before any hook runs, because a hook may add or remove components
    // and upset a loop over the live list. One destroyed in the meantime reads as null and is
    // passed over.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : object.Components()) listeners.emplace_back(c.get());
    for (const Ref<Component>& listener : listeners)
        if (Component* c = listener.Get()) hook(*c);
}

} // namespace

PhysicsSystem::PhysicsSystem() : _world(std::make_unique<PhysicsWorld>()) { LoadLayerTable(); }
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->physics() : nullptr;
}

// Reads pairs of layer names from the list under `apart`. A missing asset parts no layers. A bad
// entry is logged and ends the reading, but the pairs read before it are still applied.
void PhysicsSystem::LoadLayerTable() {
    _apart.clear();
    if (!Resources::Exists(LAYER_TABLE, ResourceKind::Data)) return;
    try {
        const DataNode table = DataNode::Load(LAYER_TABLE);
        const DataNode pairs = table["apart"];
        if (!pairs.IsSequence() && !pairs.IsNull()) pairs.Fail("expected a list of layer pairs");
        for (size_t i = 0; i < pairs.Size(); ++i) {
            const DataNode pair = pairs[i];
            if (!pair.IsSequence() || pair.Size() != 2) pair.Fail("expected a pair of layer names");
            int layers[2];
            for (int k = 0; k < 2; ++k) {
                layers[k] = Layers::NameToLayer(pair[k].AsString());
                if (layers[k] < 0) pair[k].Fail("no layer named '" + pair[k].AsString() + "'");
            }
            _apart.emplace_back(layers[0], layers[1]);
        }
    } catch (const DataError& e) { Log::Error("{}", e.what()); }
    ApplyLayerTable();
}

// This only switches collisions off, so a pair taken out of `_apart` would stay off in the same
// world. `Rebuild` calls it again because a fresh world knows nothing of the table.
void PhysicsSystem::ApplyLayerTable() {
    for (auto [a, b] : _apart) _world->SetLayerCollision(a, b, false);
}

// `_ignored` is the lasting record, held by component. The world is told by collider id, and ids
// change when a collider is remade, so `Resolve` applies the list again then.
void PhysicsSystem::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Removes pairs with a destroyed member, and this pair in either order, so it is never listed
    // twice and nothing of it remains when contacts are switched back on.
    std::erase_if(_ignored, [&](const auto& pair) {
        const Collider* x = pair.first.Get();
        const Collider* y = pair.second.Get();
        return !x || !y || (x == &a && y == &b) || (x == &b && y == &a);
    });
    if (ignore) _ignored.emplace_back(&a, &b);
    // A collider enabled since the last sync has no id yet; syncing makes it before the ids are
    // used.
    Sync();
    _world->IgnoreCollision(a._id, b._id, ignore);
}

bool PhysicsSystem::IsIgnoringCollision(const Collider& a, const Collider& b) const {
    // A destroyed collider reads as null and so matches neither argument.
    return std::any_of(_ignored.begin(), _ignored.end(), [&](const auto& pair) {
        const Collider* x = pair.first.Get();
        const Collider* y = pair.second.Get();
        return (x == &a && y == &b) || (x == &b && y == &a);
    });
}

Collider* PhysicsSystem::ColliderOf(ColliderId id) const { return Unpack<Collider>(_world->UserData(id)); }
Rigidbody* PhysicsSystem::BodyOf(BodyId id) const { return Unpack<Rigidbody>(_world->UserData(id)); }

// ----- Keeping up with the scene

void PhysicsSystem::Drop(Collider& collider) {
    if (_world->IsValid(collider._id)) _world->DestroyCollider(collider._id);
    // Only a static body made for this collider alone goes with it; a rigidbody's body is shared
    // and stays.
    if (collider._ownBody) _world->DestroyBody(collider._body);
    collider._id = {};
    collider._body = {};
    collider._ownBody = false;
    collider._owner = nullptr;
}

void PhysicsSystem::Drop(Rigidbody& body) {
    // The colliders on this body just lose their ids, with no destroy call for each. `Resolve`
    // then finds them without a valid id and makes them again under whatever owner they have by
    // then.
    for (const Ref<Collider>& ref : _colliders)
        if (Collider* c = ref.Get(); c && c->_owner == &body) {
            c->_id = {};
            c->_body = {};
            c->_owner = nullptr;
        }
    if (_world->IsValid(body._id)) _world->DestroyBody(body._id);
    body._id = {};
}

void PhysicsSystem::Forget(Collider& collider) {
    Drop(collider);
    _topologyChanged = true;
}

void PhysicsSystem::Forget(Rigidbody& body) {
    Drop(body);
    // The flag is needed because colliders of this body may still be active: they must move to a
    // body further up or get a static one of their own.
    _topologyChanged = true;
}

void PhysicsSystem::Forget(Joint& joint) {
    if (_world->IsValid(joint._id)) _world->DestroyJoint(joint._id);
    joint._id = {};
    _topologyChanged = true;
}

// Matches the world's objects to the active components, and returns at once while the flag is
// down. Stale parts leave first; then come bodies, colliders and joints in that order, since a
// collider needs its body's id and a joint needs its bodies in place. Parts with a valid id, and
// for colliders the same owner, are kept as they are.
void PhysicsSystem::Resolve() {
    if (!_topologyChanged) return;
    // Lowered before the work starts, so that a change flagged along the way is kept for the next
    // call.
    _topologyChanged = false;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<Joint*> joints;
    for (SceneObject* root : engine->world().Roots()) {
        for (Rigidbody* b : root->GetComponentsInChildren<Rigidbody>())
            if (b->IsActiveAndEnabled()) bodies.push_back(b);
        for (Collider* c : root->GetComponentsInChildren<Collider>())
            if (c->IsActiveAndEnabled()) colliders.push_back(c);
        for (Joint* j : root->GetComponentsInChildren<Joint>())
            if (j->IsActiveAndEnabled()) joints.push_back(j);
    }

    // What the world holds and is no longer active leaves it first. Mostly its disable hook has seen to
    // that; but a tree switched off while it woke never tells the parts whose enable hooks had not run.
    {
        const std::unordered_set<const Collider*> liveColliders(colliders.begin(), colliders.end());
        for (const Ref<Collider>& ref : _colliders)
            if (Collider* c = ref.Get(); c && !liveColliders.contains(c) && _world->IsValid(c->_id)) Drop(*c);
        const std::unordered_set<const Rigidbody*> liveBodies(bodies.begin(), bodies.end());
        for (const Ref<Rigidbody>& ref : _bodies)
            if (Rigidbody* b = ref.Get(); b && !liveBodies.contains(b) && _world->IsValid(b->_id)) Drop(*b);
    }

    for (Rigidbody* b : bodies) {
        if (_world->IsValid(b->_id)) continue;
        const Transform& t = b->transform();
        b->_id = _world->CreateBody({.type = b->Type(),
                                     .position = t.Position(),
                                     .rotation = t.Rotation(),
                                     .mass = b->mass,
                                     .drag = b->drag,
                                     .angularDrag = b->angularDrag,
                                     .maxAngularVelocity = b->maxAngularVelocity,
                                     .sleepThreshold = b->sleepThreshold,
                                     .useGravity = b->useGravity,
                                     .constraints = uint8_t(b->constraints),
                                     .userData = Pack(*b)});
        if (b->_centerOfMass) _world->SetCenterOfMass(b->_id, *b->_centerOfMass);
        // The body was created at this pose, so the version counts as pushed and `PushBody` need
        // not set it again.
        b->_version = t.Version();
    }

    bool remade = false;
    for (Collider* c : colliders) {
        Rigidbody* owner = OwnerOf(*c);
        // A collider is remade when its id is no longer valid or its nearest active body has
        // changed. Enabling a rigidbody on a parent, for example, turns the owner from null into
        // that body, and the collider moves over from its static one.
        if (_world->IsValid(c->_id) && owner == c->_owner) continue;
        remade = true;
        if (_world->IsValid(c->_id)) _world->DestroyCollider(c->_id);
        if (c->_ownBody && _world->IsValid(c->_body)) _world->DestroyBody(c->_body);
        c->_owner = owner;
        c->_ownBody = !owner;
        if (owner) {
            c->_body = owner->_id;
        } else {
            // A collider is always created on a body, so one with no rigidbody above it gets a
            // static body at its own transform.
            const Transform& t = c->transform();
            c->_body =
                _world->CreateBody({.type = BodyType::Static, .position = t.Position(), .rotation = t.Rotation()});
        }
        c->_id = _world->CreateCollider(c->_body, {.shape = c->MakeShape(),
                                                   .material = c->material,
                                                   .layer = c->object().Layer(),
                                                   .isTrigger = c->isTrigger,
                                                   .userData = Pack(*c)});
        c->_version = 0;    // placed below
        c->_placed = false; // a remade collider starts at the origin, wherever it was before
    }

    if (remade) {
        std::erase_if(_ignored, [](const auto& pair) { return !pair.first || !pair.second; });
        // Remade colliders have new ids that the world has no ignore setting for, so the whole
        // list is applied again.
        for (const auto& [a, b] : _ignored) _world->IgnoreCollision(a->_id, b->_id, true);
    }

    for (Joint* j : joints) {
        if (_world->IsValid(j->_id)) continue;
        Rigidbody* body = j->GetComponent<Rigidbody>();
        if (!body || !body->IsActiveAndEnabled() || !_world->IsValid(body->_id)) {
            Log::WarnOnce("A joint on '" + j->object().Name() + "' has no body on its object");
            continue;
        }
        // The other body is not in the world, perhaps because it is inactive. The joint is left
        // without an id and tried again when the topology next changes. With no `connectedBody` at
        // all it goes on to be created.
        if (j->connectedBody && !_world->IsValid(j->connectedBody->_id)) continue;
        j->_id = j->Create(*_world, *body);
    }

    // The lists keep scene order, and the passes that sync and write back follow it.
    _bodies.assign(bodies.begin(), bodies.end());
    _colliders.assign(colliders.begin(), colliders.end());
    _joints.assign(joints.begin(), joints.end());
}

// Works out where the shape sits relative to its body, whose pose carries no scale. The inverse of
// that unscaled pose times the collider's full matrix leaves all scale in the place: with the body
// at x 5 and a collider at x 7 of scale 2, neither turned, the place is x 2 with scale 2.
void PhysicsSystem::PlaceCollider(Collider& c) {
    const Transform& t = c.transform();
    Place place;
    if (c._ownBody) {
        // The static body follows the collider's own transform, so what remains for the place is
        // mainly the scale.
        _world->SetPose(c._body, t.Position(), t.Rotation());
        place = Decompose(glm::inverse(math::Compose(t.Position(), t.Rotation(), Vec3(1))) * t.LocalToWorld(),
                          Quat(1, 0, 0, 0));
    } else {
        const Transform& b = c._owner->transform();
        place = Decompose(glm::inverse(math::Compose(b.Position(), b.Rotation(), Vec3(1))) * t.LocalToWorld(),
                          glm::conjugate(b.Rotation()) * t.Rotation());
    }
    // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 both count
    // as unturned. `_placed` makes sure a new collider is placed once, even if its place equals
    // the stored one.
    if (Near(place.position, c._place.position) && Near(place.scale, c._place.scale) &&
        std::abs(std::abs(glm::dot(place.rotation, c._place.rotation)) - 1) <= PLACE_TOLERANCE && c._placed)
        return;
    c._place = {place.position, place.rotation, place.scale};
    c._placed = true;
    _world->SetColliderPlace(c._id, place.position, place.rotation, place.scale);
}

void PhysicsSystem::PushBody(Rigidbody& b) {
    const BodyId id = b._id;
    const Transform& t = b.transform();
    // The pose is pushed only if the transform has changed since the last push or write-back;
    // otherwise the solver's own pose stands.
    if (t.Version() != b._version) {
        _world->SetPose(id, t.Position(), t.Rotation());
        b._version = t.Version();
    }
    // Each setting is compared before it is written. A change of type or mass rebuilds the body,
    // which must not happen at every sync.
    if (_world->GetType(id) != b.Type()) _world->SetType(id, b.Type());
    if (_world->Mass(id) != b.mass) _world->SetMass(id, b.mass);
    if (_world->Drag(id) != b.drag) _world->SetDrag(id, b.drag);
    if (_world->AngularDrag(id) != b.angularDrag) _world->SetAngularDrag(id, b.angularDrag);
    if (_world->MaxAngularVelocity(id) != b.maxAngularVelocity) _world->SetMaxAngularVelocity(id, b.maxAngularVelocity);
    if (_world->SleepThreshold(id) != b.sleepThreshold) _world->SetSleepThreshold(id, b.sleepThreshold);
    if (_world->UseGravity(id) != b.useGravity) _world->SetUseGravity(id, b.useGravity);
    if (_world->Constraints(id) != uint8_t(b.constraints)) _world->SetConstraints(id, uint8_t(b.constraints));
}

void PhysicsSystem::SyncPoses() {
    // The same between rebuilds (see `Resolve`): what is no longer active leaves the world.
    for (const Ref<Collider>& ref : _colliders)
        if (Collider* c = ref.Get(); c && _world->IsValid(c->_id) && !c->IsActiveAndEnabled()) Forget(*c);
    for (const Ref<Rigidbody>& ref : _bodies)
        if (Rigidbody* b = ref.Get(); b && _world->IsValid(b->_id) && !b->IsActiveAndEnabled()) Forget(*b);
    // The ids are tested again here because the passes above may just have cleared them.
    for (const Ref<Rigidbody>& ref : _bodies)
        if (Rigidbody* b = ref.Get(); b && _world->IsValid(b->_id)) PushBody(*b);
    for (const Ref<Collider>& ref : _colliders)
        if (Collider* c = ref.Get(); c && _world->IsValid(c->_id)) PushCollider(*c);
}

void PhysicsSystem::PushCollider(Collider& c) {
    // The place is relative to the owner, so a move of either transform can change it. If both
    // versions are as last seen, the matrix work is skipped.
    const uint64_t ownerVersion = c._owner ? c._owner->transform().Version() : 0;
    if (c.transform().Version() != c._version || ownerVersion != c._ownerVersion) {
        PlaceCollider(c);
        c._version = c.transform().Version();
        c._ownerVersion = ownerVersion;
    }
    // The shape is built anew at each push and compared, which catches fields that were edited
    // directly without any notice to the system.
    const Shape shape = c.MakeShape();
    if (!SameShape(shape, _world->GetShape(c._id))) _world->SetShape(c._id, shape);
    if (_world->IsTrigger(c._id) != c.isTrigger) _world->SetTrigger(c._id, c.isTrigger);
    if (!(_world->Material(c._id) == c.material)) _world->SetMaterial(c._id, c.material);
    // The comparison uses the low five bits, 0 to 31, so layer 33 counts as layer 1. Without the
    // mask such a layer could look changed at every sync.
    if (_world->Layer(c._id) != (c.object().Layer() & 31)) _world->SetLayer(c._id, c.object().Layer());
}

void PhysicsSystem::Sync() {
    Resolve();
    SyncPoses();
    // Taken last, once all poses are in. While the newest version still equals this one, no
    // transform has moved since, and `SyncBody` may push a single body.
    _syncedPoses = NewestTransformVersion();
}

void PhysicsSystem::SyncBody(Rigidbody& body, bool withColliders) {
    // Once a transform anywhere has moved, or this body is to be rebuilt (which moves it in the solver's
    // order), the whole scene goes in as it stands, in scene order, as it would at the step: what the world
    // does must not hang on which part asked first.
    const bool rebuilds =
        !_world->IsValid(body._id) || _world->GetType(body._id) != body.Type() || _world->Mass(body._id) != body.mass;
    if (_topologyChanged || rebuilds || !body.IsActiveAndEnabled() || NewestTransformVersion() != _syncedPoses)
        return Sync();
    // A collider of this body that is no longer active must leave the world, which the short path
    // below does not do, so this also calls for a full sync.
    if (withColliders)
        for (const Ref<Collider>& ref : _colliders)
            if (Collider* c = ref.Get(); c && c->_owner == &body && _world->IsValid(c->_id) && !c->IsActiveAndEnabled())
                return Sync();
    PushBody(body);
    if (withColliders)
        for (const Ref<Collider>& ref : _colliders)
            if (Collider* c = ref.Get(); c && c->_owner == &body && _world->IsValid(c->_id)) PushCollider(*c);
}

// ----- The step

void PhysicsSystem::Step() {
    // The order matters: the scene's changes must be in before the solver runs, and transforms are
    // written back before the reports so that handlers see where things ended up.
    Sync();
    _world->Step();
    WriteBack();
    Report();
}

void PhysicsSystem::WriteBack() {
    for (const Ref<Rigidbody>& ref : _bodies) {
        Rigidbody* b = ref.Get();
        // Kinematic bodies follow their transforms rather than the solver, and sleeping ones have
        // not moved, so neither is written. This also keeps a resting pile from touching its
        // transforms at every step.
        if (!b || b->isKinematic || !_world->IsValid(b->_id) || _world->IsSleeping(b->_id)) continue;
        Transform& t = b->transform();
        t.SetPositionAndRotation(_world->Position(b->_id), _world->Rotation(b->_id));
        // Storing the version after the write keeps the next sync from taking this move for one
        // made by the game and pushing the pose back in.
        b->_version = t.Version();
    }
}

// Tells each contact to both sides. The second pass swaps the bodies and colliders and negates the
// normal and the relative velocity, so a normal of (0, 1, 0) reaches the other side as (0, -1, 0).
// Sides with no listener are skipped before any contact is built.
void PhysicsSystem::Report() {
    // Copies: a handler may add or remove bodies, and the next step's lists must not change under us.
    const std::vector<BodyContactEvent> contacts = _world->ContactEvents();
    const std::vector<TriggerOverlapEvent> triggers = _world->TriggerEvents();
    for (const BodyContactEvent& event : contacts) {
        if (event.points.empty()) continue;
        for (int side = 0; side < 2; ++side) {
            const bool flip = side == 1;
            Rigidbody* own = BodyOf(flip ? event.other : event.body);
            if (own && !Listens(own->object())) continue;
            // This side has no rigidbody, so the object of the collider at the first point is the
            // one asked whether it listens.
            if (!own) {
                const Collider* first = ColliderOf(flip ? event.points[0].otherCollider : event.points[0].thisCollider);
                if (!first || !Listens(first->object())) continue;
            }
            Contact contact;
            contact.rigidbody = own;
            contact.otherRigidbody = BodyOf(flip ? event.body : event.other);
            contact.relativeVelocity = flip ? -event.relativeVelocity : event.relativeVelocity;
            for (const BodyContactPoint& p : event.points) {
                ContactPoint point;
                point.thisCollider = ColliderOf(flip ? p.otherCollider : p.thisCollider);
                point.otherCollider = ColliderOf(flip ? p.thisCollider : p.otherCollider);
                point.point = p.point;
                point.normal = flip ? -p.normal : p.normal;
                point.separation = p.separation;
                if (point.thisCollider && point.otherCollider) contact.points.push_back(point);
            }
            // A handler may have destroyed colliders since the step, and points that lost one are
            // left out. The lines below take the first point, so at least one must remain.
            if (contact.points.empty()) continue;
            contact.collider = contact.points.front().thisCollider;
            contact.otherCollider = contact.points.front().otherCollider;
            contact.otherObject =
                contact.otherRigidbody ? &contact.otherRigidbody->object() : &contact.otherCollider->object();
            // A body's own object hears the contact, even when the collider touched is on a child.
            // Without a body it is the collider's object.
            SceneObject& hearer = contact.rigidbody ? contact.rigidbody->object() : contact.collider->object();
            Tell(hearer, [&](Component& c) {
                switch (event.phase) {
                case ContactPhase::Began:
                    c.OnContactBegan(contact);
                    break;
                case ContactPhase::Stayed:
                    c.OnContactStayed(contact);
                    break;
                case ContactPhase::Ended:
                    c.OnContactEnded(contact);
                    break;
                }
            });
        }
    }
    // Unlike a contact, an overlap is told once per event, to the object of its trigger.
    for (const TriggerOverlapEvent& event : triggers) {
        Collider* trigger = ColliderOf(event.trigger);
        if (!trigger || !Listens(trigger->object())) continue;
        // Held as a reference that goes null on destruction, since one listener may destroy the
        // other collider before the next is told. It is tested again before each hook for that
        // reason.
        const Ref<Collider> other = ColliderOf(event.other);
        if (!other) continue;
        Tell(trigger->object(), [&](Component& c) {
            if (!other) return;
            switch (event.phase) {
            case ContactPhase::Began:
                c.OnTriggerEntered(*other);
                break;
            case ContactPhase::Stayed:
                c.OnTriggerStayed(*other);
                break;
            case ContactPhase::Ended:
                c.OnTriggerExited(*other);
                break;
            }
        });
    }
}

// Replaces the world with a new one made from the scene as it stands. The ids are cleared without
// destroy calls because the old world goes as a whole. They must not be left over, as an old id
// could pass for a valid one in the new world.
void PhysicsSystem::Rebuild() {
    // Brings the lists up to date first, so that the loops below reach the active parts.
    Resolve();
    for (const Ref<Collider>& ref : _colliders)
        if (Collider* c = ref.Get()) {
            c->_id = {};
            c->_body = {};
            c->_owner = nullptr;
            c->_ownBody = false;
            c->_placed = false;
        }
    for (const Ref<Rigidbody>& ref : _bodies)
        if (Rigidbody* b = ref.Get()) b->_id = {};
    for (const Ref<Joint>& ref : _joints)
        if (Joint* j = ref.Get()) j->_id = {};
    _world = std::make_unique<PhysicsWorld>();
    ApplyLayerTable();
    // With all listed ids empty, the raised flag makes the sync create bodies, colliders and
    // joints again in scene order, and `Resolve` then restores the ignored pairs.
    _topologyChanged = true;
    Sync();
    _world->Reset();
}

} // namespace engine
