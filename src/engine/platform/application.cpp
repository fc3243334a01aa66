/*
 * Answers platform questions on Linux through SDL, the network interface list and sysconf, with
 * failed system calls reported as unreachable or 0.
 */
#include "engine/platform/application.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

void Application::KeepScreenAwake(bool awake) {
    _keepAwake = awake;
    // The hint covers a window made later; the call covers one that is already up.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, awake ? "0" : "1");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Application::IsInternetReachable() const {
    if (_reachableOverride) return *_reachableOverride;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* it = interfaces; it && !reachable; it = it->ifa_next) {
        // getifaddrs can list an interface that has no address.
        if (!it->ifa_addr) continue;
        const int family = it->ifa_addr->sa_family;
        const bool up = (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING);
        // A running non-loopback interface with an IPv4 or IPv6 address counts as reachable;
        // nothing is sent to test it.
        reachable = up && !(it->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable;
}

std::string Application::PlatformName() { return "Linux"; }

uint64_t Application::SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, which the unsigned casts below would turn into a huge number.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened to 64 bits before multiplying: 4194304 pages of 4096 bytes give 16384.
    return uint64_t(pages) * uint64_t(pageSize) / (1024 * 1024);
}

} // namespace engine
