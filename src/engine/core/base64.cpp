/*
 * Turns bytes into padded Base64 text and back, three bytes to four characters. Both directions
 * use one alphabet, the decoder through a reverse table built from it at compile time. Decoding is
 * strict about length and characters: line breaks or spaces make it return nothing.
 */
#include "engine/core/base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Outside 0..63, so it cannot be mistaken for a character's value.
constexpr int8_t INVALID = -1;

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) entry = INVALID;
    // The cast keeps the index from going negative where `char` is signed.
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> REVERSE = MakeReverse();

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // The exact length, rounded up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Going through `uint8_t` first stops a byte above 127 from sign-extending over its
        // neighbours. "Man" becomes 0x4D616E, cut into 19, 22, 5 and 46: "TWFu".
        const uint32_t n =
            uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint32_t(uint8_t(bytes[i + 2]));
        text.push_back(ALPHABET[(n >> 18) & 63]);
        text.push_back(ALPHABET[(n >> 12) & 63]);
        text.push_back(ALPHABET[(n >> 6) & 63]);
        text.push_back(ALPHABET[n & 63]);
    }
    // One or two bytes remain; the missing ones count as zero bits. "Ma" gives "TWE=" and "M"
    // gives "TQ==".
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        text.push_back(ALPHABET[(n >> 18) & 63]);
        text.push_back(ALPHABET[(n >> 12) & 63]);
        text.push_back(rest == 2 ? ALPHABET[(n >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // Also makes the look at the second-last character below valid, since text that is not empty
    // has at least four. Empty text decodes to an empty string, not to a failure.
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    const size_t end = text.size() - padding;
    uint32_t bits = 0;
    int count = 0;
    for (size_t i = 0; i < end; ++i) {
        const int8_t value = REVERSE[static_cast<unsigned char>(text[i])];
        if (value == INVALID) return std::nullopt; // also a '=' before the end
        bits = bits << 6 | uint32_t(value);
        if (++count == 4) {
            bytes.push_back(char((bits >> 16) & 0xff));
            bytes.push_back(char((bits >> 8) & 0xff));
            bytes.push_back(char(bits & 0xff));
            bits = 0;
            count = 0;
        }
    }
    // Like most decoders, the unused low bits of a padded end are ignored.
    if (count == 3) { // one '=': 18 bits
        // "TWE=" leaves 19, 22 and 4, together 79236: shifted by 10 that is 77, 'M', and by 2 its
        // low byte is 97, 'a'.
        bytes.push_back(char((bits >> 10) & 0xff));
        bytes.push_back(char((bits >> 2) & 0xff));
    } else if (count == 2) { // two '=': 12 bits
        // "TQ==" leaves 19 and 16, together 1232, and 1232 >> 4 is 77, 'M'. A count of 1 cannot
        // occur, as at most two characters of a group are padding.
        bytes.push_back(char((bits >> 4) & 0xff));
    }
    return bytes;
}

} // namespace engine
