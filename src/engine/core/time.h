#pragma once
/// Game time. A frame is exactly 1/60 s of it and a physics step exactly 0.008 s, whatever the display
/// does, so that every run of an invention is the same. Only the engine's frame loop moves it.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr double FRAME = 1.0 / 60.0; // s
    static constexpr double STEP = 0.008;       // s; balloons cancel their weight only at this step

    /// Game seconds since the engine started.
    static double Now() { return _now; }
    /// Length of what is being run now: a frame, or a physics step inside the step hooks.
    static double Delta() { return _inStep ? STEP : FRAME; }
    /// Frame length smoothed over the last frames of wall time, for effects that follow the display.
    static double SmoothDelta() { return _smoothDelta; }
    static uint64_t FrameCount() { return _frameCount; }
    /// Physics steps since the step clock was last reset.
    static uint64_t StepCount() { return _stepCount; }
    static bool InStep() { return _inStep; }
    /// Seconds since the engine started, by the wall clock (or the virtual clock of a test).
    static double RealNow() { return _realNow; }

private:
    friend class Engine;
    friend class TimeControl;
    static inline double _now = 0;
    static inline double _smoothDelta = FRAME;
    static inline double _realNow = 0;
    static inline uint64_t _frameCount = 0;
    static inline uint64_t _stepCount = 0;
    static inline bool _inStep = false;
};

/// For the frame loop and tests only: moves game time.
class TimeControl {
public:
    static void Reset() {
        Time::_now = 0;
        Time::_frameCount = 0;
        Time::_stepCount = 0;
        Time::_inStep = false;
        Time::_smoothDelta = Time::FRAME;
        Time::_realNow = 0;
    }
    static void SetNow(double now) { Time::_now = now; }
    static void BeginFrame(double now, uint64_t frame) {
        Time::_now = now;
        Time::_frameCount = frame;
    }
    static void SetInStep(bool inStep) { Time::_inStep = inStep; }
    static void CountStep() { ++Time::_stepCount; }
    static void ResetStepClock() { Time::_stepCount = 0; }
    static void SetSmoothDelta(double delta) { Time::_smoothDelta = delta; }
    static void SetRealNow(double now) { Time::_realNow = now; }
};

} // namespace engine
