/*
 * Plays a sound for a contact once a cooldown has run out and one side is fast enough. Update
 * counts the cooldown down during a run; OnContactBegan, which also handles lasting contacts,
 * takes the first point that qualifies, restarts the cooldown and plays. Both run events call
 * Reset, which cuts off the sound.
 */
#include "game/parts/props/sound_on_rigid_collision.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(SoundOnRigidCollision);

void SoundOnRigidCollision::Describe(engine::Fields& fields) {
    fields("soundTimeLimitLegacy", soundTimeLimitLegacy)("soundName", soundName)("pitchMax", pitchMax)(
        "pitchMin", pitchMin)("volume", volume)("checkForAngularVelocityAlso", checkForAngularVelocityAlso);
}

void SoundOnRigidCollision::Start() {
    GameEventManager::startInventionEvent.Subscribe(this, &SoundOnRigidCollision::Reset);
    GameEventManager::stopInventionEvent.Subscribe(this, &SoundOnRigidCollision::Reset);
}

void SoundOnRigidCollision::Reset() {
    // Only the sound stops. soundTimeLimit keeps its value, so a cooldown left over from one run
    // goes on in the next.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(soundName);
}

void SoundOnRigidCollision::Update() {
    if (InventionController::isInventionRunning) soundTimeLimit -= float(engine::Time::FRAME);
}

bool SoundOnRigidCollision::HasAverageVelocityOver(const engine::SceneObject& g, double limit) const {
    const InventionPart* part = InventionController::GetInventionPart(g.GetHandle());
    if (!part) return true;
    const engine::Vec2 u = part->AverageVelocity();
    if (u.x > limit || u.y < -limit) return true;
    if (!checkForAngularVelocityAlso) return false;
    const double spin = part->GetAngularVelocityFromAvarageRigidbody().z;
    return spin < -limit || spin > limit;
}

void SoundOnRigidCollision::OnContactBegan(const engine::Contact& contact) {
    // The test includes 0, the initial value, so at least one Update of a run must pass before the
    // first sound.
    if (!InventionController::isInventionRunning || soundTimeLimit >= 0) return;
    for (const engine::ContactPoint& p : contact.points) {
        if (!p.otherCollider) continue;
        const engine::Transform& other = p.otherCollider->transform();
        // Contacts with the object's own colliders or those of its children make no knock.
        if (&other == &transform() || other.IsChildOf(transform())) continue;
        // One fast side is enough. If both are slow, the loop goes on, since a later point may
        // belong to another collider.
        if (!HasAverageVelocityOver(p.otherCollider->object(), MIN_SPEED) &&
            !HasAverageVelocityOver(object(), MIN_SPEED))
            continue;
        soundTimeLimit = soundTimeLimitLegacy;
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlaySound(soundName, false, EffectRandom::Range(pitchMin, pitchMax), volume);
        return;
    }
}

} // namespace game
