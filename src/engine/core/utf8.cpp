/*
 * Decodes and encodes UTF-8 by hand. Next does all the decoding: counting and cutting step an
 * offset through the text with it, so they agree on what one character is, malformed bytes
 * included. Dropping the last character and splitting at blanks need no decoding, since
 * continuation bytes show in their top two bits and a space byte never occurs inside a multi-byte
 * character.
 */
#include "engine/core/utf8.h"

namespace engine::utf8 {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
} // namespace

// `offset` must be below the text's size. The lead byte gives the length and the top bits, and
// each further byte adds six: ED 95 9C starts as 0xD, becomes 0x355, then 0xD55C.
char32_t Next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    size_t length;
    char32_t codepoint;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codepoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codepoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codepoint = lead & 0x07;
    } else {
        ++offset;
        return REPLACEMENT;
    }
    // Only the lead byte is skipped, so ED 95 at the end of a text reads as two replacements.
    if (offset + length > text.size()) {
        ++offset;
        return REPLACEMENT;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            ++offset;
            return REPLACEMENT;
        }
        codepoint = (codepoint << 6) | (byte & 0x3F);
    }
    offset += length;
    return codepoint;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) Next(text, offset);
    return count;
}

std::string Substring(std::string_view text, size_t start, size_t count) {
    size_t offset = 0;
    for (size_t i = 0; i < start && offset < text.size(); ++i) Next(text, offset);
    const size_t begin = offset;
    for (size_t i = 0; i < count && offset < text.size(); ++i) Next(text, offset);
    return std::string(text.substr(begin, offset - begin));
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void EraseLast(std::string& text) {
    if (text.empty()) return;
    // Stopping at 0 keeps the index in range when the text holds nothing but continuation bytes.
    size_t end = text.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
    text.erase(end);
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = 0;
    // The last word sets `start` to size + 1, which ends the loop. "a  b" gives "a", an empty
    // piece at 2 that is skipped, then "b".
    while (start <= text.size()) {
        size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos) blank = text.size();
        if (blank > start) words.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    return words;
}

} // namespace engine::utf8
