/*
 * Lets the touch handler start as usual, then logs a warning and destroys the whole object it sits
 * on, not just this component.
 */
#include "game/invention/storage_button.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(StorageButton);

void StorageButton::Describe(engine::Fields& fields) { fields("storageState", storageState); }

void StorageButton::Start() {
    TouchHandler::Start();
    engine::Log::Warn("StorageButton is OLD and should not be in this scene! Deleting now.");
    engine::SceneObject::Destroy(&object());
}

} // namespace game
