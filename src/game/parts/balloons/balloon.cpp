/*
 * Keeps a part afloat, pops it and brings it back. Each Step pushes the body against gravity, with
 * a strength that depends on whether a working rope is attached. Contacts, triggers and laser hits
 * during a run lead to BreakBalloon, and ResetBalloon undoes the pop at the stop. The rope link is
 * never searched for: hub events keep it up to date, and they arrive through Subscribe, which the
 * base class calls from its Init. Hub events are not addressed to one balloon, so the rope and
 * laser handlers first check that the event concerns this one.
 */
#include "game/parts/balloons/balloon.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/rope.h"

#include <cmath>
#include <random>

namespace game {

REGISTER_COMPONENT(Balloon);

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr const char* ADD_FORCE_HERE = "Fix/BalloonPivot/AddForceHere";
constexpr const char* EXPLOSION = "Effects/BalloonExplosionEmitter";

} // namespace

void Balloon::Describe(engine::Fields& fields) {
    fields("_initialLiftPower", _initialLiftPower)("maxHitPoints", maxHitPoints)("tweak", tweak);
    DescribeSize(fields, "balloonSize");
}

Rope* Balloon::AttachedRope() const { return _attachedRope.Get(); }

const char* Balloon::InflateSound() const { return SFX::balloon_inflate; }
const char* Balloon::DeflateSound() const { return SFX::balloon_deflate; }

void Balloon::Awake() {
    _currentLiftPower = _initialLiftPower;
    _hitPoints = maxHitPoints;
}

// The guard reads the flag that InflatablePart::Init raises, so a second call returns here. The
// base call stays last: it subscribes to the hub, and the rope handlers need _myAttachpoint by
// then.
void Balloon::Init() {
    if (_initialized) return;
    _currentLiftPower = _initialLiftPower;
    _hitPoints = maxHitPoints;
    if (engine::Transform* at = transform().Find(ADD_FORCE_HERE)) _addForceHere = &at->object();
    _myAttachpoint = object().GetComponentInChildren<AttachPoint>(true);
    InflatablePart::Init();
}

void Balloon::Subscribe() {
    GameEventManager::startInventionEvent.Subscribe(this, &Balloon::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Balloon::OnStopInventionEvent);
    GameEventManager::addedRopePhysicsEvent.Subscribe(this, &Balloon::OnAddedRopePhysics);
    GameEventManager::removedRopePhysicsEvent.Subscribe(this, &Balloon::OnRemovedRopePhysics);
    GameEventManager::ropeWasCutEvent.Subscribe(this, &Balloon::OnRopeWasCut);
    GameEventManager::hitByLazerEvent.Subscribe(this, &Balloon::OnHitByLazer);
}

// ---- floating

void Balloon::Step() {
    engine::Rigidbody* body = _rigidbody.Get();
    // There is no check for a running invention here: a kinematic body is what keeps the balloon
    // from floating.
    if (_isBroken || !body || body->isKinematic) return;
    const Vec3 g = engine::Engine::Current().physics().world().Gravity();
    const double dt = engine::Time::Delta();
    // Without gravity there is no up. The zero vector avoids a division by zero and also makes the
    // lift below zero.
    const Vec3 up = glm::length(g) < 0.00001 ? Vec3(0) : -g / glm::length(g);
    body->AddForce(-g * body->mass * dt * double(tweak));
    const Rope* rope = _attachedRope.Get();
    Vec3 lift;
    if (rope && rope->isRopeEnabled) {
        // At 0.008 s and a tweak of 125 the scaling is 1, so with a lift power of 10 a tied
        // balloon of size 1 gets 10, and one of size 1.6 gets about 268, as 1.6^7 is about 26.8.
        const double grown = std::pow(double(_size), 7.0);
        lift = up * double(_currentLiftPower) * grown * dt * double(tweak);
        // Drag grows along with the lift: 2 at size 1, the same as FREE_DRAG, and about 27.8 at
        // size 1.6.
        body->drag = grown + 1;
    } else {
        lift = up * double(_currentLiftPower) * dt * double(tweak);
        body->drag = FREE_DRAG;
    }
    const Vec3 at = _addForceHere ? _addForceHere->transform().Position() : transform().Position();
    // Acceleration mode leaves the mass out, so the lift does not weaken on a heavier body, while
    // the weight force above multiplies by the mass itself. Pulling at a point away from the
    // centre of mass also turns the body.
    body->AddForceAtPosition(lift, at, engine::ForceMode::Acceleration);
}

// ---- popping

