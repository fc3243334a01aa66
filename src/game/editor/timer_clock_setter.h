#pragma once
/// The plus/minus setter of a timer clock: each press of plus gives the clock 45 degrees more to turn
/// before it rings, each press of minus takes 45 away.

#include "game/editor/step_setter.h"

namespace game {

class TimerClock;

class TimerClockSetter : public StepSetter<TimerClock> {};

} // namespace game
