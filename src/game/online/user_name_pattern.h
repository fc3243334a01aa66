#pragma once
/// The form of a user name: one or more letters A to Z (in either case), digits or underscores.

#include <string_view>

namespace game {

struct UserNamePattern {
    bool Matches(std::string_view name) const;
};

} // namespace game
