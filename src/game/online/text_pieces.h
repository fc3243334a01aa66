#pragma once
/// Reading the server's replies: the pieces of a text between separators.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The pieces of `text` between any of `separators`, without the empty ones.
inline std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace game
