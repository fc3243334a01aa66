/*
 * Throws parts that touch the pad's trigger and plays the pop that goes with it. Trigger contacts
 * pass through the checks in BounceMecanism, which then animates, throws, sounds and records the
 * part in memory; calling Bounce directly skips the checks and the record. The pop runs in two
 * stages: tweens carry the pad up, and their completion sets returnToOriginal, after which Update
 * eases it back. Update also counts down the memory and holds the pad at rest between runs.
 */
#include "game/parts/props/bouncer.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <algorithm>

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(Bouncer);

namespace {
constexpr int ALL_POSITION_AXES = engine::FREEZE_POSITION_X | engine::FREEZE_POSITION_Y | engine::FREEZE_POSITION_Z;
/// Each boing sounds a little different: its pitch is drawn from this range.
constexpr float PITCH_LOW = 0.9f, PITCH_HIGH = 1.2f;
} // namespace

void Bouncer::Describe(engine::Fields& fields) { fields("bouncyNess", bouncyNess); }

void Bouncer::Start() {
    GameEventManager::stopInventionEvent.Subscribe(this, &Bouncer::OnStopInvention);
    memory.clear();
    if (engine::Transform* t = transform().Find("SpringPivot")) springPivot = &t->object();
    if (engine::Transform* t = transform().Find("Top")) top = &t->object();
    // The rest pose is recorded only when both children exist, and the pop needs both as well.
    if (springPivot && top) {
        originalPositionTop = top->transform().LocalPosition();
        originalScaleSpringPivot = springPivot->transform().LocalScale();
    }
}

void Bouncer::OnStopInvention() { memory.clear(); }

bool Bouncer::Remembers(const engine::SceneObject& partObject) const { return memory.contains(partObject.GetHandle()); }

void Bouncer::BounceMecanism(engine::Collider& other) {
    if (!InventionController::isInventionRunning) return;
    if (other.object().Layer() == InventionController::touchLayer || other.isTrigger) return;
    engine::Rigidbody* body = other.AttachedRigidbody();
    if (!body || body->isKinematic) return;
    InventionPart* part = InventionController::GetInventionPart(other.object().GetHandle());
    // A body is passed over only when all three position axes are frozen; one held in z alone is
    // still thrown.
    if (!part || Remembers(part->object()) || (body->constraints & ALL_POSITION_AXES) == ALL_POSITION_AXES) return;
    AnimationLogic();
    PhysicalPowerManipulation(*body);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::bouncer_bounce, false, EffectRandom::Range(PITCH_LOW, PITCH_HIGH));
    // Keyed by the part's object rather than by the collider, so a part with several colliders is
    // thrown once and not once for each.
    memory[part->object().GetHandle()] = MEMORY_SECONDS;
}

void Bouncer::AnimationLogic() {
    // A new throw can come while the last pop is still running, and two sets of tweens would then
    // move the same transforms.
    if (topPopupTweener && springPopupTweener) {
        topPopupTweener->Kill();
        springPopupTweener->Kill();
    }
    returnToOriginal = false;
    // The pad must be at rest before its position is read below, since the x and z of the tween's
    // goal are taken from it.
    PutAtRest();
    if (!springPivot || !top) return;
    engine::Transform* spring = &springPivot->transform();
    engine::Transform* pad = &top->transform();
    springPopupTweener = &engine::Tweens::Scale(*spring, Vec3(POP_SCALE), POP_SECONDS).SetEase(engine::Ease::OutSine);
    const Vec3 at = pad->LocalPosition();
    topPopupTweener = &engine::Tweens::MoveLocal(*pad, {at.x, POP_TOP_Y, at.z}, POP_SECONDS)
                           .SetEase(engine::Ease::OutSine)
                           .OnComplete([this] { CompletedTween(); })
                           .SetOwner(this);
}

void Bouncer::PhysicalPowerManipulation(engine::Rigidbody& rb) {
    // Clearing the old velocity makes each throw equally strong however hard the part landed. With
    // bouncyNess 10 and an upright pad the push is (0, 10, 0), whatever the mass.
    rb.SetVelocity(Vec3(0));
    rb.AddForce(double(bouncyNess) * transform().Up(), engine::ForceMode::VelocityChange);
    // The spin follows the velocity as it reads now: the push itself only lands at the next step.
    const double vx = rb.Velocity().x;
    rb.AddTorque({0, 0, -vx * double(bouncyNess)}, engine::ForceMode::VelocityChange);
}

void Bouncer::PutAtRest() {
    if (top) top->transform().SetLocalPosition(originalPositionTop);
    if (springPivot) springPivot->transform().SetLocalScale(originalScaleSpringPivot);
}

void Bouncer::Update() {
    engine::Collider* trigger = GetComponent<engine::Collider>();
    if (!InventionController::isInventionRunning) {
        if (trigger) trigger->SetEnabled(false);
        PutAtRest();
        return;
    }
    if (trigger) trigger->SetEnabled(true);
    if (returnToOriginal && springPivot && top) {
        // The share of the remaining way covered this frame: 7 * 0.02 s gives 0.14. A long frame
        // of 0.2 s would give 1.4, and the clamp to 1 keeps the pad from shooting past its rest
        // pose.
        const double t = std::clamp(RETURN_RATE * engine::Time::SmoothDelta(), 0.0, 1.0);
        engine::Transform& pad = top->transform();
        engine::Transform& spring = springPivot->transform();
        pad.SetLocalPosition(glm::mix(pad.LocalPosition(), originalPositionTop, t));
        spring.SetLocalScale(glm::mix(spring.LocalScale(), originalScaleSpringPivot, t));
    }
    const float dt = float(engine::Time::Delta());
    for (auto it = memory.begin(); it != memory.end();) {
        // An entry goes on the pass after its time falls below zero. With frames of 0.2 s, 0.5
        // becomes 0.3, 0.1 and -0.1, and the fourth pass erases it. The iterator returned by erase
        // is needed because the old one is no longer valid.
        if (it->second < 0) {
            it = memory.erase(it);
        } else {
            it->second -= dt;
            ++it;
        }
    }
}

} // namespace game
