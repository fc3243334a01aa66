#pragma once
/// A toy rocket on its launching ramp. Once its fuse is lit (by a flame, a blast, or the laser on its
/// "Flammable" fuse) the fuse fizzes, the rocket roars on the ramp, breaks free and climbs; while it is
/// above `goalY` in a run the level is won (once a run), and it hangs there among the stars. A stop puts it back on
/// the ramp with a fresh fuse.
///
///     - ConsequenceRocket: {goalY: 35, rocketForce: 200}
///
/// Children, by name: "Rocket" (its own body, kinematic until launch) with "Fuse" (an `Animator` with
/// "Lit" and "Reset"), "FireParticles" and "__Colliders/FuseCollider"; "Ramp/__Colliders/
/// RocketHolderCollider", the catch that holds the rocket on the ramp while it warms up.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"

namespace engine {
class Animator;
class BoxCollider;
class Collider;
class ParticleSystem;
class Rigidbody;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class ConsequenceRocket : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The world height that wins, units: well above the view, so the rocket is seen to leave it.
    float goalY = 35;
    /// The thrust along the rocket's nose, N.
    float rocketForce = 200;

    /// Lights the fuse, unless the rocket was already lit in this run.
    void Launch();
    /// Back on the ramp, fuse fresh, every sound of it quiet.
    void Reset();

    bool IsLaunched() const { return isLaunched; }
    bool IsApplyingForce() const { return _isApplyForce; }

protected:
    void Start() override;
    void Step() override;
    void Update() override;

private:
    void OnIgniteFire(engine::Transform* t, IgnitionType type);
    void OnHitByLazer(InventionPart* part, engine::Collider* collider);
    engine::Routine LaunchRoutine();

    engine::Ref<engine::SceneObject> _rocketTrans;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleSystem> _fireParticles;
    bool isLaunched = false;
    bool _isApplyForce = false;
    /// The rocket has won this run: it says so once, however long it stays up.
    bool _goalLock = false;
    engine::Ref<engine::BoxCollider> _fuseCollider;
    engine::Ref<engine::BoxCollider> _rocketHolder;
    engine::Ref<engine::Rigidbody> _rocketRigidbody;
    engine::Ref<InventionPart> _myInventionPart;
};

} // namespace game
