/*
 * Appends the escaped product id to the configured beginning and passes on the browser's answer.
 */
#include "engine/platform/web_store.h"

#include "engine/core/log.h"
#include "engine/net/url.h"

namespace engine {

// Only a reference to `browser` is kept, so it must outlive the store.
WebStore::WebStore(Browser& browser, std::string pageAddress)
    : _browser(browser), _pageAddress(std::move(pageAddress)) {}

bool WebStore::OpenProductPage(std::string_view productId) {
    if (_pageAddress.empty()) {
        Log::Info("This edition has no store page to open");
        return false;
    }
    return _browser.Open(_pageAddress + Url::Escape(productId));
}

} // namespace engine
