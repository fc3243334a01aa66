/*
 * Pushes a body back up toward a remembered height. Start and the run-start event both store the
 * position, and Step measures against it, adding force only while the body is below it.
 */
#include "game/parts/props/physics_hover.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(PhysicsHover);

void PhysicsHover::Describe(engine::Fields& fields) { fields("dampness", dampness)("kineticPower", kineticPower); }

void PhysicsHover::Start() {
    originalPosition = transform().Position();
    _rigidbody = GetComponent<engine::Rigidbody>();
    GameEventManager::startInventionEvent.Subscribe(this, &PhysicsHover::OnStartInventionEvent);
}

void PhysicsHover::OnStartInventionEvent() { originalPosition = transform().Position(); }

void PhysicsHover::Step() {
    engine::Rigidbody* body = _rigidbody.Get();
    const engine::Vec3 at = transform().Position();
    if (!body || at.y >= originalPosition.y) return;
    // The distance is three-dimensional, so sideways drift strengthens the lift too. With the
    // defaults, mass 2 and 1 unit straight below: 25 * 2 * (1 + 0.25) = 62.5.
    const double push = double(kineticPower) * body->mass * (glm::distance(at, originalPosition) + double(dampness));
    body->AddForce({0, push, 0});
}

} // namespace game
