/*
 * On start it runs the base class's touch set-up, logs a warning and then destroys its own object.
 */
#include "game/invention/dev_invention_save.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(DevInventionSave);

void DevInventionSave::Start() {
    TouchHandler::Start();
    engine::Log::Warn("DevInventionSave is OLD and should not be in this scene! Deleting now.");
    engine::SceneObject::Destroy(&object());
}

} // namespace game
