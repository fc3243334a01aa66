/*
 * Runs the friends list: the player's own entry, a scrolling column of friend entries and the
 * button that adds a friend. Two vectors describe the friends and must change together:
 * friendsList holds the live entries, friendsListData the records that get saved, matched by
 * database id. Start builds the entries from the stored records; AddFriend and
 * RemoveButtonFromList later change both vectors and have the column laid out again. A touch turns
 * into a scroll, a drag towards the bin or a tap, depending on how it moves. For a registered
 * player a polling routine fetches friendship statuses, whose answers update entries or open
 * popups for incoming requests.
 */
#include "game/online/user_list.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/base_components_settings.h"
#include "game/app/nrbf_list.h"
#include "game/app/part_counter.h"
#include "game/app/preferences_helper.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/online/friend_request_popup.h"
#include "game/online/friends_list_full_popup.h"
#include "game/online/hold_to_rename_me.h"
#include "game/online/incoming_friend_request_popup.h"
#include "game/online/local_user_data.h"
#include "game/online/my_levels_tutorial.h"
#include "game/online/networking_phpsql.h"
#include "game/online/title_sign.h"
#include "game/online/trash_can.h"
#include "game/online/user_button.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/popup_window.h"
#include "game/screens/yes_no_popup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(UserList);

void UserList::Describe(engine::Fields& fields) {
    fields("buttonSpacing", buttonSpacing)("localUserPosition", localUserPosition)(
        "addFriendButtonPos", addFriendButtonPos)("scrollDragLimit", scrollDragLimit);
}

// ---- questions other screens ask

UserButton* UserList::CurrentSelectedUser() const { return currentSelectedUser.Get(); }

void UserList::CurrentSelectedUser(UserButton* button) { currentSelectedUser = button; }

// The live selection decides while a list exists and has one. Otherwise the id remembered by the
// scene transition manager is used, where 0 counts as the player just as the account's own
// database id does.
bool UserList::CurrentSelectedUserIsLocalUser() {
    if (instance && instance->currentSelectedUser)
        return instance->currentSelectedUser.Get() == instance->localUser.Get();
    const int selected = SceneTransitionManager::Instance().GetCurrentSelectedFriendId();
    return selected == 0 || selected == LocalUserData::LocalUserDatabaseId();
}

bool UserList::IsUserNameInFriendsList(std::string_view name) {
    if (!instance) return false;
    // Only the argument is converted, so the comparison relies on the entries holding their names
    // in capitals already. "bob" finds an entry named "BOB".
    const std::string upper = UserButton::UpperCase(name);
    return std::ranges::any_of(instance->friendsList,
                               [&](const engine::Ref<UserButton>& entry) { return entry && entry->userName == upper; });
}

bool UserList::IsUserInFriendsList(int databaseId) {
    return instance && instance->GetUserButtonByDatabaseId(databaseId) != nullptr;
}

// Takes the database id, not the entry's position id in the list. Emptied references are skipped,
// and the result is null when no friend has the id.
UserButton* UserList::GetUserButtonByDatabaseId(int databaseId) const {
    for (const engine::Ref<UserButton>& entry : friendsList)
        if (entry && entry->databaseId == databaseId) return entry.Get();
    return nullptr;
}

void UserList::UpdateContentNotificationCounterForFriend(int friendId, int count) {
    if (UserButton* entry = GetUserButtonByDatabaseId(friendId); entry && entry->notification)
        entry->notification->SetNotification(count);
}

Vec3 UserList::GetLocalUserButtonPosition() const {
    // Before the entry is made, or when its template gave none, the list's own position stands in,
    // so callers need no check.
    return localUser ? localUser->transform().Position() : transform().Position();
}

Vec3 UserList::GetAddFriendButtonPosition() const {
    return addFriendButton ? addFriendButton->transform().Position() : transform().Position();
}

// ---- set-up

