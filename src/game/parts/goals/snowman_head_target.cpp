/*
 * Matches a loose head touching the shoulders to the snowman that owns them. Start looks up the
 * owning part once, and each trigger contact during a run is then filtered down to a part carrying
 * a SnowmanHead. Hiding that head also takes it out of the trigger.
 */
#include "game/parts/goals/snowman_head_target.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/goals/consequence_snowman.h"
#include "game/parts/goals/snowman_head.h"

namespace game {

REGISTER_COMPONENT(SnowmanHeadTarget);

void SnowmanHeadTarget::Start() { inventionPart = InventionController::GetInventionPart(object().GetHandle()); }

void SnowmanHeadTarget::OnTriggerStayed(engine::Collider& other) {
    if (!InventionController::isInventionRunning || !inventionPart) return;
    // Without this check the snowman's own body, resting in its own trigger, would be looked up as
    // a visitor.
    if (other.transform().IsChildOf(inventionPart->transform())) return;
    InventionPart* part = InventionController::GetInventionPart(other.object().GetHandle());
    if (!part) return;
    if (SnowmanHead* head = part->GetComponent<SnowmanHead>()) PlaceHeadOnSnowMan(*head);
}

void SnowmanHeadTarget::PlaceHeadOnSnowMan(SnowmanHead& snowmanhead) {
    if (ConsequenceSnowman* snowman = inventionPart ? inventionPart->GetComponent<ConsequenceSnowman>() : nullptr)
        snowman->PlaceHeadOnSnowMan();
    snowmanhead.object().SetActive(false);
}

} // namespace game
