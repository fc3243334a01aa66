#include "game/app/vantro_util.h"

#include "engine/scene/scene_object.h"

namespace game {

void VantroUtil::ResetTransform(engine::Transform& transform) {
    transform.SetLocalPosition(engine::Vec3(0));
    transform.SetLocalScale(engine::Vec3(1));
    transform.SetRotation(engine::Quat(1, 0, 0, 0));
}

engine::SceneObject* VantroUtil::GetChildByName(const engine::SceneObject& parent, std::string_view name) {
    for (engine::Transform* child : parent.transform().Children())
        if (child->object().Name() == name) return &child->object();
    return nullptr;
}

} // namespace game
