#include "game/app/settings.h"

#include "engine/platform/application.h"

namespace game {

bool Settings::USE_MENU_ICON_CACHING() { return UsesMenuIconCaching(engine::Application::SystemMemoryMegabytes()); }

} // namespace game
