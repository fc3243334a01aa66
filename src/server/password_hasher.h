#pragma once
/// Account passwords are never stored: each is kept as a salted PBKDF2-SHA256 hash, plus a keyed lookup
/// digest (HMAC-SHA256 under the server's own secret) so that an account can be found by its password
/// when a player recovers it.

#include <string>
#include <string_view>

namespace server {

class PasswordHasher {
public:
    /// `secret` is the server's random lookup key (kept in its database).
    explicit PasswordHasher(std::string secret) : _secret(std::move(secret)) {}

    /// "pbkdf2-sha256$ITERATIONS$SALT$HASH" (hexadecimal salt and hash), with a fresh random salt.
    std::string Hash(std::string_view password) const;
    /// Whether `password` matches a record made by `Hash`; false for a damaged record.
    bool Verify(std::string_view password, std::string_view record) const;
    /// The lookup digest of `password`, in hexadecimal.
    std::string Lookup(std::string_view password) const;

    /// Random bytes from the system's generator, in hexadecimal.
    static std::string RandomHex(std::size_t bytes);

    /// Work factor of new hashes: about 40 ms on one core, slow enough to make guessing dear.
    static constexpr int ITERATIONS = 120000;

private:
    std::string _secret;
};

} // namespace server
