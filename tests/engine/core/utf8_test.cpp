/*
 * Checks that text is counted, cut, read and shortened by whole UTF-8 characters, and that broken
 * bytes never stall or swallow their neighbours.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf8, CountsAndCutsCharactersNotBytes) {
    // 1 + 3 + 3 + 1 bytes make 8, but only 4 characters.
    const std::string text = "a\xED\x95\x9C\xEA\xB8\x80z"; // a, two Hangul syllables, z
    EXPECT_EQ(text.size(), 8u);
    EXPECT_EQ(utf8::Length(text), 4u);
    EXPECT_EQ(utf8::Substring(text, 1, 2), "\xED\x95\x9C\xEA\xB8\x80");
    EXPECT_EQ(utf8::Substring(text, 3), "z");
    // A start beyond the end gives an empty string, not an error.
    EXPECT_EQ(utf8::Substring(text, 9), "");
}

TEST(Utf8, MalformedBytesEachCountAsOneCharacter) {
    const std::string broken = "x\xE2\x82" // a sequence cut short at the end
                               "\xFF";     // never valid
    // x, E2, 82 and FF count one each.
    EXPECT_EQ(utf8::Length(broken), 4u);
    size_t offset = 1;
    EXPECT_EQ(utf8::Next(broken, offset), U'\xFFFD');
    // Only one byte is passed over, so 82 is looked at by itself next.
    EXPECT_EQ(offset, 2u);
}

TEST(Utf8, AppendRoundTrips) {
    std::string out;
    // One character of each encoded length, 1 to 4 bytes, 10 bytes in all.
    for (char32_t c : {U'A', U'\x416', U'\xD55C', U'\x1F600'}) utf8::Append(out, c);
    size_t offset = 0;
    for (char32_t c : {U'A', U'\x416', U'\xD55C', U'\x1F600'}) EXPECT_EQ(utf8::Next(out, offset), c);
    EXPECT_EQ(offset, out.size());
}

TEST(Utf8, WordsAreThePiecesBetweenSpacesWithoutEmptyOnes) {
    using Words = std::vector<std::string_view>;
    EXPECT_EQ(engine::utf8::Words("Level 1  completed "), (Words{"Level", "1", "completed"}));
    EXPECT_EQ(engine::utf8::Words("  "), Words{});
    EXPECT_EQ(engine::utf8::Words("théâtre"), (Words{"théâtre"}));
}

TEST(Utf8, EraseLastTakesOffAWholeCharacter) {
    const struct {
        std::string text, left;
    } cases[] = {{"", ""},
                 {"a", ""},
                 {"ab", "a"},
                 {"a\xED\x95\x9C", "a"},
                 {"\xF0\x9F\x98\x80", ""},
                 {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}};
    // Covers last characters of one to four bytes; empty text stays empty.
    for (const auto& c : cases) {
        std::string text = c.text;
        utf8::EraseLast(text);
        EXPECT_EQ(text, c.left) << c.text;
    }
}
