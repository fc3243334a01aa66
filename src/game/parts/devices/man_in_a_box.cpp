/*
 * Works through one spring joint whose strength doubles as the "released" state: Start remembers
 * the strength and sets it to zero, a contact from outside the box gives it back, and Reset takes
 * it away again. During a run Update ratchets the lid, measures how far the spring's picture
 * stands above its anchor, starts the scare past the threshold and from then on sweeps for heroes.
 * hasScared and affectedHeroes remember what has happened until Reset clears them, which comes
 * with the stop of a run or the deactivation of the part.
 */
#include "game/parts/devices/man_in_a_box.h"

#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/parts/devices/man_in_a_box_collision_listener.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(ManInABox);

namespace {
constexpr const char* SOUND_RINGS = "EffectsGraphics/SoundCircle/JackInABoxSoundCircleParticles";
/// The boing and the laugh each come a little higher or lower, so that two boxes do not sound as one.
constexpr float PITCH_LOW = 1, PITCH_HIGH = 1.1f;
/// The hero sweep runs from this far in front of the man to as far behind him, world units.
constexpr double SWEEP_DEPTH = 10;

} // namespace

void ManInABox::Start() {
    if (engine::Transform* parent = transform().Parent())
        _myInventionPart = parent->object().GetComponent<InventionPart>();
    _springAnchorTrans = transform().Find("Box/BoxSpringAnchor");
    _springTransform = transform().Find("Man/ManInABoxSpring");
    _manTransform = transform().Find("Man");
    _lidTransform = transform().Find("Lid");
    if (_lidTransform) {
        _lidHinge = _lidTransform->object().GetComponent<engine::HingeJoint>();
        lidBody = _lidTransform->object().GetComponent<engine::Rigidbody>();
    }
    if (engine::HingeJoint* hinge = _lidHinge.Get()) {
        _lidMinLimit = hinge->minLimit;
        _lidMaxLimit = hinge->maxLimit;
        _lastLidLimit = float(hinge->Angle());
    }
    if (_manTransform) {
        springBody = _manTransform->object().GetComponent<engine::Rigidbody>();
        springJoint = _manTransform->object().GetComponent<engine::SpringJoint>();
    }
    SetSpringScaleY(0);
    // The strength has to be read before it is zeroed, because ReciveCollision gives back exactly
    // this stored value.
    if (engine::SpringJoint* spring = springJoint.Get()) {
        originalSpringStrenght = float(spring->spring);
        spring->SetSpring(0, spring->damper);
        spring->SetEnableCollision(false);
    }
    AddCollisionListeners();
    GameEventManager::stopInventionEvent.Subscribe(this, &ManInABox::Reset);
    GameEventManager::activeStatusEvent.Subscribe(this, &ManInABox::OnActiveStatus);
}

void ManInABox::AddCollisionListeners() {
    for (engine::Rigidbody* body : object().GetComponentsInChildren<engine::Rigidbody>(true)) {
        // An existing listener is used again, so calling this twice does not make a body report
        // its contacts twice.
        ManInABoxCollisionListener* listener = body->GetComponent<ManInABoxCollisionListener>();
        if (!listener) listener = &body->object().AddComponent<ManInABoxCollisionListener>();
        listener->SetReciverScript(*this);
    }
}

void ManInABox::ReciveCollision(engine::Collider& other) {
    // Every body below the box has a listener, so the man touching the lid arrives here too.
    // Without this test the box would release itself.
    if (other.transform().IsChildOf(transform())) return;
    engine::SpringJoint* spring = springJoint.Get();
    if (!spring) return;
    spring->SetSpring(originalSpringStrenght, spring->damper);
    // A sleeping body is not simulated, so the man and the lid are woken to feel the new strength
    // at once.
    if (engine::Rigidbody* man = springBody.Get()) man->WakeUp();
    if (engine::Rigidbody* lid = lidBody.Get()) lid->WakeUp();
    spring->SetEnableCollision(true);
}

bool ManInABox::IsReleased() const { return springJoint && springJoint->spring > 0; }

double ManInABox::SpringScaleY() const { return _springTransform ? _springTransform->LocalScale().y : 0; }

void ManInABox::SetSpringScaleY(double y) {
    if (!_springTransform) return;
    Vec3 scale = _springTransform->LocalScale();
    scale.y = y;
    _springTransform->SetLocalScale(scale);
}

// Moves the hinge's lower limit and the ratchet's memory together; Update compares against the
// latter to decide on the next move.
void ManInABox::SetLidHingeMinimalLimit(float limit) {
    _lidMinLimit = limit;
    if (engine::HingeJoint* hinge = _lidHinge.Get()) hinge->SetLimits(hinge->useLimits, _lidMinLimit, _lidMaxLimit);
    _lastLidLimit = limit;
}

