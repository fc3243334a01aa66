#include "server/web_server.h"

#include "engine/core/md5.h"
#include "server/password_hasher.h"
#include "server/store.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <vector>

namespace server {

namespace {

// Error values of the "[error]E[/error]" replies. Never 0: the newsletter reads "0" as success.
constexpr int OWN_NAME = 1;  // the name is taken, by an account with the same password
constexpr int NOT_FOUND = 2; // no such user, slot or invention, or the name is taken
constexpr int BAD_FIELD = 3; // a field is missing, too long or not of its kind
constexpr int BAD_SIGNATURE = 4;
constexpr int WRONG_PASSWORD = 5;
constexpr int SERVER_FAULT = 6;

// Sizes that nothing the game sends comes near.
constexpr std::size_t MAX_FIELD = 256;             // bytes of any field but an invention text
constexpr std::size_t MAX_INVENTION = 1024 * 1024; // bytes of an invention text
constexpr std::size_t MAX_THUMBNAIL = 512 * 1024;  // bytes of a JPEG thumbnail
constexpr std::size_t MAX_BODY = 2 * 1024 * 1024;  // bytes of a whole request
constexpr std::size_t MAX_NAME = 10;               // characters of a user name, as the game's field
constexpr std::size_t MAX_ADDRESS = 254;           // characters of an e-mail address
constexpr std::size_t MAX_PASSWORD = 128;          // characters of an account identifier
constexpr int SLOTS = 16;                          // invention slots of a player
constexpr int MAX_CROWN = 99;
constexpr int MAX_VERSION = 1000000;
constexpr std::int64_t MAX_ID = 2147483647; // ids travel as 32-bit numbers
constexpr auto UPLOAD_TOKEN_LIFE = std::chrono::hours(1);
constexpr std::size_t MAX_UPLOAD_TOKENS = 10000; // live upload addresses; the oldest goes first
constexpr std::uintmax_t MAX_ANNOUNCEMENT = 4 * 1024 * 1024;

/// A request that breaks the protocol; answered with BAD_FIELD.
struct BadRequest {
    std::string reason;
};

/// How a script reports failure: in the reply's text, or (where the client would read an error text as
/// an empty list or a success) also with an HTTP error status.
enum class Failure { Tagged, Status };

struct Reply {
    std::string body;
    int error = 0; // an error value, or 0 for success
};

Reply Ok(std::string body) { return Reply{std::move(body), 0}; }
Reply Error(int error) { return Reply{"[error]" + std::to_string(error) + "[/error]", error}; }

std::int64_t Number(const std::string& text, std::int64_t low, std::int64_t high, const char* what) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.size() > 11 || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high)
        throw BadRequest{std::string("bad ") + what};
    return value;
}

std::int64_t Id(const std::string& text) { return Number(text, 1, MAX_ID, "id"); }
int Slot(const std::string& text) { return static_cast<int>(Number(text, 1, SLOTS, "slot")); }

/// User names are what the game's field lets a child type: letters, digits and underscores.
const std::string& Name(const std::string& text) {
    if (text.empty() || text.size() > MAX_NAME) throw BadRequest{"bad name"};
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') throw BadRequest{"bad name"};
    return text;
}

const std::string& Password(const std::string& text) {
    if (text.empty() || text.size() > MAX_PASSWORD) throw BadRequest{"bad password"};
    return text;
}

/// Name "@" domain "." two to four letters, of letters, digits and "._%+-", as the game's own check.
bool IsMailAddress(const std::string& text) {
    if (text.size() > MAX_ADDRESS) return false;
    const auto isLocal = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("._%+-", c); };
    const auto isDomain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; };
    const std::size_t at = text.find('@');
    if (at == 0 || at == std::string::npos) return false;
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot <= at + 1) return false;
    const std::size_t tld = text.size() - dot - 1;
    if (tld < 2 || tld > 4) return false;
    for (std::size_t i = 0; i < at; ++i)
        if (!isLocal(text[i])) return false;
    for (std::size_t i = at + 1; i < dot; ++i)
        if (!isDomain(text[i])) return false;
    for (std::size_t i = dot + 1; i < text.size(); ++i)
        if (!std::isalpha(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

bool IsJpeg(const std::string& bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    return bytes.size() >= 4 && byte(0) == 0xFF && byte(1) == 0xD8 && byte(2) == 0xFF &&
           byte(bytes.size() - 2) == 0xFF && byte(bytes.size() - 1) == 0xD9;
}

/// "YYYY-MM-DD hh:mm:ss" in UTC.
std::string FormatTime(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::string InventionList(const std::vector<InventionRecord>& records) {
    std::string body;
    for (const InventionRecord& record : records)
        body += "[" + std::to_string(record.id) + " " + std::to_string(record.slot) + " " +
                std::to_string(record.version) + " " + FormatTime(record.created) + "]";
    return body;
}

void Reject(const std::string& script, const std::string& reason) {
    std::cerr << "cogwrights-server: refused " << script << ": " << reason << "\n";
}

} // namespace

WebServer::WebServer(Store& store, ServerOptions options) : _store(store), _options(std::move(options)) {
    if (!_options.certificate.empty())
        _http = std::make_unique<httplib::SSLServer>(_options.certificate.c_str(), _options.privateKey.c_str());
    else
        _http = std::make_unique<httplib::Server>();
    _http->set_payload_max_length(MAX_BODY);
    _http->set_tcp_nodelay(true); // replies are small; waiting to fill a packet only adds delay
    // Our own socket options: the address may be reused after a restart, but no second server can share
    // the port. The socket is kept to widen its queue of waiting connections once it listens.
    _http->set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        _listeningSocket = socket;
    });
    AddRoutes();
}

