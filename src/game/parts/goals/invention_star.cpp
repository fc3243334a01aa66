/*
 * Runs a star through its cycle of swinging, being collected and being restored. Contacts come in
 * through the reporter on the trigger child to StarLogic, beams through OnHitByBeam, and both end
 * in Collect once their filters pass. Collecting switches off renderers, colliders and light but
 * leaves the object active, so the same component can still remove its burst and answer the next
 * stop or start.
 */
#include "game/parts/goals/invention_star.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/goals/invention_star_collision_reporter.h"
#include "game/parts/goals/star_controll.h"

#include <random>

namespace game {

REGISTER_COMPONENT(InventionStar);

namespace {

constexpr const char* GIFT_MARK = "Gift";
constexpr const char* TRIGGER_CHILD = "_Collider";
constexpr const char* LIGHT_CHILD = "__Light";
constexpr const char* BURST_TEMPLATE = "Effects/StarBurst";
constexpr const char* SWING_ROUTINE = "RotateHappily";

/// Whether `t` is `ancestor` or lies below it.
bool IsAtOrBelow(const engine::Transform& t, const engine::Transform& ancestor) {
    return &t == &ancestor || t.IsChildOf(ancestor);
}

} // namespace

void InventionStar::Describe(engine::Fields& fields) {
    fields("giftContent", giftContent)("rotationTransform", rotationTransform);
}

// The mark may stand anywhere in the name, but its case counts: "BigGift" is a gift, "Biggift" is
// not. Start relies on this having run first.
void InventionStar::Awake() { isGift = object().Name().find(GIFT_MARK) != std::string::npos; }

void InventionStar::Start() {
    if (isGift) {
        // A gift leaves at once, before the scene's first frame is drawn. Nothing of this component may be
        // touched after this line: it is gone.
        engine::SceneObject::DestroyImmediate(&object());
        return;
    }
    // Only a direct child is accepted. It is moved onto the star's own position and its collider
    // made a trigger, so parts pass through the star instead of bumping into it.
    if (engine::Transform* trigger = transform().Find(TRIGGER_CHILD); trigger && trigger->Parent() == &transform()) {
        auto& reporter = trigger->object().AddComponent<InventionStarCollisionReporter>();
        trigger->SetParent(&transform());
        trigger->SetPosition(transform().Position());
        if (auto* collider = trigger->object().GetComponent<engine::Collider>()) collider->isTrigger = true;
        reporter.inventionStar = this;
        inventionStarCollisionReporter = &reporter;
    } else {
        engine::Log::Warn("Quillomar: the star {} has no child {}", object().Name(), TRIGGER_CHILD);
    }
    // Has to be found before SetShown runs, which uses it to tell which renderers and colliders to
    // leave alone.
    collisionIndicator = GetComponentInChildren<CollisionIndicator>(true);
    // Taken before any swing starts; it is both the middle of the swing and the pose restored at
    // the stop.
    originalEulers = transform().Euler();
    SetShown(true);
    inventionPart = InventionController::GetInventionPart(object().GetHandle());
    if (engine::Transform* light = transform().Find(LIGHT_CHILD))
        _light = light->object().GetComponent<engine::Light>();

    GameEventManager::startInventionEvent.Subscribe(this, &InventionStar::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &InventionStar::OnStopInvention);
    GameEventManager::hitByLazerEvent.Subscribe(this, &InventionStar::OnHitByBeam);
    GameEventManager::hitByFreezeBeamEvent.Subscribe(this, &InventionStar::OnHitByBeam);
}

void InventionStar::OnDestroy() { StarControll::ResetInventionStars(); }

// Writes the name found into giftContent as well, so the last known name survives when the part
// later has no consequence.
const std::string& InventionStar::GetGiftContent() {
    if (InventionPart* part = inventionPart.Get()) {
        if (engine::SceneObject* picked = part->GetPickedConsequence())
            giftContent = picked->Name();
        else if (engine::SceneObject* fixed = part->prePickedConsequence.Get())
            giftContent = fixed->Name();
    }
    return giftContent;
}

void InventionStar::StarLogic(engine::Collider& other) {
    // Triggers are refused so that other sensing areas do not collect the star, and the test below
    // refuses scenery outside the invention's parts.
    if (!InventionController::isInventionRunning || other.isTrigger) return;
    const engine::Transform* root = InventionController::inventionPartsParent();
    if (!root || !IsAtOrBelow(other.transform(), *root)) return;
    Collect();
}

void InventionStar::OnHitByBeam(InventionPart* iPart, engine::Collider*) {
    // The null test on iPart matters: without it, a beam that reports no part would match a star
    // that has none.
    if (InventionController::isInventionRunning && iPart && iPart == inventionPart.Get()) Collect();
}

void InventionStar::Collect() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(SFX::star_Reward1, false, EffectRandom::Range(MIN_PITCH, MAX_PITCH), 1);
    StarControll::AddStar(*this);
    // Switches off the trigger's collider too, so contacts and beams have nothing left to hit for
    // the rest of the run.
    SetShown(false);
    if (engine::SceneObject* burst =
            engine::Templates::Instantiate(BURST_TEMPLATE, transform().Position(), engine::Quat(1, 0, 0, 0))) {
        const engine::Ref<engine::SceneObject> made = burst;
        // The burst may be gone before its 2 s are up, so the callback holds a reference and tests
        // it instead of using a bare pointer.
        Invoke(BURST_LIFETIME, [made] {
            if (made) engine::SceneObject::Destroy(made.Get());
        });
    }
    // SetShown handles renderers and colliders only, so the light is switched here and again at
    // the stop.
    if (_light) _light->SetEnabled(false);
}

