#pragma once
/// The server's command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct ServerOptions {
    std::filesystem::path data;                    ///< the folder with the database and the announcement picture
    std::string host = "127.0.0.1";                ///< where to listen: loopback unless asked otherwise
    int port = DEFAULT_PORT;                       ///< 0 picks a free one
    std::string publicUrl;                         ///< how players reach the server; empty: http(s)://host:port
    std::filesystem::path certificate, privateKey; ///< both set: serve HTTPS
    std::string requestKey = DEFAULT_REQUEST_KEY;  ///< the shared word that signs requests
    bool benchmark = false;

    /// The port the game's own `./play` expects.
    static constexpr int DEFAULT_PORT = 8642;
    /// The request key the game uses unless COGWRIGHTS_KEY says otherwise.
    static constexpr const char* DEFAULT_REQUEST_KEY = "brass";
};

/// Reads the command line (and COGWRIGHTS_KEY for the request key); a message in `error` when it is wrong.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& arguments, std::string& error);

/// How to call the server, for `--help` and for a wrong command line.
extern const char* const SERVER_USAGE;

} // namespace server
