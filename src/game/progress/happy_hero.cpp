#include "game/progress/happy_hero.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace game {

void HappyHero::Start() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Happy", true);
}

void HappyHero::Clean(engine::SceneObject& hero) {
    for (engine::Rigidbody* body : hero.GetComponentsInChildren<engine::Rigidbody>(true))
        engine::SceneObject::Destroy(body);
    if (engine::Transform* flipper = hero.transform().Find("_ItemFlipper"))
        if (flipper->Parent() == &hero.transform()) engine::SceneObject::Destroy(&flipper->object());
}

REGISTER_COMPONENT(HappyHero);

} // namespace game
