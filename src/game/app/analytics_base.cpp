/*
 * Reads the system clock, drops the fraction of a second and narrows the count to 32 bits.
 */
#include "game/app/analytics_base.h"

#include <chrono>

namespace game {

int32_t AnalyticsBase::UnixTimeStampNow() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return static_cast<int32_t>(seconds.count());
}

} // namespace game
