#include "game/online/email_address_pattern.h"

namespace game {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

/// Not empty, and every character a letter, a digit or one of `others`.
bool MadeOf(std::string_view text, std::string_view others) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!IsLetterOrDigit(c) && others.find(c) == std::string_view::npos) return false;
    return true;
}

} // namespace

bool EmailAddressPattern::Matches(std::string_view address) const {
    const size_t at = address.find('@');
    if (at == std::string_view::npos || !MadeOf(address.substr(0, at), "._%+-")) return false;
    const std::string_view domain = address.substr(at + 1);
    // The last part holds no dot, so it begins after the domain's last one.
    const size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos || !MadeOf(domain.substr(0, dot), ".-")) return false;
    const std::string_view last = domain.substr(dot + 1);
    if (last.size() < 2 || last.size() > 4) return false;
    for (const char c : last)
        if (!IsLetter(c)) return false;
    return true;
}

} // namespace game
