/*
 * Marks its object with the star tag and passes contacts on unfiltered; the star judges them, and
 * without a star they are dropped.
 */
#include "game/parts/goals/invention_star_collision_reporter.h"

#include "engine/scene/scene_object.h"
#include "game/parts/goals/invention_star.h"

namespace game {

REGISTER_COMPONENT(InventionStarCollisionReporter);

void InventionStarCollisionReporter::Start() { object().SetTag(STAR_TAG); }

void InventionStarCollisionReporter::Report(engine::Collider& other) {
    if (inventionStar) inventionStar->StarLogic(other);
}

} // namespace game
