/*
 * Enabling a joint only flags the topology as changed; the system makes the joint itself during
 * its next sync. Disabling or destroying the component takes it out of the world at once.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Joint::Describe(Fields& fields) {
    fields("connectedBody", connectedBody)("anchor", anchor)("enableCollision", enableCollision);
}

PhysicsWorld* Joint::Live() const {
    auto* system = PhysicsSystem::Current();
    if (!system) return nullptr;
    // Syncing first gives a joint enabled a moment ago its chance to get an id before the caller
    // uses it.
    system->Sync();
    return &system->world();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision = enable;
    if (auto* w = Live()) w->SetJointCollision(_id, enable);
}

void Joint::OnEnable() {
    if (auto* system = PhysicsSystem::Current()) system->MarkTopologyChanged();
}
void Joint::OnDisable() {
    if (auto* system = PhysicsSystem::Current()) system->Forget(*this);
}
void Joint::OnDestroy() {
    if (auto* system = PhysicsSystem::Current()) system->Forget(*this);
}

} // namespace engine
