/*
 * Measures and sleeps on the steady clock from the moment of construction, so a change of the
 * system's date does not disturb pacing; only `Now` follows the calendar.
 */
#include "engine/platform/real_clock.h"

#include <thread>

namespace engine {

RealClock::RealClock() : _start(std::chrono::steady_clock::now()) {}

double RealClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

Clock::TimePoint RealClock::Now() { return Unique(std::chrono::system_clock::now()); }

void RealClock::WaitUntil(double seconds) {
    // A target already past returns at once.
    const auto target = _start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(seconds));
    std::this_thread::sleep_until(target);
}

} // namespace engine
