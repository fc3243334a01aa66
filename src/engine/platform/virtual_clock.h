#pragma once
/// A clock that moves only when told to, for tests and `drive`.
///
///     VirtualClock clock;            // 0 s, on the fixed start date
///     clock.Advance(1.0 / 60);       // one frame later
///
/// Its calendar starts on a fixed date unless given another, so a scripted run stamps the same dates
/// every time.

#include "engine/platform/clock.h"

namespace engine {

class VirtualClock final : public Clock {
public:
    /// 2026-01-01 12:00:00 UTC: a fixed, unremarkable date.
    static constexpr std::chrono::sys_seconds DEFAULT_START{std::chrono::seconds(1767268800)};

    explicit VirtualClock(TimePoint start = DEFAULT_START) : _start(start) {}

    double Seconds() const override { return _seconds; }
    TimePoint Now() override;
    /// Jumps forward to `seconds`; a time already past is ignored.
    void WaitUntil(double seconds) override;

    /// Moves the clock forward by `seconds` (negative values are ignored).
    void Advance(double seconds);

private:
    TimePoint _start;
    double _seconds = 0;
};

} // namespace engine
