/*
 * Starts one opener process for each accepted address and keeps its id until a later `Reap` finds
 * it finished. Nothing here waits for a child that is still running.
 */
#include "engine/platform/system_browser.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

SystemBrowser::SystemBrowser(std::string opener) : _opener(std::move(opener)) {}

SystemBrowser::~SystemBrowser() { Reap(); }

bool SystemBrowser::Open(std::string_view address) {
    Reap();
    if (!IsWebAddress(address)) {
        Log::Warn("Not opening '{}': only http and https addresses are opened", address);
        return false;
    }
    // `argv` needs writable, terminated strings, so both are copied.
    std::string program = _opener;
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};

    pid_t child = 0;
    // The error comes back as the result, not through `errno`.
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warn("Could not start {} to open an address: {}", _opener, std::strerror(error));
        return false;
    }
    _children.push_back(child);
    return true;
}

void SystemBrowser::Reap() {
    std::erase_if(_children, [](pid_t child) {
        int status = 0;
        const pid_t result = waitpid(child, &status, WNOHANG);
        // A child still running gives 0 and stays listed; ECHILD means there is nothing left to
        // collect.
        return result == child || (result < 0 && errno == ECHILD);
    });
}

} // namespace engine