WebServer::~WebServer() = default;

int WebServer::Bind() {
    if (!_http->is_valid()) {
        std::cerr << "cogwrights-server: cannot use the certificate or its key\n";
        return -1;
    }
    const int port = _options.port == 0 ? _http->bind_to_any_port(_options.host)
                                        : (_http->bind_to_port(_options.host, _options.port) ? _options.port : -1);
    if (port < 0) return -1;
    // The HTTP library listens with a queue of 5; a burst of polls beyond that has its connections
    // dropped and retried a second later. Listening again on the same socket only widens the queue.
    if (_listeningSocket >= 0) ::listen(_listeningSocket, SOMAXCONN);
    _publicUrl = _options.publicUrl;
    if (_publicUrl.empty()) {
        const std::string host =
            _options.host.find(':') != std::string::npos ? "[" + _options.host + "]" : _options.host;
        _publicUrl = (_options.certificate.empty() ? "http://" : "https://") + host + ":" + std::to_string(port);
    }
    return port;
}

void WebServer::Listen() { _http->listen_after_bind(); }

void WebServer::Stop() { _http->stop(); }

void WebServer::AddRoutes() {
    const std::string root = SEGMENT;

    // Discovery: where the scripts and the picture bucket are. A plain GET of it is the connectivity page.
    const auto discovery = [this](const httplib::Request&, httplib::Response& response) {
        response.set_content("[serverdns]" + _publicUrl + "[/serverdns][bucketname]" + _publicUrl + SEGMENT +
                                 "/bucket[/bucketname]",
                             "text/plain");
    };
    _http->Post(root + "/inventions/get_server_dns.php", discovery);
    _http->Get(root + "/inventions/get_server_dns.php", discovery);

    _http->Get(root + "/inventions/get_temp_post_url.php",
               [this](const httplib::Request&, httplib::Response& response) {
                   response.set_content(_publicUrl + SEGMENT + "/upload/" + NewUploadToken(), "text/plain");
               });
    _http->Post(
        root + R"(/upload/([0-9a-f]{32}))",
        [this](const httplib::Request& request, httplib::Response& response) { PostThumbnail(request, response); });
    _http->Get(root + R"(/bucket/upload/(\d{1,10})/(\d{1,2})\.jpg)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   try {
                       const auto picture = _store.Thumbnail(Id(request.matches[1]), Slot(request.matches[2]));
                       if (!picture) {
                           response.status = 404;
                           return;
                       }
                       response.set_header("Cache-Control", "no-store");
                       response.set_content(*picture, "image/jpeg");
                   } catch (const BadRequest&) { response.status = 404; }
               });

    _http->Post(root + "/announcements.php",
                [this](const httplib::Request&, httplib::Response& response) { Announcement(response); });
    _http->Get(root + R"(/announcement/([0-9a-f]{32})\.(png|jpg))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   AnnouncementPicture(request, response);
               });

    _http->set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, const std::exception_ptr&) {
            Reject(request.path, "server fault");
            response.status = 500;
            response.set_content(Error(SERVER_FAULT).body, "text/plain");
        });
    AddScripts();
}

