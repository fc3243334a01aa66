#pragma once
/// Answers the cross-promotion page: it may ask whether it is shown inside the game ("checknative"), and
/// ask for another app's store page ("google=<package id>", "amazon=<app id>").
///
/// The id from the page is escaped into the store's address, and the address goes to the system with
/// no shell, so nothing a page sends can become part of a command or reach another address.

#include "engine/scene/component.h"

#include <string>

namespace game {

class InAppBrowserCommuncation : public engine::Component {
public:
    static constexpr const char* CHECK_NATIVE = "checknative";
    static constexpr const char* GOOGLE_PREFIX = "google=";
    static constexpr const char* AMAZON_PREFIX = "amazon=";
    /// The store pages, to which the escaped id is added.
    static constexpr const char* GOOGLE_PLAY_PAGE = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* AMAZON_APPSTORE_PAGE = "https://www.amazon.com/gp/mas/dl/android?p=";

    void OnMessageFromJS(const std::string& jsMessage);

protected:
    void Start() override;
};

} // namespace game