void UserList::Start() {
    TouchHandler::Start();
    // In this variant the list switches itself off before it has made entries, subscribed to
    // anything or started polling, so the members filled below stay empty.
    if (BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::DODARERO) {
        if (SceneObject* menu = SceneObject::Find("Menu")) menu->transform().SetPosition(Vec3(0));
        if (SceneObject* support = SceneObject::Find("SupportButton")) support->SetActive(false);
        object().SetActive(false);
        return;
    }
    if (engine::Transform* anchor = transform().Find("FriendsListAnchor")) friendsListAnchor = &anchor->object();
    if (engine::Transform* anchor = transform().Find("FriendsListHeaderAnchor"))
        friendsListHeaderAnchor = &anchor->object();
    // Friend entries are created as children of this anchor and the scrolling parent takes its
    // position, so nothing below can work without it. Leaving here also means that no status
    // answers are subscribed to.
    if (!friendsListAnchor) {
        engine::Log::Error("The friends list has no child FriendsListAnchor");
        return;
    }
    NetworkingPHPSQL::Instance().onGetAllFriendStatusFinished.Subscribe(this, &UserList::OnCheckFriendStatusesFinsihed);

    if (SceneObject* made = engine::Templates::Instantiate(USER_BUTTON, &transform())) {
        made->transform().SetLocalPosition(localUserPosition);
        localUser = made->GetComponent<UserButton>();
        if (localUser) localUser->id = 0;
        made->AddComponent<HoldToRenameMe>();
    }
    currentSelectedUser = localUser;

    if (friendsListHeaderAnchor)
        if (SceneObject* header = engine::Templates::Instantiate(HEADER, &friendsListHeaderAnchor->transform())) {
            header->transform().SetLocalPosition(Vec3(0));
            for (engine::TextMesh* mesh : header->GetComponentsInChildren<engine::TextMesh>(true))
                mesh->text = Localizations::GetFriendsListHeader();
        }

    // The entries are laid out before the scrolling parent exists. Their positions are relative to
    // the anchor, so they stay valid when the anchor is hung under the new parent below.
    LoadFriendsList();
    friendsListLength = LayoutFriendsList();

    SceneObject& scrolling = SceneObject::Create("ScrollingParent");
    scrolling.transform().SetParent(&transform(), false);
    // The scrolling parent starts where the anchor stood. That local position is kept as the rest
    // position, from which UpdateScrollBounds derives both limits; scrolling then moves this one
    // object instead of each entry.
    scrolling.transform().SetLocalPosition(friendsListAnchor->transform().LocalPosition());
    friendsListAnchor->transform().SetParent(&scrolling.transform(), true);
    scrollingParent = &scrolling;
    scrollingParentOrgLocalPos = scrolling.transform().LocalPosition();
    UpdateScrollBounds();

    if (SceneObject* button = engine::Templates::Instantiate(ADD_FRIEND_BUTTON, &transform())) {
        button->transform().SetLocalPosition(addFriendButtonPos);
        addFriendButton = button;
        if (engine::Transform* active = button->transform().Find("Active")) addFriendButtonActive = &active->object();
        if (engine::Transform* inactive = button->transform().Find("InActive"))
            addFriendButtonInactive = &inactive->object();
    }
    // Must follow the lookup of the two looks above, since it switches them, and the loading of
    // the friends, since it counts them.
    UpdateAddFriendButton();

    ScrollToShowSelectedFriend();

    // Without an account there is no id to ask the server about. Polling then begins in
    // OnRegisteredLocalUser instead.
    if (ProgressManager::LocalUserRegistered()) {
        StartStatusPolling();
        if (DatabaseConsistencyManager::InstanceExists())
            DatabaseConsistencyManager::Instance().PerformLocalUserInfoConsistencyCheck();
    } else if (TitleSign::instance) {
        TitleSign::instance->SetHeader(Localizations::GetMyInventionsTitle(), UserButton::MY_TITLE_SIZE);
    }
}

void UserList::OnDestroy() {
    // On leaving the screen; not while the whole game shuts down, when the web client has already gone.
    if (ProgressManager::LocalUserRegistered() && DatabaseConsistencyManager::InstanceExists() &&
        NetworkingPHPSQL::InstanceExists())
        DatabaseConsistencyManager::Instance().PerformLocalUserInfoConsistencyCheck();
    // The incoming-requests routine pauses the polling while it shows its popups; when the screen goes in the
    // middle of it, nobody else would let the polling go on on the next visit.
    checkForStatusUpdates = true;
    // The pointer is cleared only if it still refers to this list, so a list that has already
    // taken its place stays reachable.
    if (instance == this) instance = nullptr;
}

void UserList::LoadFriendsList() {
    friendsListData.clear();
    // With nothing stored the list simply stays empty. The records keep their stored order, and
    // the entries are created in that order.
    if (auto stored = PreferencesHelper::LoadObject<NrbfList<UserButtonData>>(FRIENDS_LIST_PP_KEY))
        friendsListData = std::move(stored->items);
    for (const UserButtonData& data : friendsListData) CreateFriendButton(data);
}

void UserList::SaveFriendsList() const {
    PreferencesHelper::SaveObject(NrbfList<UserButtonData>{friendsListData}, FRIENDS_LIST_PP_KEY);
}

