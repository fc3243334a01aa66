/*
 * Plays the crowd's cheer when a goal is told with the very part this component belongs to, and
 * stops it with the run. The part is looked up once at the start and compared on each goal event.
 */
#include "game/parts/consequences/race_goal.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/consequences/cheer.h"
#include "game/parts/goals/area_goal.h"

namespace game {

REGISTER_COMPONENT(RaceGoal);

void RaceGoal::Describe(engine::Fields& fields) { fields("_basketCaseAreaGoal", _basketCaseAreaGoal); }

void RaceGoal::Start() {
    inventionPart = InventionController::GetInventionPart(object().GetHandle());
    GameEventManager::goalAchivedEvent.Subscribe(this, &RaceGoal::OnGoalAchived);
    GameEventManager::stopInventionEvent.Subscribe(this, &RaceGoal::OnStopInvention);
}

void RaceGoal::OnGoalAchived(InventionPart* part) {
    // A goal told without a part, as ConsequenceRocket does, gets no cheer, even if this object
    // found no part either.
    if (part && part == inventionPart.Get()) Cheer::Play(SFX::crowd_cheer);
}

void RaceGoal::OnStopInvention() { Cheer::Stop(SFX::crowd_cheer); }

} // namespace game
