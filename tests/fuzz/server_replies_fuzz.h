#pragma once
// Fuzzes the game's reading of its server's replies: every kind of request the client makes, answered
// by a loopback server with whatever the input says.

#include "fuzz/fuzz_harness.h"
#include "fuzz/game_engine.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace fuzzing {

class ServerRepliesFuzz {
public:
    /// The engine, and a server on a free loopback port that the client is pointed at. Any other
    /// address a reply names is sent to a closed loopback port, so nothing leaves this machine.
    ServerRepliesFuzz();
    ~ServerRepliesFuzz();

    /// The first byte picks the request, the second the reply's status; the rest is the reply's body,
    /// given to every request that the first one leads to. Every request is answered in the end.
    void Run(std::string_view bytes);
    /// Replies as the server gives them, one for each kind of request.
    static std::vector<std::string> Seeds();

private:
    /// Runs frames until no request is left, or a bounded while.
    void Settle();

    GameEngine _engine;
    LogWatch _log;
    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
    std::string _address;
    std::mutex _replyMutex;
    int _status = 200;
    std::string _body;
};

} // namespace fuzzing
