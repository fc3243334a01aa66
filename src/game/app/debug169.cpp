/*
 * Marks its object as kept once it starts, so later scene loads spare it.
 */
#include "game/app/debug169.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(Debug169);

void Debug169::Start() { engine::Scenes::Keep(object()); }

} // namespace game