void WebServer::AddScripts() {
    using Values = std::vector<std::string>;
    // A signed script: each field once, none longer than its bound, and the hash of the values in order
    // with the request key must match. Only then does `handler` see the values.
    const auto script = [this](const std::string& name, const std::vector<std::string>& fields, Failure failure,
                               const std::function<Reply(const Values&)>& handler) {
        // The form is read here rather than by the HTTP library, whose own reading refuses forms over 8 KB.
        _http->Post(std::string(SEGMENT) + "/inventions/" + name + ".php",
                    [this, name, fields, failure, handler](const httplib::Request& request, httplib::Response& response,
                                                           const httplib::ContentReader& content) {
                        Reply reply;
                        try {
                            std::string body;
                            const bool read = content([&](const char* data, std::size_t length) {
                                body.append(data, length);
                                return body.size() <= MAX_BODY;
                            });
                            if (!read) throw BadRequest{"body cut off or too long"};
                            httplib::Params form = request.params; // the query's fields
                            httplib::detail::parse_query_text(body, form);
                            Values values;
                            std::string signed_;
                            for (const std::string& field : fields) {
                                if (form.count(field) != 1) throw BadRequest{"field " + field + " missing or repeated"};
                                values.push_back(form.find(field)->second);
                                if (values.back().size() > (field == "inventioninfo" ? MAX_INVENTION : MAX_FIELD))
                                    throw BadRequest{"field " + field + " too long"};
                                signed_ += values.back();
                            }
                            const std::string expected = engine::MD5Sum::Md5Crypt(signed_ + _options.requestKey);
                            const std::string hash =
                                request.get_param_value_count("hash") == 1 && form.count("hash") == 1
                                    ? request.get_param_value("hash")
                                    : "";
                            if (hash.size() != expected.size() ||
                                CRYPTO_memcmp(hash.data(), expected.data(), expected.size()) != 0) {
                                Reject(name, "bad signature");
                                reply = Error(BAD_SIGNATURE);
                            } else {
                                reply = handler(values);
                            }
                        } catch (const BadRequest& bad) {
                            Reject(name, bad.reason);
                            reply = Error(BAD_FIELD);
                        }
                        if (reply.error != 0 && failure == Failure::Status)
                            response.status = reply.error == NOT_FOUND ? 404 : 400;
                        response.set_content(reply.body, "text/plain");
                    });
    };

    // Accounts.
    script("try_create_user", {"username", "password", "crown"}, Failure::Tagged, [this](const Values& v) {
        std::int64_t id = 0;
        switch (
            _store.CreateUser(Name(v[0]), Password(v[1]), static_cast<int>(Number(v[2], 0, MAX_CROWN, "crown")), id)) {
        case Store::Creation::Created:
            return Ok("[id]" + std::to_string(id) + "[/id]");
        case Store::Creation::OwnName:
            return Error(OWN_NAME);
        case Store::Creation::NameTaken:
            break;
        }
        return Error(NOT_FOUND);
    });
    // An "[error]" here tells the game that no account exists, so a damaged request answers with a status.
    script("recover_my_user", {"password"}, Failure::Status, [this](const Values& v) {
        const auto user = _store.RecoverUser(Password(v[0]));
        if (!user) return Reply{Error(NOT_FOUND).body, 0};
        return Ok("[id]" + std::to_string(user->id) + "[/id][username]" + user->name + "[/username]");
    });
    // "[name]" carries the id here, as the game reads it.
    script("get_user_by_name", {"name"}, Failure::Tagged, [this](const Values& v) {
        const auto user = _store.UserByName(Name(v[0]));
        if (!user) return Error(NOT_FOUND);
        return Ok("[name]" + std::to_string(user->id) + "[/name][crown]" + std::to_string(user->crown) + "[/crown]");
    });
    script("get_username_by_id", {"userid"}, Failure::Tagged, [this](const Values& v) {
        const auto user = _store.UserById(Id(v[0]));
        if (!user) return Error(NOT_FOUND);
        return Ok("[name]" + user->name + "[/name][crown]" + std::to_string(user->crown) + "[/crown]");
    });
    // The reply is a bare number, so failure can only be a status.
    script("get_id_by_name", {"username"}, Failure::Status, [this](const Values& v) {
        const auto user = _store.UserByName(Name(v[0]));
        if (!user) return Error(NOT_FOUND);
        return Ok(std::to_string(user->id));
    });
    script("change_username", {"userid", "username", "newusername", "receipt"}, Failure::Tagged,
           [this](const Values& v) {
               switch (_store.Rename(Id(v[0]), Name(v[1]), Name(v[2]), Password(v[3]))) {
               case Store::Renaming::Renamed:
                   return Ok("OK");
               case Store::Renaming::WrongPassword:
                   return Error(WRONG_PASSWORD);
               case Store::Renaming::UnknownUser:
               case Store::Renaming::NameTaken:
                   break;
               }
               return Error(NOT_FOUND);
           });
    script("set_crown_on_user", {"userid", "crown"}, Failure::Tagged, [this](const Values& v) {
        return _store.SetCrown(Id(v[0]), static_cast<int>(Number(v[1], 0, MAX_CROWN, "crown"))) ? Ok("OK")
                                                                                                : Error(NOT_FOUND);
    });
    script("add_to_mail_list", {"address"}, Failure::Tagged, [this](const Values& v) {
        if (!IsMailAddress(v[0])) throw BadRequest{"bad address"};
        _store.AddMailAddress(v[0]);
        return Ok("OK");
    });
    _http->Post(std::string(SEGMENT) + "/inventions/is_servers_alive.php",
                [this](const httplib::Request& request, httplib::Response& response) {
                    const std::string probe = request.get_param_value("hokuspokus");
                    const bool signedWell =
                        request.get_param_value_count("hokuspokus") == 1 && probe.size() <= MAX_FIELD &&
                        request.get_param_value("hash") == engine::MD5Sum::Md5Crypt(probe + _options.requestKey);
                    response.set_content(signedWell && _store.Alive() ? "WORKING" : "ERROR", "text/plain");
                });

    // Friends. A failed change or list must carry an error status: the game reads any other reply to a
    // change as done, and an error text as an empty list.
    script("request_friend", {"friendid", "userid"}, Failure::Status,
           [this](const Values& v) { return _store.RequestFriend(Id(v[1]), Id(v[0])) ? Ok("OK") : Error(NOT_FOUND); });
    script("set_my_friend_status", {"friendid", "userid", "status"}, Failure::Status, [this](const Values& v) {
        const std::int64_t other = Id(v[0]), me = Id(v[1]);
        bool done = false;
        switch (Number(v[2], 0, 2, "status")) {
        case 0:
            done = _store.RequestFriend(me, other);
            break;
        case 1:
            done = _store.AcceptFriend(me, other);
            break;
        default:
            done = _store.DenyFriend(me, other);
            break;
        }
        return done ? Ok("OK") : Error(NOT_FOUND);
    });
    script("deny_friend", {"friendid", "userid"}, Failure::Status,
           [this](const Values& v) { return _store.DenyFriend(Id(v[1]), Id(v[0])) ? Ok("OK") : Error(NOT_FOUND); });
    script("get_all_friend_status", {"userid"}, Failure::Status, [this](const Values& v) {
        const std::int64_t me = Id(v[0]);
        if (!_store.UserById(me)) return Error(NOT_FOUND);
        std::string body;
        for (const FriendRow& row : _store.StatusesTowards(me))
            body += "[" + std::to_string(row.id) + ": " + row.name + ": " + std::to_string(row.status) + ": " +
                    std::to_string(row.crown) + "]";
        return Ok(body);
    });
    script("get_all_my_friend_status", {"userid"}, Failure::Status, [this](const Values& v) {
        const std::int64_t me = Id(v[0]);
        if (!_store.UserById(me)) return Error(NOT_FOUND);
        std::string body;
        for (const FriendRow& row : _store.StatusesFrom(me))
            body += "[" + std::to_string(row.id) + ": " + row.name + ": " + std::to_string(row.status) + "]";
        return Ok(body);
    });

    // Inventions. The upload carries userid, slotid and version in its query and the text in its form.
    script("create_invention", {"userid", "slotid", "version", "inventioninfo"}, Failure::Tagged,
           [this](const Values& v) {
               const bool saved = _store.SaveInvention(Id(v[0]), Slot(v[1]),
                                                       static_cast<int>(Number(v[2], 0, MAX_VERSION, "version")), v[3]);
               return saved ? Ok("OK") : Error(NOT_FOUND);
           });
    script("get_invention_from_friend", {"friendid", "slotid"}, Failure::Tagged, [this](const Values& v) {
        const auto text = _store.Invention(Id(v[0]), Slot(v[1]));
        return text ? Ok(*text) : Error(NOT_FOUND);
    });
    script("get_invention_creation_dates", {"friendid"}, Failure::Status, [this](const Values& v) {
        const std::int64_t user = Id(v[0]);
        if (!_store.UserById(user)) return Error(NOT_FOUND);
        return Ok(InventionList(_store.Inventions(user)));
    });
    script("delete_invention_from_user", {"userid", "slotid"}, Failure::Tagged, [this](const Values& v) {
        _store.DeleteInvention(Id(v[0]), Slot(v[1]));
        return Ok("OK");
    });
    script("get_all_inventions_from_friend", {"friendid"}, Failure::Status, [this](const Values& v) {
        const std::int64_t user = Id(v[0]);
        if (!_store.UserById(user)) return Error(NOT_FOUND);
        return Ok(InventionList(_store.Inventions(user)));
    });
    script("get_completions_on_invention", {"inventionid"}, Failure::Status, [this](const Values& v) {
        const auto users = _store.Completions(Id(v[0]));
        if (!users) return Error(NOT_FOUND);
        std::string body;
        for (const std::int64_t user : *users) body += "[" + std::to_string(user) + "]";
        return Ok(body);
    });
    script("add_completion_on_invention", {"inventionid", "userid"}, Failure::Status,
           [this](const Values& v) { return _store.AddCompletion(Id(v[0]), Id(v[1])) ? Ok("OK") : Error(NOT_FOUND); });
}

