#include "game/parts/props/find_mesh_collider.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

#include <functional>

namespace game {

REGISTER_COMPONENT(FindMeshCollider);

void FindMeshCollider::Start() {
    // Every descendant that is active now, deepest last, so that each keeps its own flag.
    std::vector<engine::SceneObject*> active;
    const std::function<void(engine::Transform&)> collect = [&](engine::Transform& node) {
        for (engine::Transform* child : node.Children()) {
            if (child->object().IsActiveInHierarchy()) active.push_back(&child->object());
            collect(*child);
        }
    };
    collect(transform());
    for (engine::SceneObject* each : active) each->SetActive(false);
}

} // namespace game
