/*
 * Stateless helpers that reset a transform or look up scene objects, returning non-owning
 * pointers, or null when nothing fits.
 */
#include "game/app/vantro_util.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace game {

void VantroUtil::ResetTransform(engine::Transform& transform) {
    transform.SetLocalPosition(engine::Vec3(0));
    transform.SetLocalScale(engine::Vec3(1));
    // The quaternion's w comes first, so this is the identity.
    transform.SetRotation(engine::Quat(1, 0, 0, 0));
}

engine::Transform* VantroUtil::GetTransformClosestToHitPoint(const std::vector<engine::RaycastHit>& hits) {
    constexpr double FARTHEST = 7777; // units; beyond every level
    double best = FARTHEST;
    engine::Transform* closest = nullptr;
    for (size_t i = 0; i < hits.size(); ++i) {
        const engine::RaycastHit& hit = hits[i];
        if (!hit.collider || !hit.collider->isTrigger) continue;
        const engine::Vec3 at = hit.collider->transform().Position();
        // Measured from the collider's own position, with z left out: a trigger at (3, 4) hit at
        // (0, 0) is 5 away.
        const double distance = glm::length(engine::Vec2(at.x - hit.point.x, at.y - hit.point.y));
        // The index is that of the whole list, so when the first hit is no trigger, later ones
        // must be nearer than FARTHEST. On a tie the earlier hit stays.
        if (i == 0 || distance < best) {
            best = distance;
            closest = &hit.collider->transform();
        }
    }
    return closest;
}

engine::SceneObject* VantroUtil::GetChildByName(const engine::SceneObject& parent, std::string_view name) {
    for (engine::Transform* child : parent.transform().Children())
        if (child->object().Name() == name) return &child->object();
    return nullptr;
}

engine::SceneObject* VantroUtil::GetChildByPath(const engine::SceneObject* parent, std::string_view path) {
    engine::Transform* found = parent ? parent->transform().Find(path) : nullptr;
    return found ? &found->object() : nullptr;
}

} // namespace game
