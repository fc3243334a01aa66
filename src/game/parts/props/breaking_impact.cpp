#include "game/parts/props/breaking_impact.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/platform_settings.h"
#include "engine/scene/scene_object.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

namespace {
/// A speed at or below this has no direction, units/s.
constexpr double STILL = 1e-5;
/// A part hitting the fragile thing counts this much per kg of its body toward breaking it.
constexpr double MASS_WEIGHT = 1.5;
} // namespace

bool IsHardContact(const engine::ContactPoint& point) {
    if (!point.thisCollider || !point.otherCollider) return false;
    if (point.thisCollider->isTrigger || point.otherCollider->isTrigger) return false;
    return !point.otherCollider->object().CompareTag(InventionController::softTag);
}

bool BreakingImpact(const engine::ContactPoint& point, const engine::Vec3& averageVelocity, float crashVelocity,
                    const engine::Transform& self) {
    const double speed = glm::length(averageVelocity);
    const engine::Vec3 direction = speed > STILL ? averageVelocity / speed : engine::Vec3(0);
    const double squared = averageVelocity.x * averageVelocity.x + averageVelocity.y * averageVelocity.y;
    if (squared * std::abs(glm::dot(point.normal, direction)) > crashVelocity) return true;
    engine::Rigidbody* other = point.otherCollider->AttachedRigidbody();
    if (!other || &other->transform() == &self || other->transform().IsChildOf(self)) return false;
    const InventionPart* part = InventionController::GetInventionPart(point.otherCollider->object().GetHandle());
    if (!part) {
        // A level's author should know of a body that no part owns: it can never break anything.
        if (engine::Engine::Current().settings().IsDevelopment())
            engine::Log::Info("Quillomar: SnowBall collided with a collider that had no InventionPart: {}",
                              point.otherCollider->object().Name());
        return false;
    }
    const engine::Vec2 u = part->AverageVelocity();
    return u.x * u.x + u.y * u.y + MASS_WEIGHT * other->mass > 0.5 * crashVelocity;
}

} // namespace game
