#include "game/heroes/hero_lazer.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/heroes/beam_renderer.h"
#include "game/heroes/beam_tracer.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(HeroLazer);

using engine::Vec3;

void HeroLazer::Describe(engine::Fields& fields) {
    fields("lazerZ", lazerZ)("useAnimatorYielding", useAnimatorYielding)("timeBeforeTriggering", timeBeforeTriggering);
}

void HeroLazer::Start() {
    Hero::Start();
    _voice = HeroSound(SFX::lazerHero_voice);
    _power = HeroSound(SFX::lazerHero_power);
    BeamRenderer& beam = object().AddComponent<BeamRenderer>();
    beam.Init(); // the drawer's own material is the laser's
    beam.beamZ = DRAWN_BEAM_Z;
    beam.Switch(false);
    _beamRenderer = &beam;
    SetCenterOfMassFromPointOfGravity(true);
    // Unlike the icy beam, the laser stops at ropes: it burns through them.
    _lazerExcludeMask = InventionController::touchMask | InventionController::guiMask |
                        InventionController::itemRotatorMask | InventionController::collisionIndicatorMask |
                        InventionController::objectToObjectSnappingMask | InventionController::fireMask;
    SetTrigger("Reset");
    if (engine::Transform* point = transform().Find(EFFECT_POINT)) _effectTransform = &point->object();
    _lazerParticlesPool.SetDepth(lazerZ - SPARKLE_LEAD);
}

void HeroLazer::OnDestroy() {
    _power.Stop();
    _voice.Stop();
    _lazerParticlesPool.DestroyLaserParticleSystems();
    Hero::OnDestroy();
}

bool HeroLazer::IsBeaming() const {
    const BeamRenderer* beam = _beamRenderer.Get();
    return beam && beam->IsOn();
}

void HeroLazer::ActivatePower() {
    if (!_isTriggering) StartRoutine("TriggeredRoutine", TriggeredRoutine());
}

void HeroLazer::Update() {
    if (InventionController::isInventionRunning && _isTriggering && IsBeaming() && !isFrozen) DrawLazerPath();
}

void HeroLazer::DrawLazerPath() {
    const engine::SceneObject* origin = _effectTransform.Get();
    if (!origin) return;
    const InventionPart* own = OwnPart();
    BeamTracer tracer;
    tracer.beamLimit = lazerBeamLimit;
    tracer.segmentMaxLength = lazerSegmentMaxLength;
    tracer.excludeMask = _lazerExcludeMask;
    // Besides solid things it ends on stars, ropes and a fuse (a bomb's is a trigger, so that it bumps
    // into nothing): those are what it takes, cuts or lights.
    tracer.stopsAtTrigger = [](const engine::Collider& c) {
        return c.object().CompareTag(BeamTracer::STAR_TAG) || c.object().CompareTag(FLAMMABLE_TAG) ||
               c.object().Layer() == InventionController::ropeLayer;
    };
    const Vec3 forward{own && own->isFlipped ? -1 : 1, 0, 0};
    BeamTracer::Trace trace = tracer.Run(origin->transform().Position(), forward);
    _lazerPath = std::move(trace.path);
    _lazerParticlesPool.ShowAt(trace.effectPoints);
    // Whatever it rests on hears of it, this hero too: already shooting, it takes no notice.
    if (engine::Collider* hit = trace.hit)
        if (InventionPart* part = InventionController::GetInventionPart(hit->object().GetHandle()))
            GameEventManager::ThrowHitByLazerEvent(part, hit);
    if (BeamRenderer* beam = _beamRenderer.Get()) beam->Draw(_lazerPath);
}

engine::Routine HeroLazer::TriggeredRoutine() {
    _isTriggering = true;
    SetTrigger("Hit");
    if (useAnimatorYielding)
        co_await AwaitAnimationState("Hit");
    else
        co_await engine::Seconds(timeBeforeTriggering);

    _voice.Play(EffectRandom::Range(0.9f, 1.1f), 1);
    SetBool("LazerShoot", true);
    if (useAnimatorYielding) co_await AwaitAnimationState("LazerShoot");
    const float animDuration = lazerDuration;
    co_await engine::Seconds(delayUntilLazerFires);

    _power.Play(EffectRandom::Range(0.95f, 1.05f), 0.6f);
    if (BeamRenderer* beam = _beamRenderer.Get()) beam->Switch(true);
    co_await engine::Seconds(animDuration);

    SetBool("LazerShoot", false);
    EndBeam();
    _isTriggering = false;
    _power.Stop();
}

void HeroLazer::EndBeam() {
    if (BeamRenderer* beam = _beamRenderer.Get()) {
        beam->Switch(false);
        beam->ClearDraw();
    }
    _lazerPath.clear();
    _lazerParticlesPool.DestroyLaserParticleSystems();
}

void HeroLazer::Reset() {
    SetBool("Happy", false);
    SetBool("LazerShoot", false);
    ResetTrigger("Hit");
    SetTrigger("Reset");
    _power.Stop();
    _voice.Stop();
    StopRoutine("TriggeredRoutine");
    _isTriggering = false;
    EndBeam();
}

} // namespace game
