/*
 * Turns a contact on the cap into one press. CollisionLogic sets `_isTriggered` and starts
 * ButtonPressedRoutine, which calls the device, lowers the cap, asks IsButtonAreaClear once a
 * frame until nothing is in the way, raises the cap and then clears the flag. The end of a run
 * cuts this short through Reset(true).
 */
#include "game/parts/triggers/trigger_button.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/invention/area_probe.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/triggers/triggerable.h"

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(TriggerButton);

namespace {
constexpr const char* PRESS_ROUTINE = "ButtonPressedRoutine";
} // namespace

void TriggerButton::Describe(engine::Fields& fields) {
    fields("triggerable", triggerable)("buttonCheckOffset", buttonCheckOffset);
}

void TriggerButton::Start() {
    AdvanceCollision::Start();
    // Without a parent `_button` stays empty: a press still calls the device and takes its time,
    // but no cap moves and the area counts as clear.
    if (engine::Transform* cap = transform().Parent()) {
        _button = &cap->object();
        _buttonOriginalPosition = cap->LocalPosition();
        // Down along the cap's own down, in the space its position is kept in, so that a turned button
        // sinks into itself like an upright one.
        _buttonTargetPosition = _buttonOriginalPosition + cap->LocalRotation() * Vec3(0, -PRESS_DEPTH, 0);
    }
    _buttonCollider = GetComponent<engine::Collider>();
    _inventionPart = InventionController::GetInventionPart(object().GetHandle());
    GameEventManager::stopInventionEvent.Subscribe(this, &TriggerButton::OnStopInventionEvent);
}

void TriggerButton::CollisionLogic(const engine::Contact& collision) {
    if (!InventionController::isInventionRunning || _isTriggered) return;
    const engine::Collider* cap = _buttonCollider.Get();
    for (const engine::ContactPoint& point : collision.points) {
        // The cap may be on either side of the contact pair, so both orders are tested; a trigger
        // collider on the other side does not press.
        const bool pressed = (point.thisCollider == cap && point.otherCollider && !point.otherCollider->isTrigger) ||
                             (point.otherCollider == cap && point.thisCollider && !point.thisCollider->isTrigger);
        if (!pressed) continue;
        // Set before the routine starts, so the stay contacts of the same body cannot begin a
        // second press.
        _isTriggered = true;
        StartRoutine(PRESS_ROUTINE, ButtonPressedRoutine());
        return;
    }
}

bool TriggerButton::IsButtonAreaClear() const {
    if (!_button) return true;
    const Vec3 cap = _button->transform().Position();
    const InventionPart* own = _inventionPart.Get();
    for (const engine::RaycastHit& hit : AreaProbe({cap.x, cap.y + buttonCheckOffset, cap.z}, CLEAR_RADIUS))
        if (!own || !hit.collider->transform().IsChildOf(own->transform())) return false;
    return true;
}

engine::Routine TriggerButton::MoveCap(Vec3 to) {
    for (double remaining = PRESS_TIME; remaining > 0;) {
        const double dt = engine::Time::Delta();
        if (_button) {
            engine::Transform& cap = _button->transform();
            const Vec3 from = cap.LocalPosition();
            const Vec3 gap = to - from;
            // The step is a distance, dt / PRESS_TIME units: a 0.02 s frame moves the cap 0.05, so
            // a gap of 0.15 closes in about three frames and the cap rests for what is left of
            // PRESS_TIME. When the cap is already there, length is 0 and the first choice avoids
            // dividing by it.
            const double step = dt / PRESS_TIME, length = glm::length(gap);
            cap.SetLocalPosition(length <= step ? to : from + gap * (step / length));
        }
        remaining -= dt;
        co_await engine::NextFrame();
    }
}

engine::Routine TriggerButton::ButtonPressedRoutine() {
    if (Triggerable* device = triggerable.Get())
        device->OnTriggered();
    else
        engine::Log::Warn("Quillomar - the object to trigger is not set!");
    co_await MoveCap(_buttonTargetPosition);
    bool clear = false;
    do {
        // The answer is acted on one frame later, so the cap stays down for at least a frame after
        // the descent.
        clear = IsButtonAreaClear();
        co_await engine::NextFrame();
    } while (!clear);
    co_await MoveCap(_buttonOriginalPosition);
    _isTriggered = false;
}

void TriggerButton::Reset(bool isHardReset) {
    if (isHardReset) {
        // A routine left running would go on moving the cap after it is put back.
        StopRoutine(PRESS_ROUTINE);
        if (_button) _button->transform().SetLocalPosition(_buttonOriginalPosition);
    }
    _isTriggered = false;
}

} // namespace game
