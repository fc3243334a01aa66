#pragma once
/// The friends list of the my-inventions screen: the player's own entry at the top, a scrolling column of
/// friend entries below it, and the add-friend button at the bottom.
///
///     if (UserList::instance) UserList::instance->OnRegisteredLocalUser();
///
/// It keeps the friends in the preferences ("UserList_FriendsListData"), lays them out and scrolls them by
/// finger, lets the player drag a friend onto the bin to remove it, turns a tap on an entry into the
/// selection the rest of the screen follows, and adds entries when a request is sent or accepted. For a
/// registered player it asks the server every `POLL_INTERVAL` seconds how the others stand toward the
/// player, brings the entries in step and offers new requests one popup at a time. The list must be a
/// root object of the scene: a touch counts when the collider it hits belongs to the list's tree.

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/app/touch_handler.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/user_button_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class UserButton;

class UserList : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    using FriendStatus = DatabaseConsistencyManager::FriendStatus;

    static constexpr std::string_view FRIENDS_LIST_PP_KEY = "UserList_FriendsListData";
    static constexpr std::string_view USER_BUTTON = "GUI/UserButton";
    static constexpr std::string_view ADD_FRIEND_BUTTON = "GUI/AddFriendButton";
    static constexpr std::string_view HEADER = "GUI/FriendsListHeader";
    /// The list scrolls only when its entries are taller than this, in world units.
    static constexpr float NO_SCROLL_LENGTH = 520;
    /// A selected friend lower than this under the anchor is scrolled into view.
    static constexpr float SHOW_SELECTED_DEPTH = 460;
    /// Seconds between two friend-status polls, in two halves.
    static constexpr double POLL_INTERVAL = 10;
    /// Seconds between one incoming-request popup going and the next coming.
    static constexpr double INCOMING_REQUEST_PAUSE = 0.1;
    /// At most this many waiting names on the full-list notice.
    static constexpr int MAX_WAITING_NAMES = 11;
    /// A fling slows by this factor each frame and stops below `FLING_STOP_SPEED` units a frame.
    static constexpr float FLING_DAMPING = 0.95f;
    static constexpr float FLING_STOP_SPEED = 0.1f;
    /// Entries below a removed one slide up in this many seconds.
    static constexpr double SHRINK_TIME = 0.25;
    /// How fast a list scrolled past its ends comes back: its distance times this, per second.
    static constexpr float RETURN_SPEED = 4;
    /// The add-friend button's press: its scale, and seconds until it is back.
    static constexpr double ADD_BUTTON_PRESS_SCALE = 0.85;
    static constexpr double ADD_BUTTON_PRESS_TIME = 0.2;

    /// Popups pause the status polling through this.
    static inline bool checkForStatusUpdates = true;
    static inline UserList* instance = nullptr;
    static inline int maxNrofFriends = 20;

    /// The selected entry, or none.
    UserButton* CurrentSelectedUser() const;
    void CurrentSelectedUser(UserButton* button);
    /// Whether the selection is the player's own entry (without a selection: the scene flow's friend).
    static bool CurrentSelectedUserIsLocalUser();
    /// Whether a friend entry has that name (compared in capitals) or id; false without a list.
    static bool IsUserNameInFriendsList(std::string_view name);
    static bool IsUserInFriendsList(int databaseId);

    int GetNrofFreeFriendSlots() const { return maxNrofFriends - int(friendsList.size()); }
    UserButton* GetUserButtonByDatabaseId(int databaseId) const;
    void UpdateContentNotificationCounterForFriend(int friendId, int count);
    engine::Vec3 GetLocalUserButtonPosition() const;
    engine::Vec3 GetAddFriendButtonPosition() const;
    /// Replaces the stored record of that user and saves the list.
    void UpdateFriendsListData(const UserButtonData& data);
    void RemoveButtonFromList(UserButton& button);
    void ScrollToShowSelectedFriend();
    void OnRegisteredLocalUser();
    void OnRenamedLocalUser();
    /// The request popup's answer: a pending friend joins the list.
    void OnFriendRequestSent(std::string name, int databaseId, int crownIndex);
    void OnTrashConfirmPopupAnswered(bool yes);
    /// Appends a friend entry for the record, stores it and lays the list out again.
    void AddFriend(const UserButtonData& data);

    /// The poll's reply.
    void OnCheckFriendStatusesFinsihed(bool requestSuccessful, std::string status);
    void OnIncomingFriendRequestAnswered(bool answer, std::string userName, int userId, int crownIndex);
    /// The names of the full-list notice: popped from the top of `waiting`, at most `MAX_WAITING_NAMES`.
    static std::string JoinWaitingNames(std::vector<FriendStatus> waiting);

    /// Raised with an entry's id when that entry becomes the selection; every entry listens.
    using ButtonSelectedEventHandler = engine::Event<int /*id*/>;
    ButtonSelectedEventHandler buttonSelectedEvent;
    float buttonSpacing = 10;
    float friendsListLength = 0;
    engine::Vec3 localUserPosition{-110, -103.5, -1};
    engine::Vec3 addFriendButtonPos{-110, -729, -1};
    engine::Ref<UserButton> localUser;
    engine::Ref<engine::SceneObject> addFriendButton;
    engine::Ref<engine::SceneObject> addFriendButtonActive;
    engine::Ref<engine::SceneObject> addFriendButtonInactive;
    std::vector<engine::Ref<UserButton>> friendsList;
    std::vector<UserButtonData> friendsListData;
    engine::Ref<engine::SceneObject> scrollingParent;
    engine::Vec3 scrollingParentOrgLocalPos{0};
    float scrollMaxY = 0;
    float scrollMinY = 0;
    float scrollSpeed = 0;
    float scrollDragLimit = 50;
    bool isScrolling = false;
    bool pressed = false;
    bool isDragging = false;
    engine::Ref<UserButton> pickedUpButton;
    engine::Ref<UserButton> currentSelectedUser;
    bool handleIncomingFriendRequestsInProgress = false;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override;
    void Update() override;

private:
    void Awake() override { instance = this; }

    UserButton* CreateFriendButton(const UserButtonData& data);
    void LoadFriendsList();
    void SaveFriendsList() const;
    float LayoutFriendsList();
    void UpdateScrollBounds();
    void UpdateAddFriendButton();
    void EnableAddFriendButton(bool enable);
    void Scroll();
    void EndTouch(const GenericTouch& touch);
    void OnTap(const GenericTouch& touch);
    void OnDrop(const GenericTouch& touch);
    bool IsOutsideBounds() const;
    static engine::Vec3 WorldPoint(const GenericTouch& touch);

    engine::Routine FadeScroll();
    engine::Routine ScrollWithinBounds();
    engine::Routine ShrinkFriendsListRoutine(int index);
    engine::Routine AddFriendButtonFeedBackRoutine();
    engine::Routine CheckForFriendStatusUpdatesRoutine();
    engine::Routine HandleIncomingFriendRequestsRoutine(std::vector<FriendStatus> incoming);
    void StartStatusPolling();

    engine::Ref<engine::SceneObject> friendsListAnchor;
    engine::Ref<engine::SceneObject> friendsListHeaderAnchor;
    engine::Vec3 touchStartPos{0};
    engine::Vec3 lastTouchPos{0};
    int finger = NO_FINGER;

    static constexpr int NO_FINGER = -7;
};

} // namespace game
