/*
 * Watches a plunger and sets off a blast after two delays in a row. Update sees the stick pressed
 * low enough and starts WaitForItThenExplode; that calls Explode for the plunger's sound, which
 * starts ExplodeIn for the blast. Both routines check ticking after their wait, so clearing it
 * calls off a countdown. logicLock keeps Update from starting another one until a new run or a
 * Reset.
 */
#include "game/parts/fire/dynamite_detonator.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/fire/explosion_control.h"

namespace game {

REGISTER_COMPONENT(DynamiteDetonator);

namespace {

constexpr const char* TRIGGER = "Trigger";

/// The last object named `name` in hierarchy order from `root` down, `root` included.
engine::SceneObject* LastNamed(engine::SceneObject& root, std::string_view name) {
    // Later matches replace earlier ones: if the root and its two childless children all bear the
    // name, the second child is returned.
    engine::SceneObject* found = root.Name() == name ? &root : nullptr;
    for (engine::Transform* child : root.transform().Children())
        if (engine::SceneObject* below = LastNamed(child->object(), name)) found = below;
    return found;
}

} // namespace

void DynamiteDetonator::Describe(engine::Fields& fields) { fields("minYLocalPos", minYLocalPos); }

void DynamiteDetonator::Start() {
    _sceneObject = &object();
    _transform = &transform();
    // The stick is whichever object carries the spring joint; the trigger is looked up separately,
    // by name.
    if (engine::SpringJoint* spring = object().GetComponentInChildren<engine::SpringJoint>(true))
        _stick = &spring->object();
    GameEventManager::startInventionEvent.Subscribe(this, &DynamiteDetonator::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &DynamiteDetonator::OnStopInventionEvent);
    GameEventManager::freezeEvent.Subscribe(this, &DynamiteDetonator::OnFreezeEvent);
    _explosion.Make();
    triggerTransform = LastNamed(object(), TRIGGER);
    if (triggerTransform) {
        ogLocalPosition = triggerTransform->transform().LocalPosition();
        _triggerRigidbody = triggerTransform->GetComponent<engine::Rigidbody>();
    }
    _inventionPart = InventionController::GetInventionPart(object().GetHandle());
}

void DynamiteDetonator::OnDestroy() {
    _explosion.Destroy();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::bomb_explosion);
}

void DynamiteDetonator::OnStartInventionEvent() {
    ticking = false;
    logicLock = false;
    // Taken afresh for each run, since Update uses it as the trigger's upper limit.
    if (triggerTransform) ogLocalPosition = triggerTransform->transform().LocalPosition();
}

void DynamiteDetonator::Reset() {
    // Clearing the flags and stopping both routines ends the countdown at either stage; the object
    // is shown again because the blast hides it.
    ticking = false;
    logicLock = false;
    StopRoutine("WaitForItThenExplode");
    StopRoutine("ExplodeIn");
    object().SetActive(true);
}

void DynamiteDetonator::OnFreezeEvent(FreezeState freezeState, InventionPart* iPart) {
    if (freezeState == FreezeState::thaw && iPart && iPart == _inventionPart.Get())
        if (engine::Rigidbody* body = _triggerRigidbody.Get()) body->WakeUp();
}

void DynamiteDetonator::Update() {
    if (!InventionController::isInventionRunning) return;
    // Holds the trigger at or below its rest height, even during a countdown, as this comes before
    // the lock check. With a rest height of 0.5, a trigger at 0.52 goes back to the whole rest
    // position, x and z included, while one at 0.4 is left alone.
    if (engine::SceneObject* trigger = triggerTransform.Get())
        if (trigger->transform().LocalPosition().y > ogLocalPosition.y)
            trigger->transform().SetLocalPosition(ogLocalPosition);
    if (logicLock) return;
    // The height is the stick's local y and must be strictly below the limit: with a limit of
    // -0.2, -0.2 does nothing and -0.21 starts the countdown.
    if (engine::SceneObject* stick = _stick.Get())
        if (stick->transform().LocalPosition().y < minYLocalPos && !ticking)
            StartRoutine("WaitForItThenExplode", WaitForItThenExplode(CLICK_DELAY));
}

engine::Routine DynamiteDetonator::WaitForItThenExplode(float it) {
    ticking = true;
    // Set before the wait, so a stick held down does not start a countdown every frame. It is not
    // released after the blast, so one press counts per run.
    logicLock = true;
    co_await engine::Seconds(it);
    if (InventionController::isInventionRunning && ticking) Explode();
}

void DynamiteDetonator::Explode() {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::dynamiteDetonator_plunger, false, EffectRandom::Range(0.95f, 1.05f), 1, 1);
    // The blast therefore comes CLICK_DELAY plus EXPLODE_DELAY seconds after the press.
    StartRoutine("ExplodeIn", ExplodeIn(EXPLODE_DELAY));
}

engine::Routine DynamiteDetonator::ExplodeIn(float time) {
    co_await engine::Seconds(time);
    // The run may have stopped, or a new one begun, during the wait; ticking is then false or no
    // run is on, and nothing explodes.
    if (!InventionController::isInventionRunning || !ticking) co_return;
    const engine::Vec3 at = _transform->Position();
    _explosion.ShowAt(at);
    _sceneObject->SetActive(false);
    GrabSurroundingObjectsAndExplodeForceThem();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::bomb_explosion, false, EffectRandom::Range(0.95f, 1.05f), 1, 1);
}

void DynamiteDetonator::GrabSurroundingObjectsAndExplodeForceThem() {
    ExplosionControl::GrabSurroundingObjectsAndExplodeForceThem(_transform->Position(), EXPLOSION_RADIUS);
}

} // namespace game
