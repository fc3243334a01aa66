/*
 * Turns a hard contact into a single break and undoes it when the run stops. Update copies the
 * part's average velocity, OnContactBegan hands it to BreakingImpact for the hard contact points,
 * and the first that passes leads to Impact, which raises _hasImpacted, starts the effects and
 * hides the listed objects. Reset takes back the particles, the hiding and the flag, at start and
 * at the run stop.
 */
#include "game/parts/props/run_particles_and_hide_objects_on_impact.h"

#include "engine/physics/contact.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/fire/explosion_control.h"
#include "game/parts/props/breaking_impact.h"

namespace game {

REGISTER_COMPONENT(RunParticlesAndHideObjectsOnImpact);

namespace {
/// Each break sounds a little different: its pitch is drawn from this range.
constexpr float PITCH_LOW = 1, PITCH_HIGH = 1.2f;
constexpr const char* MAGIC_ROUTINE = "DelayThenToTheMagicalExplosion";
} // namespace

void RunParticlesAndHideObjectsOnImpact::Describe(engine::Fields& fields) {
    fields("crashVelocity", crashVelocity)("magicalExplosionDelay", magicalExplosionDelay)("particleSystemsOnImpact",
                                                                                           particleSystemsOnImpact)(
        "objectsToDisableOnImpact", objectsToDisableOnImpact)("soundFileString", soundFileString)(
        "setToKinimaticAfterCrash", setToKinimaticAfterCrash)("isSnowball", isSnowball)("isPotionMagic", isPotionMagic);
}

void RunParticlesAndHideObjectsOnImpact::Start() {
    _myInventionPart = InventionController::GetInventionPart(object().GetHandle());
    Reset();
    GameEventManager::stopInventionEvent.Subscribe(this, &RunParticlesAndHideObjectsOnImpact::OnStopInventionEvent);
    // wasJustSpawned begins as true and falls only after the next frame, so contacts that exist at
    // the moment of creation cannot break the object.
    StartRoutine("SetNotJustSpawned", SetNotJustSpawned());
}

void RunParticlesAndHideObjectsOnImpact::OnDestroy() {
    // The counter is shared by all snowballs, so one gives up its place when it is destroyed,
    // whether or not it broke.
    if (isSnowball) --InventionController::currentAmountOfSnowballBalls;
}

engine::Routine RunParticlesAndHideObjectsOnImpact::SetNotJustSpawned() {
    co_await engine::NextFrame();
    wasJustSpawned = false;
}

void RunParticlesAndHideObjectsOnImpact::Reset() {
    for (const auto& particles : particleSystemsOnImpact)
        if (engine::ParticleSystem* p = particles.Get()) p->Stop(true);
    for (const auto& piece : objectsToDisableOnImpact)
        if (engine::SceneObject* o = piece.Get()) o->SetActive(true);
    _hasImpacted = false;
}

void RunParticlesAndHideObjectsOnImpact::OnStopInventionEvent() { Reset(); }

void RunParticlesAndHideObjectsOnImpact::Update() {
    if (!InventionController::isInventionRunning || !_myInventionPart) return;
    const engine::Vec2 v = _myInventionPart->AverageVelocity();
    averageVelocity = {v.x, v.y, 0};
}

void RunParticlesAndHideObjectsOnImpact::OnContactBegan(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning || wasJustSpawned || _hasImpacted) return;
    for (const engine::ContactPoint& point : contact.points) {
        if (!IsHardContact(point)) continue;
        if (BreakingImpact(point, averageVelocity, crashVelocity, transform())) {
            Impact();
            // One point is enough; the remaining points of this contact no longer matter.
            return;
        }
    }
}

void RunParticlesAndHideObjectsOnImpact::Impact() {
    // Impact is public, so it guards against a second call itself. A frozen part returns before
    // the flag is set and can still break later in the run.
    if (_hasImpacted || (_myInventionPart && _myInventionPart->IsFrozen())) return;
    if (_myInventionPart) _myInventionPart->SetKinematic(setToKinimaticAfterCrash);
    // Raised before the broken event goes out, so a listener that calls back into Impact returns
    // at the guard.
    _hasImpacted = true;
    if (isPotionMagic) MagicalExplosion(true);
    GameEventManager::ThrowInventionPartBrokenEvent(_myInventionPart.Get());
    if (SoundManager* sounds = SoundManager::Instance(); sounds && !soundFileString.empty())
        sounds->PlaySound(soundFileString, false, EffectRandom::Range(PITCH_LOW, PITCH_HIGH));
    for (const auto& particles : particleSystemsOnImpact)
        if (engine::ParticleSystem* p = particles.Get()) p->Play();
    for (const auto& piece : objectsToDisableOnImpact)
        if (engine::SceneObject* o = piece.Get()) o->SetActive(false);
    // Only spawned parts are removed for good. Others stay with their pieces hidden until Reset
    // shows them again.
    if (_myInventionPart && _myInventionPart->type == InventionPartType::spawned)
        Invoke(SPAWNED_LIFETIME, [this] { engine::SceneObject::Destroy(&object()); });
}

void RunParticlesAndHideObjectsOnImpact::MagicalExplosion(bool useDelay) {
    if (useDelay) {
        StartRoutine(MAGIC_ROUTINE, DelayThenToTheMagicalExplosion(magicalExplosionDelay));
        return;
    }
    ExplosionControl::GrabSurroundingObjectsAndMagicalyDestroyThem(_myInventionPart.Get(), transform().Position(),
                                                                   MAGIC_RADIUS);
}

engine::Routine RunParticlesAndHideObjectsOnImpact::DelayThenToTheMagicalExplosion(float seconds) {
    co_await engine::Seconds(seconds);
    // The run may have stopped during the wait, and then the surrounding parts are left alone.
    if (InventionController::isInventionRunning)
        ExplosionControl::GrabSurroundingObjectsAndMagicalyDestroyThem(_myInventionPart.Get(), transform().Position(),
                                                                       MAGIC_RADIUS);
}

} // namespace game
