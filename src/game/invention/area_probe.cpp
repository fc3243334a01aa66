/*
 * A point at z = 3 is swept from z = -7 over a length of 20 to z = 13, and hits without a collider
 * are dropped with the triggers, so callers may use `collider` unchecked.
 */
#include "game/invention/area_probe.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/invention/invention_controller.h"

#include <algorithm>

namespace game {

std::vector<engine::RaycastHit> AreaProbe(const engine::Vec3& point, double radius) {
    const engine::Ray ray{{point.x, point.y, point.z - AREA_PROBE_HALF_DEPTH}, {0, 0, 1}};
    std::vector<engine::RaycastHit> hits = engine::Physics::SphereCastAll(
        ray, radius, 2 * AREA_PROBE_HALF_DEPTH, InventionController::normalInventionPartMask, false);
    std::erase_if(hits, [](const engine::RaycastHit& hit) { return !hit.collider || hit.collider->isTrigger; });
    return hits;
}

} // namespace game
