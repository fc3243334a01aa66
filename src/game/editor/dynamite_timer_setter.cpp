/*
 * Registers the dynamite setter as a component; its behaviour comes from StepSetter.
 */
#include "game/editor/dynamite_timer_setter.h"

#include "game/parts/fire/dynamite_timer.h"

namespace game {

REGISTER_COMPONENT(DynamiteTimerSetter);

} // namespace game
