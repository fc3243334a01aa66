/*
 * Turns one ignition, by fire or by laser, into a timed rocket launch. Launch starts a routine
 * that burns the fuse, frees the body and raises _isApplyForce, which Step reads to push the
 * rocket. The routine then watches the height and ends in one of two bursts, and both report the
 * goal. Reset stops the routine wherever it is and puts the rocket, fuse, effects and sounds back
 * for the next run.
 */
#include "game/parts/consequences/consequence_horse_fireworks.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/characters/general_character.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

using engine::SceneObject;
using engine::Seconds;
using engine::Transform;
using engine::Vec3;

REGISTER_COMPONENT(ConsequenceHorseFireworks);

namespace {

// StartRoutine and StopRoutine must use the same name, or Reset could not stop a launch under way.
constexpr const char* LAUNCH_ROUTINE = "LaunchRoutine";
constexpr const char* FLAMMABLE_TAG = "Flammable";
/// The fireworks that fill the sky when the rocket bursts up high.
constexpr const char* SKY_FIREWORKS = "Effects/FireworksArea";

void Play(const char* key, float pitch, bool loop = false) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(key, loop, pitch, 1);
}

void Stop(const char* key) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(key);
}

} // namespace

void ConsequenceHorseFireworks::Describe(engine::Fields& fields) {
    fields("goalY", goalY)("fireworkForce", fireworkForce);
}

void ConsequenceHorseFireworks::Start() {
    generalCharacter = object().GetComponentInChildren<GeneralCharacter>(true);
    if (Transform* rocket = transform().Find("FireWorkHorse")) {
        _firework = &rocket->object();
        _rocketRigidbody = rocket->object().GetComponent<engine::Rigidbody>();
    }
    if (Transform* fuse = transform().Find("FireWorkHorse/Fuse"))
        _fuseAnimator = fuse->object().GetComponent<engine::Animator>();
    if (Transform* fire = transform().Find("FireWorkHorse/FireParticles"))
        _fireParticles = fire->object().GetComponent<engine::ParticleSystem>();
    if (Transform* colliders = transform().Find("FireWorkHorse/Fuse/FuseColliders"))
        for (engine::Collider* c : colliders->object().GetComponentsInChildren<engine::Collider>(true))
            _fuseColliders.emplace_back(c);
    _myInventionPart = InventionController::GetInventionPart(object().GetHandle());
    GameEventManager::igniteFireEvent.Subscribe(this, &ConsequenceHorseFireworks::OnIgniteFire);
    GameEventManager::hitByLazerEvent.Subscribe(this, &ConsequenceHorseFireworks::OnHitByLazer);
    GameEventManager::stopInventionEvent.Subscribe(this, &ConsequenceHorseFireworks::Reset);
}

// The spawned effects are tracked only in this component's list, so they are cleared along with
// it.
void ConsequenceHorseFireworks::OnDestroy() { DestroySpawnedFireworks(); }

void ConsequenceHorseFireworks::OnIgniteFire(Transform* t, IgnitionType) {
    // Fire counts on this object itself or on anything below it, whatever the ignition type.
    if (t && (t == &transform() || t->IsChildOf(transform()))) Launch();
}

void ConsequenceHorseFireworks::OnHitByLazer(InventionPart* part, engine::Collider* collider) {
    // Both tests are needed: the hit must be on this part, and on a collider tagged as flammable.
    // One hit is enough, with no exposure time to build up.
    if (part && part == _myInventionPart.Get() && collider && collider->object().CompareTag(FLAMMABLE_TAG)) Launch();
}

void ConsequenceHorseFireworks::Launch() {
    // The routine itself sets isLaunched and only Reset clears it, so further ignitions during or
    // after the flight do nothing.
    if (!isLaunched) StartRoutine(LAUNCH_ROUTINE, LaunchRoutine());
}

void ConsequenceHorseFireworks::Step() {
    if (!InventionController::isInventionRunning || !_isApplyForce || !_rocketRigidbody || !_firework) return;
    // The push follows the rocket's own up direction, so a rocket knocked askew flies off at a
    // slant and may never reach goalY.
    _rocketRigidbody->AddForce(_firework->transform().Up() * double(fireworkForce));
}

void ConsequenceHorseFireworks::SetFuseCollidersEnabled(bool enabled) {
    for (const engine::Ref<engine::Collider>& c : _fuseColliders)
        if (c) c->SetEnabled(enabled);
}

