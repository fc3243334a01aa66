/*
 * Drags an object by the world distance between successive touch points, then lets it glide. The
 * first finger down owns the drag until it lifts; its last movement stays in scrollSpeed, which
 * Glide goes on applying. Both ways of moving pass through Scroll, which keeps the object within
 * the limits.
 */
#include "game/screens/view_pan.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(ViewPan);

void ViewPan::Describe(engine::Fields& fields) {
    fields("scrollEnabled", scrollEnabled)("maxLimits", maxLimits)("minLimits", minLimits);
}

engine::Vec3 ViewPan::WorldPoint(const GenericTouch& touch) {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}) : touch.position;
}

bool ViewPan::ScrollSlowed() const {
    return !scrollEnabled || (std::abs(scrollSpeed.x) < GLIDE_STOP_SPEED && std::abs(scrollSpeed.y) < GLIDE_STOP_SPEED);
}

engine::Vec3 ViewPan::GetPositionWithinLimits(const engine::Vec3& position) const {
    // The lower limit is applied last, so it wins if the limits cross. With the default limits of
    // 0, x and y are pinned to 0.
    return {std::max(std::min(position.x, maxLimits.x), minLimits.x),
            std::max(std::min(position.y, maxLimits.y), minLimits.y), position.z};
}

void ViewPan::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (!scrollEnabled || scrolling) return;
    finger = fingerId;
    scrolling = true;
    lastPos = WorldPoint(touch);
}

void ViewPan::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    if (!scrolling || fingerId != finger) return;
    const engine::Vec3 now = WorldPoint(touch);
    scrollSpeed = {now.x - lastPos.x, now.y - lastPos.y};
    lastPos = now;
    Scroll();
}

void ViewPan::OnEndedTouch(const GenericTouch&, int fingerId) {
    if (!scrolling || fingerId != finger) return;
    scrolling = false;
    StartRoutine("Glide", Glide());
}

void ViewPan::Scroll() {
    const engine::Vec3 at = transform().Position();
    transform().SetPosition(GetPositionWithinLimits({at.x + scrollSpeed.x, at.y + scrollSpeed.y, at.z}));
}

engine::Routine ViewPan::Glide() {
    // A new touch sets scrolling and so ends the glide. From a speed of 2 along one axis it takes
    // 14 steps to fall below 1.
    while (!scrolling && !ScrollSlowed()) {
        scrollSpeed *= GLIDE_DAMPING;
        Scroll();
        co_await engine::NextFrame();
    }
}

} // namespace game
