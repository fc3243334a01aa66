/*
 * Registers the component that carries the icon names on a template.
 */
#include "game/invention/menu_icon_cache_data.h"

namespace game {

REGISTER_COMPONENT(MenuIconCacheData);

} // namespace game
