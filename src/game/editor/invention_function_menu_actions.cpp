// The function menu's actions: saving with the thumbnail, play and edit mode, clearing the workbench,
// copying a friend's invention, and the tests of whether anything is unsaved.
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/analytics.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/screenshotter.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/editor/invention_function_menu.h"
#include "game/editor/invention_menu.h"
#include "game/editor/tutorial.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_saved_message.h"
#include "game/invention/storage_control.h"
#include "game/online/database_consistency_manager.h"
#include "game/progress/progress_manager.h"
#include "game/screens/loading_indicator.h"
#include "game/screens/localizations.h"
#include "game/screens/message_popup.h"

#include <charconv>
#include <string>

namespace game {

using engine::SceneObject;

namespace {

/// The starter parts that a save writes: the tray's Inventory.
const StorageControl::StarterItems& StarterParts() {
    // The function returns a reference, so the empty list it hands out when there is no tray has
    // to be static. A local one would be gone before the caller could read it.
    static const StorageControl::StarterItems none;
    return InventionMenu::instance ? InventionMenu::instance->StarterPartsRuntimeAmounts() : none;
}

void PlaySave() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::save);
}

} // namespace

std::string InventionFunctionMenu::Slot() { return SceneTransitionManager::Instance().GetCustomLevelName(); }

void InventionFunctionMenu::ReportSaveFailure() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::fail);
    MessagePopup::Open(Localizations::GetInventionSaveFailedMessage());
}

// Returns whether the file was written. A false means the player has already been told, so callers
// just stop and show nothing of their own.
bool InventionFunctionMenu::WriteSlot(const std::string& slot) {
    // The slot's text and picture are not on the server any more, from before the file is written, so that
    // a crash in between still leaves them to be sent.
    int number = 0;
    // Only a slot name that is a number from its first to its last character is marked. "12" gives
    // 12, while "12b" stops short of the end and an empty name gives an error, and both of those
    // go on to the write unmarked.
    if (const auto [end, error] = std::from_chars(slot.data(), slot.data() + slot.size(), number);
        error == std::errc() && end == slot.data() + slot.size())
        DatabaseConsistencyManager::Instance().OnSavedInvention(number);
    // Starting from false means that a write counts as done only when SaveItems says so.
    bool written = false;
    StorageControl::SaveItems(slot, StarterParts(), &written);
    if (!written) {
        engine::Log::Warn("The invention could not be saved in slot {}", slot);
        ReportSaveFailure();
    }
    return written;
}

bool InventionFunctionMenu::ButtonFunctionSaveLevel(bool showOnCompleteMessage) {
    // The create-level tutorial waits at step 11 for this press and moves on to 12.
    if (Tutorial::IsAt(TutorialEventType::CreateLevel, 11)) GameEventManager::ThrowCompletedTutorialStepEvent(12);
    InventionController::StopInvention();
    const engine::Ref<SceneObject> saving = LoadingIndicator::Show(Localizations::GetSavingMessage());
    const std::string slot = Slot();
    // This has to be asked before WriteSlot. Once the file exists the slot no longer counts as
    // new, and the creation would go unrecorded.
    if (IsATotalyNewSavedInvention()) ANALYTICS::CreatedInvention(slot);
    engine::Log::Info("InventionFunctionMenu ButtonFunctionSaveLevel() Trying to save level");
    if (!WriteSlot(slot)) {
        // The capture's callback is what normally removes the message. On this path no capture
        // starts, so it has to go here.
        SceneObject::Destroy(saving.Get());
        return false;
    }
    // The capture also ends when its picture cannot be written, so "Saving..." always goes.
    engine::Camera* capture = Screenshotter::TakeAndSaveScreenShot(slot, THUMBNAIL_FOLDER, THUMBNAIL_SIZE, true,
                                                                   [saving, showOnCompleteMessage] {
                                                                       // The callback runs after this method has returned,
                                                                       // so it holds its own copies of the reference and
                                                                       // the flag.
                                                                       SceneObject::Destroy(saving.Get());
                                                                       if (showOnCompleteMessage)
                                                                           InventionSavedMessage::Show();
                                                                       else
                                                                           PlaySave();
                                                                   });
    if (capture) capture->nearClip = Screenshotter::CAPTURE_NEAR_CLIP;
    // True speaks for the slot file alone; the thumbnail may still be on its way.
    return true;
}

// Takes the same steps as the save button, but without the "Saving..." message and with an empty
// callback, so nothing is shown or played when the thumbnail is done.
bool InventionFunctionMenu::SaveImmediate() {
    InventionController::StopInvention();
    const std::string slot = Slot();
    if (IsATotalyNewSavedInvention()) ANALYTICS::CreatedInvention(slot);
    if (!WriteSlot(slot)) return false;
    if (engine::Camera* capture =
            Screenshotter::TakeAndSaveScreenShot(slot, THUMBNAIL_FOLDER, THUMBNAIL_SIZE, true, {}))
        capture->nearClip = Screenshotter::CAPTURE_NEAR_CLIP;
    return true;
}

