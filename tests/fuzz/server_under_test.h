#pragma once
// The game server that the request harness talks to: the server's own code in the fuzzer's process
// (tools/fuzz/in_process_server.cpp), so that its coverage guides the fuzzer, or the real program
// beside the test suites (real_server.cpp).

#include <memory>

namespace fuzzing {

class ServerUnderTest {
public:
    virtual ~ServerUnderTest() = default;
    /// Its port on 127.0.0.1; it signs with the game's default request key.
    virtual int Port() const = 0;
};

std::unique_ptr<ServerUnderTest> StartServerUnderTest();

} // namespace fuzzing