UserButton* UserList::CreateFriendButton(const UserButtonData& data) {
    if (!friendsListAnchor) return nullptr;
    SceneObject* made = engine::Templates::Instantiate(USER_BUTTON, &friendsListAnchor->transform());
    UserButton* entry = made ? made->GetComponent<UserButton>() : nullptr;
    if (!entry) return nullptr;
    // Friends are numbered from 1 because 0 marks the player's own entry: the first friend gets 1,
    // the fourth 4. The id is set before the set-up calls so that they do not take the entry for
    // the player's.
    entry->id = int(friendsList.size()) + 1;
    entry->Init();
    entry->SetupButton(data);
    friendsList.emplace_back(entry);
    return entry;
}

// Places the entries downwards from the anchor, each centred in its own height with a gap above
// it. With a spacing of 2 and two entries 20 high, they stand at -12 and -34. The running y ends
// at -44, and the returned length is 46, because one more gap is counted below the last entry. An
// empty list has length 0.
float UserList::LayoutFriendsList() {
    double y = 0;
    for (const engine::Ref<UserButton>& entry : friendsList) {
        if (!entry) continue;
        const double height = entry->GetButtonHeight();
        y -= buttonSpacing + height / 2;
        entry->transform().SetLocalPosition({0, y, 0});
        y -= height / 2;
    }
    return friendsList.empty() ? 0 : float(std::abs(y - buttonSpacing));
}

void UserList::UpdateScrollBounds() {
    // A list that fits gets two equal limits, so Scroll cannot move it. One that is 30 units
    // longer than NO_SCROLL_LENGTH may rise 30 units above the rest position. Needs a current
    // friendsListLength, so LayoutFriendsList has to run first.
    scrollMinY = scrollMaxY = float(scrollingParentOrgLocalPos.y);
    if (friendsListLength > NO_SCROLL_LENGTH) scrollMaxY += friendsListLength - NO_SCROLL_LENGTH;
}

void UserList::EnableAddFriendButton(bool enable) {
    if (!addFriendButton) return;
    // Switching off the colliders is what stops taps, as OnTap finds the button by raycast. The
    // two child objects only change the look.
    for (engine::Collider* collider : addFriendButton->GetComponents<engine::Collider>()) collider->SetEnabled(enable);
    if (addFriendButtonActive) addFriendButtonActive->SetActive(enable);
    if (addFriendButtonInactive) addFriendButtonInactive->SetActive(!enable);
}

void UserList::UpdateAddFriendButton() {
    EnableAddFriendButton(ProgressManager::LocalUserRegistered() && int(friendsList.size()) < maxNrofFriends);
}

// ---- changes of the list

void UserList::AddFriend(const UserButtonData& data) {
    // The order of the steps matters: the new entry must be in friendsList before the layout
    // measures it, the bounds need the new length, and the add button looks at the new count.
    // Saving comes last, when the record is in friendsListData.
    CreateFriendButton(data);
    friendsListData.push_back(data);
    friendsListLength = LayoutFriendsList();
    UpdateScrollBounds();
    UpdateAddFriendButton();
    SaveFriendsList();
}

void UserList::OnFriendRequestSent(std::string name, int databaseId, int crownIndex) {
    AddFriend(UserButtonData::GetPendingFriend(std::move(name), databaseId, crownIndex));
}

void UserList::UpdateFriendsListData(const UserButtonData& data) {
    // The database id is the key, since list ids shift when a friend is removed. A record with an
    // unknown id is logged and dropped; it is not added, and nothing is saved.
    const auto stored = std::ranges::find_if(
        friendsListData, [&](const UserButtonData& record) { return record.databaseId == data.databaseId; });
    if (stored == friendsListData.end()) {
        engine::Log::Warn("UpdateFriendsListData failed! Couldn't find button data matching {}", data.ToString());
        return;
    }
    *stored = data;
    SaveFriendsList();
}

