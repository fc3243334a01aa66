/*
 * Turns the events of a run into power calls for one hero and gives derived heroes helpers for
 * animation, sound and facing. `Start` subscribes the handlers, collects the touch colliders and
 * schedules the face setup, which also fills `_myInventionPart`. Laser, horn, touch and direct
 * activation each check that part and its frozen state before they end in `ActivatePower`.
 * Freezing or leaving play during a run ends in `DeactivatePower`. Until the delayed setup has
 * run, the part is null and these handlers ignore what reaches them.
 */
#include "game/heroes/hero.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/app/object_animator.h"
#include "game/app/sound_manager.h"
#include "game/heroes/eye_handler.h"
#include "game/invention/freeze_state.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/devices/horn.h"

#include <cmath>
#include <random>

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {
// These paths must match the hero's child hierarchy name by name. A renamed child raises no error
// here: the centre of mass stays as it was, a touch collider stops counting, or the face gets a
// null.
constexpr const char* POINT_OF_GRAVITY = "Normal/__PointOfGravity";
constexpr const char* HEAD_COLLIDER = "Normal/Body/HeadPivot/Head/__HeadCollider";
constexpr const char* BODY_COLLIDER_1 = "Normal/Body/__BodyCollider1";
constexpr const char* BODY_COLLIDER_2 = "Normal/Body/__BodyCollider2";
constexpr const char* FACE = "Normal/Body/HeadPivot/Head/Face";
constexpr const char* LEFT_PUPIL = "Normal/Body/HeadPivot/Head/Face/Eyes/F0/_Neutral/EyeNormalLeft/Center/Pupil";
constexpr const char* RIGHT_PUPIL = "Normal/Body/HeadPivot/Head/Face/Eyes/F0/_Neutral/EyeNormalRight/Center/Pupil";
constexpr const char* EYES = "Normal/Body/HeadPivot/Head/Face/Eyes";
constexpr const char* MOUTH = "Normal/Body/HeadPivot/Head/Face/Mouth";
} // namespace

void Hero::Awake() { _sceneObject = &object(); }

EyeHandler* Hero::Eyes() const { return _eyeHandler.Get(); }

InventionPart* Hero::ActivationPart() const { return _myInventionPart.Get(); }

// Falls back to a component lookup because `_myInventionPart` is empty until `SetupEyeHandler` has
// run, so callers get the part even in the first moments.
InventionPart* Hero::OwnPart() const {
    if (InventionPart* part = _myInventionPart.Get()) return part;
    return GetComponent<InventionPart>();
}

// Uses the marker child's local position as the body's centre of mass. Without `withZ` the depth
// is dropped: a marker at (0.1, 0.5, 0.3) gives (0.1, 0.5, 0). If the body or the marker is
// missing, nothing changes.
void Hero::SetCenterOfMassFromPointOfGravity(bool withZ) {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    const engine::Transform* point = transform().Find(POINT_OF_GRAVITY);
    if (!body || !point) return;
    const Vec3 local = point->LocalPosition();
    body->SetCenterOfMass({local.x, local.y, withZ ? local.z : 0.0});
}

void Hero::Start() {
    SetCenterOfMassFromPointOfGravity(false);
    animator = GetComponent<engine::Animator>();
    GameEventManager::hitByLazerEvent.Subscribe(this, &Hero::OnHitByLazer);
    GameEventManager::hornBlownEvent.Subscribe(this, &Hero::OnHornBlown);
    GameEventManager::activateHeroPowerEvent.Subscribe(this, &Hero::OnActivateHeroPowerEvent);
    GameEventManager::freezeEvent.Subscribe(this, &Hero::OnFreezeEvent);
    GameEventManager::activeStatusEvent.Subscribe(this, &Hero::OnActiveStatusEvent);
    GameEventManager::goalAchivedEvent.Subscribe(this, &Hero::OnGoalAchievedEvent);
    GameEventManager::startInventionEvent.Subscribe(this, &Hero::OnInventionStart);
    GameEventManager::startInventionEvent.Subscribe(this, &Hero::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Hero::OnStopInventionEvent);
    GameEventManager::goalAchivedEvent.Subscribe(this, &Hero::BecomeHappyCauseLevelIsFinished);
    InitializeHeroPowerColliders();
    Invoke(
        EYE_SETUP_DELAY, [this] { SetupEyeHandler(); }, "SetupEyeHandler");
}

