/*
 * Registers the setter where the full TimerClock its template calls is visible.
 */
#include "game/editor/timer_clock_setter.h"

#include "game/parts/devices/timer_clock.h"

namespace game {

REGISTER_COMPONENT(TimerClockSetter);

} // namespace game