// Takes a friend out of the live entries, the saved records and the server's view. The status 2 is
// sent unless the entry is already in the declined state.
void UserList::RemoveButtonFromList(UserButton& button) {
    DatabaseConsistencyManager& manager = DatabaseConsistencyManager::Instance();
    if (button.state != UserButtonState::RequestDeclined) manager.SetMyFriendStatus(button.databaseId, 2);
    // Both ids and the selection are read now because OnRemovedUser deletes the entry, after which
    // the reference must not be used.
    const int removedId = button.id;
    const int removedDatabaseId = button.databaseId;
    const bool wasSelected = currentSelectedUser.Get() == &button;
    manager.OnRemovedFriend(removedDatabaseId);
    button.OnRemovedUser();
    // Emptied references go as well, which lets the renumbering below use each remaining entry
    // without a null check.
    std::erase_if(friendsList, [&](const engine::Ref<UserButton>& entry) {
        return !entry || entry->databaseId == removedDatabaseId;
    });
    std::erase_if(friendsListData,
                  [&](const UserButtonData& record) { return record.databaseId == removedDatabaseId; });
    // Closes the gap in the ids: after 2 is removed from 1, 2, 3, 4, the old 3 and 4 become 2 and
    // 3. New ids are taken from the list's size, so a gap would lead to duplicates.
    for (size_t i = 0; i < friendsList.size(); ++i) friendsList[i]->id = int(i) + 1;
    StopRoutine("ShrinkFriendsListRoutine");
    // Ids start at 1 and indices at 0, so removedId - 1 is the index now held by the entry that
    // followed the removed one. That entry and those after it have to move up.
    StartRoutine("ShrinkFriendsListRoutine", ShrinkFriendsListRoutine(removedId - 1));
    // The selection has lost its entry, so it falls back to the player's own, and 0 is that
    // entry's id.
    if (wasSelected && buttonSelectedEvent.HasSubscribers()) {
        if (localUser) localUser->TryClickButton();
        buttonSelectedEvent.Raise(0);
    }
    // Whatever took the entry away (the bin, or the message of a refusal), a place is free again.
    UpdateAddFriendButton();
    SaveFriendsList();
}

void UserList::OnTrashConfirmPopupAnswered(bool yes) {
    // The card may have gone while the question was open, so the reference is checked first. In
    // every case it is then cleared and the bin closed, which ends the drag that OnDrop left open.
    if (pickedUpButton) {
        if (yes)
            RemoveButtonFromList(*pickedUpButton);
        else
            pickedUpButton->DropButton();
    }
    pickedUpButton = nullptr;
    if (TrashCan::instance) TrashCan::instance->Close();
}

void UserList::OnRegisteredLocalUser() {
    if (localUser) localUser->SetupButton(UserButtonData::GetLocalUser());
    if (MyLevelsTutorial::instance)
        MyLevelsTutorial::instance->OnCompletedTutorial(MyLevelsTutorialState::UserRegistration, true);
    UpdateAddFriendButton();
    // Start skipped the polling because there was no account. If it is running after all, the call
    // changes nothing.
    StartStatusPolling();
    SceneTransitionManager::Instance().SetCurrentSelectedFriend(LocalUserData::LocalUserDatabaseId(),
                                                                LocalUserData::LocalUserName(), true);
}

void UserList::OnRenamedLocalUser() {
    const std::string name = LocalUserData::LocalUserName();
    if (localUser) localUser->UpdateName(name);
    SceneTransitionManager& scenes = SceneTransitionManager::Instance();
    const int localId = LocalUserData::LocalUserDatabaseId();
    // The remembered selection carries a name of its own. It is renewed only when it is the
    // player, since otherwise a selected friend would get the player's name.
    if (scenes.GetCurrentSelectedFriendId() == localId) scenes.SetCurrentSelectedFriend(localId, name, true);
}

// ---- scrolling

void UserList::Scroll() {
    if (!scrollingParent) return;
    engine::Transform& scrolling = scrollingParent->transform();
    Vec3 position = scrolling.LocalPosition();
    // The speed is a distance per call, not per second. Clamping makes the list stop dead at
    // either limit, whether it is moved by finger, fling or wheel.
    position.y = std::clamp(float(position.y) + scrollSpeed, scrollMinY, scrollMaxY);
    scrolling.SetLocalPosition(position);
}

bool UserList::IsOutsideBounds() const {
    if (!scrollingParent) return false;
    const double y = scrollingParent->transform().LocalPosition().y;
    return y < scrollMinY || y > scrollMaxY;
}

void UserList::ScrollToShowSelectedFriend() {
    if (!currentSelectedUser || currentSelectedUser.Get() == localUser.Get() || !scrollingParent) return;
    // Entries hang below the anchor at negative y, so the absolute value is the depth. An entry 30
    // units deeper than SHOW_SELECTED_DEPTH lifts the list by 30, which brings it to exactly that
    // depth.
    const double depth = std::abs(currentSelectedUser->transform().LocalPosition().y);
    if (depth <= SHOW_SELECTED_DEPTH) return;
    engine::Transform& scrolling = scrollingParent->transform();
    Vec3 position = scrolling.LocalPosition();
    position.y += depth - SHOW_SELECTED_DEPTH;
    scrolling.SetLocalPosition(position);
}

