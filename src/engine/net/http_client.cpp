/*
 * Runs HTTP transfers through one libcurl multi handle. Each kind of request builds a Request
 * around an easy handle and passes it to Start, which sets the common options and files it in
 * _requests under a rising id. Poll drives the transfers; Finish turns a result into an
 * HttpResponse and frees the handles, and a later Poll takes the request out of the map and runs
 * its callback. Nothing is answered unless Poll keeps being called.
 */
#include "engine/net/http_client.h"

#include "engine/core/log.h"

#include <cctype>
#include <cstdio>
#include <curl/curl.h>
#include <mutex>
#include <vector>

namespace engine {

// State of one request from Start until its answer. libcurl holds raw pointers to it and to its
// errorText, so it must not move in memory while the transfer lives; that is why the map stores it
// through a unique_ptr.
struct HttpClient::Request {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    bool hasOwner = false;
    Handle owner;
    Callback done;
    std::string reply;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    bool finished = false;
    uint64_t finishedAt = 0; // the poll that saw it finish; it answers in a later one
    HttpResponse response;

    // Looks the owner up by handle instead of keeping a pointer that could dangle. A request made
    // without an owner never counts as abandoned.
    bool OwnerGone() const { return hasOwner && !Object::Find(owner); }
};

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

// libcurl's global setup belongs to the process, so all clients share one flag.
void InitLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// 1.5 becomes 1500. Zero or less becomes 0, which libcurl takes as no limit for the whole
// transfer.
long Milliseconds(double seconds) { return seconds > 0 ? long(seconds * 1000) : 0; }

// Whether an address speaks plain http to a host other than this machine's own loopback: such a request
// could be read or changed on the way, so it is refused. Letters of the scheme and host in any case.
bool IsPlainHttpOffLoopback(std::string_view address) {
    auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string scheme = lower(address.substr(0, 7));
    if (scheme != "http://") return false;
    std::string_view rest = address.substr(7);
    // The path is cut off before the user part, so an '@' in a query is not mistaken for one:
    // "me@localhost:8080/a" shrinks to "me@localhost:8080", then to "localhost:8080".
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    std::string host;
    // An IPv6 host contains colons itself, so it ends at its bracket: "[::1]:8080" gives "[::1]".
    if (rest.starts_with('['))
        host = lower(rest.substr(0, rest.find(']') + 1));
    else
        host = lower(rest.substr(0, rest.find(':')));
    return !(host == "localhost" || host == "[::1]" || host.starts_with("127."));
}

} // namespace

HttpClient::HttpClient() {
    InitLibraryOnce();
    _multi = curl_multi_init();
    if (!_multi) Log::Error("The HTTP library could not start; every request will fail");
}

HttpClient::~HttpClient() {
    // The easy handles have to leave the multi handle before that is cleaned up.
    for (auto& [id, request] : _requests) Release(*request);
    _requests.clear();
    if (_multi) curl_multi_cleanup(Multi(_multi));
}

HttpClient::RequestId HttpClient::Get(std::string_view address, const Object* owner, Callback done) {
    auto request = std::make_unique<Request>();
    request->easy = curl_easy_init();
    return Start(std::move(request), address, owner, std::move(done));
}

HttpClient::RequestId HttpClient::Connect(std::string_view address, const Object* owner, Callback done) {
    auto request = std::make_unique<Request>();
    request->easy = curl_easy_init();
    if (request->easy) curl_easy_setopt(request->easy, CURLOPT_CONNECT_ONLY, 1L);
    return Start(std::move(request), address, owner, std::move(done));
}

