/*
 * Answers a trigger with a shot or a shove. OnTriggered finds the mouth, probes it for a foreign
 * collider, then either spawns a snowball there and pushes it along the pointing direction or
 * pushes the body in the way. Start looks up the pivots and mouths of the normal and the flipped
 * form once, and the getters choose between them by the part's isFlipped at each call. The
 * snowball count is kept in InventionController and not per cannon, so the shots of one cannon
 * bring another closer to its last.
 */
#include "game/parts/triggers/snowball_cannon.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"
#include "game/invention/area_probe.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(SnowballCannon);

namespace {
constexpr const char* SNOWBALL = "Parts/SnowBall";
constexpr const char* BURST = "Effects/SnowCannonBurst";
constexpr const char* RESET_CLIP = "CannonResetAnimation";
/// Each shot sounds a little different: its pitch is drawn from this range.
constexpr float PITCH_LOW = 0.9f, PITCH_HIGH = 1.2f;

} // namespace

void SnowballCannon::Start() {
    centerPiece = VantroUtil::GetChildByPath(&object(), "CenterpiecePivot/CenterpieceScalePivot");
    if (engine::SceneObject* parent = object().Parent())
        myInventionPart = InventionController::GetInventionPart(parent->GetHandle());
    // Without a part or its capabilities the four references stay empty: GetMouthTransform then
    // gives null and GetPointingDirection falls back to this object's own right.
    if (InventionPart* part = myInventionPart.Get())
        if (const InventionPartCapabilities* caps = part->GetInventionPartCapabilitys()) {
            normalTransform = VantroUtil::GetChildByPath(caps->normalParent.Get(), "CenterpiecePivot");
            flippedTransform = VantroUtil::GetChildByPath(caps->flippedParent.Get(), "CenterpiecePivot");
            normalMouthTransform = VantroUtil::GetChildByPath(normalTransform.Get(), "Mouth");
            flippedMouthTransform = VantroUtil::GetChildByPath(flippedTransform.Get(), "Mouth");
        }
    GameEventManager::startInventionEvent.Subscribe(this, &SnowballCannon::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &SnowballCannon::OnStopInventionEvent);
}

void SnowballCannon::OnDestroy() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::cannon_shot);
}

// A null name calls Play() without a clip name, which is how OnTriggered asks for the shot's
// motion. A missing centre piece or player makes this do nothing.
void SnowballCannon::PlayClip(const char* name) {
    if (engine::SceneObject* piece = centerPiece.Get())
        if (auto* player = piece->GetComponent<engine::ClipPlayer>()) {
            if (name)
                player->Play(name);
            else
                player->Play();
        }
}

void SnowballCannon::OnStartInventionEvent() {
    // The count is shared, so several cannons may each write this zero when a run starts.
    InventionController::currentAmountOfSnowballBalls = 0;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::cannon_shot);
    PlayClip(RESET_CLIP);
}

void SnowballCannon::OnStopInventionEvent() {
    // Without this the next run would begin with the last shot already spent, and the first press
    // at the limit would be refused.
    lastShot = false;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::cannon_shot);
    PlayClip(RESET_CLIP);
    _isTriggering = false;
}

engine::Transform* SnowballCannon::GetMouthTransform() const {
    if (!myInventionPart) return nullptr;
    // The flip is read on each call, so turning the part over needs no new lookup.
    engine::SceneObject* mouth = myInventionPart->isFlipped ? flippedMouthTransform.Get() : normalMouthTransform.Get();
    return mouth ? &mouth->transform() : nullptr;
}

engine::Collider* SnowballCannon::GetColliderBlockingCannonMouth() const {
    const engine::Transform* mouth = GetMouthTransform();
    if (!mouth) return nullptr;
    // The probe also meets the cannon's own colliders, so this object and its children are passed
    // over; the first other collider counts as the blocker.
    for (const engine::RaycastHit& hit : AreaProbe(mouth->Position(), MOUTH_RADIUS))
        if (&hit.collider->transform() != &transform() && !hit.collider->transform().IsChildOf(transform()))
            return hit.collider;
    return nullptr;
}

