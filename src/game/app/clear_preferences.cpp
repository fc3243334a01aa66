/*
 * Registers a component that adds no behaviour to the engine's base.
 */
#include "game/app/clear_preferences.h"

namespace game {

REGISTER_COMPONENT(ClearPreferences);

} // namespace game
