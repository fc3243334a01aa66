/*
 * Registers CapsuleCollider as a component; its behaviour is all in the header.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {
REGISTER_COMPONENT(CapsuleCollider);
} // namespace engine
