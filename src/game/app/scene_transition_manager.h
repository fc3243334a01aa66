#pragma once
/// The one way from scene to scene, and the game's state: which screen the player is on, which level,
/// which invention and whose. Made on first use and kept to the end.
///
///     SceneTransitionManager::Instance().GoToLevel(1, 4);   // "Level01_04" in the scene "Level"
///
/// A change shows "Loading", waits half a second, and loads the target through the scene "Empty"; a
/// change asked for while another runs is dropped. Every frame the back key (Escape) goes back a screen.

#include "engine/scene/component.h"
#include "game/app/game_state.h"

#include <string>
#include <string_view>

namespace game {

class SceneTransitionManager : public engine::Component {
public:
    static constexpr const char* EMPTY_SCENE = "Empty";
    static constexpr const char* LEVEL_SCENE = "Level";
    static constexpr const char* CUSTOM_LEVEL_SCENE = "YourLevel_01";
    static constexpr const char* CHAPTER_SELECT_SCENE = "ChapterSelectMenu";
    static constexpr const char* CUSTOM_LEVELS_SCENE = "MyLevels";
    /// Seconds that "Loading" shows before the old scene goes.
    static constexpr double TRANSITION_DELAY = 0.5;

    /// The manager; made on first use.
    static SceneTransitionManager& Instance();
    /// Makes the manager if there is none.
    static void ComeAlive() { Instance(); }
    /// Forgets the manager, for tests that boot several engines.
    static void Forget();

    GameState CurrentState() const { return currentState; }
    bool IsTransitioning() const { return transitionInProgress; }
    /// Whether the player builds or changes an invention now (or a developer may change chapter levels).
    bool CurrentStateIsAnyEditState() const;

    /// The level being played ("Level01_04") in the scene "Level", else the scene's own name.
    std::string GetLoadedLevelName() const;
    /// "Level" + two-digit chapter + "_" + two-digit level.
    static std::string GetLevelName(int mapId, int levelId);
    /// In a chapter level, its chapter and level numbers; false (and 0, 0) elsewhere.
    bool GetCurrentLevelAndMapIDs(int& mapId, int& levelId) const;

    const std::string& GetLevelName() const { return currentSelectedLevel; }
    const std::string& GetCustomLevelName() const { return currentSelectedCustomLevel; }
    void SetCustomLevelName(std::string name) { currentSelectedCustomLevel = std::move(name); }
    int GetCurrentSelectedFriendId() const { return currentSelectedFriendId; }
    const std::string& GetCurrentSelectedFriendName() const { return currentSelectedFriendName; }
    bool IsCurrentedSelectedFriendConfirmed() const { return currentSelectedFriendIsConfirmed; }
    void SetCurrentSelectedFriend(int friendId, std::string friendName, bool isConfirmed);
    /// A friend's invention saved as the player's own: now edited, with no scene change.
    void OnSavingFriendsLevel(std::string levelName);
    const std::string& GetPreviousLevelName() const { return previousLevel; }

    void GoToScene(std::string sceneName, GameState newState);
    void GoToChapterSelectScreen() { GoToScene(CHAPTER_SELECT_SCENE, GameState::ChapterSelection); }
    /// A chapter's map; 0 or less is the player's own inventions.
    void GoToMap(int id);
    void GoToLevel(int mapId, int levelId);
    /// The level after this one; nothing after the last, or outside a chapter level.
    void GoToNextLevel();
    void ReloadCurrentLevel() { GoToScene(GetLoadedLevelName(), currentState); }
    void GoToNewCustomLevel(std::string levelName);
    void GoToEditCustomLevel(std::string levelName);
    void GoToPlayCustomLevel(std::string levelName);
    void GoToPlayFriendsLevel(const std::string& levelName, int friendId);

    /// The back action of the current screen.
    void GoBack();
    /// Quits when `quit` is true.
    void OnClickedQuitButton(bool quit);
    /// The back key's save question in the editor: save (true) saves without the saved message.
    void OnBackConfirmPopupAnswered(bool answer);
    /// After that question closed: back a screen unless cancelled, or unless the save failed.
    void OnBackConfirmPopupClosed(bool userCanceled);

    /// Game seconds at which the current scene was entered.
    double sceneStartTime = 0;
    int currentChapterId = 0;
    int currentLevelId = 0;
    /// Lets a developer change chapter levels.
    static inline bool canDevEditLevelScenes = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine SwitchScene(std::string sceneName, GameState newState);
    void OnSceneLoaded(const std::string& scene);
    void DeriveStateFromScene();

    static inline engine::Ref<SceneTransitionManager> instance;

    std::string previousLevel;
    bool transitionInProgress = false;
    GameState currentState = GameState::None;
    std::string currentSelectedLevel;
    std::string currentSelectedCustomLevel;
    std::string currentSelectedFriendName;
    bool currentSelectedFriendIsConfirmed = false;
    int currentSelectedFriendId = 0;
    uint64_t _loadedSubscription = 0;
    bool _backSaveFailed = false;
};

} // namespace game
