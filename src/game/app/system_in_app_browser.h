#pragma once
/// The in-app browser of the desktop: the page opens in the player's own browser (through the engine,
/// with no shell), which has no bar to colour and no channel to the game.

#include "game/app/in_app_browser.h"

namespace game {

class SystemInAppBrowser : public InAppBrowser {
public:
    bool Open(std::string_view url, const Options& options) override;
    void RunScript(std::string_view script) override {}
};

} // namespace game
