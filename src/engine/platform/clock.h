#pragma once
/// Where the engine reads time.
///
/// Game time is counted by the engine in frames of exactly 1/60 s; nothing in a frame reads a clock. The
/// clock paces frames against real time and stamps calendar dates. A test or `drive` uses a
/// `VirtualClock`, so a run takes no real time and gives the same dates every time.

#include <chrono>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    /// Seconds since the clock was made; never goes back. For pacing frames and measuring time-outs.
    virtual double Seconds() const = 0;
    /// The calendar time now. Each reading is later than the one before, by at least a microsecond, so
    /// two stamps taken in one frame still tell their order.
    virtual TimePoint Now() = 0;
    /// Returns once `Seconds()` has reached `seconds`. A virtual clock jumps there at once.
    virtual void WaitUntil(double seconds) = 0;

protected:
    /// `reading`, moved forward if needed to lie after the previous stamp.
    TimePoint Unique(TimePoint reading) {
        if (reading <= _lastStamp) reading = _lastStamp + std::chrono::microseconds(1);
        _lastStamp = reading;
        return reading;
    }

private:
    TimePoint _lastStamp{};
};

} // namespace engine
