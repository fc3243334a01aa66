/*
 * Opens the safe and raises the goal when an explosion reaches something below this object during
 * a run. isOpen lets only the first blast count until Shut clears it.
 */
#include "game/parts/goals/safe.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

namespace game {

REGISTER_COMPONENT(Safe);

namespace {
constexpr const char* SAFE_EXPLOSION = "SafeExplosion";
constexpr const char* RESET = "Reset";
} // namespace

void Safe::Start() {
    _transform = &transform();
    // The animator is looked for under the "Safe" child. If none is found, a blast still raises
    // the goal, just without the animation.
    if (engine::Transform* safe = _transform->Find("Safe"))
        safeAnimator = safe->object().GetComponentInChildren<engine::Animator>(true);
    GameEventManager::igniteFireEvent.Subscribe(this, &Safe::OnIgniteFireEvent);
    GameEventManager::startInventionEvent.Subscribe(this, &Safe::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Safe::OnStopInventionEvent);
}

// Clears the parameter that the blast sets before it fires the reset. isOpen is cleared even
// without an animator, so the next blast can count.
void Safe::Shut() {
    if (engine::Animator* animator = safeAnimator.Get()) {
        animator->SetBool(SAFE_EXPLOSION, false);
        animator->SetTrigger(RESET);
    }
    isOpen = false;
}

void Safe::OnIgniteFireEvent(engine::Transform* t, IgnitionType iType) {
    if (iType != IgnitionType::explosion || !InventionController::isInventionRunning || isOpen || !t || !_transform)
        return;
    if (!t->IsChildOf(*_transform)) return;
    if (engine::Animator* animator = safeAnimator.Get()) animator->SetTrigger(SAFE_EXPLOSION);
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    isOpen = true;
}

} // namespace game
