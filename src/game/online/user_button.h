#pragma once
/// One entry of the friends list: a card with the user's avatar (a face in the user's colour under a helmet,
/// or a crown once crowned), a background that tells how far the friendship has come, the name, a status
/// line, a frame while it is the selection, and a badge counting the friend's inventions not played yet.
///
///     UserButton* entry = made->GetComponent<UserButton>();
///     entry->id = 3;
///     entry->Init();
///     entry->SetupButton(UserButtonData::GetPendingFriend("BOB", 12, 0));
///
/// The player's own entry (id 0) sets itself up on its first frame: as the player's account when there is
/// one, else as the entry that opens account creation. Every change of a friend entry's state is stored
/// at once through the list. The template "GUI/UserButton" gives the children "Active" (with
/// "UserButtonActiveOverlay", "PartCounter", "UserName" and "Status") and "Inactive", and a collider whose
/// height is the entry's.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/online/user_button_data.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

class PartCounter;

class UserButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("avatarLocalPos", avatarLocalPos); }

    static constexpr std::string_view AVATARS = "GUI/Avatars/";
    static constexpr std::string_view HATS = "GUI/Avatars/Hats/";
    static constexpr std::string_view BACKGROUNDS = "GUI/UserButtonBackgrounds/";
    /// Seconds between two taps on a friend's entry that both count; a child's quick double tap selects once.
    static constexpr double CLICK_INTERVAL = 1;
    /// Seconds between two looks at a friend's inventions for the badge.
    static constexpr double CONTENT_CHECK_INTERVAL = 5;
    /// Character sizes of the name, of the "Create user" label and of the title sign's two headers.
    static constexpr float NAME_SIZE = 4.5f;
    static constexpr float REGISTRATION_LABEL_SIZE = 4;
    static constexpr float FRIEND_TITLE_SIZE = 5;
    static constexpr float MY_TITLE_SIZE = 7;
    /// A label longer than this many characters is broken into lines at blanks.
    static constexpr size_t LABEL_LINE_LENGTH = 10;
    /// How far in front of the camera a lifted entry hangs, in world units.
    static constexpr double DRAG_DEPTH = 10;
    /// How fast a dropped entry flies home: units per second of its way.
    static constexpr double DROP_SPEED = 2000;

    /// Finds its children; once.
    void Init();
    /// Takes a record's user, state and looks.
    void SetupButton(const UserButtonData& data);
    /// The player's own entry before an account exists: "Create user".
    void SetupAsRegistrationButton();
    /// A tap on the entry: true when it counted (see `CLICK_INTERVAL`), which then acts by state.
    bool TryClickButton();
    /// The list's selection moved to the entry with this id.
    void OnButtonSelected(int selectedId);

    /// Lifts the entry's card off the list to follow the finger; none for entries that cannot be removed.
    UserButton* PickUpButton(const engine::Vec3& screenPosition);
    void MoveButton(const engine::Vec3& screenPosition);
    /// Lets a lifted card fly back into its place.
    void DropButton();
    /// The height of the entry: its collider's.
    float GetButtonHeight() const;

    /// The friend answered the player's request.
    void OnFriendRequestAnswered(bool accepted);
    void SetRequestingState();
    void SetRequestAcceptedState();
    void SetRequestDeclinedState();
    void UpdateName(std::string_view name);
    void UpdateCrownIndex(int crownIndex);
    /// Deletes what was fetched of the friend's inventions and the entry itself.
    void OnRemovedUser();
    /// A request sent from an empty slot: it becomes a pending friend.
    void OnFriendRequestSent(std::string name, int databaseId, int crownIndex);
    /// Hands the entry's record to the list, which stores it.
    void SaveButtonData();
    /// The record of the entry as it is now.
    UserButtonData ButtonData() const;

    /// The label broken into lines of at most `LABEL_LINE_LENGTH` characters, at blanks; a single word
    /// longer than that stays whole.
    static std::string WrapLabel(std::string_view label);
    /// A user name as the list shows and compares it: in capitals (ASCII, as the names are).
    static std::string UpperCase(std::string_view name);

    engine::Vec3 avatarLocalPos{0};
    int id = 0;
    int crown = 0;
    std::string userName;
    int databaseId = 0;
    UserButtonState state = UserButtonState::LocalUser;
    engine::Ref<engine::SceneObject> activeGroup;
    engine::Ref<engine::SceneObject> inactiveGroup;
    engine::Ref<engine::SceneObject> selectionFrame;
    engine::Ref<engine::SceneObject> buttonBg;
    engine::Ref<PartCounter> notification;
    engine::Color avatarColor{1, 1, 1, 1};
    bool inited = false;
    /// Where the template puts the name: beside the avatar. The "Create user" label, which has no avatar
    /// beside it, stands in the middle of the card instead.
    engine::Vec3 _namePosition{0};
    bool setupComplete = false;

private:
    void Start() override;

    void OnClickedButton();
    void Select(bool confirmed);
    engine::Routine CheckForContentUpdatesRoutine();
    void NotifyContentUpdates();
    void OnCreationDates(bool success, const std::string& reply);

    void TakeBadge();
    void ShowName(float characterSize);
    void SetStatusLabel();
    /// Replaces the avatar (or the background) with an instance of the template.
    void MakeAvatar(std::string_view templateName);
    void MakeBackground(std::string_view templateName);
    void PutOnHat(engine::SceneObject& avatar);
    engine::SceneObject* FindActiveChild(std::string_view name) const;

    /// Game time of the last tap on the entry, counted or not.
    double lastClickedAt = 0;
    engine::Ref<UserButton> _self;
};

} // namespace game
