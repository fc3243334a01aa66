#pragma once
/// MD5 digests, for signing server requests and for checksums that a peer expects in this form.
///
/// MD5 is no protection against a deliberate forgery; it is here because the wire format asks for it.

#include <string>
#include <string_view>

namespace engine {

struct MD5Sum {
    /// The MD5 digest of `bytes` (a text's UTF-8 bytes) as 32 lower-case hexadecimal digits, two a byte,
    /// most significant first.
    ///
    ///     MD5Sum::Md5Crypt("abc") == "900150983cd24fb0d6963f7d28e17f72"
    static std::string Md5Crypt(std::string_view bytes);
};

} // namespace engine
