/*
 * Registers the component that marks a fire hero's flame area.
 */
#include "game/heroes/hero_fire_blow_area.h"

namespace game {

REGISTER_COMPONENT(HeroFireBlowArea);

} // namespace game
