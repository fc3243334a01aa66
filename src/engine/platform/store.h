#pragma once
/// The edition's app store, where the player can find a product's page.

#include <string_view>

namespace engine {

class Store {
public:
    virtual ~Store() = default;

    /// Shows the store's page of `productId`. False when the edition has no store or the page could not
    /// be opened.
    virtual bool OpenProductPage(std::string_view productId) = 0;
};

} // namespace engine
