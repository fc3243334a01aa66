/*
 * Turns a freshly made hero into a mere figure: Clean strips its physics and game components, and
 * Start switches on its happy animation.
 */
#include "game/progress/happy_hero.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/heroes/hero.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

namespace game {

void HappyHero::Start() {
    // A figure without an animator simply stands still.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Happy", true);
}

void HappyHero::Clean(engine::SceneObject& hero) {
    // Without its bodies the figure stays where the map puts it instead of being moved by physics.
    for (engine::Rigidbody* body : hero.GetComponentsInChildren<engine::Rigidbody>(true))
        engine::SceneObject::Destroy(body);
    // No part and no hero: the figure is neither edited nor run, whatever the editor and the runs hear.
    for (Hero* power : hero.GetComponentsInChildren<Hero>(true)) engine::SceneObject::Destroy(power);
    for (InventionPartCapabilities* capabilities : hero.GetComponentsInChildren<InventionPartCapabilities>(true))
        engine::SceneObject::Destroy(capabilities);
    for (InventionPart* part : hero.GetComponentsInChildren<InventionPart>(true)) engine::SceneObject::Destroy(part);
    // Only a direct child is removed; if the search finds the name deeper in the hierarchy, that
    // object stays.
    if (engine::Transform* flipper = hero.transform().Find("_ItemFlipper"))
        if (flipper->Parent() == &hero.transform()) engine::SceneObject::Destroy(&flipper->object());
}

REGISTER_COMPONENT(HappyHero);

} // namespace game