void InventionStar::SetShown(bool shown) {
    const engine::Transform* indicator = collisionIndicator ? &collisionIndicator->transform() : nullptr;
    auto outsideIndicator = [indicator](const engine::Component& c) {
        return !indicator || !IsAtOrBelow(c.transform(), *indicator);
    };
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        if (outsideIndicator(*renderer)) renderer->SetEnabled(shown);
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true))
        if (outsideIndicator(*collider)) collider->SetEnabled(shown);
}

void InventionStar::OnStartInvention() {
    StarControll::ResetInventionStars();
    SetShown(true);
    StartRoutine(SWING_ROUTINE, RotateHappily());
}

void InventionStar::OnStopInvention() {
    if (_light) _light->SetEnabled(true);
    SetShown(true);
    // The routine ends first so that it cannot start another tween; then the running tween is
    // killed, as it would otherwise turn the object away from the restored rotation.
    StopRoutine(SWING_ROUTINE);
    if (engine::SceneObject* swinging = rotationTransform.Get()) {
        engine::Tweens::Kill(*swinging);
        swinging->transform().SetRotation(engine::math::FromEuler(originalEulers));
    }
}

// Each pass starts one tween and waits out its length. Placed at 10 degrees with rotDir false, the
// object turns to 55, then -35, then 55 again; the first leg covers 45 degrees and later ones 90
// in the same time. rotDir is not reset at a stop, so the next run may begin to the other side.
// The loop ends if the object disappears.
engine::Routine InventionStar::RotateHappily() {
    while (engine::SceneObject* swinging = rotationTransform.Get()) {
        const engine::Vec3 to = originalEulers + engine::Vec3(0, 0, rotDir ? -SWING_ANGLE : SWING_ANGLE);
        engine::Tweens::Rotate(swinging->transform(), to, SWING_TIME).SetEase(engine::Ease::InOutSine);
        rotDir = !rotDir;
        remainingTime = SWING_TIME;
        while (remainingTime > 0) {
            co_await engine::NextFrame();
            remainingTime -= float(engine::Time::Delta());
        }
    }
}

} // namespace game
