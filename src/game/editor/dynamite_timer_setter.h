#pragma once
/// The plus/minus setter of timed dynamite: each press of plus adds a second to the countdown, each press
/// of minus takes one away.

#include "game/editor/step_setter.h"

namespace game {

class DynamiteTimer;

class DynamiteTimerSetter : public StepSetter<DynamiteTimer> {};

} // namespace game