void Hero::InitializeHeroPowerColliders() {
    _powerColliders.clear();
    for (const char* path : {HEAD_COLLIDER, BODY_COLLIDER_1, BODY_COLLIDER_2}) {
        const engine::Transform* child = transform().Find(path);
        // A missing child still adds a null entry, which `Counts` skips.
        _powerColliders.emplace_back(child ? child->object().GetComponent<engine::Collider>() : nullptr);
    }
}

// ---- the ground test

bool Hero::ContainsAHit(const std::vector<engine::RaycastHit>& hits) const {
    // Triggers and the hero's own colliders, children included, are not ground; without the second
    // test the hero could stand on itself.
    for (const engine::RaycastHit& hit : hits) {
        const engine::Collider* collider = hit.collider;
        if (!collider || collider->isTrigger) continue;
        if (!collider->transform().IsChildOf(transform())) return true;
    }
    return false;
}

// Probes an L-shaped path: first straight down from a point `HERO_GROUND_CHECK_HALF_X` to the
// right of the hero, then from the lower end of that ray leftwards under the hero to the same
// distance on the other side. The second ray is cast only if the first finds no ground.
bool Hero::CheckGrounded() {
    const Vec3 p = transform().Position();
    const uint32_t mask = InventionController::normalInventionPartMask;
    const Vec3 foot{p.x + HERO_GROUND_CHECK_HALF_X, p.y, p.z};
    if (ContainsAHit(engine::Physics::RaycastAll({foot, {0, -1, 0}}, HERO_GROUND_CHECK_Y, mask))) return true;
    const Vec3 corner{foot.x, p.y - HERO_GROUND_CHECK_Y, p.z};
    return ContainsAHit(engine::Physics::RaycastAll({corner, {-1, 0, 0}}, 2 * HERO_GROUND_CHECK_HALF_X, mask));
}

// ---- the face

void Hero::SetupEyeHandler() {
    engine::SceneObject& holder = engine::SceneObject::Create("EyeHandler", &transform());
    holder.transform().SetLocalPose(Vec3(0), engine::Quat(1, 0, 0, 0), Vec3(1));
    _myInventionPart = GetComponent<InventionPart>();
    // Setup goes on with a null part: the face still works, but the handlers that compare against
    // the part will never activate the power.
    if (!_myInventionPart) engine::Log::Error("Quillomar: {} is missing an InventionPart script!", object().Name());
    auto find = [this](const char* path) { return transform().Find(path); };
    auto frames = [&](const char* path) {
        engine::Transform* t = find(path);
        return t ? t->object().GetComponent<ObjectAnimator>() : nullptr;
    };
    EyeHandler& eyes = holder.AddComponent<EyeHandler>();
    _eyeHandler = &eyes;
    eyes.Init(find(LEFT_PUPIL), find(RIGHT_PUPIL), find(FACE), _myInventionPart.Get(), GetComponent<engine::Animator>(),
              frames(EYES), frames(MOUTH));
}

// ---- run and goal

void Hero::OnInventionStart() { inventionGoalAchieved = false; }

// Blocks activation by touch until the next run starts; laser, horn and direct activation do not
// read this flag.
void Hero::OnGoalAchievedEvent(InventionPart*) { inventionGoalAchieved = true; }

// ---- activation

void Hero::OnHitByLazer(InventionPart* iPart, engine::Collider*) {
    InventionPart* own = _myInventionPart.Get();
    if (own && iPart == own && !own->IsFrozen()) ActivatePower();
}

void Hero::OnActivateHeroPowerEvent(InventionPart* iPart) {
    InventionPart* own = _myInventionPart.Get();
    if (own && iPart == own && !own->IsFrozen()) ActivatePower();
}

// A touch counts when one side is a power collider and the other side is solid. The power collider
// may itself be a trigger, and either side of the pair may be the hero's.
bool Hero::Counts(const engine::Collider* own, const engine::Collider* other) const {
    if (!own || !other) return false;
    for (const engine::Ref<engine::Collider>& power : _powerColliders) {
        const engine::Collider* c = power.Get();
        if (!c) continue;
        if ((own == c && !other->isTrigger) || (other == c && !own->isTrigger)) return true;
    }
    return false;
}

