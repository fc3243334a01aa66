#pragma once
/// The platform's online services, started once at start-up. On the desktop there are none to start, and
/// the start succeeds at once.

#include <functional>
#include <string>

namespace game {

class OnlineServices {
public:
    virtual ~OnlineServices() = default;
    /// Starts the services for `environment` ("production"); `done` hears whether that worked, and why not.
    virtual void Initialize(const std::string& environment,
                            std::function<void(bool ok, const std::string& error)> done) = 0;

    /// The services of this platform.
    static OnlineServices& Current();
};

} // namespace game
