/*
 * Holds the one browser in use and makes the system browser when it is asked for and none is set.
 */
#include "game/app/in_app_browser.h"

#include "game/app/system_in_app_browser.h"

namespace game {

InAppBrowser& InAppBrowser::Current() {
    if (!instance) instance = std::make_unique<SystemInAppBrowser>();
    return *instance;
}

// The former browser is destroyed here, so references obtained earlier from Current() end with it.
void InAppBrowser::SetCurrent(std::unique_ptr<InAppBrowser> browser) { instance = std::move(browser); }

} // namespace game
