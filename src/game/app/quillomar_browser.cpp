/*
 * Passes the address to the current in-app browser with a fixed title and colours.
 */
#include "game/app/quillomar_browser.h"

#include "game/app/in_app_browser.h"

namespace game {

void QuillomarBrowser::OpenURL(std::string_view url) {
    InAppBrowser::Current().Open(url, {PAGE_TITLE, BAR_BACKGROUND, BAR_TEXT});
}

} // namespace game