engine::Routine UserList::FadeScroll() {
    // Goes on with the speed of the last finger movement and shrinks it once per frame. A new
    // touch on the list sets pressed and thereby stops the fling.
    while (!pressed && std::abs(scrollSpeed) > FLING_STOP_SPEED) {
        scrollSpeed *= FLING_DAMPING;
        Scroll();
        co_await engine::NextFrame();
    }
}

engine::Routine UserList::ScrollWithinBounds() {
    if (!scrollingParent) co_return;
    engine::Transform& scrolling = scrollingParent->transform();
    const double y = scrolling.LocalPosition().y;
    int direction = 0;
    float target = float(y);
    if (y < scrollMinY) {
        direction = 1;
        target = scrollMinY;
    } else if (y > scrollMaxY) {
        direction = -1;
        target = scrollMaxY;
    }
    // The speed is the whole distance, so the way back takes about 1 / RETURN_SPEED seconds
    // however long it is. From y 50 with an upper limit of 30 the speed is -20, and the list ends
    // at exactly 30.
    scrollSpeed = target - float(y);
    while (true) {
        Vec3 position = scrolling.LocalPosition();
        const bool within = position.y >= scrollMinY && position.y <= scrollMaxY;
        // Being within the limits is not enough as a test: when both limits are equal, a step can
        // jump from one side to the other without ever landing between them. Passing the target in
        // the direction of travel ends the loop then.
        const bool reached = direction == 0 || (direction > 0 ? position.y >= target : position.y <= target);
        if (within || reached) {
            position.y = target;
            scrolling.SetLocalPosition(position);
            co_return;
        }
        position.y += scrollSpeed * engine::Time::SmoothDelta() * RETURN_SPEED;
        scrolling.SetLocalPosition(position);
        co_await engine::NextFrame();
    }
}

engine::Routine UserList::ShrinkFriendsListRoutine(int index) {
    if (!friendsList.empty()) {
        std::vector<std::pair<Vec3, Vec3>> moves;
        // The first entry's height stands for the removed one's. With a height of 20 and a spacing
        // of 2, an entry at -56 glides to -34. Should heights differ, the layout after the
        // animation sets the exact places.
        const double shift = (friendsList.front() ? friendsList.front()->GetButtonHeight() : 0) + buttonSpacing;
        for (size_t i = 0; i < friendsList.size(); ++i) {
            const Vec3 start = friendsList[i] ? friendsList[i]->transform().LocalPosition() : Vec3(0);
            moves.emplace_back(start, int(i) >= index ? start + Vec3(0, shift, 0) : start);
        }
        double elapsed = 0;
        while (true) {
            elapsed += engine::Time::SmoothDelta();
            const double t = std::min(elapsed / SHRINK_TIME, 1.0);
            // The list can change between frames, for instance when AddFriend appends an entry.
            // The second bound keeps the loop within the positions recorded at the start.
            for (size_t i = 0; i < friendsList.size() && i < moves.size(); ++i)
                if (friendsList[i])
                    friendsList[i]->transform().SetLocalPosition(moves[i].first +
                                                                 (moves[i].second - moves[i].first) * t);
            if (t >= 1) break;
            co_await engine::NextFrame();
        }
    }
    // Runs also when the last friend has gone, in which case the length becomes 0 and both limits
    // return to the rest position. A shorter list can leave the current scroll position beyond its
    // new limit, hence the glide back.
    friendsListLength = LayoutFriendsList();
    UpdateScrollBounds();
    if (IsOutsideBounds()) StartRoutine("ScrollWithinBounds", ScrollWithinBounds());
}

void UserList::Update() {
    if (BaseComponentsSettings::appSuffix != BaseComponentsSettings::AppSuffix::STEAM || engine::Input::MouseButton(0))
        return;
    constexpr float WHEEL_STEP = 10; // units a notch of the wheel scrolls
    const double wheel = engine::Input::Wheel().y;
    if (wheel == 0) return;
    // Only the sign of the wheel counts: 0.3 and 3 both move the list by one WHEEL_STEP.
    scrollSpeed = wheel < 0 ? -WHEEL_STEP : WHEEL_STEP;
    Scroll();
}

// ---- touches

Vec3 UserList::WorldPoint(const GenericTouch& touch) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return touch.position;
    // The depth is the distance from the camera to the list along z, so finger movements come out
    // in world units at the list's plane and can be added to its position directly. Without a
    // camera the screen position is returned unchanged.
    const double depth = instance ? instance->transform().Position().z - camera->transform().Position().z : 0;
    return camera->ScreenToWorldPoint({touch.position.x, touch.position.y, depth});
}

