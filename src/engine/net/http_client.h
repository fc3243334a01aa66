#pragma once
/// Non-blocking HTTP and HTTPS requests.
///
///     http.Post(address, {{"userid", "42"}, {"slot", "3"}}, this, [this](const HttpResponse& reply) {
///         if (reply.ok) Apply(reply.Text());
///     });
///
/// A request never blocks and never answers inside the call that made it, not even when its address is
/// empty or malformed: its callback runs in a later frame, from `Poll`, which the engine calls once a
/// frame. A callback bound to an owner is dropped, and its transfer stopped, once the owner is gone, so
/// a reply that outlives its screen reaches nobody. Only https is spoken, with checked certificates, and
/// a redirect may lead only to https; plain http is refused (as a failure) except to this machine's own
/// loopback addresses (localhost, 127.x.x.x, [::1]), where a local server and the tests live.

#include "engine/core/object.h"
#include "engine/net/http_response.h"
#include "engine/net/url.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The one byte field of a multipart post.
struct HttpFile {
    std::string field;
    std::string fileName;
    std::string contentType; // such as "image/jpeg"
    std::string bytes;
};

class HttpClient {
public:
    using RequestId = uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr double DEFAULT_TIMEOUT = 60;        // s for a whole request; a slow phone network
    static constexpr double CONNECT_TIMEOUT = 15;        // s to reach the server
    static constexpr size_t MAX_REPLY_BYTES = 32u << 20; // a reply beyond this is cut off as a failure

    HttpClient();
    /// Stops every transfer; no callback runs.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// A plain GET. `owner` may be null: then the callback runs whatever happens to the caller.
    RequestId Get(std::string_view address, const Object* owner, Callback done);
    /// A URL-encoded form post of `form`.
    RequestId Post(std::string_view address, const HttpForm& form, const Object* owner, Callback done);
    /// A multipart form post of `fields` and one byte field.
    RequestId PostFile(std::string_view address, const HttpForm& fields, HttpFile file, const Object* owner,
                       Callback done);

    /// Opens a connection to the address's host and port (with the TLS handshake, for https) and closes
    /// it again, sending no request: the answer is `ok` when the host could be reached. A ping for
    /// platforms where the game may not send raw network packets.
    RequestId Connect(std::string_view address, const Object* owner, Callback done);

    /// Stops a request; its callback never runs. False when it had already answered or was never made.
    bool Cancel(RequestId id);

    /// Moves every transfer on, then answers the requests that finished before this call. Once a frame.
    void Poll();
    /// Requests made and not yet answered.
    size_t Pending() const { return _requests.size(); }

    /// Seconds that a whole request may take before it fails; `DEFAULT_TIMEOUT` unless set.
    void SetTimeout(double seconds) { _timeout = seconds; }

private:
    struct Request;

    RequestId Start(std::unique_ptr<Request> request, std::string_view address, const Object* owner, Callback done);
    void Finish(Request& request, int result);
    void Release(Request& request);

    void* _multi = nullptr; // the library's handle; kept out of this header
    std::map<RequestId, std::unique_ptr<Request>> _requests;
    RequestId _nextId = 0;
    uint64_t _polls = 0;
    bool _polling = false;
    double _timeout = DEFAULT_TIMEOUT;
};

} // namespace engine
