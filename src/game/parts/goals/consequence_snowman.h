#pragma once
/// A headless snowman that waits for its head: when a snowman-head part is brought into the target on
/// its shoulders, the head appears on the snowman ("Body/HeadPivot"), the loose head vanishes and the
/// level is won, once per run. The stop takes the head off again.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class ConsequenceSnowman : public engine::Component {
public:
    /// Shows the head on the snowman and raises the goal, unless that happened in this run already.
    void PlaceHeadOnSnowMan();
    bool goalLock = false;
    engine::SceneObject* HeadPivot() const { return headPivot.Get(); }

protected:
    void Start() override;

private:
    void OnStartInventionEvent() {}
    void OnStopInventionEvent();

    engine::Ref<InventionPart> inventionPart;
    engine::Transform* _transform = nullptr;
    engine::Ref<engine::SceneObject> headPivot;
};

} // namespace game
