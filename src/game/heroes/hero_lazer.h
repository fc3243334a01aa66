#pragma once
/// The laser hero: a yellow wind-up toy in red laser glasses. Set off, it flinches and, 0.6 s later,
/// looks a red beam out of its glasses for 3.5 s. The beam runs straight ahead, bounces off mirrors and
/// stops at the first solid thing, star or rope it meets. The laser itself changes nothing: every frame
/// it tells the hub what it rests on, and that part decides what a laser does to it (a rope or a
/// balloon gives way after a moment, a candle lights, a star is taken, another hero is set off).

#include "game/heroes/beam_particle_pool.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_sound.h"

#include <vector>

namespace game {

class BeamRenderer;

class HeroLazer : public Hero {
public:
    void Describe(engine::Fields& fields) override;

    /// Back to rest: no beam, no sparkles, no routine.
    void Reset();
    /// One trace of the beam: reports what it ends on and hands the path to the drawer.
    void DrawLazerPath();

    bool IsTriggering() const { return _isTriggering; }
    /// The beam shows (the drawer is on).
    bool IsBeaming() const;
    /// This hero's own beam sound plays.
    bool IsHumming() const { return _power.IsPlaying(); }
    BeamRenderer* Beam() const { return _beamRenderer.Get(); }
    const std::vector<engine::Vec3>& LazerPath() const { return _lazerPath; }
    const BeamParticlePool& Sparkles() const { return _lazerParticlesPool; }

    /// Depth of the sparkles, which sit 0.15 nearer still.
    float lazerZ = -0.5f;
    /// From the shot pose to the beam, s.
    float delayUntilLazerFires = 0.04f;
    int lazerBeamLimit = 50;
    /// How long the beam lasts, s.
    float lazerDuration = 3.5f;
    /// The length of each cast of the trace, and of a free end, units.
    float lazerSegmentMaxLength = 35;
    /// Wait for the state machine's states rather than fixed times.
    bool useAnimatorYielding = false;
    /// From the flinch to the shot when not waiting for states, s.
    float timeBeforeTriggering = 0.6f;

    static constexpr const char* EFFECT_POINT = "Normal/Body/HeadPivot/Head/LazerGlasses/LazerEffectPoint";
    static constexpr const char* SPARKLES = "Effects/LazerParticles";
    /// What a laser lights; the beam also ends on a trigger with this tag (a bomb's fuse).
    static constexpr const char* FLAMMABLE_TAG = "Flammable";
    /// How far the drawn beam lies in front of the play plane, units.
    static constexpr float DRAWN_BEAM_Z = -0.5f;
    /// How much nearer than `lazerZ` the sparkles sit, units.
    static constexpr double SPARKLE_LEAD = 0.15;

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void ActivatePower() override;
    void DeactivatePower() override { Reset(); }
    void OnStartInventionEvent() override { SetTrigger("Idle"); }
    void OnStopInventionEvent() override { Reset(); }
    void BecomeHappyCauseLevelIsFinished(InventionPart*) override { SetBool("Happy", true); }

private:
    engine::Routine TriggeredRoutine();
    void EndBeam();

    std::vector<engine::Vec3> _lazerPath;
    bool _isTriggering = false;
    engine::Ref<engine::SceneObject> _effectTransform;
    uint32_t _lazerExcludeMask = 0;
    engine::Ref<BeamRenderer> _beamRenderer;
    BeamParticlePool _lazerParticlesPool{SPARKLES, 0};
    HeroSound _voice, _power;
};

} // namespace game
