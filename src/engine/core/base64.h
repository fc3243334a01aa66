#pragma once
/// Base64 in the standard alphabet (A-Z, a-z, 0-9, '+', '/') with '=' padding and no line breaks.
///
///     std::string text = Base64::Encode(bytes);
///     if (auto back = Base64::Decode(text)) Use(*back);
///
/// Bytes travel in `std::string`, which holds any byte including zero.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// The bytes behind `text`, or nothing when it is not well-formed Base64: a length that is not a
    /// multiple of four, a character outside the alphabet, or padding anywhere but at the end.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace engine
