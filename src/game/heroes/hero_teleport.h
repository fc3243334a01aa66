#pragma once
/// The teleport hero: a violet wind-up toy in a starry wizard's hat, holding a brass rod with a glowing
/// tip. It is never set off: through a whole run, whenever it stands on something, it raises its rod and
/// opens its own portal a little in front of it; loose parts that fall into one open portal come out of
/// another. Where something that no portal can move is in the way, puffs and a buzz tell the player so,
/// and the hero tries again until the place is free. Knocked more than 3 units from its open portal, or
/// off its feet, it lets the portal close, and opens a new one once it stands again.

#include "game/heroes/hero.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
} // namespace engine

namespace game {

class Portal;

class HeroTeleport : public Hero {
public:
    void Describe(engine::Fields& fields) override;

    /// Where the portal opens: the world position of "Normal/PortalEffectPoint", now.
    engine::Vec3 GetPortalEffectPosition() const;
    /// The hero stands on something and is near its open portal (or has none open).
    bool IsAllowPortal();
    /// The portal is open and the hero is more than `MAX_PORTAL_DISTANCE` from it in the picture's plane.
    bool IsTooFarFromPortal() const;
    /// Stops the portal cycle, if one runs, and starts it anew.
    void StartTriggeredRoutine();
    /// Points the rod's sparkles the way the hero faces.
    void UpdateFlipped();
    /// Back to rest: the cycle stopped, the portal closed, the rod dark.
    void Reset();

    Portal* OwnPortal() const;
    bool IsTriggering() const { return _isTriggering; }
    bool IsRodSparkling() const;

    /// Wait for the state machine's "TeleportPortal" state rather than a fixed time.
    bool useAnimatorYielding = false;
    /// From raising the rod to the portal opening when not waiting for the state, s.
    float timeBeforeTriggering = 0.32f;

    /// Further than this from its open portal, in the picture's plane, the hero lets it close, units.
    static constexpr double MAX_PORTAL_DISTANCE = 3;
    /// The pause before and after the puffs of a blocked place, and after a portal closes, s.
    static constexpr double PAUSE = 0.5;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnActiveStatusEvent(bool isActivate, InventionPart* iPart) override;
    void Thawed() override;
    void ActivatePower() override {}
    void DeactivatePower() override;

private:
    void OnStartInventionEvent() override;
    void OnStopInventionEvent() override { Reset(); }
    void BecomeHappyCauseLevelIsFinished(InventionPart*) override;
    void SetRodEmission(bool isOn);
    engine::Routine TriggeredRoutine();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::ParticleSystem> _rodEffect;
    bool _isTriggering = false;
    engine::Ref<engine::SceneObject> _effectTransform;
    engine::Ref<Portal> _portal;
};

} // namespace game
