/*
 * Passes calls on a component through to its body in the physics world. Nearly all of them go
 * through Live, which first syncs as much of the scene as the answer depends on and then hands
 * back the world, or null when no PhysicsSystem is current. Without a world, writes to the body do
 * nothing and reads give a neutral value. Enabling, disabling and destroying only notify the
 * system.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace engine {

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Describe(Fields& fields) {
    fields("mass", mass)("drag", drag)("angularDrag", angularDrag)("maxAngularVelocity", maxAngularVelocity)(
        "sleepThreshold", sleepThreshold)("useGravity", useGravity)("isKinematic", isKinematic)("constraints",
                                                                                                constraints);
}

PhysicsWorld* Rigidbody::Live(Reach reach) const {
    auto* system = PhysicsSystem::Current();
    if (!system) return nullptr;
    // A scene query can meet any body, so it needs the full sync; otherwise only this body is
    // synced, with its colliders when the flag is true. The cast lets const getters sync as well.
    if (reach == Reach::Scene)
        system->Sync();
    else
        system->SyncBody(const_cast<Rigidbody&>(*this), reach == Reach::Colliders);
    return &system->world();
}

void Rigidbody::OnEnable() {
    if (auto* system = PhysicsSystem::Current()) system->MarkTopologyChanged();
}
void Rigidbody::OnDisable() {
    if (auto* system = PhysicsSystem::Current()) system->Forget(*this);
}
void Rigidbody::OnDestroy() {
    if (auto* system = PhysicsSystem::Current()) system->Forget(*this);
}

Vec3 Rigidbody::Velocity() const {
    auto* w = Live();
    return w ? w->LinearVelocity(_id) : Vec3(0);
}
void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (auto* w = Live()) w->SetLinearVelocity(_id, velocity);
}
Vec3 Rigidbody::AngularVelocity() const {
    auto* w = Live();
    return w ? w->AngularVelocity(_id) : Vec3(0);
}
void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (auto* w = Live()) w->SetAngularVelocity(_id, velocity);
}
Vec3 Rigidbody::PointVelocity(const Vec3& worldPoint) const {
    auto* w = Live();
    return w ? w->PointVelocity(_id, worldPoint) : Vec3(0);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (auto* w = Live()) w->AddForce(_id, force, mode);
}
void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    // The turning effect depends on the point's offset from the centre of mass, which the
    // colliders help decide, so they are synced too.
    if (auto* w = Live(Reach::Colliders)) w->AddForceAtPosition(_id, force, worldPoint, mode);
}
void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (auto* w = Live()) w->AddTorque(_id, torque, mode);
}
void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
    // Turns body axes into the world axes AddTorque expects: with the body rotated 90 degrees
    // about z, (1, 0, 0) becomes (0, 1, 0).
    if (auto* w = Live()) w->AddTorque(_id, w->Rotation(_id) * torque, mode);
}

bool Rigidbody::IsSleeping() const {
    auto* w = Live();
    return w && w->IsSleeping(_id);
}
void Rigidbody::WakeUp() {
    if (auto* w = Live()) w->WakeUp(_id);
}
void Rigidbody::Sleep() {
    if (auto* w = Live()) w->Sleep(_id);
}

Vec3 Rigidbody::CenterOfMass() const {
    auto* w = Live(Reach::Colliders);
    return w ? w->CenterOfMass(_id) : Vec3(0);
}
void Rigidbody::SetCenterOfMass(const Vec3& local) {
    // Kept here as well, so the choice is not lost when there is no world to tell.
    _centerOfMass = local;
    if (auto* w = Live()) w->SetCenterOfMass(_id, local);
}
void Rigidbody::ResetCenterOfMass() {
    _centerOfMass.reset();
    if (auto* w = Live()) w->ResetCenterOfMass(_id);
}
Vec3 Rigidbody::WorldCenterOfMass() const {
    auto* w = Live(Reach::Colliders);
    return w ? w->WorldCenterOfMass(_id) : transform().Position();
}

std::vector<RaycastHit> Rigidbody::SweepTestAll(const Vec3& direction, double distance, uint32_t layerMask,
                                                bool includeTriggers) const {
    std::vector<RaycastHit> hits;
    auto* system = PhysicsSystem::Current();
    auto* w = Live(Reach::Scene);
    // Covers system too: Live returns null whenever Current does.
    if (!w) return hits;
    // Hits whose collider has no component are left out; the rest stay nearest first.
    for (const QueryHit& hit : w->SweepAll(_id, direction, distance, {layerMask, includeTriggers}))
        if (Collider* c = system->ColliderOf(hit.collider))
            hits.push_back({c, system->BodyOf(hit.body), hit.point, hit.normal, hit.distance});
    return hits;
}

} // namespace engine
