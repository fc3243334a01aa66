/*
 * Copies a box collider's measurements at start and answers point tests from the copy. `Awake`
 * must have run first, since the other methods here use the pointers it caches. The test looks at
 * neither rotation, z nor `Enabled`, so a caller that cares about the switch has to ask for it
 * separately.
 */
#include "game/app/rect_collider.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(RectCollider);

void RectCollider::Awake() {
    _transform = &transform();
    _sceneObject = &object();
}

void RectCollider::ReplaceBoxCollider() {
    auto* box = _sceneObject->GetComponent<engine::BoxCollider>();
    if (!box) return;
    isEnabled = box->IsEnabled();
    const engine::Vec3 scale = _transform->LocalScale();
    // `center` is stored already scaled, the size is not: `ScaledSize` applies the scale at each
    // call. A box 2 wide at scale 3 keeps 2 and tests 3 to either side; a later change of scale
    // reaches the size but not `center`.
    center = {box->center.x * scale.x, box->center.y * scale.y};
    unscaledSize = {box->size.x, box->size.y};
    engine::SceneObject::Destroy(box);
}

engine::Vec2 RectCollider::ScaledSize() const {
    const engine::Vec3 scale = _transform->LocalScale();
    return {unscaledSize.x * scale.x, unscaledSize.y * scale.y};
}

bool RectCollider::ContainsPosition(const engine::Vec3& position) const {
    const engine::Vec3 middle = _transform->Position();
    const engine::Vec2 half = glm::abs(ScaledSize()) * 0.5; // a mirrored object keeps its rectangle
    return position.x >= middle.x - half.x && position.x <= middle.x + half.x && position.y >= middle.y - half.y &&
           position.y <= middle.y + half.y;
}

bool RectCollider::Enabled() const { return _sceneObject->IsActiveInHierarchy() && isEnabled; }

} // namespace game
