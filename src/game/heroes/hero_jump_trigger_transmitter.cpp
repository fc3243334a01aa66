/*
 * Registers the relay and describes its one field, the jumping hero it names.
 */
#include "game/heroes/hero_jump_trigger_transmitter.h"

#include "engine/scene/fields.h"
#include "game/heroes/hero_jump.h"

namespace game {

REGISTER_COMPONENT(HeroJumpTriggerTransmitter);

void HeroJumpTriggerTransmitter::Describe(engine::Fields& fields) { fields("heroJump", heroJump); }

} // namespace game
