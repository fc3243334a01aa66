/*
 * Registers the sphere collider component, whose methods are inline in its header.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {
REGISTER_COMPONENT(SphereCollider);
} // namespace engine