std::string WebServer::NewUploadToken() {
    std::string token = PasswordHasher::RandomHex(16);
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(_tokensMutex);
    std::erase_if(_uploadTokens, [&](const auto& entry) { return entry.second < now; });
    if (_uploadTokens.size() >= MAX_UPLOAD_TOKENS)
        _uploadTokens.erase(std::min_element(_uploadTokens.begin(), _uploadTokens.end(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; }));
    _uploadTokens[token] = now + UPLOAD_TOKEN_LIFE;
    return token;
}

bool WebServer::IsUploadToken(const std::string& token) {
    std::lock_guard lock(_tokensMutex);
    const auto found = _uploadTokens.find(token);
    return found != _uploadTokens.end() && found->second >= std::chrono::steady_clock::now();
}

// A thumbnail: the fields "userid" and "thumbnail" (a JPEG named SLOT.jpg). It is kept in the database,
// so nothing in the request ever names a file.
void WebServer::PostThumbnail(const httplib::Request& request, httplib::Response& response) {
    const auto refuse = [&](int status, const std::string& reason) {
        Reject("thumbnail upload", reason);
        response.status = status;
        response.set_content(Error(status == 404 ? NOT_FOUND : BAD_FIELD).body, "text/plain");
    };
    if (!IsUploadToken(request.matches[1])) return refuse(404, "unknown upload address");
    if (!request.has_file("userid") || !request.has_file("thumbnail")) return refuse(400, "field missing");
    const httplib::MultipartFormData thumbnail = request.get_file_value("thumbnail");
    try {
        const std::int64_t user = Id(request.get_file_value("userid").content);
        const std::string& file = thumbnail.filename;
        const std::size_t dot = file.find('.');
        if (dot == std::string::npos || file.substr(dot) != ".jpg") throw BadRequest{"bad file name"};
        const int slot = Slot(file.substr(0, dot));
        if (thumbnail.content_type != "image/jpeg" || thumbnail.content.size() > MAX_THUMBNAIL ||
            !IsJpeg(thumbnail.content))
            throw BadRequest{"not a JPEG picture"};
        if (!_store.SaveThumbnail(user, slot, thumbnail.content)) return refuse(404, "unknown user");
        response.set_content("OK", "text/plain");
    } catch (const BadRequest& bad) { refuse(400, bad.reason); }
}

