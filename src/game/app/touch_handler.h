#pragma once
/// The base of every component that answers touches.
///
/// A handler listens from its start until it is destroyed, and gets every touch of every frame, wherever
/// it is on the screen: nothing routes touches and nothing consumes them. Each hook decides by its own
/// hit test whether a touch concerns it:
///
///     void OnBeganTouch(const GenericTouch& touch, int fingerId) override {
///         if (TouchHitSceneObject(touch, &object())) Press();
///     }
///
/// Disabling the component or hiding its object does not stop the touches; `DisableListener` does.
/// A subclass that overrides `Start` calls the base's from its own.

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/app/generic_touch.h"

#include <cstdint>

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class TouchHandler : public engine::Component {
public:
    /// How far the camera ray of `TouchHitSceneObject` reaches, in world units.
    static constexpr double TOUCH_RAY_LENGTH = 1500;

    /// Starts the touches; a handler is never subscribed twice.
    void EnableListener();
    /// Stops them; nothing when it is not listening.
    void DisableListener();
    bool IsListening() const { return isListeningToTouchEvent; }

    /// Whether the nearest collider on the main camera's ray through the touch, within
    /// `TOUCH_RAY_LENGTH`, belongs to `target` itself; a collider of one of its children does not count.
    /// Triggers count; a nearer collider (a dimming plane) shields what lies behind it.
    static bool TouchHitSceneObject(const GenericTouch& touch, const engine::SceneObject* target);
    /// The object of the nearest collider on the main camera's ray through the touch within
    /// `raycastDepth`, or null when the ray hits nothing (or there is no main camera).
    static engine::SceneObject* Raycast(const GenericTouch& touch, double raycastDepth);
    /// The layers that touch rays see: all but "Ignore Raycast" and the characters' senses ("CharacterSense").
    static uint32_t DefaultRaycastLayers();

protected:
    void Start() override;
    /// Sorts each touch, in order, into the hook of its phase.
    virtual void OnTouchEvent(const std::vector<GenericTouch>& touches);
    virtual void OnBeganTouch(const GenericTouch& touch, int fingerId) {}
    virtual void OnMovedTouch(const GenericTouch& touch, int fingerId) {}
    virtual void OnEndedTouch(const GenericTouch& touch, int fingerId) {}
    virtual void OnCanceledTouch(const GenericTouch& touch, int fingerId) {}
    virtual void OnStationaryTouch(const GenericTouch& touch, int fingerId) {}

private:
    bool isListeningToTouchEvent = false;
    engine::SubscriptionId _subscription = 0;
};

} // namespace game
