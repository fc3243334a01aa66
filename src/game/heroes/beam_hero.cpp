/*
 * Takes a beam hero through flinch, shooting pose, beam and back to rest. TriggeredRoutine keeps
 * the time and switches the drawer on and off; Update sees the drawer on and has the kind retrace
 * its beam through DrawBeamPath. The kind supplies the timing through ShotOf and owns the path
 * that TraceBeam fills and EndBeam clears.
 */
#include "game/heroes/beam_hero.h"

#include "engine/render/render_fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/heroes/beam_renderer.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

BeamHero::BeamHero(const char* sparkles, float timeBeforeTriggering)
    : timeBeforeTriggering(timeBeforeTriggering), _sparkles(sparkles, 0) {}

void BeamHero::StartBeam(std::string_view voice, std::string_view power, std::string_view material, float sparkleZ) {
    _voice = HeroSound(voice);
    _power = HeroSound(power);
    BeamRenderer& beam = object().AddComponent<BeamRenderer>();
    // Handed over before Init, which would otherwise load the default material.
    if (!material.empty()) beam.SetMaterial(engine::LoadMaterial(std::string(material)));
    beam.Init();
    beam.beamZ = DRAWN_BEAM_Z;
    beam.Switch(false);
    _beamRenderer = &beam;
    SetCenterOfMassFromPointOfGravity(true);
    SetTrigger("Reset");
    // A sparkleZ of -0.5 puts the bursts at -0.65.
    _sparkles.SetDepth(sparkleZ - SPARKLE_LEAD);
}

void BeamHero::OnDestroy() {
    _power.Stop();
    _voice.Stop();
    _sparkles.DestroyLaserParticleSystems();
}

BeamRenderer* BeamHero::Beam() const { return _beamRenderer.Get(); }

bool BeamHero::IsBeaming() const {
    const BeamRenderer* beam = _beamRenderer.Get();
    return beam && beam->IsOn();
}

void BeamHero::ActivatePower() {
    if (!_isTriggering) StartRoutine("TriggeredRoutine", TriggeredRoutine());
}

void BeamHero::Update() {
    if (InventionController::isInventionRunning && _isTriggering && IsBeaming() && !isFrozen) DrawBeamPath();
}

BeamTracer::Trace BeamHero::TraceBeam(const engine::SceneObject& origin, BeamTracer& tracer,
                                      std::vector<engine::Vec3>& path) {
    const InventionPart* own = OwnPart();
    const engine::Vec3 forward{own && own->isFlipped ? -1 : 1, 0, 0};
    BeamTracer::Trace trace = tracer.Run(origin.transform().Position(), forward);
    // The points move out of the trace, so callers read them from path; the returned trace still
    // serves for its hit and effect points.
    path = std::move(trace.path);
    _sparkles.ShowAt(trace.effectPoints);
    if (BeamRenderer* beam = _beamRenderer.Get()) beam->Draw(path);
    return trace;
}

engine::Routine BeamHero::TriggeredRoutine() {
    // Read once, so that the pose switched on below is also the one switched off at the end.
    const Shot shot = ShotOf();
    _isTriggering = true;
    co_await Flinch(useAnimatorYielding, timeBeforeTriggering);

    _voice.Play(EffectRandom::Range(0.9f, 1.1f), 1);
    SetBool(shot.shootState, true);
    if (useAnimatorYielding) co_await AwaitAnimationState(shot.shootState);
    co_await engine::Seconds(shot.delayUntilFires);

    _power.Play(EffectRandom::Range(0.95f, 1.05f), 0.6f);
    // From here on IsBeaming() holds, and Update starts tracing.
    if (BeamRenderer* beam = _beamRenderer.Get()) beam->Switch(true);
    co_await engine::Seconds(shot.duration);

    SetBool(shot.shootState, false);
    EndBeam(Path());
    _isTriggering = false;
    _power.Stop();
}

void BeamHero::EndBeam(std::vector<engine::Vec3>& path) {
    if (BeamRenderer* beam = _beamRenderer.Get()) {
        beam->Switch(false);
        // Switching the drawer off leaves the mesh renderer on, so the last strip would stay
        // visible without this.
        beam->ClearDraw();
    }
    path.clear();
    _sparkles.DestroyLaserParticleSystems();
}

void BeamHero::Reset() {
    SetBool("Happy", false);
    SetBool(ShotOf().shootState, false);
    ResetTrigger("Hit");
    SetTrigger("Reset");
    _power.Stop();
    _voice.Stop();
    // The routine's closing lines won't run after this, so the pose, the sound, the flag and the
    // beam are all undone here.
    StopRoutine("TriggeredRoutine");
    _isTriggering = false;
    EndBeam(Path());
}

} // namespace game
