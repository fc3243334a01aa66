// The request fuzzer's server (see tests/fuzz/server_under_test.h): the server's own store and web
// server in this process, on a free loopback port and a throwaway data folder.
#include "fuzz/fuzz_harness.h"
#include "fuzz/server_under_test.h"

#include "server/server_options.h"
#include "server/store.h"
#include "server/web_server.h"

#include <dlfcn.h>
#include <openssl/evp.h>

#include <filesystem>
#include <iostream>
#include <thread>

// The server makes password hashes slow on purpose, which would make every account request cost a
// second under the sanitizers. Within the fuzzer (and only there) they take one round; the server
// cannot tell, since it verifies through the same function.
extern "C" int PKCS5_PBKDF2_HMAC(const char* password, int passwordLength, const unsigned char* salt, int saltLength,
                                 int, const EVP_MD* digest, int keyLength, unsigned char* key) {
    using Derive = int (*)(const char*, int, const unsigned char*, int, int, const EVP_MD*, int, unsigned char*);
    static const auto real = reinterpret_cast<Derive>(dlsym(RTLD_NEXT, "PKCS5_PBKDF2_HMAC"));
    return real(password, passwordLength, salt, saltLength, 1, digest, keyLength, key);
}

namespace fuzzing {
namespace {

server::ServerOptions Options(const std::filesystem::path& folder) {
    server::ServerOptions options;
    options.data = folder;
    options.port = 0;
    return options;
}

class InProcessServer : public ServerUnderTest {
public:
    InProcessServer() {
        // The server's line for each refused request would cost more than the request.
        std::cerr.rdbuf(nullptr);
        _port = _web.Bind();
        _listener = std::thread([this] { _web.Listen(); });
    }
    ~InProcessServer() override {
        _web.Stop();
        _listener.join();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    int Port() const override { return _port; }

private:
    std::filesystem::path _folder = ScratchFolder("server");
    bool _made = std::filesystem::create_directories(_folder);
    server::Store _store{_folder};
    server::WebServer _web{_store, Options(_folder)};
    std::thread _listener;
    int _port = -1;
};

} // namespace

std::unique_ptr<ServerUnderTest> StartServerUnderTest() { return std::make_unique<InProcessServer>(); }

} // namespace fuzzing
