/*
 * Looks for an object by name before making one from the template, then gives the new one that
 * name, so that later initializers find it.
 */
#include "game/app/cross_promo_initializer.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace game {

REGISTER_COMPONENT(CrossPromoInitializer);

void CrossPromoInitializer::Awake() {
    if (engine::SceneObject::Find(CROSS_PROMO_NAME)) return;
    if (engine::SceneObject* promo = engine::Templates::Instantiate(TEMPLATE)) promo->SetName(CROSS_PROMO_NAME);
}

} // namespace game
