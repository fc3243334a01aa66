#pragma once
/// The clock of a played game: the system's steady clock for pacing, its calendar for dates.

#include "engine/platform/clock.h"

namespace engine {

class RealClock final : public Clock {
public:
    RealClock();

    double Seconds() const override;
    TimePoint Now() override;
    void WaitUntil(double seconds) override;

private:
    std::chrono::steady_clock::time_point _start;
};

} // namespace engine
