/*
 * Awake stores the world rotation, and Update writes it back when the transform reports a change.
 */
#include "game/parts/props/lock_rotation.h"

#include "engine/scene/transform.h"

namespace game {

REGISTER_COMPONENT(LockRotation);

void LockRotation::Awake() { _initialRotation = transform().Rotation(); }

void LockRotation::Update() {
    if (transform().hasChanged) transform().SetRotation(_initialRotation);
}

} // namespace game
