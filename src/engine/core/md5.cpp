/*
 * Hashes the bytes in one OpenSSL call and spells the digest as hexadecimal text, throwing if the
 * library refuses MD5.
 */
#include "engine/core/md5.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace engine {

std::string MD5Sum::Md5Crypt(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");

    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first, so byte 0x3e becomes '3' then 'e'.
        hex.push_back(DIGITS[digest[i] >> 4]);
        hex.push_back(DIGITS[digest[i] & 0xf]);
    }
    return hex;
}

} // namespace engine
