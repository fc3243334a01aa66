/*
 * Registers BoxCollider as a component; its behaviour is all in the header.
 */
#include "engine/physics/box_collider.h"

namespace engine {
REGISTER_COMPONENT(BoxCollider);
} // namespace engine
