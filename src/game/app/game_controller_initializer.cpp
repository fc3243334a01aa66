/*
 * Looks for the app root by name and instantiates its template only when none is found.
 */
#include "game/app/game_controller_initializer.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace game {

REGISTER_COMPONENT(GameControllerInitializer);

void GameControllerInitializer::Awake() {
    if (engine::SceneObject::Find(ROOT_NAME)) return;
    // The search above goes by this name, so the new object must bear it for later initializers to
    // find it.
    if (engine::SceneObject* root = engine::Templates::Instantiate(ROOT_NAME)) root->SetName(ROOT_NAME);
}

} // namespace game
