// The tray's part in linking trigger parts to their consequences: the bubbles of the level's opening,
// picking with its dialog and markers, and the closing of bubbles on touches.
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/consequence_dialog.h"
#include "game/editor/invention_menu.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/parts/goals/invention_star.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

namespace {

constexpr const char* DIALOG_TEMPLATE = "GUI/ConsequenceDialog";
constexpr const char* PICK_INDICATOR_TEMPLATE = "GUI/PickIndicator";

/// A gift carrier may be linked to any part that is no trigger part.
bool IsGiftTrigger(const InventionPart& trigger) {
    const InventionStar* star = trigger.GetComponentInChildren<InventionStar>(true);
    return star && !star->IsStar();
}

bool IsConsequenceObject(const InventionPart& part) {
    const InventionPartCapabilities* capabilities = part.GetInventionPartCapabilitys();
    return capabilities && capabilities->isConsequenceObject;
}

} // namespace

InventionPart* InventionMenu::ConnectingConsequence() const { return connectingConsequence.Get(); }

void InventionMenu::SetNextToAsConsequenceConnectionTo(InventionPart& trigger) {
    if (InventionPart* waiting = connectingConsequence.Get(); waiting && waiting != &trigger)
        waiting->ShowConsequenceBubble(false, CONSEQUENCE_BUBBLE_LINGER);
    settingNextAsConsequenceConnection = true;
    connectingConsequence = &trigger;
    ShowConsequenceDialog(true);
    ShowPossibleConsequenceConnections(false, false);
    ShowPossibleConsequenceConnections(true, IsGiftTrigger(trigger));
    currentPartShowingConsequenceBubble = &trigger;
}

void InventionMenu::ShowPossibleConsequenceConnections(bool show, bool gift) {
    if (!show) {
        for (const Ref<SceneObject>& indicator : pickIndicators)
            if (SceneObject* each = indicator.Get()) SceneObject::Destroy(each);
        pickIndicators.clear();
        return;
    }
    for (const Ref<InventionPart>& ref : InventionController::InventionParts()) {
        const InventionPart* part = ref.Get();
        if (!part || !((gift && !part->isConsequenceCharacter) || IsConsequenceObject(*part))) continue;
        SceneObject* indicator = engine::Templates::Instantiate(PICK_INDICATOR_TEMPLATE);
        if (!indicator) return;
        indicator->transform().SetPosition(part->transform().Position() -
                                           engine::Vec3(0, 0, PICK_INDICATOR_TOWARD_CAMERA));
        pickIndicators.emplace_back(indicator);
    }
}

void InventionMenu::ConsequencePickingLogic(InventionPart& part) {
    const InventionPart* trigger = connectingConsequence.Get();
    if (!trigger || &part == trigger) return;
    if (IsGiftTrigger(*trigger) || IsConsequenceObject(part)) TrySetAsConsequenceConnection(part);
}

void InventionMenu::TrySetAsConsequenceConnection(InventionPart& part) {
    InventionPart* trigger = connectingConsequence.Get();
    if (!trigger) return;
    // A trigger part is no consequence of a plain trigger: the touch is ignored and picking goes on.
    if (part.isConsequenceCharacter && !trigger->GetComponentInChildren<InventionStar>(true)) return;
    trigger->SetConsequenceConnectionAndShow(&part.object());
    settingNextAsConsequenceConnection = false;
    ShowConsequenceDialog(false);
    connectingConsequence = nullptr;
    currentPartShowingConsequenceBubble = nullptr;
    ShowPossibleConsequenceConnections(false, false);
}

void InventionMenu::ShowConsequenceDialog(bool show) {
    SceneObject* dialogObject = consequenceDialog.Get();
    ConsequenceDialog* dialog = dialogObject ? dialogObject->GetComponent<ConsequenceDialog>() : nullptr;
    // A dialog on its way out counts as gone: a new picking makes a new one.
    if (dialog && dialog->IsRemoving()) dialog = nullptr;
    if (!show) {
        if (dialog) dialog->RemoveDialog(CONSEQUENCE_BUBBLE_LINGER);
        return;
    }
    if (dialog) return;
    consequenceDialog = engine::Templates::Instantiate(DIALOG_TEMPLATE);
    ShowMenu(false);
}

void InventionMenu::AbortConsequenceConnection(float delay) {
    settingNextAsConsequenceConnection = false;
    if (InventionPart* trigger = connectingConsequence.Get())
        trigger->ShowConsequenceBubble(false, delay == -1 ? CONSEQUENCE_BUBBLE_LINGER : delay);
    ShowPossibleConsequenceConnections(false, false);
}

void InventionMenu::ConsequenceUnPickingLogic(InventionPart* part) {
    if (InventionPart* showing = currentPartShowingConsequenceBubble.Get()) {
        showing->ShowConsequenceBubble(false, CONSEQUENCE_BUBBLE_CLOSE);
        currentPartShowingConsequenceBubble = nullptr;
    }
    if (part && part->isConsequenceCharacter && part->prePickedConsequence &&
        part->type != InventionPartType::levelObject)
        part->ConsequenceGrabShowPick();
}

void InventionMenu::FirstTimeConsequenceLogic() {
    if (!openingInventionPartShowingConsequences) return;
    for (const Ref<InventionPart>& ref : *openingInventionPartShowingConsequences)
        if (InventionPart* part = ref.Get()) part->ShowConsequenceBubble(false, CONSEQUENCE_BUBBLE_CLOSE);
    openingInventionPartShowingConsequences.reset();
}

void InventionMenu::StartPossibleConsequenceBubbleIntro(const std::vector<Ref<InventionPart>>* parts) {
    if (!parts) {
        engine::Log::Error("Quillomar: Consequence bubble intro list is null!");
        return;
    }
    const std::vector<Ref<InventionPart>> list = *parts; // restoring a gift makes an icon, never a part
    for (const Ref<InventionPart>& ref : list) {
        InventionPart* part = ref.Get();
        if (!part) continue;
        // Stars and gifts are linked only while levels are being made.
        if (part->GetComponentInChildren<InventionStar>(true) && !SceneTransitionManager::canDevEditLevelScenes) {
            part->isConsequenceCharacter = false;
        } else if (part->isConsequenceCharacter) {
            part->GetPossibleStoredConsequence();
            if (!isEditingPlayerCreatedScene) AddOpeningConsequenceBubble(*part);
        }
    }
}

void InventionMenu::IsShowingConsequenceBubbleWith(InventionPart& part) { currentPartShowingConsequenceBubble = &part; }

void InventionMenu::AddOpeningConsequenceBubble(InventionPart& part) {
    part.ShowConsequenceBubble(true, CONSEQUENCE_BUBBLE_LINGER);
    if (!openingInventionPartShowingConsequences) openingInventionPartShowingConsequences.emplace();
    openingInventionPartShowingConsequences->emplace_back(&part);
}

} // namespace game
