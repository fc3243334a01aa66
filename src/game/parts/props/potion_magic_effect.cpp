/*
 * Registers the component and exposes its one object reference as a named field.
 */
#include "game/parts/props/potion_magic_effect.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(PotionMagicEffect);

void PotionMagicEffect::Describe(engine::Fields& fields) { fields("objectCreatedFrom", objectCreatedFrom); }

} // namespace game
