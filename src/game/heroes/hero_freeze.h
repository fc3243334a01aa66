#pragma once
/// The freeze hero: a frosty white wind-up toy with an ice crystal on its cap. Set off, it flinches and,
/// 0.7 s later, holds an icy beam from its crystal for 3.5 s. The beam runs straight ahead, bounces off
/// mirrors and passes ropes, and every frame it freezes the first part it reaches (a frozen part keeps
/// still for 8 s) and tells the hub it was hit, which collects a star and puts out a flame. A beam that
/// comes back to the hero itself freezes it two frames later, which ends its power.

#include "game/heroes/beam_particle_pool.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_sound.h"

#include <vector>

namespace game {

class BeamRenderer;

class HeroFreeze : public Hero {
public:
    void Describe(engine::Fields& fields) override;

    /// Back to rest: no beam, no sparkles, no routine, no pending self-freeze.
    void Reset();
    /// One trace of the beam: freezes and reports what it ends on, and hands the path to the drawer.
    void DrawFreezeBeamPath();

    bool IsTriggering() const { return _isTriggering; }
    /// The beam shows (the drawer is on).
    bool IsBeaming() const;
    BeamRenderer* Beam() const { return _beamRenderer.Get(); }
    const std::vector<engine::Vec3>& BeamPath() const { return _beamPath; }
    const BeamParticlePool& Sparkles() const { return _beamParticlesPool; }

    /// Depth of the sparkles, which sit 0.15 nearer still.
    float beamZ = -0.5f;
    /// From the shot pose to the beam, s.
    float delayUntilFreezeFires = 0.04f;
    int beamLimit = 50;
    /// How long the beam lasts, s.
    float beamDuration = 3.5f;
    /// The length of each cast of the trace, and of a free end, units.
    float beamSegmentMaxLength = 35;
    /// The point the beam starts from.
    engine::Ref<engine::SceneObject> effectTransform;
    /// Wait for the state machine's states rather than fixed times.
    bool useAnimatorYielding = false;
    /// From the flinch to the shot when not waiting for states, s.
    float timeBeforeTriggering = 0.7f;

    static constexpr const char* BEAM_MATERIAL = "Materials/FreezeBeam";
    static constexpr const char* SPARKLES = "Effects/FreezeBeamParticles";
    /// How far the drawn beam lies in front of the play plane, units.
    static constexpr float DRAWN_BEAM_Z = -0.5f;
    /// How much nearer than `beamZ` the sparkles sit, units.
    static constexpr double SPARKLE_LEAD = 0.15;
    /// Frames between the beam reaching its own hero and the hero freezing: long enough to see it.
    static constexpr int SELF_FREEZE_FRAMES = 2;

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void ActivatePower() override;
    void DeactivatePower() override { Reset(); }

private:
    void OnStartInventionEvent() { SetTrigger("Idle"); }
    void OnStopInventionEvent() { Reset(); }
    void BecomeHappyCauseLevelIsFinished(InventionPart*) { SetBool("Happy", true); }
    engine::Routine TriggeredRoutine();
    engine::Routine DelayedFreezeSelfSoThatBeamShows();
    void EndBeam();

    std::vector<engine::Vec3> _beamPath;
    bool _isTriggering = false;
    uint32_t _beamExcludeMask = 0;
    engine::Ref<BeamRenderer> _beamRenderer;
    BeamParticlePool _beamParticlesPool{SPARKLES, 0};
    bool _isInDelayedFreeze = false;
    HeroSound _voice, _power;
    bool _subscribed = false;
};

} // namespace game
