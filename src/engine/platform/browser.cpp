#include "engine/platform/browser.h"

#include <cctype>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool Browser::IsWebAddress(std::string_view address) {
    size_t rest = 0;
    if (StartsWithNoCase(address, "http://"))
        rest = 7;
    else if (StartsWithNoCase(address, "https://"))
        rest = 8;
    else
        return false;
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    // The host is what follows the scheme up to the path, query or fragment; it must not be empty.
    const size_t hostEnd = address.find_first_of("/?#", rest);
    return (hostEnd == std::string_view::npos ? address.size() : hostEnd) > rest;
}

} // namespace engine
