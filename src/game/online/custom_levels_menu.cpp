/*
 * Builds the grid of slot thumbnails and switches it between the player's inventions and those of
 * a friend. Start looks up the scene objects, lays out the grid and shows the user the scene flow
 * has selected; later the OnSelected methods change that user. They share consistencyCheckFriend
 * with the friend look-up routine: each sets it to -1, which ends a running look-up loop at its
 * next test. Separately, a question about old inventions waits until a popup can open, and its
 * answer settles the slots and restarts the upload bookkeeping.
 */
#include "game/online/custom_levels_menu.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/cogwrights_persistent_data_merger.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/invention_thumbnail.h"
#include "game/online/local_user_data.h"
#include "game/online/networking_phpsql.h"
#include "game/screens/localizations.h"
#include "game/screens/popup_window.h"
#include "game/screens/yes_no_popup.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(CustomLevelsMenu);

namespace {
void SetTexts(SceneObject* root, const std::string& text) {
    if (root)
        for (engine::TextMesh* mesh : root->GetComponentsInChildren<engine::TextMesh>(true)) mesh->text = text;
}
} // namespace

void CustomLevelsMenu::Describe(engine::Fields& fields) {
    fields("bgMyInventions", bgMyInventions)("bgFriendsInventions", bgFriendsInventions)("thumbsPerRow", thumbsPerRow)(
        "thumbSpacingX", thumbSpacingX)("thumbSpacingY", thumbSpacingY)("topMarginY", topMarginY);
}

int CustomLevelsMenu::SelectedUserId() {
    const int selected = SceneTransitionManager::Instance().GetCurrentSelectedFriendId();
    return selected == 0 ? LocalUserData::LocalUserDatabaseId() : selected;
}

bool CustomLevelsMenu::SelectedUserIsLocalUser() {
    const int selected = SceneTransitionManager::Instance().GetCurrentSelectedFriendId();
    return selected == 0 || selected == LocalUserData::LocalUserDatabaseId();
}

void CustomLevelsMenu::Start() {
    instance = this;
    if (!bgMyInventions) bgMyInventions = SceneObject::Find(MY_BACKGROUND);
    if (!bgFriendsInventions) bgFriendsInventions = SceneObject::Find(FRIENDS_BACKGROUND);
    if (engine::Transform* loading = transform().Find("LoadingMessage")) {
        loadingMessage = &loading->object();
        SetTexts(loadingMessage.Get(), Localizations::GetLoadingInventionsMessage());
        loadingMessage->SetActive(false);
    }
    noConnectionMessage = SceneObject::Find("NoConnectionMessage");
    SetTexts(noConnectionMessage.Get(), Localizations::GetNoInternetConnectionMessage());

    NetworkingPHPSQL& client = NetworkingPHPSQL::Instance();
    client.GetServerDns();
    ShowNoConnectionMessage(!client.HasConnectivity());

    thumbs.clear();
    for (int slot = 1; slot <= nrofInventionSlots; ++slot)
        if (InventionThumbnail* thumb = InventionThumbnail::Create(slot)) thumbs.emplace_back(thumb);
    GridLayoutThumbs();
    const Vec3 at = transform().Position();
    // The thumbs have been placed in world coordinates and made children by now, so this move
    // carries them along. Moving the menu before the layout would leave the grid centred on x 0.
    transform().SetPosition({at.x - MENU_SHIFT_X, at.y, at.z});

    SceneTransitionManager& scenes = SceneTransitionManager::Instance();
    currentSelectedUserId = scenes.GetCurrentSelectedFriendId();
    if (currentSelectedUserId != 0 && currentSelectedUserId != LocalUserData::LocalUserDatabaseId()) {
        if (scenes.IsCurrentedSelectedFriendConfirmed())
            OnSelectedFriend(scenes.GetCurrentSelectedFriendName(), currentSelectedUserId);
        else
            OnSelectedPendingFriend(currentSelectedUserId);
        SetCurrentBackground(true);
    } else {
        SetCurrentBackground(false);
    }
    if (CogwrightsPersistentDataMerger::UserCanRecoverOldInventions())
        StartRoutine("RecoveryQuestion", RecoveryQuestionRoutine());

    engine::Engine::Current().input().applicationPaused.Subscribe(this, &CustomLevelsMenu::OnApplicationPaused);
}

