/*
 * Searches a contact's points for one whose own collider shares a branch with the handler, and
 * stops at the first. A contact with no points, or none with an own collider, counts as swapped.
 */
#include "game/app/collision_extension.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"

namespace game {

bool CollisionExtension::IsSwapped(const engine::Contact& contact, const engine::Transform& handler) {
    for (const engine::ContactPoint& point : contact.points) {
        if (!point.thisCollider) continue;
        const engine::Transform& own = point.thisCollider->transform();
        if (&own == &handler || own.IsChildOf(handler) || handler.IsChildOf(own)) return false;
    }
    return true;
}

} // namespace game
