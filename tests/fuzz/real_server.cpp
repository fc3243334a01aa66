// The test suites' server for the request harness: the real program (see server_under_test.h).
#include "fuzz/server_under_test.h"
#include "support/game_server.h"

namespace fuzzing {
namespace {

class RealServer : public ServerUnderTest {
public:
    int Port() const override { return _server.Port(); }

private:
    testing_support::GameServer _server;
};

} // namespace

std::unique_ptr<ServerUnderTest> StartServerUnderTest() { return std::make_unique<RealServer>(); }

} // namespace fuzzing