void CustomLevelsMenu::OnDestroy() {
    // A later menu may have taken over instance by now, and the old one must not clear it.
    if (instance.Get() == this) instance = nullptr;
}

void CustomLevelsMenu::OnApplicationPaused(bool paused) {
    // Back in the foreground, the connection is tested again only while the message is up.
    if (!paused && IsShowingNoConnectionMessage()) NetworkingPHPSQL::Instance().CheckConnectivity();
}

void CustomLevelsMenu::GridLayoutThumbs() {
    engine::Camera* camera = engine::Camera::Main();
    const double top = camera ? camera->ViewportToWorldPoint({0, 1, 0}).y : 0;
    // At least one column, as the index is divided by perRow below.
    const int perRow = std::max(1, thumbsPerRow);
    // Distance between the centres of the first and last columns, used to centre the grid on x 0:
    // four columns give 4 * 145 + 25 * 3 - 145 = 510, so the centres lie at -255, -85, 85 and 255.
    const double width = perRow * SLOT_WIDTH + thumbSpacingX * (perRow - 1) - SLOT_WIDTH;
    for (size_t i = 0; i < thumbs.size(); ++i) {
        InventionThumbnail* thumb = thumbs[i].Get();
        if (!thumb) continue;
        // Filled row by row: with four columns, slot 6 has index 5 and lands in row 1, column 1,
        // one step of 105 + 25 = 130 below the first row.
        const int row = int(i) / perRow, column = int(i) % perRow;
        engine::Transform& t = thumb->transform();
        t.SetPosition({column * (SLOT_WIDTH + thumbSpacingX) - width / 2,
                       top - topMarginY - row * (SLOT_ROW_HEIGHT + thumbSpacingY), 0});
        t.SetParent(&transform(), true);
        thumb->Init();
    }
}

void CustomLevelsMenu::ReloadAll(int userId) {
    for (const auto& thumb : thumbs)
        if (thumb) thumb->ReloadThumb(userId);
}

void CustomLevelsMenu::ShowLoadingMessage(bool show) {
    if (loadingMessage) loadingMessage->SetActive(show);
}

void CustomLevelsMenu::OnSelectedLocalUser() {
    // A running friend look-up compares this with its own id after each frame it waits, so -1
    // makes it end without touching the grid again.
    consistencyCheckFriend = -1;
    ShowLoadingMessage(false);
    ReloadAll(LocalUserData::LocalUserDatabaseId());
    SetCurrentBackground(false);
}

void CustomLevelsMenu::OnSelectedFriend(const std::string& friendName, int friendId) {
    consistencyCheckFriend = -1;
    // The reset to -1 is not enough here: if the same friend is picked again, the new routine
    // writes the same id and the old one would carry on beside it.
    StopRoutine("FriendCheck");
    if (NetworkingPHPSQL::Instance().HasConnectivity()) {
        StartRoutine("FriendCheck", ConsistencyCheckSelectedFriendRoutine(friendName, friendId));
    } else {
        ShowLoadingMessage(false); // another friend's look-up may have been waiting
        ReloadAll(friendId);
    }
    SetCurrentBackground(true);
}

void CustomLevelsMenu::OnSelectedPendingFriend(int friendId) {
    consistencyCheckFriend = -1;
    ShowLoadingMessage(false);
    ReloadAll(friendId);
    SetCurrentBackground(true);
}

void CustomLevelsMenu::SetCurrentBackground(bool showingFriends) {
    if (bgMyInventions) bgMyInventions->SetActive(!showingFriends);
    if (bgFriendsInventions) bgFriendsInventions->SetActive(showingFriends);
}

void CustomLevelsMenu::ShowNoConnectionMessage(bool show) {
    if (noConnectionMessage) noConnectionMessage->SetActive(show);
}