Vec3 SnowballCannon::GetPointingDirection() const {
    const bool flipped = myInventionPart && myInventionPart->isFlipped;
    const engine::SceneObject* pivot = flipped ? flippedTransform.Get() : normalTransform.Get();
    if (!pivot) return transform().Right();
    // The flipped pivot's right points away from the shot, hence the minus sign.
    return flipped ? -pivot->transform().Right() : pivot->transform().Right();
}

void SnowballCannon::OnTriggered() {
    // Guards against a trigger that arrives while this one is still being handled. Each way out
    // after the flag is set has to clear it, or later presses would be ignored until the run
    // stops.
    if (_isTriggering) return;
    _isTriggering = true;
    // This stands before the run check, so the clip plays on a press outside a run too, though
    // nothing is fired.
    if (!lastShot) PlayClip(nullptr);
    if (InventionController::isInventionRunning) {
        // With 14 counted, a press fires as usual. With 15, the first press sets lastShot and
        // still goes on to fire; another press at 15 finds it set and returns without a shot,
        // burst or sound.
        if (InventionController::currentAmountOfSnowballBalls >= MAX_SNOWBALLS) {
            if (lastShot) {
                _isTriggering = false;
                return;
            }
            lastShot = true;
        }
        engine::Transform* mouth = GetMouthTransform();
        engine::Collider* blocker = GetColliderBlockingCannonMouth();
        // With no mouth the blocker is null as well, so neither branch runs, and ProduceBurst
        // returns at once for the same reason.
        if (!blocker && mouth) {
            if (engine::SceneObject* ball =
                    engine::Templates::Instantiate(SNOWBALL, InventionController::inventionPartsParent())) {
                ball->SetName("SnowBall");
                ball->transform().SetPosition(mouth->Position());
                if (InventionPart* part = ball->GetComponent<InventionPart>()) {
                    part->type = InventionPartType::spawned;
                    part->ActivateRigidbody();
                }
                if (CollisionIndicator* indicator = ball->GetComponentInChildren<CollisionIndicator>(true))
                    engine::SceneObject::Destroy(&indicator->object());
                if (engine::Rigidbody* body = ball->GetComponentInChildren<engine::Rigidbody>())
                    body->AddForce(GetPointingDirection() * SHOT_FORCE);
                // Only a ball that was really made is counted; a shove or a missing template
                // leaves the count alone.
                ++InventionController::currentAmountOfSnowballBalls;
            }
        } else if (blocker) {
            if (engine::Rigidbody* body = blocker->AttachedRigidbody())
                body->AddForce(GetPointingDirection() * SHOVE_FORCE);
        }
        // The press that becomes the last shot has already started the clip above, before lastShot
        // was set, so the clip is stopped here.
        if (lastShot)
            if (engine::SceneObject* piece = centerPiece.Get())
                if (auto* player = piece->GetComponent<engine::ClipPlayer>()) player->Stop();
        ProduceBurst();
    }
    _isTriggering = false;
}

void SnowballCannon::ProduceBurst() {
    engine::Transform* mouth = GetMouthTransform();
    if (!mouth) return;
    if (engine::SceneObject* burst = engine::Templates::Instantiate(BURST, mouth)) {
        burst->transform().SetPosition(mouth->Position());
        // The rotation is first cleared, so the template's own turn has no effect, and then set to
        // half a turn about z for a cannon that is not flipped.
        burst->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        if (!(myInventionPart && myInventionPart->isFlipped)) burst->transform().SetLocalEuler({0, 0, 180});
        // The callback keeps a Ref and asks it again after BURST_LIFETIME, because the burst hangs
        // under the mouth and may have gone with it by then.
        engine::Ref<engine::SceneObject> puff = burst;
        Invoke(BURST_LIFETIME, [puff] {
            if (engine::SceneObject* o = puff.Get()) engine::SceneObject::Destroy(o);
        });
    }
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::cannon_shot, false, EffectRandom::Range(PITCH_LOW, PITCH_HIGH));
}

} // namespace game
