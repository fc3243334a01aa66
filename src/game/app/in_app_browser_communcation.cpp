/*
 * Subscribes to the in-app browser's page messages on start and sorts each one by its text: the
 * ping is answered with a script run in the page, and the two prefixes open a store page in the
 * system browser. A message that matches none of them is ignored.
 */
#include "game/app/in_app_browser_communcation.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/net/url.h"
#include "engine/platform/browser.h"
#include "game/app/in_app_browser.h"

namespace game {

REGISTER_COMPONENT(InAppBrowserCommuncation);

namespace {

constexpr size_t ID_START = 7; // both prefixes are seven characters long

void OpenStorePage(std::string_view page, std::string_view id) {
    engine::Engine::Current().browser().Open(std::string(page) + engine::Url::Escape(id));
}

} // namespace

void InAppBrowserCommuncation::Start() {
    InAppBrowser::Current().messageFromPage.Subscribe(this, &InAppBrowserCommuncation::OnMessageFromJS);
}

void InAppBrowserCommuncation::OnMessageFromJS(const std::string& jsMessage) {
    if (jsMessage == CHECK_NATIVE) {
        engine::Log::Info("Ping message 'checknative' received!");
        InAppBrowser::Current().RunScript("SetNativeToTrue()");
    } else if (jsMessage.starts_with(GOOGLE_PREFIX)) {
        engine::Log::Info("Go to google play");
        // The matched prefix guarantees at least seven characters, so substr cannot throw:
        // "google=abc" gives "abc", and "google=" alone gives an empty id.
        OpenStorePage(GOOGLE_PLAY_PAGE, std::string_view(jsMessage).substr(ID_START));
    } else if (jsMessage.starts_with(AMAZON_PREFIX)) {
        engine::Log::Info("Go to amazon appstore");
        OpenStorePage(AMAZON_APPSTORE_PAGE, std::string_view(jsMessage).substr(ID_START));
    }
}

} // namespace game
