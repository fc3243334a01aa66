/*
 * Registers the mesh collider as a component; its behaviour is in the header.
 */
#include "engine/physics/mesh_collider.h"

namespace engine {
REGISTER_COMPONENT(MeshCollider);
} // namespace engine
