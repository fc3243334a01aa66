/*
 * Runs the cannon's firing cycle as one coroutine, TriggeredRoutine, which fire and laser events
 * start and PutBack stops. _isTriggering spans the whole cycle and makes both handlers ignore
 * further events until it ends. Start looks up the barrel and mouth objects of both sides once;
 * the fuse is chosen again at run start and at each reset, because the part may have been flipped
 * since. The ball count lives in InventionController and is shared between cannons, while lastShot
 * belongs to each one.
 */
#include "game/parts/launchers/cannon.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

namespace game {

REGISTER_COMPONENT(Cannon);

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {
// Children and clips are found by these strings at run time, so a rename in the part's data must
// be repeated here.
constexpr const char* CENTERPIECE = "CenterpieceScalePivot";
constexpr const char* RESET_CLIP = "CannonResetAnimation";
constexpr const char* FUSE_RESET_CLIP = "FuseResetAnimation";
constexpr const char* FUSE_DISABLED_CLIP = "FuseDisabledAnimation";
/// The probe starts this far in front of the play plane and reaches as far behind it, world units.
constexpr double PROBE_DEPTH = 10;
} // namespace

void Cannon::Describe(engine::Fields& fields) { fields("maxHitPoints", maxHitPoints); }

void Cannon::Start() {
    _transform = &transform();
    _hitPoints = maxHitPoints;
    inventionPart = InventionController::GetInventionPart(object().GetHandle());
    GameEventManager::startInventionEvent.Subscribe(this, &Cannon::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Cannon::OnStopInventionEvent);
    GameEventManager::hitByLazerEvent.Subscribe(this, &Cannon::OnHitByLazer);
    GameEventManager::activeStatusEvent.Subscribe(this, &Cannon::OnActiveStatusEvent);
    // The owning part is read from the parent object. Without it the side objects stay unset and
    // both fire and laser are ignored.
    if (SceneObject* parent = object().Parent()) myInventionPart = parent->GetComponent<InventionPart>();
    if (myInventionPart)
        if (const InventionPartCapabilities* caps = myInventionPart->GetInventionPartCapabilitys()) {
            normalTransform = VantroUtil::GetChildByPath(caps->normalParent.Get(), "CenterpiecePivot");
            flippedTransform = VantroUtil::GetChildByPath(caps->flippedParent.Get(), "CenterpiecePivot");
        }
    normalMouthTransform = VantroUtil::GetChildByPath(normalTransform.Get(), "Mouth");
    flippedMouthTransform = VantroUtil::GetChildByPath(flippedTransform.Get(), "Mouth");
    GameEventManager::igniteFireEvent.Subscribe(this, &Cannon::OnIgniteFireEvent);
    // Must follow the lookups above, as it picks between the two side objects they fill in.
    SetFuseToCurrentFlippedVersion();
}

void Cannon::OnDestroy() { StopOwnSounds(); }

// Fire costs no hit point, unlike the laser, and the kind of ignition makes no difference.
void Cannon::OnIgniteFireEvent(Transform* t, IgnitionType) {
    if (!t || !myInventionPart || myInventionPart->IsRemovedFromLevel() || _isTriggering) return;
    if (t->IsChildOf(*_transform)) StartRoutine("TriggeredRoutine", TriggeredRoutine());
}

void Cannon::OnHitByLazer(InventionPart*, engine::Collider* hitCollider) {
    if (!myInventionPart || myInventionPart->IsRemovedFromLevel() || _hitPoints <= 0 || !hitCollider) return;
    // The busy check comes before a hit point is spent, so a beam resting on the cannon costs one
    // point per firing, not one per event.
    if (!hitCollider->object().CompareTag("Flammable") || _isTriggering) return;
    if (!hitCollider->transform().IsChildOf(*_transform)) return;
    --_hitPoints;
    StartRoutine("TriggeredRoutine", TriggeredRoutine());
}

// Reacts only to its own part being switched off; activations and other parts' changes are
// ignored.
void Cannon::OnActiveStatusEvent(bool isActivated, InventionPart* iPart) {
    if (iPart && iPart == myInventionPart.Get() && !isActivated) Reset();
}

void Cannon::OnStartInventionEvent() {
    // The count is shared, so every cannon clears the same number here.
    InventionController::currentAmountOfCannonBalls = 0;
    SetFuseToCurrentFlippedVersion();
    PutBack();
}

void Cannon::Reset() {
    _hitPoints = maxHitPoints;
    lastShot = false;
    SetFuseToCurrentFlippedVersion();
    PutBack();
    // A stopped routine never reaches the line that clears this flag; left set, it would keep the
    // cannon from lighting again.
    _isTriggering = false;
}

void Cannon::PutBack() {
    // The routine goes first: left waiting, it could still fire after the barrel and fuse were put
    // back.
    StopRoutine("TriggeredRoutine");
    StopOwnSounds();
    if (engine::ClipPlayer* barrel = CenterpieceClips()) barrel->Play(RESET_CLIP);
    if (engine::ClipPlayer* burning = FuseClips()) {
        burning->Stop();
        burning->Rewind();
        burning->Play(FUSE_RESET_CLIP);
    }
}

void Cannon::StopOwnSounds() {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return;
    // A pooled source may meanwhile play something else, so it is stopped only while it still
    // carries this cannon's kind of sound.
    if (sounds->IsPlayingOn(_fuseSound.Get(), SFX::fuse)) sounds->StopSound(_fuseSound.Get());
    if (sounds->IsPlayingOn(_shotSound.Get(), SFX::cannon_shot)) sounds->StopSound(_shotSound.Get());
    _fuseSound = nullptr;
    _shotSound = nullptr;
}

void Cannon::SetFuseToCurrentFlippedVersion() {
    const bool flipped = inventionPart && inventionPart->isFlipped;
    SceneObject* side = flipped ? flippedTransform.Get() : normalTransform.Get();
    // The fuse may hang under the barrel's scale pivot or directly under the side; the pivot is
    // tried first.
    SceneObject* found = VantroUtil::GetChildByPath(side, std::string(CENTERPIECE) + "/Fuse");
    fuse = found ? found : VantroUtil::GetChildByPath(side, "Fuse");
}

engine::ClipPlayer* Cannon::CenterpieceClips() const {
    const bool flipped = myInventionPart && myInventionPart->isFlipped;
    const SceneObject* barrel =
        VantroUtil::GetChildByPath(flipped ? flippedTransform.Get() : normalTransform.Get(), CENTERPIECE);
    return barrel ? barrel->GetComponent<engine::ClipPlayer>() : nullptr;
}

engine::ClipPlayer* Cannon::FuseClips() const { return fuse ? fuse->GetComponent<engine::ClipPlayer>() : nullptr; }

Transform* Cannon::GetMouthTransform() const {
    if (!myInventionPart) return nullptr;
    SceneObject* mouth = myInventionPart->isFlipped ? flippedMouthTransform.Get() : normalMouthTransform.Get();
    return mouth ? &mouth->transform() : nullptr;
}

Vec3 Cannon::GetPointingDirection() const {
    // The flipped side fires against its own right axis. If a side object is absent, the direction
    // falls back to plain left or right.
    if (myInventionPart && myInventionPart->isFlipped)
        return flippedTransform ? -flippedTransform->transform().Right() : Vec3(-1, 0, 0);
    return normalTransform ? normalTransform->transform().Right() : Vec3(1, 0, 0);
}

engine::Collider* Cannon::GetColliderBlockingCannonMouth() const {
    const Transform* mouth = GetMouthTransform();
    if (!mouth) return nullptr;
    const Vec3 p = mouth->Position();
    // The sphere is swept along z, across the play plane: with the mouth at z = 0 it runs from -10
    // to 10.
    const engine::Ray ray{{p.x, p.y, p.z - PROBE_DEPTH}, {0, 0, 1}};
    for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(ray, MOUTH_RADIUS, 2 * PROBE_DEPTH,
                                                                        InventionController::normalInventionPartMask)) {
        // Triggers do not block a shot, and the cannon's own colliders around the mouth would
        // otherwise block every one.
        if (!hit.collider || hit.collider->isTrigger || hit.collider->transform().IsChildOf(*_transform)) continue;
        return hit.collider;
    }
    return nullptr;
}

