#pragma once
/// Joins the scene to the physics world: bodies and colliders follow the transform tree, poses are read
/// before each step and written back after it, and contacts and trigger reports reach the components.
///
/// A collider belongs to the nearest enabled `Rigidbody` above it (itself included), so one body can be a
/// compound of many colliders; a collider with no body above it is static. Adding a body to a child takes
/// that child's colliders out of the parent's compound, and removing it gives them back. Writing a
/// transform teleports its body. A body at rest and a transform that did not change cost a comparison of
/// `Transform::Version()` and nothing more.
///
/// `Rebuild()` (called when a run starts) remakes the whole world in scene order, so that a run is
/// repeatable.

#include "engine/physics/physics_world.h"

#include "engine/core/object.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Joint;
class SceneObject;
class Component;

class PhysicsSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem();

    /// The engine's physics, or null when no engine runs.
    static PhysicsSystem* Current();

    PhysicsWorld& world() { return *_world; }

    /// One step: read changed transforms, solve, write poses back, then report contacts and triggers.
    void Step();
    /// Brings the world up to date with the scene now (queries call this first).
    void Sync();
    /// Brings one body up to date: its pose and settings (and, if asked, its colliders), and what has joined
    /// or left the world. Reading or pushing a body's motion needs no more, and must not cost a pass over the
    /// whole scene: parts do it for every body on every step. The rest of the scene follows at the next step
    /// or query.
    void SyncBody(Rigidbody& body, bool withColliders = false);
    /// Remakes the world from the scene in scene order and resets the step count.
    void Rebuild();
    /// Reads the layer table asset again.
    void LoadLayerTable();

    // For the components.
    void MarkTopologyChanged() { _topologyChanged = true; }
    void Forget(Collider& collider);
    void Forget(Rigidbody& body);
    void Forget(Joint& joint);
    /// Contacts between two colliders off or on; kept while both live, across rebuilds.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool IsIgnoringCollision(const Collider& a, const Collider& b) const;
    Collider* ColliderOf(ColliderId id) const;
    Rigidbody* BodyOf(BodyId id) const;

private:
    /// Takes it out of the world at once; `Forget` also has the world rebuilt at the next sync.
    void Drop(Collider& collider);
    void Drop(Rigidbody& body);
    void Resolve();
    void SyncPoses();
    void PushBody(Rigidbody& body);
    void PushCollider(Collider& collider);
    void WriteBack();
    void Report();
    void PlaceCollider(Collider& collider);
    void ApplyLayerTable();

    std::unique_ptr<PhysicsWorld> _world;
    bool _topologyChanged = true;
    uint64_t _syncedPoses = 0; // the newest transform version at the last whole sync
    // Enabled components on active objects, in scene order.
    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Joint>> _joints;
    std::vector<std::pair<int, int>> _apart; // layer pairs that never meet
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> _ignored;
};

} // namespace engine
