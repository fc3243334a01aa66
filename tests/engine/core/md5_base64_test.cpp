/*
 * Compares MD5 and Base64 results with known values, then checks that decoding undoes encoding and
 * refuses malformed text.
 */
#include "engine/core/base64.h"
#include "engine/core/md5.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Md5, KnownDigests) {
    EXPECT_EQ(MD5Sum::Md5Crypt(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5Sum::Md5Crypt("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Sum::Md5Crypt("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // The bytes of the text are hashed, so UTF-8 and zero bytes count.
    EXPECT_EQ(MD5Sum::Md5Crypt("\xc3\xa5"), MD5Sum::Md5Crypt(std::string_view("\xc3\xa5", 2)));
    // The explicit length keeps the zero byte in the view; hashing that stopped there would see
    // only "a".
    EXPECT_NE(MD5Sum::Md5Crypt(std::string_view("a\0b", 3)), MD5Sum::Md5Crypt("a"));
}

TEST(Base64, EncodesWithPadding) {
    // Three bytes make four letters. One byte left over gives two letters and "==", two give three
    // letters and "=".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string_view("\xff\xfe\0", 3), "//4A"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), std::string(bytes)) << text;
    }
}

TEST(Base64, EveryByteRoundTrips) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(char(i));
    // 556 bytes in all, one more than a multiple of three, so padding follows the zero bytes.
    bytes += std::string(300, '\0'); // stored records end in a tail of zero bytes
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
}

TEST(Base64, RefusesMalformedText) {
    // "Zg==Zg==" has a valid length and valid letters, but padding may stand only at the end.
    // Spaces and line breaks are refused, not skipped.
    for (std::string_view text : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Zm 9v", "Zm9v\n"})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

} // namespace
} // namespace engine