// One full cycle: lit at 0 s, shot at 2 s, hiss released at about 2.33 s, ready again at about 4
// s. A cannon that has had its last shot still goes through the waits, but without clips, hiss or
// shot.
engine::Routine Cannon::TriggeredRoutine() {
    _isTriggering = true;
    SoundManager* sounds = SoundManager::Instance();
    if (!lastShot) {
        if (engine::ClipPlayer* barrel = CenterpieceClips()) barrel->Play();
        if (engine::ClipPlayer* burning = FuseClips()) burning->Play();
        if (sounds)
            _fuseSound = sounds->PlayPooledSound(SFX::fuse, true, EffectRandom::Range(FUSE_PITCH_LOW, FUSE_PITCH_HIGH));
    }
    co_await engine::Seconds(FUSE_TIME);
    // The hiss fades out over the next third of a second; it stays this cannon's until it is gone, so that
    // a stop in the meantime still ends it.
    sounds = SoundManager::Instance();
    if (sounds && sounds->IsPlayingOn(_fuseSound.Get(), SFX::fuse))
        sounds->FadeOutSound(_fuseSound.Get(), FUSE_FADE_RATE);

    // Read after the wait, so a fuse that burns down outside a run fires nothing.
    bool fires = InventionController::isInventionRunning;
    // With 15 balls out, a cannon's next firing sets lastShot and still goes ahead; the one after
    // finds it set and is refused. Other cannons each get their own last shot, so the total can
    // pass 15.
    if (fires && InventionController::currentAmountOfCannonBalls >= MAX_CANNON_BALLS) {
        if (lastShot)
            fires = false;
        else
            lastShot = true;
    }
    if (fires) {
        const Transform* mouth = GetMouthTransform();
        const Vec3 direction = GetPointingDirection();
        if (engine::Collider* blocker = GetColliderBlockingCannonMouth()) {
            // A blocker without a rigidbody is not moved, yet the smoke and bang follow all the
            // same. No ball is made, so the count stays as it was.
            if (engine::Rigidbody* body = blocker->AttachedRigidbody()) body->AddForce(direction * BLOCKED_SHOT_FORCE);
        } else if (mouth) {
            // The new ball's body joins the world at the next step; the shot pushes it in the step after.
            engine::Ref<engine::Rigidbody> ball = FireBall(mouth->Position());
            co_await engine::NextStep();
            // The ball may have been destroyed during the step just waited for, hence the checked
            // reference.
            if (ball) ball->AddForce(direction * SHOT_FORCE);
        }
        if (lastShot) {
            if (engine::ClipPlayer* barrel = CenterpieceClips()) barrel->Stop();
            if (engine::ClipPlayer* burning = FuseClips()) {
                burning->Stop();
                burning->Play(FUSE_DISABLED_CLIP);
            }
        }
        ProduceBurst();
    }
    // At 3 volume units per second a hiss at volume 1 is silent after a third of a second. The
    // next wait takes the remaining 1.67 s, so both together last FUSE_TIME.
    co_await engine::Seconds(FUSE_FADE_TIME);
    _fuseSound = nullptr;
    co_await engine::Seconds(FUSE_TIME - FUSE_FADE_TIME);
    _shotSound = nullptr; // long over, and its source may be another's by now
    _isTriggering = false;
    // A completed firing also restores the hit points, not just a reset.
    _hitPoints = maxHitPoints;
}

