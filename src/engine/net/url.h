#pragma once
/// Escaping for web addresses and form bodies.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Fields of a form, in the order they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

class Url {
public:
    /// `text` with every byte but the unreserved ones (A-Z, a-z, 0-9, '-', '.', '_', '~') written as
    /// %XX, so that it can stand as a query value or a form field: Escape("a b&c") == "a%20b%26c".
    static std::string Escape(std::string_view text);
    /// The body of a URL-encoded form: "name=value&name=value", both sides escaped.
    static std::string EncodeForm(const HttpForm& form);
};

} // namespace engine