namespace {

/// The announcement picture of the data folder, if there is one: its bytes and its extension.
std::optional<std::pair<std::string, std::string>> ReadAnnouncement(const std::filesystem::path& folder) {
    for (const char* extension : {"png", "jpg"}) {
        const std::filesystem::path file = folder / (std::string("announcement.") + extension);
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        if (error || size == 0 || size > MAX_ANNOUNCEMENT) continue;
        std::ifstream in(file, std::ios::binary);
        std::string bytes(static_cast<std::size_t>(size), '\0');
        if (in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::pair{bytes, std::string(extension)};
    }
    return std::nullopt;
}

} // namespace

// The feed answers with the picture's address, which changes with the picture, so that a player who closed
// one announcement is shown the next. No picture: an empty reply.
void WebServer::Announcement(httplib::Response& response) {
    const auto picture = ReadAnnouncement(_options.data);
    response.set_content(picture ? _publicUrl + SEGMENT + "/announcement/" + engine::MD5Sum::Md5Crypt(picture->first) +
                                       "." + picture->second
                                 : std::string(),
                         "text/plain");
}

void WebServer::AnnouncementPicture(const httplib::Request& request, httplib::Response& response) {
    const auto picture = ReadAnnouncement(_options.data);
    if (!picture || engine::MD5Sum::Md5Crypt(picture->first) != request.matches[1].str() ||
        picture->second != request.matches[2].str()) {
        response.status = 404;
        return;
    }
    response.set_content(picture->first, picture->second == "png" ? "image/png" : "image/jpeg");
}

} // namespace server
