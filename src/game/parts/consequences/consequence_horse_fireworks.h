#pragma once
/// The party horse with a firework rocket on its back. When the fuse is lit (by a flame, a blast, or the
/// laser on its "Flammable" fuse) the horse cheers, the fuse burns down and the rocket shoots up. Above
/// `goalY` it bursts into a sky of fireworks and the level is won 2 s later; a rocket that has not got
/// that high after 3 s of flight bursts where it is, in a big firework far behind, and wins sooner.
///
///     - ConsequenceHorseFireworks: {goalY: 10, fireworkForce: 250}
///
/// Children, by name: "FireWorkHorse" (the rocket, its own body, kinematic until launch) with "Fuse" (an
/// `Animator` with "Lit" and "Reset", and "FuseColliders" below it) and "FireParticles".

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class Rigidbody;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class GeneralCharacter;
class InventionPart;

class ConsequenceHorseFireworks : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The world height at which the rocket bursts, units.
    float goalY = 10;
    /// The thrust along the rocket's nose, N.
    float fireworkForce = 250;
    /// The big fireworks under "Effects/" that a rocket bursting low picks from.
    std::array<std::string, 3> bigFireworksResourceNames{"FireworksBlue", "FireworksPink", "FireworksYellow"};

    /// Lights the fuse, unless it was already lit in this run.
    void Launch();
    /// The rocket back on the horse, the fuse fresh, the fireworks gone and quiet.
    void Reset();
    void SetFuseCollidersEnabled(bool enabled);
    /// Destroys every firework of this run that still exists.
    void DestroySpawnedFireworks();

    bool IsLaunched() const { return isLaunched; }
    bool IsApplyingForce() const { return _isApplyForce; }
    const std::vector<engine::Ref<engine::SceneObject>>& SpawnedFireworks() const { return _spawnedFireworks; }

    /// How long the rocket may climb before it bursts wherever it is, s.
    static constexpr double FLIGHT_ALLOWANCE = 3;
    /// A low burst is drawn this far behind the rocket, units: big, and far enough back to fill the sky.
    static constexpr double BIG_FIREWORK_DEPTH = 20;

protected:
    void Start() override;
    void Step() override;
    void OnDestroy() override;

private:
    void OnIgniteFire(engine::Transform* t, IgnitionType type);
    void OnHitByLazer(InventionPart* part, engine::Collider* collider);
    engine::Routine LaunchRoutine();
    /// Thrust off, the rocket held where it is, its flame out.
    void Burst();
    engine::SceneObject* Spawn(const std::string& name, const engine::Vec3& at);

    engine::Ref<GeneralCharacter> generalCharacter;
    engine::Ref<engine::SceneObject> _firework;
    engine::Ref<engine::Animator> _fuseAnimator;
    engine::Ref<engine::ParticleSystem> _fireParticles;
    bool isLaunched = false;
    bool _isApplyForce = false;
    std::vector<engine::Ref<engine::Collider>> _fuseColliders;
    engine::Ref<engine::Rigidbody> _rocketRigidbody;
    engine::Ref<InventionPart> _myInventionPart;
    std::vector<engine::Ref<engine::SceneObject>> _spawnedFireworks;
};

} // namespace game
