/*
 * Drives the game's network client against a loopback server whose one answer, a status and a
 * body, is taken from the input. Run sets that answer, points the client at the server, makes one
 * call from Requests() and lets Settle run frames until the client has gone quiet. The server
 * answers on threads of its own while the game runs on the caller's, so the answer they share is
 * guarded by _replyMutex.
 */
#include "fuzz/server_replies_fuzz.h"

#include "engine/net/http_client.h"
#include "engine/storage/preferences.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/networking_phpsql.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <functional>

namespace fuzzing {
namespace {

using game::DatabaseConsistencyManager;
using game::NetworkingPHPSQL;

/// Statuses a reply may come with; the game must take each.
constexpr int STATUSES[] = {200, 200, 400, 404, 500};

/// Frames an input may take: the thumbnail upload waits 20 s of game time for its address.
constexpr int MAX_FRAMES = 1500;
/// Frames with nothing pending after which an input is done (routines act a frame after a reply).
constexpr int QUIET_FRAMES = 3;

// An entry's place here is the meaning of an input's first byte, and Seeds gives its bodies in the
// same order. An entry put in the middle shifts every later one, so both lists must change
// together and stored inputs change their meaning.
const std::vector<std::function<void(NetworkingPHPSQL&)>>& Requests() {
    static const std::vector<std::function<void(NetworkingPHPSQL&)>> requests = {
        [](NetworkingPHPSQL& c) { c.TryCreateUser("ANN", "identifier", 1); },
        [](NetworkingPHPSQL& c) { c.TryRecoverMyUser("identifier", [](bool, bool, int, std::string) {}); },
        [](NetworkingPHPSQL& c) { c.GetUserIdByName("BOB"); },
        [](NetworkingPHPSQL& c) { c.GetUserNameById(12, [](bool, int, std::string) {}); },
        [](NetworkingPHPSQL& c) { c.ChangeUsername(12, "ANN", "ANNA", "identifier"); },
        [](NetworkingPHPSQL& c) { c.SetCrownStatus(12, 2); },
        [](NetworkingPHPSQL& c) { c.AddEmailToList("ann@example.com"); },
        [](NetworkingPHPSQL& c) { c.IsServerAlive(); },
        [](NetworkingPHPSQL& c) { c.RequestFriend(13, 12); },
        [](NetworkingPHPSQL& c) { c.SetMyFriendStatus(13, 12, 1); },
        [](NetworkingPHPSQL& c) { c.DenyFriend(13, 12); },
        [](NetworkingPHPSQL& c) { c.GetAllFriendStatus(12); },
        [](NetworkingPHPSQL& c) { c.GetAllMyFriendStatus(12, [](bool, std::string) {}); },
        [](NetworkingPHPSQL& c) { c.SaveInvention(12, 3, "[Q]::[Q][BG]::[BG]"); },
        [](NetworkingPHPSQL& c) { c.PostInventionThumbnail(12, "3.jpg", std::string("\xff\xd8\xff\xd9", 4)); },
        [](NetworkingPHPSQL& c) { c.GetInventionFromFriend(13, 3, "BOB"); },
        [](NetworkingPHPSQL& c) { c.GetInventionThumbnail(13, "BOB", 3); },
        [](NetworkingPHPSQL& c) { c.GetInventionCreationDates(13, [](bool, std::string) {}); },
        [](NetworkingPHPSQL& c) { c.DeleteInventionFromUser(12, 3); },
        [](NetworkingPHPSQL& c) { c.GetAllInventionsFromFriend(13); },
        [](NetworkingPHPSQL& c) { c.GetAllCompletionsOnInvention(5); },
        [](NetworkingPHPSQL& c) { c.AddCompletionOnInvention(5, 12); },
        [](NetworkingPHPSQL& c) { c.GetServerDns(); },
        [](NetworkingPHPSQL& c) {
            c.hasConnectivity = false;
            c.CheckConnectivity();
        },
        // The sync manager's own conversations.
        [](NetworkingPHPSQL&) { DatabaseConsistencyManager::Instance().PerformFriendConsistencyCheck("BOB", 13); },
        [](NetworkingPHPSQL&) {
            DatabaseConsistencyManager::Instance().SetMyFriendStatus(14, 1);
            DatabaseConsistencyManager::Instance().RetryAllFailedSetMyFriendStatusCalls();
        },
        [](NetworkingPHPSQL&) { DatabaseConsistencyManager::Instance().RegisterEmail("bob@example.org"); },
    };
    return requests;
}

} // namespace

// The environment is set before the listener thread starts, because setenv must not run alongside
// another thread's getenv.
ServerRepliesFuzz::ServerRepliesFuzz() {
    // Whatever address a reply names goes to a closed port of this machine: only the harness's own
    // server is reached directly.
    setenv("all_proxy", "http://127.0.0.1:9", 1);
    setenv("no_proxy", "127.0.0.1", 1);
    _server = std::make_unique<httplib::Server>();
    _server->set_tcp_nodelay(true); // small replies; waiting to fill a packet only adds delay
    // Runs on the server's threads. The lock makes status and body come from the same input.
    const auto answer = [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(_replyMutex);
        response.status = _status;
        response.set_content(_body, "text/plain");
    };
    _server->Get(".*", answer);
    _server->Post(".*", answer);
    // Binding is split from serving so that the port the system chose is known before the thread
    // starts.
    const int port = _server->bind_to_any_port("127.0.0.1");
    Require(port > 0, "the loopback server listens");
    _address = "http://127.0.0.1:" + std::to_string(port);
    _listener = std::thread([this] { _server->listen_after_bind(); });
    NetworkingPHPSQL::Instance();
    DatabaseConsistencyManager::Instance();
    _engine->RunFrame();
}

ServerRepliesFuzz::~ServerRepliesFuzz() {
    // Stopping makes listen_after_bind return. Joining first would wait for ever, and a
    // std::thread destroyed while still joinable ends the program.
    _server->stop();
    _listener.join();
}

void ServerRepliesFuzz::Settle() {
    engine::HttpClient& http = _engine->http();
    // A reply may lead to another request a frame later, so one idle frame proves nothing and any
    // pending request sets quiet back to 0. With 1, 0, 0, 1, 0, 0, 0 requests pending after
    // successive frames, the loop ends after the seventh. It also ends at MAX_FRAMES, so the
    // caller has to check Pending itself.
    for (int frame = 0, quiet = 0; frame < MAX_FRAMES && quiet < QUIET_FRAMES; ++frame) {
        _engine->RunFrame();
        if (http.Pending() == 0) {
            ++quiet;
        } else {
            quiet = 0;
            std::this_thread::sleep_for(std::chrono::microseconds(50)); // the reply is on its way
        }
    }
}

void ServerRepliesFuzz::Run(std::string_view bytes) {
    // Missing bytes read as 0, so an empty input is still request 0 with status 200 and an empty
    // body. The cast keeps bytes from 0x80 up from turning into negative numbers.
    const auto byte = [&](size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
    {
        std::lock_guard lock(_replyMutex);
        _status = STATUSES[byte(1) % std::size(STATUSES)];
        // substr throws when its start lies past the end; for a one-byte input the start becomes 1
        // and the body is empty.
        _body = std::string(bytes.substr(std::min<size_t>(bytes.size(), 2)));
    }
    // Every input starts from the harness's server, whatever an earlier discovery reply said.
    NetworkingPHPSQL& client = NetworkingPHPSQL::Instance();
    NetworkingPHPSQL::SetServerDns(_address);
    NetworkingPHPSQL::SetBucketName(_address + "/bucket");
    client.getServerDns = _address + "/cogwrights/inventions/get_server_dns.php";

    // There are 27 requests, so a first byte of 30 picks entry 3, GetUserNameById.
    Requests()[byte(0) % Requests().size()](client);
    Settle();
    Require(_engine->http().Pending() == 0, "every request is answered");
    // The body also goes straight to the friend status parser, whichever request was picked. No
    // lock is needed to read it here, since only Run writes _body.
    DatabaseConsistencyManager::ParseFriendStatusString(_body);
}

std::vector<std::string> ServerRepliesFuzz::Seeds() {
    // What the server answers each request with, in the order of the requests above.
    const std::vector<std::string> bodies = {
        "[id]12[/id]",
        "[id]12[/id][username]ANN[/username]",
        "[name]13[/name][crown]2[/crown]",
        "[name]BOB[/name][crown]0[/crown]",
        "OK",
        "OK",
        "OK",
        "WORKING",
        "OK",
        "OK",
        "OK",
        "[13: BOB: 1: 2][14: CY: 0: 0]",
        "[13: BOB: 1][14: CY: 2]",
        "OK",
        "http://127.0.0.1:9/cogwrights/upload/0123456789abcdef0123456789abcdef",
        "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(1,2,0):[P][R]:(0.00, 0.00, "
        "0.00):[R][S]:(1,1,1):[S][A]:[ID]:1:[ID]:[A]:[I]"
        "[Q]::[Q][BG]::[BG]",
        std::string("\xff\xd8\xff\xe0\x00\x10JFIF\x00\xff\xd9", 14),
        "[31 3 100 2026-01-01 12:00:00][32 5 100 2026-01-02 08:30:00]",
        "OK",
        "[31 3 100 2026-01-01 12:00:00]",
        "[12][13]",
        "OK",
        "[serverdns]https://example.org[/serverdns][bucketname]https://example.org/bucket[/bucketname]",
        "[serverdns]http://127.0.0.1:8642[/serverdns]",
        "[31 3 100 2026-01-01 12:00:00][32 5 100 2026-01-02 08:30:00]",
        "[13: BOB: 1][14: CY: 0]",
        "[error]3[/error]",
    };
    std::vector<std::string> seeds;
    // The braces build the string from a list of characters, so the zero status byte is kept; as a
    // C string it would end there.
    for (size_t i = 0; i < bodies.size(); ++i) seeds.push_back(std::string{char(i), char(0)} + bodies[i]);
    // Request 16 is the thumbnail download, and status byte 3 picks 404.
    seeds.push_back(std::string{char(16), char(3)} + "[error]2[/error]");
    return seeds;
}

} // namespace fuzzing
