/*
 * Drives a rocket from lit fuse to won level. Flame and laser events end in Launch, which starts a
 * timed routine; that routine frees the body and raises the thrust flag, Step pushes while the
 * flag is up, and Update watches the height, holds the rocket there and tells the goal once. Reset
 * runs on the stop event and must undo each of these, because the routine, the flags and the
 * body's kinematic state outlive the run otherwise.
 */
#include "game/parts/consequences/consequence_rocket.h"

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

using engine::Seconds;
using engine::Transform;

REGISTER_COMPONENT(ConsequenceRocket);

namespace {

constexpr const char* LAUNCH_ROUTINE = "LaunchRoutine";
/// The flame sensors and the laser tag of whatever burns.
constexpr const char* FLAMMABLE_TAG = "Flammable";

void Play(const char* key, float pitch, bool loop = false) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(key, loop, pitch, 1);
}

void Stop(const char* key) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(key);
}

// Gives null both when the path is missing and when the object there lacks the component. The
// callers keep that null, so every later use of these references is guarded and an incomplete
// rocket merely skips the step.
template <typename T>
T* FindIn(const Transform& root, std::string_view path) {
    Transform* t = root.Find(path);
    return t ? t->object().GetComponent<T>() : nullptr;
}

} // namespace

void ConsequenceRocket::Describe(engine::Fields& fields) { fields("goalY", goalY)("rocketForce", rocketForce); }

void ConsequenceRocket::Start() {
    if (Transform* rocket = transform().Find("Rocket")) _rocketTrans = &rocket->object();
    _animator = FindIn<engine::Animator>(transform(), "Rocket/Fuse");
    _fireParticles = FindIn<engine::ParticleSystem>(transform(), "Rocket/FireParticles");
    _fuseCollider = FindIn<engine::BoxCollider>(transform(), "Rocket/__Colliders/FuseCollider");
    _rocketHolder = FindIn<engine::BoxCollider>(transform(), "Ramp/__Colliders/RocketHolderCollider");
    _rocketRigidbody = FindIn<engine::Rigidbody>(transform(), "Rocket");
    // Laser hits are told with a part, so the rocket looks up its own part once here to compare
    // against.
    _myInventionPart = InventionController::GetInventionPart(object().GetHandle());
    GameEventManager::igniteFireEvent.Subscribe(this, &ConsequenceRocket::OnIgniteFire);
    GameEventManager::hitByLazerEvent.Subscribe(this, &ConsequenceRocket::OnHitByLazer);
    GameEventManager::stopInventionEvent.Subscribe(this, &ConsequenceRocket::Reset);
}

void ConsequenceRocket::OnIgniteFire(Transform* t, IgnitionType) {
    // The flame may touch the part's root or anything below it, such as the fuse or the ramp; both
    // count as lighting it.
    if (t && (t == &transform() || t->IsChildOf(transform()))) Launch();
}

void ConsequenceRocket::OnHitByLazer(InventionPart* part, engine::Collider* collider) {
    // The tag narrows the hit to the flammable collider: a laser on the ramp belongs to the same
    // part but does not light the fuse. The null check on the part also stops a hit without a part
    // from matching a rocket that found no part of its own.
    if (part && part == _myInventionPart.Get() && collider && collider->object().CompareTag(FLAMMABLE_TAG)) Launch();
}

void ConsequenceRocket::Launch() {
    // Launch may be called again and again while a flame stays on the fuse. The flag is raised by
    // the routine and cleared by Reset, so a burnt-out rocket cannot be lit twice in a run.
    if (!isLaunched) StartRoutine(LAUNCH_ROUTINE, LaunchRoutine());
}

void ConsequenceRocket::Step() {
    if (!InventionController::isInventionRunning || !_isApplyForce || !_rocketRigidbody || !_rocketTrans) return;
    // The push follows the rocket's current up direction, so a rocket that tilts on its way is
    // driven sideways too, with the same total force.
    _rocketRigidbody->AddForce(_rocketTrans->transform().Up() * double(rocketForce));
}

void ConsequenceRocket::Update() {
    // The height must be passed, not just reached: with goalY at 35, a rocket at 35.0 goes on and
    // one at 35.1 wins.
    if (!InventionController::isInventionRunning || !_rocketTrans || _rocketTrans->transform().Position().y <= goalY)
        return;
    // Set on every frame above the goal height, before the lock is looked at, so the rocket stays
    // held after the win as well.
    if (_rocketRigidbody) _rocketRigidbody->isKinematic = true;
    // Won once a run: a goal told again every frame would have every character and hero cheer, and
    // every cheer sound, sixty times a second for as long as the rocket hangs up there.
    if (_goalLock) return;
    _goalLock = true;
    // Told without a part, so listeners that compare the part with their own, as RaceGoal does,
    // stay quiet, while those that ignore it, such as the monster and the racing car, react.
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
}

// Timed from the lighting: the fuse collider goes at 0.3 s, the roar and flame start at 2.5 s,
// thrust at 3 s, and the catch lets go at 4 s. Happy sounds follow at 4, 5, 6, 7 and 8 s, and
// thrust ends at 11 s, 8 s after it began. The waits add up, so changing one shifts everything
// after it.
engine::Routine ConsequenceRocket::LaunchRoutine() {
    isLaunched = true;
    if (_animator) _animator->SetBool("Lit", true);
    Play(SFX::fuse, 1);
    co_await Seconds(0.3);
    if (_fuseCollider) _fuseCollider->SetEnabled(false);
    co_await Seconds(2.2);
    Play(SFX::rocket_start, 1, true);
    if (_fireParticles) _fireParticles->Play();
    co_await Seconds(0.5);
    if (_rocketRigidbody) {
        // The body has to leave its kinematic state before forces can move it, and is woken
        // because a sleeping body may not respond at once.
        _rocketRigidbody->isKinematic = false;
        _rocketRigidbody->WakeUp();
    }
    _isApplyForce = true;
    co_await Seconds(1);
    // Thrust has been on for one second by now, with the catch still in the way; dropping it is
    // what releases the rocket.
    if (_rocketHolder) _rocketHolder->SetEnabled(false);
    Play(SFX::rocket_happy, 1);
    co_await Seconds(1);
    Play(SFX::rocket_happy2, 1);
    co_await Seconds(1);
    Play(SFX::rocket_happy2, 1.2f);
    co_await Seconds(1);
    Play(SFX::rocket_happy, 1.2f);
    co_await Seconds(1);
    Play(SFX::rocket_happy2, 1.2f);
    Play(SFX::rocket_happy, 1.4f);
    co_await Seconds(3);
    _isApplyForce = false;
    if (_fireParticles) _fireParticles->Stop();
    Stop(SFX::rocket_start);
}

void ConsequenceRocket::Reset() {
    for (const char* key : {SFX::rocket_start, SFX::fuse, SFX::rocket_happy, SFX::rocket_happy2}) Stop(key);
    // Without this, a routine still waiting at the stop would resume later and free the body,
    // switch thrust on or play sounds while the player is building.
    StopRoutine(LAUNCH_ROUTINE);
    _isApplyForce = false;
    if (_rocketRigidbody) _rocketRigidbody->isKinematic = true;
    if (_animator) {
        _animator->SetBool("Lit", false);
        _animator->SetTrigger("Reset");
    }
    if (_fireParticles) _fireParticles->Stop(true);
    if (_fuseCollider) _fuseCollider->SetEnabled(true);
    if (_rocketHolder) _rocketHolder->SetEnabled(true);
    // Clearing both flags lets the next run light the fuse and win again.
    isLaunched = false;
    _goalLock = false;
}

} // namespace game
