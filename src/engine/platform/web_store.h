#pragma once
/// A store whose product pages are web pages: the page address is a fixed beginning followed by the
/// product id, escaped as a query value.
///
///     WebStore store(browser, "https://store.example/app?id=");
///     store.OpenProductPage("com.example.game");   // opens https://store.example/app?id=com.example.game

#include "engine/platform/browser.h"
#include "engine/platform/store.h"

#include <string>

namespace engine {

class WebStore final : public Store {
public:
    /// With an empty `pageAddress` the edition has no store and nothing is opened.
    WebStore(Browser& browser, std::string pageAddress);

    bool OpenProductPage(std::string_view productId) override;

private:
    Browser& _browser;
    std::string _pageAddress;
};

} // namespace engine
