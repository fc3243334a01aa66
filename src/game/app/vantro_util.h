#pragma once
/// Small operations on scene objects.

#include <string_view>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class VantroUtil {
public:
    /// Local position 0, local scale 1, no rotation.
    static void ResetTransform(engine::Transform& transform);
    /// The first direct child of `parent` whose name is exactly `name`, or null; children's children are
    /// not searched.
    static engine::SceneObject* GetChildByName(const engine::SceneObject& parent, std::string_view name);
};

} // namespace game
