#pragma once
/// The outcome of one HTTP request.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct HttpResponse {
    /// True when an answer came and its status was below 400. An error status counts as a failure of
    /// the transfer, like no connection or an unknown host.
    bool ok = false;
    /// The HTTP status, or 0 when no answer came.
    long status = 0;
    /// The reply as it came, also for an error status.
    std::string body;
    /// Why the request failed, for logs; empty when `ok`.
    std::string error;

    std::string_view Text() const { return body; }
    std::span<const std::byte> Bytes() const { return std::as_bytes(std::span(body.data(), body.size())); }
};

} // namespace engine
