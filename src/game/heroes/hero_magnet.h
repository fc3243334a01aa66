#pragma once
/// The magnet hero: a blue wind-up toy with a big red horseshoe magnet on its helmet. Set off in a run
/// while it stands on something, it plants its feet (its body is held still) and, 0.47 s later, for 4.8 s
/// draws every iron part within its circle toward the magnet, where they gather and hover; then it lets
/// them drop and rests for a second before it can be set off again. Wood, glass and rubber are left
/// alone, and in the air it does nothing. A knock on the magnet sets it off like one on its head.

#include "game/heroes/hero.h"

#include <map>

namespace engine {
class ParticleSystem;
class Rigidbody;
} // namespace engine

namespace game {

class HeroMagnet : public Hero {
public:
    void Describe(engine::Fields& fields) override;

    /// Back to rest: the pull off, nothing held, the idle face.
    void Reset();
    /// Switches every collider of the circle on or off.
    void SetPowerEnabled(bool isEnabled);
    /// Wakes the resting iron bodies in the circle, so that the pull reaches them.
    void TheSleeperHasAwakened();
    /// The pull on one collider staying in the circle; called by the circle's relay each physics step.
    void EnteredPowerAreaTrigger(engine::Collider& other);
    /// A collider left the circle: its part gets its gravity back.
    void LeftBlowAreaTrigger(engine::Collider& other);
    void AddAffectedPart(InventionPart& iPart);
    void ResetAffectedInventionPart(InventionPart& iPart);
    void ResetAffectedInventionParts();

    bool IsTriggering() const { return _isTriggering; }
    bool IsPulling() const { return _pulling; }
    bool Holds(const InventionPart& part) const;

    /// Share of a part's speed taken away each physics step near the magnet point.
    float deadzoneDeacceleration = 0.2f;
    /// How near the point that is, as a share of the circle's radius.
    float deadZonePercentage = 0.2f;
    /// How long the pull lasts at its full sound, s (then a tenth of it more, quietly).
    float magnetizeDuration = 4;
    /// Wait for the state machine's states rather than fixed times.
    bool useAnimatorYielding = false;
    /// From the flinch to the voice when not waiting for states, s.
    float timeBeforeTriggering = 0.47f;

    /// After letting go, the hero rests this long before it can be set off again, s.
    static constexpr double COOL_DOWN = 1;
    /// The pull's acceleration per unit of distance from the magnet point, 1/s².
    static constexpr double PULL_PER_DISTANCE = 2;

protected:
    void Start() override;
    void OnDestroy() override;
    void InitializeHeroPowerColliders() override;
    void ActivatePower() override;
    void DeactivatePower() override;

private:
    void OnStartInventionEvent() override;
    void OnStopInventionEvent() override { Reset(); }
    void BecomeHappyCauseLevelIsFinished(InventionPart*) override { SetBool("Happy", true); }
    engine::Routine TriggeredRoutine();
    /// The collider is one the circle acts on: the hero's own and touch areas are not.
    bool Reachable(const engine::Collider& other) const;

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::ParticleSystem> pSystem;
    bool _isTriggering = false;
    bool _pulling = false;
    engine::Ref<engine::SceneObject> _effectTransform;
    engine::Ref<engine::SceneObject> _effectArea;
    std::vector<engine::Ref<engine::Collider>> _effectAreaTriggers;
    double _effectAreaRadius = 0;
    std::map<engine::Handle, engine::Ref<InventionPart>> affectedInventionParts;
    std::vector<engine::Ref<engine::Collider>> _additionalPowerColliders;
};

} // namespace game
