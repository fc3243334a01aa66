/*
 * Keeps time as one count of seconds that grows only through `WaitUntil` and `Advance`.
 */
#include "engine/platform/virtual_clock.h"

namespace engine {

Clock::TimePoint VirtualClock::Now() {
    const auto elapsed = std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(_seconds));
    // Two readings without an advance between them still differ by a microsecond.
    return Unique(_start + elapsed);
}

void VirtualClock::WaitUntil(double seconds) {
    if (seconds > _seconds) _seconds = seconds;
}

void VirtualClock::Advance(double seconds) {
    if (seconds > 0) _seconds += seconds;
}

} // namespace engine
