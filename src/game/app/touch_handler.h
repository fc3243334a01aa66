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
/// A subclass that overrides `Start` or `OnDestroy` calls the base's from its own.

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/app/generic_touch.h"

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

protected:
    void Start() override;
    /// Sorts each touch, in order, into the hook of its phase.
    virtual void OnTouchEvent(const std::vector<GenericTouch>& touches);
    virtual void OnBeganTouch(const GenericTouch& touch, int fingerId) {}
    virtual void OnMovedTouch(const GenericTouch& touch, int fingerId) {}
    virtual void OnEndedTouch(const GenericTouch& touch, int fingerId) {}
    virtual void OnCanceledTouch(const GenericTouch& touch, int fingerId) {}
    virtual void OnStationaryTouch(const GenericTouch& touch, int fingerId) {}
    void OnDestroy() override;

private:
    bool isListeningToTouchEvent = false;
    engine::SubscriptionId _subscription = 0;
};

} // namespace game
