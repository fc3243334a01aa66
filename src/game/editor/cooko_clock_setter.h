#pragma once
/// The plus/minus setter of a cuckoo clock: each press of plus makes the clock one step faster, each press
/// of minus one step slower.

#include "game/editor/step_setter.h"

namespace game {

class CookooClock;

class CookoClockSetter : public StepSetter<CookooClock> {};

} // namespace game
