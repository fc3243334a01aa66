#pragma once
/// A web page shown for the game, with a title bar of its own: the cross-promotion page. The page can
/// send the game short text messages, and the game can run a script in it.
///
/// On the desktop (`SystemInAppBrowser`) the page opens in the player's own browser, which carries no
/// messages either way. A test puts in a browser of its own with `SetCurrent`.

#include "engine/core/event.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

class InAppBrowser {
public:
    /// How the browser's bar looks around the page.
    struct Options {
        std::string pageTitle;
        std::string backgroundColor; // "#rrggbb"
        std::string textColor;       // "#rrggbb"
    };

    virtual ~InAppBrowser() = default;

    /// Shows the page at `url`; false when it could not be opened.
    virtual bool Open(std::string_view url, const Options& options) = 0;
    /// Runs `script` in the page now shown; nothing when there is none or no way to reach it.
    virtual void RunScript(std::string_view script) = 0;

    /// A text message from the page.
    engine::Event<const std::string&> messageFromPage;

    /// The browser of this platform; made on first use.
    static InAppBrowser& Current();
    /// Replaces it (none brings back the platform's own).
    static void SetCurrent(std::unique_ptr<InAppBrowser> browser);

private:
    static inline std::unique_ptr<InAppBrowser> instance;
};

} // namespace game
