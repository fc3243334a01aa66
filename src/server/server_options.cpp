/*
 * Turns the argument list into ServerOptions in one pass, then checks the rules that involve the
 * finished result. Values are layered: the struct's defaults first, then the environment for the
 * request key, then the flags, with a later flag replacing an earlier one. The first problem found
 * ends the parse with a message and no options.
 */
#include "server/server_options.h"

#include <charconv>
#include <cstdlib>

namespace server {

// The host and port named in this text repeat the defaults in ServerOptions, so change them
// together.
const char* const SERVER_USAGE =
    "usage: cogwrights-server --data DIR [--port N] [--host H] [--public-url URL] [--cert FILE --key FILE]\n"
    "                         [--request-key WORD]\n"
    "       cogwrights-server --bench [--data DIR]\n"
    "Listens on 127.0.0.1:8642 unless told otherwise. The request key (five lower-case letters) is the one\n"
    "the game signs its requests with; it comes from --request-key, else COGWRIGHTS_KEY, else the default.\n"
    "--bench fills a scratch database with 10,000 players and measures friend-status polls on loopback.\n";

namespace {

bool IsRequestKey(const std::string& word) {
    if (word.size() != 5) return false;
    for (const char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

} // namespace

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& arguments, std::string& error) {
    ServerOptions options;
    // Read before the flags so that --request-key can override it. A variable that is set but
    // empty leaves the default in place.
    if (const char* key = std::getenv("COGWRIGHTS_KEY"); key && *key) options.requestKey = key;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // This is the one flag without a value, so it must be handled before the next argument is
        // consumed.
        if (flag == "--bench") {
            options.benchmark = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = "missing value after " + flag;
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (flag == "--data") {
            options.data = value;
        } else if (flag == "--host") {
            options.host = value;
        } else if (flag == "--port") {
            const auto [end, result] = std::from_chars(value.data(), value.data() + value.size(), options.port);
            // Both checks are needed: "80x" parses as 80 but stops early, and "70000" parses fully
            // but is out of range. Zero passes, and asks Bind for a free port.
            if (result != std::errc() || end != value.data() + value.size() || options.port < 0 ||
                options.port > 65535) {
                error = "not a port: " + value;
                return std::nullopt;
            }
        } else if (flag == "--public-url") {
            options.publicUrl = value;
            while (!options.publicUrl.empty() && options.publicUrl.back() == '/') options.publicUrl.pop_back();
        } else if (flag == "--cert") {
            options.certificate = value;
        } else if (flag == "--key") {
            options.privateKey = value;
        } else if (flag == "--request-key") {
            options.requestKey = value;
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    // Checked after the loop so that a key from the environment meets the same rule as one from a
    // flag.
    if (!IsRequestKey(options.requestKey)) {
        error = "the request key must be five lower-case letters";
        return std::nullopt;
    }
    // WebServer chooses HTTPS by looking at the certificate alone, so a certificate without a key
    // must not get past this point.
    if (options.certificate.empty() != options.privateKey.empty()) {
        error = "--cert and --key go together";
        return std::nullopt;
    }
    if (options.data.empty() && !options.benchmark) {
        error = "--data is needed";
        return std::nullopt;
    }
    return options;
}

} // namespace server
