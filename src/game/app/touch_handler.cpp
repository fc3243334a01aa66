/*
 * Connects a component to the touch manager's general event and sorts each incoming touch into the
 * hook of its phase. The hit tests are static and independent of that subscription: they cast a
 * ray from the main camera and compare or return the object they meet.
 */
#include "game/app/touch_handler.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "game/app/touch_manager.h"

namespace game {

void TouchHandler::Start() { EnableListener(); }

void TouchHandler::EnableListener() {
    // A second subscription would overwrite the stored id, and the first could then no longer be
    // removed.
    if (isListeningToTouchEvent) return;
    isListeningToTouchEvent = true;
    _subscription = TouchManager::Instance().GeneralTouchEvent.Subscribe(this, &TouchHandler::OnTouchEvent);
}

void TouchHandler::DisableListener() {
    if (!isListeningToTouchEvent) return;
    isListeningToTouchEvent = false;
    TouchManager::Instance().GeneralTouchEvent.Unsubscribe(_subscription);
    _subscription = 0;
}

uint32_t TouchHandler::DefaultRaycastLayers() {
    // A character's senses reach 5 units round it; a finger must reach the parts and buttons inside them.
    uint32_t mask = engine::Physics::ALL_LAYERS;
    // A negative layer number means that the project has no layer of that name; it is skipped, and
    // the mask stays as it was.
    for (const char* hidden : {"Ignore Raycast", "CharacterSense"})
        if (const int layer = engine::Layers::NameToLayer(hidden); layer >= 0) mask &= ~engine::Layers::MaskOf(layer);
    return mask;
}

engine::SceneObject* TouchHandler::Raycast(const GenericTouch& touch, double raycastDepth) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
    const auto hit = engine::Physics::Raycast(ray, raycastDepth, DefaultRaycastLayers(), true);
    return hit && hit->collider ? &hit->collider->object() : nullptr;
}

bool TouchHandler::TouchHitSceneObject(const GenericTouch& touch, const engine::SceneObject* target) {
    // The null test matters: a ray that hits nothing also gives null, which would otherwise equal
    // a null target and count as a hit.
    return target && Raycast(touch, TOUCH_RAY_LENGTH) == target;
}

// One call may reach several hooks: a list with one finger Began and another Moved calls
// OnBeganTouch and then OnMovedTouch, if they stand in that order.
void TouchHandler::OnTouchEvent(const std::vector<GenericTouch>& touches) {
    for (const GenericTouch& touch : touches) {
        const GenericTouch copy = touch; // a hook may keep or change its own copy
        switch (touch.phase) {
        case GenericTouchPhase::Began:
            OnBeganTouch(copy, copy.fingerId);
            break;
        case GenericTouchPhase::Moved:
            OnMovedTouch(copy, copy.fingerId);
            break;
        case GenericTouchPhase::Stationary:
            OnStationaryTouch(copy, copy.fingerId);
            break;
        case GenericTouchPhase::Ended:
            OnEndedTouch(copy, copy.fingerId);
            break;
        case GenericTouchPhase::Canceled:
            OnCanceledTouch(copy, copy.fingerId);
            break;
        }
    }
}

} // namespace game
