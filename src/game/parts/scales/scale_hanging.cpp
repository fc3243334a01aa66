/*
 * Finds the hanging scale's pieces for WeighingScale, which does the measuring and shooting. The
 * hook and dial are reached through the parent, the stick as a child. When a run starts, it turns
 * off collisions between hook and stick before the base class makes its own preparations.
 */
#include "game/parts/scales/scale_hanging.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace game {

REGISTER_COMPONENT(ScaleHanging);

namespace {
engine::Transform* Sibling(const engine::Transform& t, std::string_view path) {
    return t.Parent() ? t.Parent()->Find(path) : nullptr;
}
} // namespace

engine::Transform* ScaleHanging::FindMovingPoint() { return Sibling(transform(), "_Hook"); }
engine::Transform* ScaleHanging::FindMeter() { return Sibling(transform(), "_Base/_ScaleMeter"); }
engine::Transform* ScaleHanging::FindStick() { return transform().Find("_ScaleStick"); }

void ScaleHanging::OnStartInventionEvent() {
    if (object().IsActiveInHierarchy()) IgnoreCollisionBetweenHookAndStick();
    WeighingScale::OnStartInventionEvent();
}

void ScaleHanging::IgnoreCollisionBetweenHookAndStick() {
    engine::Transform* hook = Sibling(transform(), "_Hook/Colliders");
    engine::Transform* stick = FindStick();
    if (!hook || !stick) return;
    // IgnoreCollision takes one pair at a time, so 3 hook colliders and 2 stick colliders need 6
    // calls.
    for (engine::Collider* a : hook->object().GetComponentsInChildren<engine::Collider>(true))
        for (engine::Collider* b : stick->object().GetComponentsInChildren<engine::Collider>(true))
            engine::Physics::IgnoreCollision(*a, *b, true);
}

} // namespace game