namespace {
bool IsInTreeOf(const SceneObject* hit, const engine::Transform& root) {
    // Climbs from the hit object through its parents until it meets the root. A ray that hit
    // nothing gives false.
    for (const engine::Transform* at = hit ? &hit->transform() : nullptr; at; at = at->Parent())
        if (at == &root) return true;
    return false;
}
} // namespace

void UserList::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // One finger owns the list at a time. Others are ignored until it lifts, and the move and end
    // handlers compare against the finger stored here.
    if (pressed) return;
    // The touch must first hit something that belongs to the list, so one on an object lying in
    // front of it does not start a scroll.
    if (!IsInTreeOf(Raycast(touch, TOUCH_RAY_LENGTH), transform())) return;
    touchStartPos = WorldPoint(touch);
    lastTouchPos = touchStartPos;
    pressed = true;
    finger = fingerId;
}

void UserList::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    if (!pressed || fingerId != finger) return;
    const Vec3 at = WorldPoint(touch);
    if (isScrolling) {
        scrollSpeed = float(at.y - lastTouchPos.y);
        Scroll();
    } else if (isDragging) {
        if (pickedUpButton) pickedUpButton->MoveButton(touch.position);
    } else {
        // Measured from where the touch began, so slow movements add up. With a limit of 5, a way
        // of 8 up and 3 across becomes a scroll, and 3 up and 8 across tries to lift a card. Equal
        // ways decide nothing yet. Once decided, the mode holds until the touch ends.
        const double dy = std::abs(touchStartPos.y - at.y);
        const double dx = std::abs(touchStartPos.x - at.x);
        if (dy > dx && dy > scrollDragLimit) {
            isScrolling = true;
        } else if (dy < dx && dx > scrollDragLimit) {
            SceneObject* hit = Raycast(touch, TOUCH_RAY_LENGTH);
            if (UserButton* entry = hit ? hit->GetComponent<UserButton>() : nullptr)
                if (UserButton* lifted = entry->PickUpButton(touch.position)) {
                    pickedUpButton = lifted;
                    isDragging = true;
                    if (TrashCan::instance) TrashCan::instance->Open();
                }
        }
    }
    // Updated on every move, also before a mode is chosen, so that the first scroll step covers
    // only the latest movement and the list does not jump by the way already made.
    lastTouchPos = at;
}

void UserList::OnEndedTouch(const GenericTouch& touch, int fingerId) {
    if (pressed && fingerId == finger) EndTouch(touch);
}

void UserList::OnCanceledTouch(const GenericTouch& touch, int fingerId) {
    // A cancelled touch is finished like a lifted finger; otherwise pressed would stay set and
    // OnBeganTouch would refuse every later touch.
    if (pressed && fingerId == finger) EndTouch(touch);
}

void UserList::EndTouch(const GenericTouch& touch) {
    // Has to be cleared before FadeScroll starts, because that routine runs only while nothing is
    // pressed.
    pressed = false;
    finger = NO_FINGER;
    if (isScrolling) {
        isScrolling = false;
        StopRoutine("FadeScroll");
        StartRoutine("FadeScroll", FadeScroll());
    } else if (isDragging) {
        isDragging = false;
        OnDrop(touch);
    } else {
        OnTap(touch);
    }
}

void UserList::OnDrop(const GenericTouch& touch) {
    const engine::Camera* camera = engine::Camera::Main();
    bool onTrashCan = false;
    // Every object along the ray is examined, not just the nearest, because the lifted card can
    // lie in front of the bin.
    if (camera && TrashCan::instance)
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(camera->ScreenPointToRay({touch.position.x, touch.position.y}),
                                         std::numeric_limits<double>::infinity(), DefaultRaycastLayers(), true))
            onTrashCan = onTrashCan || (hit.collider && &hit.collider->object() == &TrashCan::instance->object());
    if (onTrashCan && pickedUpButton) {
        // The entry stays lifted over the open bin until the player has answered.
        if (YesNoPopup* question = YesNoPopup::Open(Localizations::GetRemoveFriendConfirmationMessage()))
            question->onQuestionAnswered.Subscribe(this, &UserList::OnTrashConfirmPopupAnswered);
        return;
    }
    if (pickedUpButton) pickedUpButton->DropButton();
    pickedUpButton = nullptr;
    if (TrashCan::instance) TrashCan::instance->Close();
}

