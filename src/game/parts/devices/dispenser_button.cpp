/*
 * Turns a contact on the button's colliders into one timed press: slide in, release a part, hold,
 * slide out. Start records the rest and pressed positions in the parent's space, and the routine
 * moves between them. _isTriggered bars new presses until the routine ends or Reset cuts it short
 * on the stop event. The clear-area test stands apart from the press and only queries physics.
 */
#include "game/parts/devices/dispenser_button.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/devices/dispenser.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(DispenserButton);

namespace {
/// The clear-area test sweeps from this far in front of the part to as far behind it, world units.
constexpr double CHECK_DEPTH = 10;
} // namespace

void DispenserButton::Start() {
    engine::Transform* parent = transform().Parent();
    _dispenserParent = parent;
    if (engine::Transform* part = parent ? parent->Parent() : nullptr)
        _myInventionPart = part->object().GetComponent<InventionPart>();
    // This must be read before a press moves the button, because both the slide out and Reset
    // return to it.
    _buttonOriginalPosition = transform().LocalPosition();
    // The press is along the part's own sideways axis, written as a local offset so that a turned
    // dispenser presses the same way.
    const engine::Vec3 inward = transform().Right() * (IsFlipped() ? PRESS_DEPTH : -PRESS_DEPTH);
    // On an unturned, unflipped part the offset is (-0.15, 0, 0); flipped, it is (0.15, 0, 0).
    const engine::Vec3 local = parent ? parent->InverseTransformDirection(inward) : inward;
    _buttonTargetPosition = _buttonOriginalPosition + local;
    for (engine::Collider* collider : object().GetComponentsInChildren<engine::Collider>(true))
        _buttonColliders.emplace_back(collider);
    GameEventManager::stopInventionEvent.Subscribe(this, &DispenserButton::Reset);
}

bool DispenserButton::IsFlipped() const { return _myInventionPart && _myInventionPart->isFlipped; }

void DispenserButton::OnContactBegan(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning || _isTriggered) return;
    // One contact can carry points from several colliders, so it counts when at least one point
    // lies on a collider gathered in Start.
    const bool onButton = std::any_of(contact.points.begin(), contact.points.end(), [&](const auto& point) {
        return std::any_of(_buttonColliders.begin(), _buttonColliders.end(),
                           [&](const auto& c) { return c.Get() == point.thisCollider; });
    });
    if (!onButton) return;
    // Set before the routine starts, so that further contacts during the slide or the hold cannot
    // start a second press.
    _isTriggered = true;
    StartRoutine("ButtonPressedRoutine", ButtonPressedRoutine());
}

engine::Routine DispenserButton::ButtonPressedRoutine() {
    // At 2 units/s the 0.15 units take about 0.075 s, so the button reaches its target early and
    // rests there for the remainder of the 0.2 s. The loop length, not the arrival, sets when the
    // part is released.
    for (double remaining = SLIDE_TIME; remaining > 0; remaining -= engine::Time::FRAME) {
        transform().SetLocalPosition(engine::math::MoveTowards(transform().LocalPosition(), _buttonTargetPosition,
                                                               SLIDE_SPEED * engine::Time::FRAME));
        co_await engine::NextFrame();
    }
    if (Dispenser* dispenser = connectedDispenser.Get()) dispenser->DispenseClosest();
    co_await engine::Seconds(HOLD_TIME);
    for (double remaining = SLIDE_TIME; remaining > 0; remaining -= engine::Time::FRAME) {
        transform().SetLocalPosition(engine::math::MoveTowards(transform().LocalPosition(), _buttonOriginalPosition,
                                                               SLIDE_SPEED * engine::Time::FRAME));
        co_await engine::NextFrame();
    }
    _isTriggered = false;
}

void DispenserButton::Reset() {
    // The routine goes first, or its next frame would move the button again. As it then never
    // reaches its own last line, the flag has to be cleared here.
    StopRoutine("ButtonPressedRoutine");
    transform().SetLocalPosition(_buttonOriginalPosition);
    _isTriggered = false;
}

bool DispenserButton::IsButtonAreaClear() const {
    const double side = IsFlipped() ? -buttonCheckOffset : buttonCheckOffset;
    // The sweep runs along z from 10 units before the button to 10 behind it, hence the length of
    // 20. With the default offset it is centred 0.1 to the right, or 0.1 to the left when flipped.
    const engine::Vec3 from = transform().Position() + engine::Vec3(side, 0, -CHECK_DEPTH);
    const auto hits = engine::Physics::SphereCastAll({from, {0, 0, 1}}, CHECK_RADIUS, 2 * CHECK_DEPTH,
                                                     InventionController::normalInventionPartMask);
    // Triggers and colliders under the button's parent are skipped, so the dispenser's own shapes
    // do not count as obstacles.
    return std::none_of(hits.begin(), hits.end(), [&](const engine::RaycastHit& hit) {
        return hit.collider && !hit.collider->isTrigger &&
               !(_dispenserParent && hit.collider->transform().IsChildOf(*_dispenserParent));
    });
}

} // namespace game
