/*
 * Percent-encodes text byte by byte and joins escaped name and value pairs into a form body, so
 * that a separator inside the data cannot be mistaken for a real one.
 */
#include "engine/net/url.h"

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string Url::Escape(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char ch : text) {
        // Unsigned, because a negative char would give a negative index into HEX below.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            escaped.push_back(ch);
        } else {
            escaped.push_back('%');
            escaped.push_back(HEX[c >> 4]);
            escaped.push_back(HEX[c & 0xf]);
        }
    }
    return escaped;
}

std::string Url::EncodeForm(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Every field adds at least '=', so the body is empty only before the first one.
        if (!body.empty()) body.push_back('&');
        body += Escape(name);
        body.push_back('=');
        body += Escape(value);
    }
    return body;
}

} // namespace engine