void UserList::OnTap(const GenericTouch& touch) {
    SceneObject* hit = Raycast(touch, TOUCH_RAY_LENGTH);
    if (!hit) return;
    if (UserButton* entry = hit->GetComponent<UserButton>()) {
        // TryClickButton stands first so that the tap acts on the entry even when nobody listens
        // to the event. The event carries the list id, not the database id, and is not raised for
        // empty slots or refused requests.
        if (entry->TryClickButton() && buttonSelectedEvent.HasSubscribers() &&
            entry->state != UserButtonState::Unassigned && entry->state != UserButtonState::RequestDeclined)
            buttonSelectedEvent.Raise(entry->id);
        return;
    }
    if (hit == addFriendButton.Get()) {
        StopRoutine("AddFriendButtonFeedBackRoutine");
        // Started before the connection is checked, so the button reacts to the tap even when no
        // popup can follow.
        StartRoutine("AddFriendButtonFeedBackRoutine", AddFriendButtonFeedBackRoutine());
        if (!NetworkingPHPSQL::Instance().HasConnectivity()) return;
        if (MyLevelsTutorial::instance)
            MyLevelsTutorial::instance->OnCompletedTutorial(MyLevelsTutorialState::AddFriend, true);
        if (FriendRequestPopup* popup = FriendRequestPopup::Show()) {
            engine::Ref<UserList> self(this);
            // Heard only while this popup lives: a request sent from an empty entry is that entry's.
            FriendRequestPopup::FriendRequestCompletedEvent.Subscribe(
                popup, [self](std::string name, int friendId, int crownIndex) {
                    if (self) self->OnFriendRequestSent(std::move(name), friendId, crownIndex);
                });
        }
    }
}

engine::Routine UserList::AddFriendButtonFeedBackRoutine() {
    if (!addFriendButton) co_return;
    // The reference is copied into the routine so that it can be tested after the wait, during
    // which the button may be destroyed. The colliders are off meanwhile, so a second tap cannot
    // reach it.
    engine::Ref<SceneObject> button = addFriendButton;
    for (engine::Collider* collider : button->GetComponents<engine::Collider>()) collider->SetEnabled(false);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
    button->transform().SetLocalScale({ADD_BUTTON_PRESS_SCALE, ADD_BUTTON_PRESS_SCALE, 1});
    co_await engine::Seconds(ADD_BUTTON_PRESS_TIME);
    if (!button) co_return;
    button->transform().SetLocalScale({1, 1, 1});
    for (engine::Collider* collider : button->GetComponents<engine::Collider>()) collider->SetEnabled(true);
}

// ---- friend statuses

void UserList::StartStatusPolling() {
    // Both Start and OnRegisteredLocalUser come through here; the check keeps a second loop from
    // doubling the requests.
    if (!IsRoutineRunning("CheckForFriendStatusUpdatesRoutine"))
        StartRoutine("CheckForFriendStatusUpdatesRoutine", CheckForFriendStatusUpdatesRoutine());
}

engine::Routine UserList::CheckForFriendStatusUpdatesRoutine() {
    while (true) {
        // The flag only skips the request while the loop keeps its rhythm, so after a pause the
        // next request can take up to one POLL_INTERVAL. Answers arrive separately in
        // OnCheckFriendStatusesFinsihed.
        if (checkForStatusUpdates)
            NetworkingPHPSQL::Instance().GetAllFriendStatus(LocalUserData::LocalUserDatabaseId());
        co_await engine::Seconds(POLL_INTERVAL / 2);
        co_await engine::Seconds(POLL_INTERVAL / 2);
    }
}

