/*
 * Turns a blow on a collected handle collider into one call that closes the scissors; Init has to
 * run first, since without it OnContactBegan has neither scissors nor colliders and returns early.
 */
#include "game/parts/cutters/scissors_handle.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"
#include "game/parts/cutters/scissors.h"

#include <algorithm>
#include <limits>

namespace game {

REGISTER_COMPONENT(ScissorsHandle);

namespace {
/// A squared speed this small is the physics' "no speed at all": the smallest floats, as a single
/// precision engine would compare them.
constexpr double NO_SPEED = 8 * double(std::numeric_limits<float>::denorm_min());
} // namespace

void ScissorsHandle::Init(Scissors& scissors) {
    // A second call changes nothing, so the colliders are not collected twice.
    if (_initialized) return;
    _scissors = &scissors;
    _initialized = true;
    for (engine::Collider* collider : object().GetComponentsInChildren<engine::Collider>(true))
        if (collider->object().Name() == HANDLE_COLLIDER) _handleColliders.emplace_back(collider);
}

void ScissorsHandle::OnContactBegan(const engine::Contact& contact) {
    Scissors* scissors = _scissors.Get();
    if (!scissors) return;
    const engine::Vec3 v = contact.relativeVelocity;
    if (glm::dot(v, v) < NO_SPEED) return;
    for (const engine::ContactPoint& point : contact.points) {
        // Only the blade's own side of the point counts; the first match ends the loop, so a blow
        // touching at several points calls the scissors once.
        const engine::Collider* own = point.thisCollider;
        if (own && std::any_of(_handleColliders.begin(), _handleColliders.end(),
                               [own](const engine::Ref<engine::Collider>& c) { return c.Get() == own; })) {
            scissors->TriggeredScissorsManually();
            return;
        }
    }
}

} // namespace game
