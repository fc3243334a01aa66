/*
 * Walks the world's components, takes the active touch handlers and projects the centres of their
 * colliders and the positions of their rectangles through the main camera into a flat list of
 * targets. One set of visited components serves both kinds, so a target below two nested handlers
 * is listed once.
 */
#include "game/app/clickable.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/app/rect_collider.h"
#include "game/app/touch_handler.h"

#include <cmath>
#include <set>

namespace game {

std::vector<Clickable> Clickable::OnScreen() {
    std::vector<Clickable> found;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return found;
    const engine::Vec2 screen = camera->TargetSize();
    const auto add = [&](const engine::SceneObject& object, const engine::Vec3& world) {
        const engine::Vec3 at = camera->WorldToScreenPoint(world);
        // A depth of zero or less is not in front of the camera, so its x and y are no use; points
        // exactly on the screen's edges still count.
        if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return;
        // The projection measures y upwards: on a screen 600 high, a point at y 150 is listed at
        // 450.
        found.push_back({object.Name(), std::round(at.x), std::round(screen.y - at.y), &object});
    };
    std::set<const engine::Component*> listed;
    for (engine::Component* component : engine::World::Current().AllComponents()) {
        auto* handler = dynamic_cast<TouchHandler*>(component);
        if (!handler || !handler->IsActiveAndEnabled()) continue;
        for (const engine::Collider* collider : handler->GetComponentsInChildren<engine::Collider>()) {
            if (!collider->IsActiveAndEnabled() || !collider->IsEnabled() || !listed.insert(collider).second) continue;
            add(collider->object(), collider->WorldBounds().Center());
        }
        for (const RectCollider* rect : handler->GetComponentsInChildren<RectCollider>()) {
            if (!rect->Enabled() || !listed.insert(rect).second) continue;
            add(rect->object(), rect->transform().Position());
        }
    }
    return found;
}

} // namespace game
