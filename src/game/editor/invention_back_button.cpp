/*
 * Logs a warning and destroys its whole object on start, without running the base class's Start.
 */
#include "game/editor/invention_back_button.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(InventionBackButton);

void InventionBackButton::Start() {
    engine::Log::Warn("InventionBackButton is OLD and should not be in the scene!!!");
    engine::SceneObject::Destroy(&object());
}

} // namespace game
