#include "game/heroes/hero_freeze.h"

#include "engine/physics/collider.h"
#include "engine/render/render_fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/heroes/beam_renderer.h"
#include "game/heroes/beam_tracer.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(HeroFreeze);

using engine::Vec3;

void HeroFreeze::Describe(engine::Fields& fields) {
    fields("beamZ", beamZ)("effectTransform", effectTransform)("useAnimatorYielding", useAnimatorYielding)(
        "timeBeforeTriggering", timeBeforeTriggering);
}

void HeroFreeze::Start() {
    Hero::Start();
    _voice = HeroSound(SFX::freezeHero_voice);
    _power = HeroSound(SFX::freezeHero_power);
    BeamRenderer& beam = object().AddComponent<BeamRenderer>();
    beam.SetMaterial(engine::LoadMaterial(BEAM_MATERIAL));
    beam.Init();
    beam.beamZ = DRAWN_BEAM_Z;
    beam.Switch(false);
    _beamRenderer = &beam;
    SetCenterOfMassFromPointOfGravity(true);
    // Ropes do not stop the icy beam: it freezes what hangs on them instead.
    _beamExcludeMask = InventionController::touchMask | InventionController::guiMask |
                       InventionController::itemRotatorMask | InventionController::collisionIndicatorMask |
                       InventionController::objectToObjectSnappingMask | InventionController::fireMask |
                       InventionController::ropeMask;
    SetTrigger("Reset");
    _beamParticlesPool.SetDepth(beamZ - SPARKLE_LEAD);
    GameEventManager::startInventionEvent.Subscribe(this, &HeroFreeze::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &HeroFreeze::OnStopInventionEvent);
    GameEventManager::goalAchivedEvent.Subscribe(this, &HeroFreeze::BecomeHappyCauseLevelIsFinished);
    _subscribed = true;
}

void HeroFreeze::OnDestroy() {
    _power.Stop();
    _voice.Stop();
    _beamParticlesPool.DestroyLaserParticleSystems();
    if (_subscribed) {
        GameEventManager::startInventionEvent.Unsubscribe(this, &HeroFreeze::OnStartInventionEvent);
        GameEventManager::stopInventionEvent.Unsubscribe(this, &HeroFreeze::OnStopInventionEvent);
        GameEventManager::goalAchivedEvent.Unsubscribe(this, &HeroFreeze::BecomeHappyCauseLevelIsFinished);
        _subscribed = false;
    }
    Hero::OnDestroy();
}

bool HeroFreeze::IsBeaming() const {
    const BeamRenderer* beam = _beamRenderer.Get();
    return beam && beam->IsOn();
}

void HeroFreeze::ActivatePower() {
    if (!_isTriggering) StartRoutine("TriggeredRoutine", TriggeredRoutine());
}

void HeroFreeze::Update() {
    if (InventionController::isInventionRunning && _isTriggering && IsBeaming() && !isFrozen) DrawFreezeBeamPath();
}

void HeroFreeze::DrawFreezeBeamPath() {
    const engine::SceneObject* origin = effectTransform.Get();
    if (!origin) return;
    InventionPart* own = OwnPart();
    BeamTracer tracer;
    tracer.beamLimit = beamLimit;
    tracer.segmentMaxLength = beamSegmentMaxLength;
    tracer.excludeMask = _beamExcludeMask;
    tracer.stopsAtTrigger = [](const engine::Collider& c) { return c.object().CompareTag(BeamTracer::STAR_TAG); };
    const Vec3 forward{own && own->isFlipped ? -1 : 1, 0, 0};
    BeamTracer::Trace trace = tracer.Run(origin->transform().Position(), forward);
    _beamPath = std::move(trace.path);
    _beamParticlesPool.ShowAt(trace.effectPoints);
    if (engine::Collider* hit = trace.hit) {
        InventionPart* part = InventionController::GetInventionPart(hit->object().GetHandle());
        if (part && part != own) {
            part->Freeze();
            GameEventManager::ThrowHitByFreezeBeamEvent(part, hit);
        } else if (part && !_isInDelayedFreeze) {
            _isInDelayedFreeze = true;
            StartRoutine("DelayedFreezeSelfSoThatBeamShows", DelayedFreezeSelfSoThatBeamShows());
        }
    }
    if (BeamRenderer* beam = _beamRenderer.Get()) beam->Draw(_beamPath);
}

engine::Routine HeroFreeze::DelayedFreezeSelfSoThatBeamShows() {
    for (int frame = 0; frame < SELF_FREEZE_FRAMES; ++frame) co_await engine::NextFrame();
    if (!InventionController::isInventionRunning) co_return;
    if (InventionPart* own = OwnPart()) {
        own->Freeze();
        GameEventManager::ThrowHitByFreezeBeamEvent(own, nullptr);
    }
}

engine::Routine HeroFreeze::TriggeredRoutine() {
    _isTriggering = true;
    SetTrigger("Hit");
    if (useAnimatorYielding)
        co_await AwaitAnimationState("Hit");
    else
        co_await engine::Seconds(timeBeforeTriggering);

    _voice.Play(EffectRandom::Range(0.9f, 1.1f), 1);
    SetBool("FreezeShoot", true);
    if (useAnimatorYielding) co_await AwaitAnimationState("FreezeShoot");
    const float animDuration = beamDuration;
    co_await engine::Seconds(delayUntilFreezeFires);

    _power.Play(EffectRandom::Range(0.95f, 1.05f), 0.6f);
    if (BeamRenderer* beam = _beamRenderer.Get()) beam->Switch(true);
    co_await engine::Seconds(animDuration);

    SetBool("FreezeShoot", false);
    EndBeam();
    _isTriggering = false;
    _power.Stop();
}

void HeroFreeze::EndBeam() {
    if (BeamRenderer* beam = _beamRenderer.Get()) {
        beam->Switch(false);
        beam->ClearDraw();
    }
    _beamPath.clear();
    _beamParticlesPool.DestroyLaserParticleSystems();
}

void HeroFreeze::Reset() {
    _isTriggering = false;
    StopRoutine("DelayedFreezeSelfSoThatBeamShows");
    _isInDelayedFreeze = false;
    SetBool("Happy", false);
    SetBool("FreezeShoot", false);
    ResetTrigger("Hit");
    SetTrigger("Reset");
    _power.Stop();
    _voice.Stop();
    StopRoutine("TriggeredRoutine");
    EndBeam();
}

} // namespace game
