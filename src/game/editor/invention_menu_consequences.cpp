// The tray's part in linking trigger parts to their consequences: the bubbles of the level's opening,
// picking with its dialog and markers, and the closing of bubbles on touches.
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/invention_menu.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/goals/invention_star.h"

namespace game {

using engine::Ref;

InventionPart* InventionMenu::ConnectingConsequence() const { return connectingConsequence.Get(); }

void InventionMenu::StartPossibleConsequenceBubbleIntro(const std::vector<Ref<InventionPart>>* parts) {
    if (!parts) {
        engine::Log::Error("Quillomar: Consequence bubble intro list is null!");
        return;
    }
    // Linking may add parts (a gift's icon is no part), but never while this runs: a copy is safe anyway.
    const std::vector<Ref<InventionPart>> list = *parts;
    for (const Ref<InventionPart>& ref : list) {
        InventionPart* part = ref.Get();
        if (!part) continue;
        if (part->GetComponentInChildren<InventionStar>(true)) {
            // Stars and gifts are linked only while levels are being made.
            if (!SceneTransitionManager::canDevEditLevelScenes) part->isConsequenceCharacter = false;
        } else if (part->isConsequenceCharacter) {
            part->GetPossibleStoredConsequence();
        }
    }
}

} // namespace game