// Compares each friendship reported by the server with the entry shown here, if there is one, and
// settles the differences. A failed request is ignored, and an empty answer is handled as a list
// without records.
void UserList::OnCheckFriendStatusesFinsihed(bool requestSuccessful, std::string status) {
    if (!requestSuccessful) return;
    DatabaseConsistencyManager& manager = DatabaseConsistencyManager::Instance();
    std::vector<FriendStatus> incoming;
    for (const FriendStatus& record :
         status.empty() ? std::vector<FriendStatus>{} : DatabaseConsistencyManager::ParseFriendStatusString(status)) {
        UserButton* entry = GetUserButtonByDatabaseId(record.id);
        const int pending = manager.CurrentlySettingFriendStatus(record.id);
        // Status 0 with an entry that is already accepted, or was declined, is answered with 1
        // without asking the player. Without an entry it is a new request, unless the player's own
        // status 2 is pending for that id: a friend just removed must not come back as a request.
        // That 2 is sent again only if it failed.
        if (record.status == 0) {
            if (entry && entry->state == UserButtonState::RequestAccepted) {
                manager.SetMyFriendStatus(record.id, 1);
            } else if (entry && entry->state == UserButtonState::RequestDeclined) {
                manager.SetMyFriendStatus(record.id, 1);
                entry->SetRequestAcceptedState();
            } else if (!entry && pending != 2) {
                incoming.push_back(record);
            } else if (!entry && manager.SetMyFriendStatusHasFailed(record.id, 2)) {
                manager.SetMyFriendStatus(record.id, 2);
            }
        } else if (record.status == 1) {
            if (entry &&
                (entry->state == UserButtonState::Requesting || entry->state == UserButtonState::RequestDeclined)) {
                manager.SetMyFriendStatus(record.id, 1);
                entry->OnFriendRequestAnswered(true);
            } else if (!entry && BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::STEAM) {
                AddFriend(UserButtonData::GetAcceptedFriend(record.name, record.id, record.crownIndex));
                // Looked up again so that the comparison of crown and name below also covers the
                // entry just added.
                entry = GetUserButtonByDatabaseId(record.id);
            }
        } else if (record.status == 2) {
            // While a status of 0 is pending for this id, the entry keeps its state even though
            // the record says 2.
            if (entry && pending != 0 &&
                (entry->state == UserButtonState::Requesting || entry->state == UserButtonState::RequestAccepted))
                entry->SetRequestDeclinedState();
        }
        if (entry) {
            if (record.crownIndex != entry->crown) entry->UpdateCrownIndex(record.crownIndex);
            if (record.name != entry->userName) entry->UpdateName(record.name);
        }
    }
    // Requests that cannot be shown now are not kept. The next answer gathers them afresh from the
    // statuses it contains.
    if (!incoming.empty() && PopupWindow::CanBeOpenend() && !handleIncomingFriendRequestsInProgress)
        StartRoutine("HandleIncomingFriendRequestsRoutine", HandleIncomingFriendRequestsRoutine(std::move(incoming)));
    // Wishes of the player's own that never reached the server are sent again after every answer, also
    // when nobody is listed yet: a first request lost on its way would otherwise stay pending for ever.
    manager.RetryAllFailedSetMyFriendStatusCalls();
}

// Names are taken from the back, in the order in which the popups would come: for A, B, C the text
// is "C, B, A" if MAX_WAITING_NAMES allows three. The vector is a copy or was moved in, so
// emptying it does no harm.
std::string UserList::JoinWaitingNames(std::vector<FriendStatus> waiting) {
    std::string names;
    for (int count = 0; count < MAX_WAITING_NAMES && !waiting.empty(); ++count) {
        if (!names.empty()) names += ", ";
        names += waiting.back().name;
        waiting.pop_back();
    }
    return names;
}

// The vector is taken by value because the routine lives on for many frames after its caller has
// returned.
engine::Routine UserList::HandleIncomingFriendRequestsRoutine(std::vector<FriendStatus> incoming) {
    handleIncomingFriendRequestsInProgress = true;
    // With no place free the player is only told who is waiting. This way out comes before the
    // polling is paused, so only the progress flag has to be reset.
    if (GetNrofFreeFriendSlots() <= 0) {
        FriendsListFullPopup::Show(JoinWaitingNames(std::move(incoming)));
        handleIncomingFriendRequestsInProgress = false;
        co_return;
    }
    checkForStatusUpdates = false;
    // The free places are counted again before every popup, since accepting the previous request
    // has used one up.
    while (!incoming.empty() && GetNrofFreeFriendSlots() > 0) {
        const FriendStatus request = incoming.back();
        incoming.pop_back();
        // An answer for this person is still on its way to the server, so asking the player again
        // would be premature.
        if (NetworkingPHPSQL::Instance().IsAnySetMyFriendStatusInProgress(request.id)) continue;
        IncomingFriendRequestPopup* popup = IncomingFriendRequestPopup::Show(request.name, request.id);
        if (!popup) continue;
        IncomingFriendRequestPopup::FriendRequestAnsweredEvent.Subscribe(this,
                                                                         &UserList::OnIncomingFriendRequestAnswered);
        // The reference turns empty when the popup is destroyed, which is how the routine learns
        // that it may go on to the next request.
        engine::Ref<IncomingFriendRequestPopup> shown(popup);
        while (shown) co_await engine::NextFrame();
        co_await engine::Seconds(INCOMING_REQUEST_PAUSE);
    }
    checkForStatusUpdates = true;
    handleIncomingFriendRequestsInProgress = false;
}

void UserList::OnIncomingFriendRequestAnswered(bool answer, std::string userName, int userId, int crownIndex) {
    // Only an acceptance changes the list. The new friend starts as accepted and is saved at once
    // by AddFriend.
    if (answer) AddFriend(UserButtonData::GetAcceptedFriend(std::move(userName), userId, crownIndex));
}

} // namespace game
