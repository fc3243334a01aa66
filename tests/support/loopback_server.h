#pragma once
// A small web server on 127.0.0.1 for network tests: add routes as on any server, then `Start` it; it
// answers on a thread of its own until it is destroyed.

#include <httplib.h>

#include <chrono>
#include <thread>

namespace testing_support {

class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (_thread.joinable()) _thread.join();
    }
    /// Binds a free port of 127.0.0.1, listens, and returns once requests are answered; the port.
    int Start() {
        const int port = bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return port;
    }

private:
    std::thread _thread;
};

} // namespace testing_support
