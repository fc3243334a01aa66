/*
 * Polls a bool on the parent's animator each frame of a run and raises the goal, with no part
 * named, when it is true.
 */
#include "game/parts/goals/on_activate_animation_triggering.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

namespace game {

REGISTER_COMPONENT(OnActivateAnimationTriggering);

void OnActivateAnimationTriggering::Start() {
    if (engine::SceneObject* parent = object().Parent()) _animator = parent->GetComponent<engine::Animator>();
    GameEventManager::startInventionEvent.Subscribe(this, &OnActivateAnimationTriggering::Rearm);
    GameEventManager::stopInventionEvent.Subscribe(this, &OnActivateAnimationTriggering::Rearm);
}

void OnActivateAnimationTriggering::Update() {
    if (!InventionController::isInventionRunning || interiorGoalLogicLock || !_animator) return;
    if (!_animator->GetBool(ACTIVATE_PARAMETER)) return;
    // Without this lock the goal would be raised every frame while the bool stays true. Rearm
    // clears the lock but not the bool.
    interiorGoalLogicLock = true;
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
}

} // namespace game
