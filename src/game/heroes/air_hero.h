#pragma once
/// What the wind hero and the suction hero share: an air area ("ColliderBeam" of a template from
/// "Trigger/"), switched on from the shot until the air runs out, whose relay hands the hero every collider
/// that stays inside it, once per physics step; one kick back at the shot; a push while the air flows and
/// the hero is off the ground. Each hero says what its air does to a collider (`EnteredBlowAreaTrigger`).

#include "game/heroes/hero.h"

#include <string_view>

namespace engine {
class ParticleSystem;
class Rigidbody;
} // namespace engine

namespace game {

class AirHero : public Hero {
public:
    /// The air's effect on one collider staying in the area; called by the area's relay.
    virtual void EnteredBlowAreaTrigger(engine::Collider& collider) = 0;
    /// Switches every collider of the air area on or off.
    void SetEffectAreaEnabled(bool isEnabled);

    bool IsTriggering() const { return _isTriggering; }
    /// The air flows: from the shot until the air time runs out.
    bool IsBlowing() const;
    engine::SceneObject* BlowArea() const { return _blowWindArea.Get(); }

    /// Scale of the kick back at the shot, against the facing when negative (units of impulse).
    float _blowForceOnSelfScalar = -1;
    /// The air flows for this share of the shot's length.
    static constexpr float AIR_SHARE = 0.75f;
    /// The push while the air flows and the hero is off the ground, force units each frame.
    static constexpr double AIRBORNE_PUSH = 4;

protected:
    /// What tells the two heroes apart.
    struct Settings {
        const char* particlesPath; // below the hero
        const char* areaTemplate;  // "Trigger/..."
        const char* voiceKey;
        const char* powerKey;
        const char* shotTrigger;
        double airbornePushSign; // +1 forward, -1 backward
    };
    explicit AirHero(Settings settings) : _settings(settings) {}

    /// Takes the body, the particles and the area.
    void StartAir();
    void ActivatePower() override;
    /// Routine: waits for the flinch and the shot, then blows or sucks and comes back to rest.
    engine::Routine TriggeredRoutine();
    /// Waits from the "Hit" trigger to the shot, and gives the shot's length.
    virtual engine::Routine WaitForTheShot(float& animDuration) = 0;
    /// Ends the power's routine and puts the air out and the particles back.
    void ResetAir();
    /// Turns the particles the way the part faces.
    void FaceParticles();
    /// The body in the air at `collider` held in place on all three position axes.
    static bool HeldInPlace(const engine::Rigidbody& body);
    /// The sign of the hero's facing from its x scale (+1 for zero or more).
    double ScaleSign() const;
    /// The exclusions both rules share: no air outside the power, on triggers, bodiless colliders, touch areas.
    engine::Rigidbody* AirBody(engine::Collider& collider) const;
    /// +1 when the mouth of the air lies below the body, -1 at or above it.
    double MouthBelow(const engine::Rigidbody& body) const;

    void OnStartInventionEvent() override;
    void BecomeHappyCauseLevelIsFinished(InventionPart*) override { SetBool("Happy", true); }

    Settings _settings;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::ParticleSystem> pSystem;
    bool _isTriggering = false;
    engine::Ref<engine::SceneObject> _blowPointTransform;
    engine::Ref<engine::SceneObject> _blowWindArea;
    std::vector<engine::Ref<engine::Collider>> _blowAreaTriggers;
    bool _blowing = false;
};

} // namespace game
