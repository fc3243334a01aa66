#pragma once
/// The racing car of a race level: it stands still while the player builds, revs and puffs exhaust all
/// through a run, honks twice for joy at every goal, and stands still while it is frozen.
///
/// The state machine on its own object has the triggers "Idle" (driving) and "Still"; its exhaust is
/// the particle system on the child "ExhaustParticles".

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/freeze_state.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

class InventionPart;

class RacingCar : public engine::Component {
public:
    /// The second happy honk follows the first after this long, s.
    static constexpr double SECOND_HONK_DELAY = 0.837;

protected:
    void Start() override;

private:
    void OnStartInvention();
    void OnStopInvention();
    void OnGoalAchived(InventionPart* part);
    void OnFreeze(FreezeState state, InventionPart* part);
    void SetExhaust(bool on);
    engine::Routine WaitBeforeNextHappySound();

    engine::Ref<InventionPart> _inventionPart;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleSystem> _exhaustParticles;
};

} // namespace game
