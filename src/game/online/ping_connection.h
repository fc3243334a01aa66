#pragma once
/// For the developer: keeps asking whether the network is there, so that developer tools can show
/// themselves only while it is. A ping is a connection to the setting `COGWRIGHTS_PING_HOST` (an address
/// such as "https://example.org"), else to the game server's discovery address; it is answered when that
/// connection opens within `PING_TIMEOUT`. After an answer the next ping comes `PING_INTERVAL` later,
/// after none at once.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <cstdint>

namespace game {

class PingConnection : public engine::Component {
public:
    /// The latest verdict; false until the first one.
    static inline bool hasConneciton = false;

    static constexpr double PING_TIMEOUT = 10;  // s; a slow phone network still answers within it
    static constexpr double PING_INTERVAL = 60; // s between pings while the network is there

private:
    void Start() override { StartRoutine("PingPong", PingPong()); }
    void OnDestroy() override;
    engine::Routine PingPong();

    uint64_t _ping = 0; // the request in flight, or 0
};

} // namespace game
