#pragma once
/// What the game asks of the system it runs on: to keep the screen awake, whether the internet can be
/// reached, and a little about the device. (Quitting is the engine's: `Engine::Quit`.)

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Application {
public:
    /// Stops (or allows again) the screen saver and display sleep while the game runs.
    void KeepScreenAwake(bool awake);
    bool KeepsScreenAwake() const { return _keepAwake; }

    /// Whether a network other than loopback is up with an address: the internet may be reachable. This
    /// sends nothing; a server may still be out of reach.
    bool IsInternetReachable() const;
    /// Replaces the answer of `IsInternetReachable`, for tests and `drive`; nothing restores the system's.
    void SetInternetReachable(std::optional<bool> reachable) { _reachableOverride = reachable; }

    /// The device's platform, for addresses and logs: "Linux".
    static std::string PlatformName();
    /// Installed memory in megabytes, or 0 when the system does not say.
    static uint64_t SystemMemoryMegabytes();

private:
    bool _keepAwake = false;
    std::optional<bool> _reachableOverride;
};

} // namespace engine
