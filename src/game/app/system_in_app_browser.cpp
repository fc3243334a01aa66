/*
 * Passes the address to the engine's browser and returns its answer; the options have no effect
 * here.
 */
#include "game/app/system_in_app_browser.h"

#include "engine/engine.h"
#include "engine/platform/browser.h"

namespace game {

bool SystemInAppBrowser::Open(std::string_view url, const Options&) {
    return engine::Engine::Current().browser().Open(url);
}

} // namespace game
