#pragma once
/// Small operations on scene objects.

#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
struct RaycastHit;
} // namespace engine

namespace game {

class VantroUtil {
public:
    /// Local position 0, local scale 1, no rotation.
    static void ResetTransform(engine::Transform& transform);
    /// Among the hits on triggers, the transform of the collider that lies nearest (in x and y) to where
    /// its ray hit it; the first hit counts at any distance when it is a trigger. Null without one.
    static engine::Transform* GetTransformClosestToHitPoint(const std::vector<engine::RaycastHit>& hits);
    /// The first direct child of `parent` whose name is exactly `name`, or null; children's children are
    /// not searched.
    static engine::SceneObject* GetChildByName(const engine::SceneObject& parent, std::string_view name);
    /// The object at `path` below `parent` ("Normal/Flame", as `Transform::Find` reads it), or null; null
    /// too when `parent` is.
    static engine::SceneObject* GetChildByPath(const engine::SceneObject* parent, std::string_view path);
};

} // namespace game
