#pragma once
/// Opens web addresses outside the game, in the player's own browser.

#include <string_view>

namespace engine {

class Browser {
public:
    virtual ~Browser() = default;

    /// Asks for `address` to be shown. Only http and https addresses are opened; anything else is
    /// refused with a warning. True when the request went out (not that a page appeared).
    virtual bool Open(std::string_view address) = 0;

    /// Whether `address` is one that `Open` accepts: it starts with "http://" or "https://" (in any
    /// case), names a host, and holds no blank or control character.
    static bool IsWebAddress(std::string_view address);
};

} // namespace engine