void Balloon::OnContactBegan(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning || _isBroken) return;
    // The first solid contact is only remembered, because a later point may still be sharp, and a
    // pop must win over the bump sound. The sharp test comes before the trigger test, so a sharp
    // trigger pops the balloon too.
    const engine::ContactPoint* remembered = nullptr;
    for (const engine::ContactPoint& point : contact.points) {
        if (!point.otherCollider) continue;
        if (point.otherCollider->object().CompareTag(InventionController::sharpTag)) {
            BreakBalloon();
            return;
        }
        if (!remembered && !point.otherCollider->isTrigger) remembered = &point;
    }
    if (remembered && remembered->thisCollider)
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlayVelocityBasedSound(SFX::balloon_collision, *remembered->thisCollider,
                                           *remembered->otherCollider);
}

void Balloon::OnTriggerEntered(engine::Collider& other) {
    if (InventionController::isInventionRunning && other.object().CompareTag(InventionController::sharpTag))
        BreakBalloon();
}

void Balloon::OnHitByLazer(InventionPart* part, engine::Collider*) {
    if (!InventionController::isInventionRunning || _hitPoints <= 0 || !part || part != _myInventionPart.Get()) return;
    // Each event costs one time step, so at 0.008 s the default 0.08 lasts about ten hits. Hits
    // add up even when the beam leaves in between; ResetBalloon restores the full amount.
    _hitPoints -= float(engine::Time::Delta());
    if (_hitPoints <= 0) BreakBalloon();
}

void Balloon::BreakBalloon() {
    if (_isBroken) return;
    // Raised before anything else, so that a further hit caused by the steps below returns at the
    // guard instead of bursting twice.
    _isBroken = true;
    if (Rope* rope = _attachedRope.Get()) rope->SetEnabled(false);
    DoExplotion();
    if (InventionPart* part = _myInventionPart.Get()) part->RemoveObject(false);
}

void Balloon::DoExplotion() {
    SceneObject* effect = engine::Templates::Instantiate(EXPLOSION);
    if (effect) {
        // The template's own position serves as an offset: with (0, 0, -2) in the template, a
        // balloon at (3, 5, 0) bursts at (3, 5, -2).
        effect->transform().SetPosition(transform().Position() + effect->transform().LocalPosition());
        if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
        _explosionPS = effect;
        // The timer holds a reference and checks it, since ResetBalloon may have destroyed the
        // burst before the time is up.
        engine::Ref<SceneObject> ref = effect;
        Invoke(EXPLOSION_TIME, [ref] {
            if (SceneObject* o = ref.Get()) SceneObject::Destroy(o);
        });
    }
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::balloon_explosion, false, EffectRandom::Range(POP_PITCH_LOW, POP_PITCH_HIGH), 1);
}

// Runs at every stop, popped or not, so each step must also be harmless for a balloon that is
// still whole.
void Balloon::ResetBalloon() {
    _isBroken = false;
    if (InventionPart* part = _myInventionPart.Get()) part->ReturnObjectIfRemoved();
    if (Rope* rope = _attachedRope.Get()) rope->SetEnabled(true);
    if (SceneObject* effect = _explosionPS.Get()) SceneObject::Destroy(effect);
    _explosionPS = nullptr;
    _currentLiftPower = _initialLiftPower;
    _hitPoints = maxHitPoints;
    SetShowInflatorGUI(false);
}

// ---- the run and the rope

void Balloon::OnStartInventionEvent() { SetShowInflatorGUI(false); }
void Balloon::OnStopInventionEvent() { ResetBalloon(); }

bool Balloon::IsMine(const AttachPoint* start, const AttachPoint* end) const {
    // A balloon without an attach point owns no rope. Without this test a null rope end would
    // compare equal to the missing point.
    const AttachPoint* mine = _myAttachpoint.Get();
    return mine && (start == mine || end == mine);
}

void Balloon::OnAddedRopePhysics(Rope* rope, AttachPoint* start, AttachPoint* end) {
    if (!IsMine(start, end)) return;
    // Step reads this link to choose between tied and free lift. A later rope on the same point
    // replaces the earlier one.
    _attachedRope = rope;
    _currentLiftPower = _initialLiftPower;
}

void Balloon::OnRemovedRopePhysics(Rope*, AttachPoint* start, AttachPoint* end) {
    if (!IsMine(start, end)) return;
    _attachedRope = nullptr;
    _currentLiftPower = _initialLiftPower;
}

void Balloon::OnRopeWasCut(Rope*, AttachPoint* start, AttachPoint* end) {
    if (IsMine(start, end)) _currentLiftPower = _initialLiftPower;
}

} // namespace game
