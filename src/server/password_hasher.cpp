/*
 * Builds and checks self-describing password records, and makes the digests used to find an
 * account by password. Hash and Verify both go through Derive, so a record matches when the same
 * password, salt and iteration count are fed in again. Lookup works apart from them: it has no
 * salt and depends on the secret given to the constructor. Failures inside OpenSSL throw, while a
 * malformed record makes Verify return false.
 */
#include "server/password_hasher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace server {

namespace {

constexpr std::string_view SCHEME = "pbkdf2-sha256";
constexpr std::size_t SALT_BYTES = 16;
constexpr std::size_t HASH_BYTES = 32;

// The high half of each byte comes first, so 0xAF becomes "af" and the text has twice as many
// characters as there are bytes.
std::string ToHex(const unsigned char* bytes, std::size_t count) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        hex.push_back(DIGITS[bytes[i] >> 4]);
        hex.push_back(DIGITS[bytes[i] & 0xf]);
    }
    return hex;
}

bool FromHex(std::string_view hex, std::vector<unsigned char>& bytes) {
    if (hex.size() % 2 != 0) return false;
    bytes.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1g" yields 1 but
        // leaves the end one short and is refused.
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc() || end != hex.data() + i + 2) return false;
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

std::array<unsigned char, HASH_BYTES> Derive(std::string_view password, const std::vector<unsigned char>& salt,
                                             int iterations) {
    std::array<unsigned char, HASH_BYTES> hash{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(hash.size()),
                          hash.data()) != 1)
        throw std::runtime_error("PBKDF2 is not available");
    return hash;
}

} // namespace

// The parts joined by "$" never contain that character themselves, which lets Verify split on it.
// With the present constants a record has 13 + 1 + 6 + 1 + 32 + 1 + 64 = 118 characters.
std::string PasswordHasher::Hash(std::string_view password) const {
    std::vector<unsigned char> salt(SALT_BYTES);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("no random bytes");
    const auto hash = Derive(password, salt, ITERATIONS);
    return std::string(SCHEME) + "$" + std::to_string(ITERATIONS) + "$" + ToHex(salt.data(), salt.size()) + "$" +
           ToHex(hash.data(), hash.size());
}

bool PasswordHasher::Verify(std::string_view password, std::string_view record) const {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = record.find('$', start);
        // For the last piece `end` is npos, and substr cuts the oversized count down to what is
        // left.
        pieces.push_back(record.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (pieces.size() != 4 || pieces[0] != SCHEME) return false;
    int iterations = 0;
    const auto [end, error] = std::from_chars(pieces[1].data(), pieces[1].data() + pieces[1].size(), iterations);
    if (error != std::errc() || end != pieces[1].data() + pieces[1].size() || iterations < 1) return false;
    std::vector<unsigned char> salt, expected;
    if (!FromHex(pieces[2], salt) || !FromHex(pieces[3], expected) || expected.size() != HASH_BYTES) return false;
    // The count comes from the record, not from ITERATIONS, so old records still verify after that
    // constant changes.
    const auto hash = Derive(password, salt, iterations);
    return CRYPTO_memcmp(hash.data(), expected.data(), HASH_BYTES) == 0;
}

// Equal passwords must give equal digests here, since RecoverUser searches for the digest by
// equality.
std::string PasswordHasher::Lookup(std::string_view password) const {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), _secret.data(), static_cast<int>(_secret.size()),
              reinterpret_cast<const unsigned char*>(password.data()), password.size(), digest.data(), &length))
        throw std::runtime_error("HMAC is not available");
    return ToHex(digest.data(), length);
}

std::string PasswordHasher::RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) throw std::runtime_error("no random bytes");
    return ToHex(random.data(), random.size());
}

} // namespace server
