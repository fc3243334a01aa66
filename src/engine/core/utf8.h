#pragma once
/// UTF-8 text measured and cut in characters (code points), never in bytes: a Korean syllable is three
/// bytes but one character, and a cut must never split one.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

/// Decodes the code point at `offset` and moves `offset` past it. A malformed byte reads as U+FFFD and
/// moves on by one, so a loop over any input always ends.
char32_t Next(std::string_view text, size_t& offset);
/// Number of code points.
size_t Length(std::string_view text);
/// Up to `count` code points from the code point at index `start`.
std::string Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);
/// Appends a code point as UTF-8.
void Append(std::string& out, char32_t codepoint);
/// Takes the last character off, all of its bytes; nothing for an empty text.
void EraseLast(std::string& text);
/// The words of a text: the pieces between single spaces, leaving out the empty ones that runs of
/// spaces make. They point into `text`.
std::vector<std::string_view> Words(std::string_view text);

} // namespace engine::utf8
