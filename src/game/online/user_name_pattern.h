#pragma once
/// The form of a user name: one or more letters A to Z (in either case), digits or underscores.

#include <string_view>

namespace game {

struct UserNamePattern {
    /// The longest user name, in characters, as the server takes them.
    static constexpr int MAX_LENGTH = 10;
    bool Matches(std::string_view name) const;
};

} // namespace game
