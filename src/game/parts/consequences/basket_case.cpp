/*
 * Plays the board animation and a cheer when this basket's own goal area has sent the goal event,
 * and resets both at the stop.
 */
#include "game/parts/consequences/basket_case.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part.h"
#include "game/parts/consequences/cheer.h"
#include "game/parts/goals/area_goal.h"

namespace game {

REGISTER_COMPONENT(BasketCase);

void BasketCase::Start() {
    if (engine::Transform* display = transform().Find("Display"))
        _animator = display->object().GetComponent<engine::Animator>();
    if (engine::Transform* area = transform().Find("GoalArea"))
        _basketCaseAreaGoal = area->object().GetComponent<AreaGoal>();
    GameEventManager::goalAchivedEvent.Subscribe(this, &BasketCase::OnGoalAchived);
    GameEventManager::stopInventionEvent.Subscribe(this, &BasketCase::OnStopInvention);
}

void BasketCase::OnGoalAchived(InventionPart*) {
    // The hub reports goals from elsewhere too, so the basket asks its own area instead of looking
    // at the part passed in. Without an area it never reacts; without an animator it still cheers.
    if (!_basketCaseAreaGoal || !_basketCaseAreaGoal->SentEvent()) return;
    if (_animator) _animator->SetTrigger("Animate");
    Cheer::Play(SFX::crowd_cheer);
}

void BasketCase::OnStopInvention() {
    if (_animator) _animator->SetTrigger("Reset");
    Cheer::Stop(SFX::crowd_cheer);
}

} // namespace game