HttpClient::RequestId HttpClient::Post(std::string_view address, const HttpForm& form, const Object* owner,
                                       Callback done) {
    auto request = std::make_unique<Request>();
    request->easy = curl_easy_init();
    if (request->easy) {
        const std::string body = Url::EncodeForm(form);
        // The size must be set before the body: COPYPOSTFIELDS copies at once, using that size.
        // The copy also lets the local string go out of scope.
        curl_easy_setopt(request->easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(request->easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    return Start(std::move(request), address, owner, std::move(done));
}

HttpClient::RequestId HttpClient::PostFile(std::string_view address, const HttpForm& fields, HttpFile file,
                                           const Object* owner, Callback done) {
    auto request = std::make_unique<Request>();
    request->easy = curl_easy_init();
    if (request->easy && (request->mime = curl_mime_init(request->easy))) {
        for (const auto& [name, value] : fields) {
            curl_mimepart* part = curl_mime_addpart(request->mime);
            curl_mime_name(part, name.c_str());
            // Passing the length keeps zero bytes inside a value from ending it early.
            curl_mime_data(part, value.data(), value.size());
        }
        curl_mimepart* part = curl_mime_addpart(request->mime);
        curl_mime_name(part, file.field.c_str());
        curl_mime_data(part, file.bytes.data(), file.bytes.size()); // copied by the library
        curl_mime_filename(part, file.fileName.c_str());
        curl_mime_type(part, file.contentType.empty() ? "application/octet-stream" : file.contentType.c_str());
        curl_easy_setopt(request->easy, CURLOPT_MIMEPOST, request->mime);
    }
    return Start(std::move(request), address, owner, std::move(done));
}

HttpClient::RequestId HttpClient::Start(std::unique_ptr<Request> request, std::string_view address, const Object* owner,
                                        Callback done) {
    // Ids start at 1, so 0 never names a request. As they only rise, the map's order is the order
    // of the calls.
    const RequestId id = ++_nextId;
    request->id = id;
    request->done = std::move(done);
    if (owner) {
        request->hasOwner = true;
        request->owner = owner->GetHandle();
    }

    CURLcode setup = request->easy ? CURLE_OK : CURLE_FAILED_INIT;
    if (CURL* easy = request->easy) {
        // A string_view need not end in a zero byte, which libcurl expects of a URL.
        const std::string url(address);
        // Only the web: no file://, no other protocol. Plain http only to this machine itself (a local
        // server); everywhere else https with a checked certificate, and a redirect only to https.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Cogwrights");
        // Read once here, so SetTimeout affects only requests made after it.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(_timeout));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(CONNECT_TIMEOUT));
        // The plus turns the lambda into a plain function pointer, which a variadic call such as
        // curl_easy_setopt needs.
        curl_easy_setopt(
            easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) {
                auto& into = *static_cast<Request*>(user);
                const size_t bytes = size * count;
                // Checked before appending, so the stored reply never exceeds the limit; one of
                // exactly 32 MiB still passes.
                if (into.reply.size() + bytes > MAX_REPLY_BYTES) {
                    into.tooLarge = true;
                    return size_t(0); // makes the library stop the transfer
                }
                into.reply.append(data, bytes);
                return bytes;
            });
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorText);
        // Lets Poll get from a finished easy handle back to its Request.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
        setup =
            IsPlainHttpOffLoopback(url) ? CURLE_UNSUPPORTED_PROTOCOL : curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        if (setup == CURLE_UNSUPPORTED_PROTOCOL && IsPlainHttpOffLoopback(url))
            std::snprintf(request->errorText, CURL_ERROR_SIZE, "plain http is only spoken to this machine; use https");
        if (setup == CURLE_OK && (!_multi || curl_multi_add_handle(Multi(_multi), easy) != CURLM_OK))
            setup = CURLE_FAILED_INIT;
    }
    if (setup != CURLE_OK) {
        // Answered like any failure: from a later poll, never from here.
        Finish(*request, setup);
        // Must follow Finish, which stamps the current count. Made after poll 4, the request gets
        // 5: poll 5 passes it over and poll 6 answers, as for a transfer seen finishing in poll 5.
        request->finishedAt = _polls + 1;
    }
    _requests.emplace(id, std::move(request));
    return id;
}

void HttpClient::Finish(Request& request, int result) {
    const auto code = static_cast<CURLcode>(result);
    HttpResponse& response = request.response;
    // The status has to be read before Release frees the handle.
    if (request.easy) curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(request.reply);
    if (code != CURLE_OK) {
        // The size limit comes first, since libcurl itself would only report a failed write. Next
        // comes the detailed text in errorText, then the general text for the code.
        response.error = request.tooLarge ? fmt::format("the reply is larger than {} bytes", MAX_REPLY_BYTES)
                                          : (request.errorText[0] ? request.errorText : curl_easy_strerror(code));
    } else if (response.status >= 400) {
        response.error = fmt::format("HTTP status {}", response.status);
    }
    response.ok = response.error.empty();
    request.finished = true;
    request.finishedAt = _polls;
    Release(request);
}

// Clears each pointer it frees, so a second call does nothing; a finished request is released by
// Finish and may be released again by Cancel or the destructor. The form goes last because the
// easy handle refers to it.
void HttpClient::Release(Request& request) {
    if (request.easy) {
        if (_multi) curl_multi_remove_handle(Multi(_multi), request.easy);
        curl_easy_cleanup(request.easy);
        request.easy = nullptr;
    }
    if (request.mime) {
        curl_mime_free(request.mime);
        request.mime = nullptr;
    }
}

// Also works on a request that has finished but is still waiting for its answer. From inside its
// own callback it returns false, as Poll has already taken the request out of the map.
bool HttpClient::Cancel(RequestId id) {
    auto it = _requests.find(id);
    if (it == _requests.end()) return false;
    Release(*it->second);
    _requests.erase(it);
    return true;
}

void HttpClient::Poll() {
    if (_polling) return; // a callback that polls again would answer out of order
    _polling = true;
    ++_polls;

    // Requests whose owner is gone end here, without their callback.
    for (auto it = _requests.begin(); it != _requests.end();) {
        if (it->second->OwnerGone()) {
            Release(*it->second);
            it = _requests.erase(it);
        } else {
            ++it;
        }
    }

    if (_multi) {
        int running = 0;
        // Does whatever can be done now and returns without waiting for the network.
        curl_multi_perform(Multi(_multi), &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // The result is passed by value because Finish removes the handle, after which
            // libcurl's message is no longer valid.
            if (request) Finish(*reinterpret_cast<Request*>(request), message->data.result);
        }
    }

    // Answer in the order the requests were made. A callback may make or cancel requests.
    std::vector<RequestId> ready;
    // The strict comparison puts off a transfer that finished in this very poll until the next
    // one.
    for (const auto& [id, request] : _requests)
        if (request->finished && request->finishedAt < _polls) ready.push_back(id);
    for (RequestId id : ready) {
        // Looked up again by id, since an earlier callback may have canceled this request and
        // erased its entry.
        auto it = _requests.find(id);
        if (it == _requests.end()) continue;
        // Taken out of the map before the callback, so Pending() no longer counts it and the
        // response stays alive throughout the call.
        std::unique_ptr<Request> request = std::move(it->second);
        _requests.erase(it);
        // The owner is checked once more because a callback earlier in this loop may have
        // destroyed it.
        if (!request->OwnerGone() && request->done) request->done(request->response);
    }
    _polling = false;
}

} // namespace engine