bool CustomLevelsMenu::IsShowingNoConnectionMessage() const {
    return noConnectionMessage && noConnectionMessage->IsActiveSelf();
}

Vec3 CustomLevelsMenu::GetPositionOfFirstSlot() const {
    return !thumbs.empty() && thumbs.front() ? thumbs.front()->transform().Position() : Vec3(0);
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine CustomLevelsMenu::ConsistencyCheckSelectedFriendRoutine(std::string friendName, int friendId) {
    consistencyCheckFriend = friendId;
    double lastCheck = 0;
    for (const auto& thumb : thumbs)
        if (thumb) thumb->SetToEmptyLocked();
    ShowLoadingMessage(true);
    DatabaseConsistencyManager& sync = DatabaseConsistencyManager::Instance();
    while (consistencyCheckFriend == friendId) {
        // The time is tested first, so the manager is asked only when a look-up is due. If none
        // starts, lastCheck stays as it is and the next frame tries again. The interval counts
        // from the start of a look-up: one begun at 12.0 and ended at 13.5 makes the next due
        // after 17.0.
        if (engine::Time::Now() - lastCheck > FRIEND_CHECK_INTERVAL && NetworkingPHPSQL::Instance().HasConnectivity() &&
            sync.PerformFriendConsistencyCheck(friendName, friendId)) {
            lastCheck = engine::Time::Now();
            while (sync.IsFriendConsistencyCheckInProgress(friendId) && consistencyCheckFriend == friendId)
                co_await engine::NextFrame();
            // The selection may have changed during the wait; the message and the grid then belong
            // to the other user.
            if (consistencyCheckFriend == friendId) {
                ShowLoadingMessage(false);
                ReloadAll(friendId);
            }
        }
        // Gives up the frame on every turn; while no look-up is due, the loop would otherwise
        // never return control.
        co_await engine::NextFrame();
    }
}

std::string CustomLevelsMenu::RecoveryQuestion(const std::vector<int>& slots) {
    std::string text = "We found a number of old inventions on disc!\n\nDo you want them back?\n\n"
                       "This will overwrite inventions in slots: ";
    for (size_t i = 0; i < slots.size(); ++i) text += (i ? ", " : "") + std::to_string(slots[i]);
    return text;
}

engine::Routine CustomLevelsMenu::RecoveryQuestionRoutine() {
    while (!PopupWindow::CanBeOpenend()) co_await engine::NextFrame();
    // Read after the wait, so the question names the slots as they stand when it opens.
    const std::string question = RecoveryQuestion(CogwrightsPersistentDataMerger::GetOldInventionSlotIndexes());
    if (YesNoPopup* popup = YesNoPopup::OpenBigPopup(question))
        popup->onQuestionAnswered.Subscribe(this, &CustomLevelsMenu::RecoverOldInventions);
}

void CustomLevelsMenu::RecoverOldInventions(bool recover) {
    engine::Log::Info("USER SELECTED TO RECOVER OLD INVENTIONS: {}", recover);
    if (recover) {
        const int local = LocalUserData::LocalUserDatabaseId();
        // Slot numbers start at 1 and thumbs at 0, so slot 3 is thumbs[2]; numbers outside the
        // grid are skipped.
        for (const int slot : CogwrightsPersistentDataMerger::OverwriteNewInventionsWithOld())
            if (slot >= 1 && slot <= int(thumbs.size()) && thumbs[slot - 1]) thumbs[slot - 1]->ReloadThumb(local);
    } else {
        CogwrightsPersistentDataMerger::KeepNewInventionsAndRemoveOld();
    }
    CogwrightsPersistentDataMerger::CleanOutLeftoverInventionData();
    CogwrightsPersistentDataMerger::EndDataMerge();
    // Comes last, as it rebuilds the upload table from the slot files and must see them after the
    // merge has settled which ones stay.
    DatabaseConsistencyManager::Instance().ClearAndRebuild();
}

} // namespace game
