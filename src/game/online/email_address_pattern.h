#pragma once
/// The form of an e-mail address that the newsletter takes, in either case: a name of letters, digits and
/// "._%+-", an "@", a domain of letters, digits, "." and "-", and a last part of 2 to 4 letters after a dot.

#include <string_view>

namespace game {

struct EmailAddressPattern {
    bool Matches(std::string_view address) const;
};

} // namespace game
