/*
 * Registers the clock setter as a component; its behaviour comes from StepSetter.
 */
#include "game/editor/cooko_clock_setter.h"

#include "game/parts/devices/cookoo_clock.h"

namespace game {

REGISTER_COMPONENT(CookoClockSetter);

} // namespace game
