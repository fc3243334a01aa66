#pragma once
/// What the laser hero and the freeze hero share: set off, the hero flinches, strikes its shooting pose
/// and holds a beam straight ahead for a while. The beam is traced again every frame while it shows, so
/// it follows mirrors and whatever moves into it; each kind decides what its beam does to what it ends on.

#include "game/heroes/beam_particle_pool.h"
#include "game/heroes/beam_tracer.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_sound.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

class BeamRenderer;

class BeamHero : public Hero {
public:
    bool IsTriggering() const { return _isTriggering; }
    /// The beam shows (the drawer is on).
    bool IsBeaming() const;
    /// This hero's own beam sound plays.
    bool IsHumming() const { return _power.IsPlaying(); }
    BeamRenderer* Beam() const;
    const BeamParticlePool& Sparkles() const { return _sparkles; }
    /// Back to rest: no beam, no sparkles, no routine. Kinds with more to undo extend it.
    virtual void Reset();

    /// Wait for the state machine's states rather than fixed times.
    bool useAnimatorYielding = false;
    /// From the flinch to the shot when not waiting for states, s.
    float timeBeforeTriggering;

    /// How far the drawn beam lies in front of the play plane, units.
    static constexpr float DRAWN_BEAM_Z = -0.5f;
    /// How much nearer than the beam the sparkles sit, units.
    static constexpr double SPARKLE_LEAD = 0.15;

protected:
    /// How one kind of beam hero shoots.
    struct Shot {
        std::string_view shootState; ///< the state machine's bool that holds the shooting pose
        float delayUntilFires;       ///< from the shooting pose to the beam, s
        float duration;              ///< how long the beam lasts, s
    };

    BeamHero(const char* sparkles, float timeBeforeTriggering);

    /// Sets up the beam's drawer (with `material`, or the drawer's own when empty), the sounds and the
    /// sparkles' depth; a kind calls it from its own start, after the hero's.
    void StartBeam(std::string_view voice, std::string_view power, std::string_view material, float sparkleZ);
    void OnDestroy() override;
    void Update() override;
    void ActivatePower() override;
    void DeactivatePower() override { Reset(); }
    void OnStartInventionEvent() override { SetTrigger("Idle"); }
    void OnStopInventionEvent() override { Reset(); }
    void BecomeHappyCauseLevelIsFinished(InventionPart*) override { SetBool("Happy", true); }

    virtual Shot ShotOf() const = 0;
    /// One frame of the beam: trace it (`TraceBeam`) and act on what it ends on.
    virtual void DrawBeamPath() = 0;

    /// Traces the beam from `origin` straight ahead (backwards when the hero is flipped), leaves the path
    /// in `path`, shows the sparkles where it turns and ends, and draws it.
    BeamTracer::Trace TraceBeam(const engine::SceneObject& origin, BeamTracer& tracer, std::vector<engine::Vec3>& path);
    /// Switches the beam off and clears `path` and the sparkles.
    void EndBeam(std::vector<engine::Vec3>& path);
    virtual std::vector<engine::Vec3>& Path() = 0;

private:
    engine::Routine TriggeredRoutine();

    bool _isTriggering = false;
    engine::Ref<BeamRenderer> _beamRenderer;
    BeamParticlePool _sparkles;
    HeroSound _voice, _power;
};

} // namespace game
