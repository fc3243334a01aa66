/*
 * Creates the blast effect from its template and passes calls on to it through references.
 */
#include "game/parts/fire/explosion_picture.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/parts/fire/explosion.h"

namespace game {

void ExplosionPicture::Make() {
    _object = engine::Templates::Instantiate(TEMPLATE);
    // If no object was made, both references stay empty and the later calls do nothing.
    if (_object) _explosion = _object->GetComponent<Explosion>();
}

void ExplosionPicture::ShowAt(const engine::Vec3& position) {
    if (Explosion* explosion = _explosion.Get()) explosion->ShowAt(position);
}

void ExplosionPicture::Destroy() {
    if (_object) engine::SceneObject::Destroy(_object.Get());
}

} // namespace game
