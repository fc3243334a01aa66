/*
 * Sends the bird home: when a collider of the clock's own hierarchy enters while the bird is
 * outside, ResetAnimation is called; other colliders are ignored.
 */
#include "game/parts/devices/cookoo_block.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/parts/devices/cookoo_clock.h"

namespace game {

REGISTER_COMPONENT(CookooBlock);

void CookooBlock::OnTriggerEntered(engine::Collider& other) {
    CookooClock* clock = myCookooClock.Get();
    if (!clock || !clock->BirdIsOutsideNest()) return;
    const engine::Transform& t = other.transform();
    if (&t == &clock->transform() || t.IsChildOf(clock->transform())) clock->ResetAnimation();
}

} // namespace game