void InventionFunctionMenu::ButtonFunctionPlayEditableLevel() {
    const Tutorial* tutorial = Tutorial::Current();
    // Outside the create-level tutorial the press is recorded as progress. Inside it, the press
    // counts only at step 12.
    if (!tutorial || tutorial->tutorialEventType != TutorialEventType::CreateLevel)
        ProgressManager::OnClickedPlayModeButton();
    else if (tutorial->currentTutorialStep == 12)
        GameEventManager::ThrowCompletedTutorialStepEvent(13);
    // The first test matters for an empty new invention. Its text equals the empty invention, so
    // it has no unsaved content, yet play mode still gets a slot file to go to.
    if (IsATotalyNewSavedInvention() || LevelHasUnsavedContent())
        if (!SaveImmediate()) return; // what was built would be lost: the player stays
    engine::Log::Info("InventionFunctionMenu ButtonFunctionPlayEditableLevel() Trying to play level");
    SceneTransitionManager::Instance().GoToPlayCustomLevel(Slot());
}

void InventionFunctionMenu::ButtonFunctionEditLevel() {
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    if (flow.CurrentState() != GameState::PlayCustomLevel) return;
    ProgressManager::OnClickedEditModeButton();
    flow.GoToEditCustomLevel(Slot());
}

void InventionFunctionMenu::ButtonFunctionTrash() {
    if (menuType != MenuType::CustomInvention) {
        SceneTransitionManager::Instance().ReloadCurrentLevel();
        return;
    }
    if (SceneObject* root = SceneObject::Find("InventionParts")) {
        // The parts are handed back to the tray while they still exist, and their objects are
        // destroyed afterwards. The true takes in inactive parts too.
        if (InventionMenu* tray = InventionMenu::instance)
            for (InventionPart* part : root->GetComponentsInChildren<InventionPart>(true))
                part->ClearCallFromStorageButton(*tray);
        for (engine::Transform* child : root->transform().Children()) SceneObject::Destroy(&child->object());
    }
    Close(true);
}

void InventionFunctionMenu::ButtonFunctionSaveFriendsLevel() {
    int slot = 0;
    // The loop ends at the first number without an invention. With 1, 2 and 4 taken it gives 3,
    // and with all 16 taken the slot stays 0, which leads to the message below.
    for (int n = 1; n <= NR_OF_INVENTION_SLOTS && !slot; ++n)
        if (!StorageControl::InventionExists(std::to_string(n))) slot = n;
    if (!slot) {
        MessagePopup::Open(Localizations::GetSaveSlotsFullMessage());
        return;
    }
    if (inventionDownloaded) return;
    const std::string name = std::to_string(slot);
    // A copy that could not be written is not reported as downloaded, and may be tried again.
    if (!WriteSlot(name)) return;
    engine::Camera* capture =
        Screenshotter::TakeAndSaveScreenShot(name, THUMBNAIL_FOLDER, THUMBNAIL_SIZE, true, [slot] {
            InventionSavedMessage::Show();
            MessagePopup::Open(Localizations::GetFriendsInventionDownloadedMessage(slot));
        });
    if (capture) capture->nearClip = Screenshotter::CAPTURE_NEAR_CLIP;
    // Set only after the file was written, so a failed copy leaves the button usable and a second
    // press after a good one copies nothing.
    inventionDownloaded = true;
}

bool InventionFunctionMenu::IsATotalyNewSavedInvention() const { return !StorageControl::FileExists(Slot()); }

// Compares whole save texts, so any difference in the text counts as a change. A file that exists
// but cannot be read leaves the empty invention as the measure.
bool InventionFunctionMenu::LevelHasUnsavedContent() const {
    const std::string now = StorageControl::GetItemsSaveStringWithoutSaving(StarterParts());
    const std::string slot = Slot();
    std::string stored(EMPTY_INVENTION);
    if (StorageControl::FileExists(slot))
        if (std::optional<std::string> text = StorageControl::ReadFromFileToString(slot)) stored = std::move(*text);
    return now != stored;
}

bool InventionFunctionMenu::LevelHasContent() const {
    const SceneObject* root = SceneObject::Find("InventionParts");
    return root && root->transform().ChildCount() > 0;
}

bool InventionFunctionMenu::ShowConfirmPopup() const {
    const GameState state = SceneTransitionManager::Instance().CurrentState();
    // The state is tested first, so the save text is not built when no invention is being edited.
    return (state == GameState::EditCustomLevel || state == GameState::NewCustomLevel) && LevelHasUnsavedContent();
}

void InventionFunctionMenu::OnMenuConfirmPopupAnswered(bool answer) {
    // The result is kept for OnMenuConfirmPopupClosed, which decides about leaving. Answering no
    // leaves the flag alone, and the player leaves without a save.
    if (answer) _leaveSaveFailed = !ButtonFunctionSaveLevel(false);
}

void InventionFunctionMenu::OnMenuConfirmPopupClosed(bool userCanceled) {
    // The flag is copied and cleared before any return, so one failed save does not block the next
    // attempt to leave.
    const bool saveFailed = _leaveSaveFailed;
    _leaveSaveFailed = false;
    // A save that failed keeps the player with what they built.
    if (userCanceled || saveFailed) return;
    SceneTransitionManager::Instance().GoBack();
}

void InventionFunctionMenu::OnTrashConfirmPopupAnswered(bool answer) {
    if (answer)
        ButtonFunctionTrash();
    else
        RevertAllButtonEffects();
}

} // namespace game