SceneObject* ConsequenceHorseFireworks::Spawn(const std::string& name, const Vec3& at) {
    SceneObject* effect = engine::Templates::Instantiate(name);
    if (!effect) return nullptr;
    effect->transform().SetPosition(at);
    // Every effect is recorded so that DestroySpawnedFireworks can find it later; a reference
    // whose effect is already gone is skipped there.
    _spawnedFireworks.emplace_back(effect);
    return effect;
}

void ConsequenceHorseFireworks::DestroySpawnedFireworks() {
    for (const engine::Ref<SceneObject>& effect : _spawnedFireworks)
        if (effect) SceneObject::Destroy(effect.Get());
    _spawnedFireworks.clear();
}

// Shared by both endings. The push flag is dropped and the body made kinematic, so the rocket
// stays where it burst.
void ConsequenceHorseFireworks::Burst() {
    _isApplyForce = false;
    if (_rocketRigidbody) _rocketRigidbody->isKinematic = true;
    if (_fireParticles) _fireParticles->Stop();
}

// The waits add up to about 2.6 s from ignition to lift-off: 0.3 with the fuse colliders still on,
// 2.2 more until the flame starts, and 0.1 before the body is freed. Children that were not found
// are skipped, so the sequence still runs to its end.
engine::Routine ConsequenceHorseFireworks::LaunchRoutine() {
    isLaunched = true;
    if (generalCharacter) generalCharacter->ImidiateHappyHorse();
    if (_fuseAnimator) _fuseAnimator->SetBool("Lit", true);
    Play(SFX::fuse, 1.3f);
    co_await Seconds(0.3);
    SetFuseCollidersEnabled(false);
    co_await Seconds(2.2);
    if (_fireParticles) _fireParticles->Play();
    Play(SFX::fireworks_start, 1);
    co_await Seconds(0.1);
    if (_rocketRigidbody) {
        // A kinematic body ignores forces, so it is freed and woken before _isApplyForce lets Step
        // push it.
        _rocketRigidbody->isKinematic = false;
        _rocketRigidbody->WakeUp();
    }
    _isApplyForce = true;
    // Counts flight time only; the fuse does not use it up.
    double allowance = FLIGHT_ALLOWANCE;
    co_await engine::NextFrame();
    while (true) {
        const Vec3 at = _firework ? _firework->transform().Position() : Vec3(0);
        // Height is tested before the allowance, so a rocket that clears goalY in the very frame
        // its time runs out still gets the sky ending.
        if (at.y > goalY) {
            Burst();
            Spawn(SKY_FIREWORKS, at);
            Play(SFX::bomb_explosion, 1);
            co_await Seconds(2);
            Play(SFX::fireworks_loop, 1, true);
            // No part is named, so listeners receive null. The goal comes 2 s after the burst here
            // and 0.5 s after a low one, and a stop in between ends the routine before it is sent.
            GameEventManager::ThrowGoalAchivedEvent(nullptr);
            co_return;
        }
        allowance -= engine::Time::Delta();
        if (allowance <= 0) break;
        co_await engine::NextFrame();
    }
    // Still low when the allowance ran out: it bursts where it is, a big firework deep behind it.
    Burst();
    const Vec3 at = _firework ? _firework->transform().Position() : Vec3(0);
    if (_firework) _firework->SetActive(false);
    // Which colour is only a matter of show.
    const std::string& pick = bigFireworksResourceNames[EffectRandom::Index(bigFireworksResourceNames.size())];
    // One unit above the rocket and moved along z: a burst at (2, 3, 0) puts the firework at (2,
    // 4, BIG_FIREWORK_DEPTH).
    Spawn("Effects/" + pick, at + Vec3(0, 1, BIG_FIREWORK_DEPTH));
    Play(SFX::bomb_explosion, 1);
    co_await Seconds(0.5);
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
}

// Runs at every stop, launched or not. The routine is stopped before the state it writes is put
// back, so it cannot raise _isApplyForce or free the body again afterwards.
void ConsequenceHorseFireworks::Reset() {
    if (_firework) _firework->SetActive(true);
    StopRoutine(LAUNCH_ROUTINE);
    _isApplyForce = false;
    if (_rocketRigidbody) _rocketRigidbody->isKinematic = true;
    if (_fuseAnimator) {
        _fuseAnimator->SetBool("Lit", false);
        _fuseAnimator->SetTrigger("Reset");
    }
    if (_fireParticles) _fireParticles->Stop(true);
    SetFuseCollidersEnabled(true);
    isLaunched = false;
    DestroySpawnedFireworks();
    // fireworks_loop would never end by itself. The explosion is not in the list and plays out.
    for (const char* key : {SFX::fuse, SFX::fireworks_loop, SFX::fireworks_start}) Stop(key);
}

} // namespace game
