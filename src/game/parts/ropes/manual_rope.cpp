/*
 * Registers the component and exposes its note and its object list as fields.
 */
#include "game/parts/ropes/manual_rope.h"

#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(ManualRope);

void ManualRope::Describe(engine::Fields& fields) { fields("NoteToSelf", NoteToSelf)("attachPoints", attachPoints); }

} // namespace game
