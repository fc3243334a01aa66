#include "game/parts/triggers/platform_hatch.h"

#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(PlatformHatch);

void PlatformHatch::Start() {
    GameEventManager::startInventionEvent.Subscribe(this, &PlatformHatch::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &PlatformHatch::OnStopInventionEvent);
    _subscribed = true;
}

void PlatformHatch::OnDestroy() {
    if (!_subscribed) return;
    GameEventManager::startInventionEvent.Unsubscribe(this, &PlatformHatch::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Unsubscribe(this, &PlatformHatch::OnStopInventionEvent);
}

void PlatformHatch::OnStartInventionEvent() {
    engine::HingeJoint& hinge = object().AddComponent<engine::HingeJoint>();
    hinge.axis = {0, 0, 1};
    _hingeJoint = &hinge;
}

void PlatformHatch::OnStopInventionEvent() {
    if (engine::HingeJoint* hinge = _hingeJoint.Get()) engine::SceneObject::Destroy(hinge);
    _hingeJoint = nullptr;
}

} // namespace game
