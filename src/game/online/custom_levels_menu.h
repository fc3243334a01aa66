#pragma once
/// The my-inventions screen (scene "MyLevels"): the 16 save slots of one user as a grid, either the
/// player's own inventions (create, open, play, edit, delete) or those of a friend picked in the friends
/// list (play only). It switches the grid between users, keeps a shown friend's slots up to date, and
/// shows a loading and a no-connection message.
///
///     if (CustomLevelsMenu::instance) CustomLevelsMenu::instance->OnSelectedFriend("BOB", 12);
///
/// The screen's object is the scene's "Menu"; the grid is built under it on the first frame, and the whole
/// menu then moves left to make room for the friends column.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class InventionThumbnail;

class CustomLevelsMenu : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The save slots a user has; they are numbered 1 to 16.
    static inline int nrofInventionSlots = 16;
    /// A slot's width and the height of a grid row, world units.
    static constexpr double SLOT_WIDTH = 145, SLOT_ROW_HEIGHT = 105;
    /// How far the menu moves toward negative x at its start, to leave room for the friends column.
    static constexpr double MENU_SHIFT_X = 118;
    /// Play seconds between two look-ups of a shown friend's inventions.
    static constexpr double FRIEND_CHECK_INTERVAL = 5;
    /// The scene's backgrounds, found by name when the fields are not set.
    static constexpr std::string_view MY_BACKGROUND = "BgMyInventions", FRIENDS_BACKGROUND = "BgFriendsInventions";

    engine::Ref<engine::SceneObject> bgMyInventions;
    engine::Ref<engine::SceneObject> bgFriendsInventions;
    int thumbsPerRow = 4;
    float thumbSpacingX = 25;
    float thumbSpacingY = 25;
    /// From the top of the view to the first row, world units.
    float topMarginY = 180;

    /// The live screen, from its first frame until it is destroyed.
    static inline engine::Ref<CustomLevelsMenu> instance;

    std::vector<engine::Ref<InventionThumbnail>> thumbs;
    engine::Ref<engine::SceneObject> loadingMessage;
    engine::Ref<engine::SceneObject> noConnectionMessage;
    int currentSelectedUserId = -1;
    /// The friend whose update routine is current; -1 for none.
    int consistencyCheckFriend = -1;

    /// The user whose slots are shown: the scene flow's selected friend, or the player for id 0.
    static int SelectedUserId();
    /// The player's own slots are shown.
    static bool SelectedUserIsLocalUser();

    /// The friends list picked the player's own entry.
    void OnSelectedLocalUser();
    /// The friends list picked a confirmed friend (also the screen's start with one selected).
    void OnSelectedFriend(const std::string& friendName, int friendId);
    /// The friends list picked a friend who has not answered yet.
    void OnSelectedPendingFriend(int friendId);
    /// Shows the friends' background (true) or the player's (false), hiding the other.
    void SetCurrentBackground(bool showingFriends);
    /// The web client's verdict after each request: shows the message when offline.
    void ShowNoConnectionMessage(bool show);
    bool IsShowingNoConnectionMessage() const;
    /// World position of slot 1, where the tutorial's first hint points.
    engine::Vec3 GetPositionOfFirstSlot() const;
    /// The answer to the question about old inventions found on the device.
    void RecoverOldInventions(bool recover);

    /// The text of the question about old inventions, for the waiting slot numbers.
    static std::string RecoveryQuestion(const std::vector<int>& slots);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void GridLayoutThumbs();
    void ReloadAll(int userId);
    engine::Routine ConsistencyCheckSelectedFriendRoutine(std::string friendName, int friendId);
    engine::Routine RecoveryQuestionRoutine();
    void ShowLoadingMessage(bool show);
    void OnApplicationPaused(bool paused);
};

} // namespace game
