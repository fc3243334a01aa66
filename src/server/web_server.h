#pragma once
/// The game's web server: the request scripts under "/cogwrights/inventions/", the thumbnail upload
/// address and bucket, the announcement feed and the discovery script that also serves as the
/// connectivity page. Every signed request is checked against its MD5 signature before anything is read.

#include "server/server_options.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace server {

class Store;

class WebServer {
public:
    WebServer(Store& store, ServerOptions options);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    /// Binds the listening socket (a free port when the options say 0); the port, or -1.
    int Bind();
    /// Answers requests until `Stop`.
    void Listen();
    void Stop();
    /// The address players reach the server by, without a trailing slash.
    const std::string& PublicUrl() const { return _publicUrl; }

    /// The first path segment of every address the server answers.
    static constexpr const char* SEGMENT = "/cogwrights";

private:
    void AddRoutes();
    void AddScripts();
    std::string NewUploadToken();
    bool IsUploadToken(const std::string& token);
    void PostThumbnail(const httplib::Request& request, httplib::Response& response);
    void Announcement(httplib::Response& response);
    void AnnouncementPicture(const httplib::Request& request, httplib::Response& response);

    Store& _store;
    ServerOptions _options;
    std::unique_ptr<httplib::Server> _http;
    std::string _publicUrl;
    std::mutex _tokensMutex;
    std::unordered_map<std::string, std::chrono::steady_clock::time_point> _uploadTokens;
};

} // namespace server
