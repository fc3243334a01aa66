/*
 * Tests a name byte by byte and stops at the first misfit; MAX_LENGTH plays no part here.
 */
#include "game/online/user_name_pattern.h"

namespace game {

bool UserNamePattern::Matches(std::string_view name) const {
    if (name.empty()) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

} // namespace game