// Returns null when the template cannot be made, in which case nothing is counted; the caller
// applies the force itself, one step later.
engine::Rigidbody* Cannon::FireBall(const Vec3& at) {
    SceneObject* ball = engine::Templates::Instantiate(METAL_BALL);
    if (!ball) return nullptr;
    std::string name = ball->Name();
    // Drops the seven characters of the copy suffix, turning "MetalBall(Clone)" into "MetalBall".
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
    ball->SetName(name);
    ball->transform().SetPosition(at);
    ball->transform().SetParent(InventionController::inventionPartsParent());
    // The template carries its part component already: a second one would hold the ball in the air.
    InventionPart* part = ball->GetComponent<InventionPart>();
    if (!part) part = &ball->AddComponent<InventionPart>();
    // Marks the ball as made during the run rather than placed by the player.
    part->type = InventionPartType::spawned;
    part->ActivateRigidbody();
    if (CollisionIndicator* indicator = ball->GetComponentInChildren<CollisionIndicator>(true))
        SceneObject::Destroy(&indicator->object());
    ++InventionController::currentAmountOfCannonBalls;
    return ball->GetComponentInChildren<engine::Rigidbody>(true);
}

void Cannon::ProduceBurst() {
    Transform* mouth = GetMouthTransform();
    if (mouth) {
        if (SceneObject* burst = engine::Templates::Instantiate(CANNON_BURST)) {
            burst->transform().SetPosition(mouth->Position());
            burst->transform().SetParent(mouth);
            // Set after parenting, because the rotation is relative to the mouth. The unflipped
            // side then gets a half turn about z.
            burst->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
            if (!myInventionPart || !myInventionPart->isFlipped) burst->transform().SetLocalEuler({0, 0, 180});
            engine::Ref<SceneObject> smoke = burst;
            // Holds a checked reference, since the smoke hangs under the mouth and may be gone
            // before the two seconds are up.
            Invoke(BURST_TIME, [smoke] {
                if (smoke) SceneObject::Destroy(smoke.Get());
            });
        }
    }
    if (SoundManager* sounds = SoundManager::Instance())
        _shotSound =
            sounds->PlayPooledSound(SFX::cannon_shot, false, EffectRandom::Range(SHOT_PITCH_LOW, SHOT_PITCH_HIGH));
}

} // namespace game
