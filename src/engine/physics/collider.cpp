/*
 * Connects a collider component to the current physics system, skipping the call when there is
 * none. Enabling marks the topology as changed, while disabling and destroying both make the
 * system forget the collider.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_material_field.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Collider::Describe(Fields& fields) { fields("isTrigger", isTrigger)("material", material); }

Rigidbody* Collider::AttachedRigidbody() const {
    // Nothing in this class assigns _owner, so the system must sync before it is read.
    if (auto* system = PhysicsSystem::Current()) system->Sync();
    return _owner;
}

Bounds Collider::WorldBounds() const {
    auto* system = PhysicsSystem::Current();
    // Without a system the result is a default Bounds.
    if (!system) return {};
    system->Sync();
    return system->world().WorldBounds(_id);
}

void Collider::OnEnable() {
    if (auto* system = PhysicsSystem::Current()) system->MarkTopologyChanged();
}

void Collider::OnDisable() {
    if (auto* system = PhysicsSystem::Current()) system->Forget(*this);
}

void Collider::OnDestroy() {
    if (auto* system = PhysicsSystem::Current()) system->Forget(*this);
}

} // namespace engine
