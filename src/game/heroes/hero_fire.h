#pragma once
/// The fire hero: a red wind-up toy with a brass blowtorch. When its power goes on in a run it flinches,
/// takes aim and, 0.45 s later, sends one blast ahead that sets off every other hero standing 1.1 to 4.1
/// units in front of it; then its flame burns for 2.8 s, lighting what the flame area reaches (its
/// colliders sit on the fire layer, where flammable parts look for fire). A hero with no ground under it
/// is pushed back by its own flame. A stop, a freeze or leaving play puts it all out at once.

#include "game/heroes/hero.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
} // namespace engine

namespace game {

class HeroFire : public Hero {
public:
    void Describe(engine::Fields& fields) override;

    /// Back to rest: no flame, no area, no routine, the idle face.
    void Reset();
    /// Switches every collider of the flame area on or off.
    void SetBlowAreaEnabled(bool isEnabled);
    /// Sets off every hero whose collider comes within `BLAST_RADIUS` of the point `BLAST_AHEAD` in front.
    void ActivateOtherHeroesPowersInBlast();

    bool IsTriggering() const { return _isTriggering; }
    bool IsBurning() const;
    engine::SceneObject* BlowArea() const { return _blowWindArea.Get(); }

    /// Wait for the state machine's states rather than fixed times.
    bool useAnimatorYielding = false;
    /// From the flinch to the shot when not waiting for states, s.
    float timeBeforeTriggering = 0.45f;

    /// The shot's length when not waiting for states, s; the flame burns for 0.8 of it.
    static constexpr float SHOT_LENGTH = 3.5f;
    static constexpr float BURN_SHARE = 0.8f;
    /// Where the blast is centred, units ahead of the hero, and how far round that point it reaches.
    static constexpr double BLAST_AHEAD = 2.6;
    static constexpr double BLAST_RADIUS = 1.5;
    /// The flame's push on a hero in the air, units of force each frame, against its facing.
    static constexpr double RECOIL_FORCE = 1;

protected:
    void Start() override;
    void OnDestroy() override;
    void ActivatePower() override;
    void DeactivatePower() override;

private:
    void OnStartInventionEvent() override;
    void OnStopInventionEvent() override { Reset(); }
    void BecomeHappyCauseLevelIsFinished(InventionPart*) override { SetBool("Happy", true); }
    engine::Routine TriggeredRoutine();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::ParticleSystem> pSystem;
    bool _isTriggering = false;
    engine::Ref<engine::SceneObject> _blowPointTransform;
    engine::Ref<engine::SceneObject> _blowWindArea;
    std::vector<engine::Ref<engine::Collider>> _blowAreaTriggers;
    uint32_t _guiAndTouchMask = 0;
};

} // namespace game
