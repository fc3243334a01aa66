/*
 * Runs the elevator's press as one routine: sink the button, open the hatch, shut it, wait for a
 * clear button, rise. Contacts come in from outside through OnElevatorCollisionEnter, and
 * _isTriggered lets one press run at a time. The hatch is moved only by changing the target of its
 * hinge spring. Reset ends a press in both cases: softly as the routine's last step, or hard on
 * the stop event, when the routine has to be stopped as well.
 */
#include "game/parts/devices/elevator_button.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(ElevatorButton);

namespace {
/// The clear-area test sweeps from this far in front of the part to as far behind it, world units.
constexpr double CHECK_DEPTH = 10;
} // namespace

void ElevatorButton::Start() {
    // The nodes are found by climbing from this one: button, box, side root, then the part. Each
    // step allows for a missing parent, and the later code checks the pointers it uses.
    _button = transform().Parent();
    engine::Transform* box = _button ? _button->Parent() : nullptr;
    _elevatorTransform = box ? box->Parent() : nullptr;
    if (engine::Transform* part = _elevatorTransform ? _elevatorTransform->Parent() : nullptr)
        _myInventionPart = part->object().GetComponent<InventionPart>();
    if (engine::Transform* hatch = _elevatorTransform ? _elevatorTransform->Find("Hatch") : nullptr)
        _hatchSpring = hatch->object().GetComponent<engine::HingeJoint>();
    _buttonCollider = object().GetComponent<engine::Collider>();
    if (_button) {
        _buttonOriginalPosition = _button->LocalPosition();
        // Down along the button's own up, written as a local offset so that a turned elevator sinks its
        // button into the box.
        const engine::Vec3 down = -_button->Up() * PRESS_DEPTH;
        engine::Transform* parent = _button->Parent();
        _buttonTargetPosition = _buttonOriginalPosition + (parent ? parent->InverseTransformDirection(down) : down);
    }
    GameEventManager::stopInventionEvent.Subscribe(this, &ElevatorButton::OnStopInvention);
}

void ElevatorButton::OnElevatorCollisionEnter(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning || _isTriggered || !_buttonCollider) return;
    // The elevator forwards contacts from its whole body, so those that do not touch this button's
    // collider are filtered out here.
    const bool onButton = std::any_of(contact.points.begin(), contact.points.end(),
                                      [&](const auto& point) { return point.thisCollider == _buttonCollider.Get(); });
    if (!onButton) return;
    _isTriggered = true;
    StartRoutine("ButtonPressedRoutine", ButtonPressedRoutine());
}

void ElevatorButton::SetHatchSpring(double targetPosition) {
    engine::HingeJoint* hinge = _hatchSpring.Get();
    if (!hinge) return;
    // Only the target angle changes; the hinge keeps the stiffness and damping it already has.
    // Target 0 is the shut position.
    hinge->SetSpring(true, hinge->spring, hinge->damper, targetPosition);
}

void ElevatorButton::Open() {
    const bool flipped = _myInventionPart && _myInventionPart->isFlipped;
    SetHatchSpring(flipped ? OPEN_ANGLE : -OPEN_ANGLE);
}

// Needs a non-null _button, which the routine checks before each call. The 0.15 units take about
// 0.075 s at 2 units/s, and the button then stays at the target until the 0.6 s are over.
engine::Routine ElevatorButton::Slide(engine::Vec3 target) {
    // A frame's move each frame, the first one at once (a press may come in the middle of a step).
    for (double remaining = SLIDE_TIME; remaining > 0; remaining -= engine::Time::FRAME) {
        _button->SetLocalPosition(
            engine::math::MoveTowards(_button->LocalPosition(), target, SLIDE_SPEED * engine::Time::FRAME));
        co_await engine::NextFrame();
    }
}

engine::Routine ElevatorButton::ButtonPressedRoutine() {
    if (_button) co_await Slide(_buttonTargetPosition);
    Open();
    co_await engine::Seconds(OPEN_TIME);
    Close();
    co_await engine::Seconds(CLOSE_TIME);
    // The area is looked at before each wait, so even a free button waits 0.1 s before it rises.
    // An unobstructed press thus lasts about 0.6 + 3 + 1.3 + 0.1 + 0.6 = 5.6 s.
    for (;;) {
        const bool clear = IsButtonAreaClear();
        co_await engine::Seconds(CLEAR_CHECK_INTERVAL);
        if (clear) break;
    }
    if (_button) co_await Slide(_buttonOriginalPosition);
    // A soft reset, because a hard one would stop the very routine that is running this line.
    Reset(false);
}

bool ElevatorButton::IsButtonAreaClear() const {
    // Without a button there is nothing to lie on, and answering true lets the waiting loop end.
    if (!_button) return true;
    const engine::Vec3 from = _button->Position() + engine::Vec3(0, buttonCheckOffset, -CHECK_DEPTH);
    const auto hits = engine::Physics::SphereCastAll({from, {0, 0, 1}}, CHECK_RADIUS, 2 * CHECK_DEPTH,
                                                     InventionController::normalInventionPartMask);
    // The button and the rest of this side hang below _elevatorTransform and would otherwise be
    // hit by every sweep, keeping the button down for good.
    return std::none_of(hits.begin(), hits.end(), [&](const engine::RaycastHit& hit) {
        return hit.collider && !hit.collider->isTrigger &&
               !(_elevatorTransform && hit.collider->transform().IsChildOf(*_elevatorTransform));
    });
}

void ElevatorButton::Reset(bool isHardReset) {
    // Stopping comes before the move, so that no pending slide or hatch step runs after the button
    // is back up.
    if (isHardReset) {
        StopRoutine("ButtonPressedRoutine");
        if (_button) _button->SetLocalPosition(_buttonOriginalPosition);
    }
    SetHatchSpring(0);
    _isTriggered = false;
}

} // namespace game