void Hero::OnContactBegan(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning || inventionGoalAchieved) return;
    InventionPart* own = _myInventionPart.Get();
    if (!own) return; // not set up yet: the first 0.1 s
    for (const engine::ContactPoint& point : contact.points) {
        if (!Counts(point.thisCollider, point.otherCollider)) continue;
        if (!own->IsFrozen()) ActivatePower();
        // One counting point settles the whole contact, so a touch at several points activates the
        // power at most once.
        return;
    }
}

// The horn reaches only the side it faces, and both limits are strict. Within range, a flipped
// horn at x = 3 reaches a hero at x = 2 but not one at x = 4; a hero at exactly x = 3 is missed
// either way.
bool Hero::HornReaches(const Vec2& horn, bool hornFlipped, const Vec2& hero) {
    if (glm::length(hero - horn) >= Horn::HORN_EFFECT_DISTANCE) return false;
    return hornFlipped ? hero.x < horn.x : hero.x > horn.x;
}

void Hero::OnHornBlown(Vec2 position, bool isFlipped) {
    const Vec3 p = transform().Position();
    if (!HornReaches(position, isFlipped, {p.x, p.y})) return;
    InventionPart* own = _myInventionPart.Get();
    if (own && !own->IsFrozen()) ActivatePower();
}

// ---- freezing and leaving play

void Hero::OnFreezeEvent(FreezeState state, InventionPart* part) {
    // The null test matters before setup, when a null part would otherwise equal the empty
    // `_myInventionPart`.
    if (!part || part != _myInventionPart.Get()) return;
    if (state == FreezeState::freeze) {
        if (isFrozen) return;
        isFrozen = true;
        Frozen();
    } else {
        // Every state other than `freeze` lands here. The `isFrozen` guards make repeated events
        // harmless, so `Frozen` and `Thawed` run once per change.
        if (!isFrozen) return;
        isFrozen = false;
        Thawed();
    }
}

void Hero::Frozen() {
    if (InventionController::isInventionRunning) DeactivatePower();
}

void Hero::Thawed() {
    if (InventionController::isInventionRunning) SetTrigger("Idle");
}

void Hero::OnActiveStatusEvent(bool isActivate, InventionPart* iPart) {
    if (InventionController::isInventionRunning && !isActivate && iPart && iPart == _myInventionPart.Get())
        DeactivatePower();
}

// ---- helpers of the power heroes

engine::Routine Hero::AwaitAnimationState(std::string_view stateName) {
    const uint32_t path = engine::AnimatorController::Hash("Base Layer." + std::string(stateName));
    while (true) {
        const engine::Animator* a = animator.Get();
        const bool matched = a && a->GetCurrentState(0).fullPathHash == path;
        co_await engine::NextFrame();
        if (matched) co_return;
    }
}

// `seconds` is used only when `waitForState` is false.
engine::Routine Hero::Flinch(bool waitForState, float seconds) {
    SetTrigger("Hit");
    if (waitForState)
        co_await AwaitAnimationState("Hit");
    else
        co_await engine::Seconds(seconds);
}

// Does nothing while `animator` is empty, as it is before `Start`.
void Hero::SetTrigger(std::string_view name) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

void Hero::ResetTrigger(std::string_view name) {
    if (engine::Animator* a = animator.Get()) a->ResetTrigger(name);
}

void Hero::SetBool(std::string_view name, bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool(name, value);
}

void Hero::FaceForward(engine::Transform& particles) const {
    const InventionPart* part = OwnPart();
    const bool flipped = part && part->isFlipped;
    const engine::Transform* parent = particles.Parent();
    // A negative determinant means the parent is already mirrored in the world, so the local sign
    // must be reversed to compensate. A flipped part under a mirrored parent gives -1 * -1 = 1,
    // and the particles keep a positive x scale.
    const double parentSign = parent && glm::determinant(glm::dmat3(parent->LocalToWorld())) < 0 ? -1 : 1;
    const double wanted = (flipped ? -1.0 : 1.0) * parentSign;
    Vec3 scale = particles.LocalScale();
    // Only a wrong sign is changed, so the size is kept and repeated calls do not flip the
    // particles back and forth.
    if ((scale.x < 0) != (wanted < 0)) {
        scale.x = -scale.x;
        particles.SetLocalScale(scale);
    }
}

void Hero::PlaySound(std::string_view key, float pitch) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(key, false, pitch, 1);
}

void Hero::StopSound(std::string_view key) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(key);
}

} // namespace game
