/*
 * Times a touch on the player's own entry and opens the rename popup once it has lasted long
 * enough. A touch that begins on the entry starts a routine that counts down frame by frame;
 * moving off, lifting or a cancelled touch stops it. _renamingMeInProgress is shared by both sides
 * and keeps a second countdown from starting.
 */
#include "game/online/hold_to_rename_me.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/online/local_user_data.h"
#include "game/online/rename_user_popup.h"
#include "game/online/user_button.h"
#include "game/online/user_list.h"
#include "game/screens/popup_window.h"

namespace game {

REGISTER_COMPONENT(HoldToRenameMe);

void HoldToRenameMe::Start() {
    TouchHandler::Start();
    _buttonCollider = GetComponent<engine::Collider>();
}

// Casts a ray from the camera through the touch point. A collider in front of the entry takes the
// hit, so a covered entry does not count as touched.
bool HoldToRenameMe::IsHitMeButton(const GenericTouch& touch) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !_buttonCollider) return false;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay({touch.position.x, touch.position.y}),
                                              TOUCH_RAY_LENGTH, DefaultRaycastLayers(), true);
    return hit && hit->collider == _buttonCollider.Get();
}

bool HoldToRenameMe::IsRegisteredPlayersEntry() const {
    const UserButton* entry = GetComponent<UserButton>();
    return entry && entry->state == UserButtonState::LocalUser && LocalUserData::LocalUserDatabaseId() > 0;
}

void HoldToRenameMe::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // The entry must already be the selected one, and no popup may be open.
    if (PopupWindow::WindowIsOpen() || !IsHitMeButton(touch) || !UserList::CurrentSelectedUserIsLocalUser() ||
        !IsRegisteredPlayersEntry())
        return;
    _renameFingerId = fingerId;
    RunRenameMeRoutine();
}

void HoldToRenameMe::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    // Other fingers may move freely; only the one that began the hold can slide off.
    if (fingerId == _renameFingerId && !IsHitMeButton(touch)) StopRenameMeRoutine();
}

// A resting finger is tested too, since the entry can move away beneath it.
void HoldToRenameMe::OnStationaryTouch(const GenericTouch& touch, int fingerId) { OnMovedTouch(touch, fingerId); }

void HoldToRenameMe::OnEndedTouch(const GenericTouch&, int) {
    _renameFingerId = -1;
    StopRenameMeRoutine();
}

void HoldToRenameMe::OnCanceledTouch(const GenericTouch& touch, int fingerId) { OnEndedTouch(touch, fingerId); }

void HoldToRenameMe::RunRenameMeRoutine() {
    if (_renamingMeInProgress) return;
    _renamingMeInProgress = true;
    StopRoutine("RenameButtonRoutine");
    StartRoutine("RenameButtonRoutine", RenameButtonRoutine());
}

void HoldToRenameMe::StopRenameMeRoutine() {
    StopRoutine("RenameButtonRoutine");
    _renamingMeInProgress = false;
}

engine::Routine HoldToRenameMe::RenameButtonRoutine() {
    double rest = HOLD_TIME;
    while (rest > 0) {
        co_await engine::NextFrame();
        rest -= engine::Time::Delta();
    }
    if (_renamingMeInProgress) RenameUserPopup::Show();
    _renamingMeInProgress = false;
}

} // namespace game
