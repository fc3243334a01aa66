#pragma once
// Fuzzes the server's reading of requests: every script, signed as the game signs, with whatever
// values the input holds, and raw bytes on a connection.

#include "fuzz/fuzz_harness.h"
#include "fuzz/server_under_test.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

class ServerRequestsFuzz {
public:
    ServerRequestsFuzz();

    /// The first byte picks the script (or raw bytes); the second says how the request is sent (a
    /// wrong signature, fields in the address, a field twice); the rest holds the fields' values, one
    /// a line. The server answers every request, never with a fault of its own, and stays up.
    void Run(std::string_view bytes);
    /// Requests as the game sends them, one for each script, and a raw one.
    static std::vector<std::string> Seeds();

private:
    void SendRaw(std::string_view bytes);

    std::unique_ptr<ServerUnderTest> _server;
};

} // namespace fuzzing
