/*
 * Requests the first scene from the given engine's world and keeps no state of its own.
 */
#include "game/app/game_start.h"

#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace game {

void StartGame(engine::Engine& engine) { engine.world().Scenes().Load(FIRST_SCENE); }

} // namespace game