void ManInABox::Update() {
    if (!InventionController::isInventionRunning) return;
    if (_myInventionPart && _myInventionPart->IsRemovedFromLevel()) return;
    if (engine::HingeJoint* hinge = _lidHinge.Get()) {
        // The lid's ratchet: it may open further, never close again.
        const bool flipped = _myInventionPart && _myInventionPart->isFlipped;
        // Keeps the angle between 0 and the upper limit, whichever sign that limit has; std::clamp
        // needs its smaller bound first, hence the min and max. With a limit of 110, an angle of
        // 115 counts as 110 and one of -2 as 0.
        const double low = flipped ? _lidMaxLimit : 0, high = flipped ? 0 : _lidMaxLimit;
        _newLimit = float(std::clamp(hinge->Angle(), std::min(low, high), std::max(low, high)));
        // Sizes are compared without sign, so a lid that opens toward negative angles ratchets as
        // well. After 30 degrees, 40 moves the limit, and falling back to 35 leaves it at 40.
        if (std::abs(_newLimit) > std::abs(_lastLidLimit)) SetLidHingeMinimalLimit(_newLimit);
    }
    // Stays 0 while the spring is level with its anchor or below it, so the picture never gets a
    // negative height.
    double rise = 0;
    if (_springTransform && _springAnchorTrans && _springTransform->Position().y > _springAnchorTrans->Position().y)
        rise = _springTransform->Position().y - _springAnchorTrans->Position().y;
    // Scare sets hasScared at once, so the sweep below starts in this same frame. It repeats in
    // later frames while the man is above the anchor, which also catches a hero who comes near
    // late.
    if (rise > SCARE_RISE && !hasScared) Scare();
    if (hasScared && rise > 0) ActivateHeroPowersInArea();
    // A rise of 0.6 gives a height scale of 0.21.
    SetSpringScaleY(rise * SPRING_SCALE);
}

void ManInABox::Scare() {
    hasScared = true;
    StartRoutine("ScareRoutine", ScareRoutine());
}

engine::Routine ManInABox::ScareRoutine() {
    SfxEffectGraphics();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::belt_completed, false, EffectRandom::Range(PITCH_LOW, PITCH_HIGH), 1);
    // Reset stops the routine by name, so a run that ends during this pause brings no late laugh.
    co_await engine::Seconds(LAUGH_DELAY);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::maninbox_laugh, false, EffectRandom::Range(PITCH_LOW, PITCH_HIGH), 1);
}

void ManInABox::SfxEffectGraphics() {
    if (alarmEffect || !_manTransform) return;
    SceneObject* effect = engine::Templates::Instantiate(SOUND_RINGS, _manTransform->Position(),
                                                         _manTransform->Rotation(), _manTransform);
    if (!effect) return;
    alarmEffect = effect;
    // The callback holds a reference and asks it again when the time is up, since Reset may have
    // destroyed the rings by then.
    engine::Ref<SceneObject> ref = effect;
    Invoke(SOUND_RINGS_TIME, [ref] {
        if (SceneObject* o = ref.Get()) SceneObject::Destroy(o);
    });
}

void ManInABox::ActivateHeroPowersInArea() {
    if (!_manTransform) return;
    // The sphere travels along z through the man, so depth hardly counts and the test is in effect
    // a circle in x-y. With the man at z = 1 it starts at -9 and runs 20 units to 11.
    const Vec3 from = _manTransform->Position() - Vec3(0, 0, SWEEP_DEPTH);
    const auto hits = engine::Physics::SphereCastAll({from, {0, 0, 1}}, HERO_REACH, 2 * SWEEP_DEPTH,
                                                     InventionController::normalInventionPartMask);
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider || hit.collider->isTrigger) continue;
        InventionPart* part = InventionController::GetInventionPart(hit.collider->object().GetHandle());
        if (!part) continue;
        InventionPartCapabilities* caps = part->GetInventionPartCapabilitys();
        if (!caps || !caps->isHero) continue;
        // The sweep runs every frame and can hit several colliders of one hero; this list is what
        // keeps the power to one firing per run.
        if (std::any_of(affectedHeroes.begin(), affectedHeroes.end(), [&](const auto& h) { return h.Get() == part; }))
            continue;
        GameEventManager::ThrowActivateHeroPowerEvent(part);
        affectedHeroes.emplace_back(part);
    }
}

void ManInABox::Reset() {
    StopRoutine("ScareRoutine");
    if (SceneObject* effect = alarmEffect.Get()) SceneObject::Destroy(effect);
    alarmEffect = nullptr;
    SetSpringScaleY(0);
    affectedHeroes.clear();
    hasScared = false;
    if (engine::SpringJoint* spring = springJoint.Get()) {
        spring->SetSpring(0, spring->damper);
        spring->SetEnableCollision(false);
    }
    // This call also sets _lastLidLimit to 0. The next line replaces that with the lid's present
    // angle, so it must come second.
    SetLidHingeMinimalLimit(0);
    if (engine::HingeJoint* hinge = _lidHinge.Get()) _lastLidLimit = float(hinge->Angle());
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopSound(SFX::maninbox_laugh);
        sounds->StopSound(SFX::belt_completed);
    }
}

// The event carries the part it concerns, and only the deactivation of this box's own part resets
// it.
void ManInABox::OnActiveStatus(bool active, InventionPart* part) {
    if (!active && part && part == _myInventionPart.Get()) Reset();
}

} // namespace game
