#pragma once
/// MD5 digests, for signing server requests and for checksums that a peer expects in this form.
///
/// MD5 is no protection against a deliberate forgery; it is here because the wire format asks for it.

#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest of `bytes` as 32 lower-case hexadecimal digits, most significant first.
///
///     Md5Hex("abc") == "900150983cd24fb0d6963f7d28e17f72"
std::string Md5Hex(std::string_view bytes);

} // namespace engine
