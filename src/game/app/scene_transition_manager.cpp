/*
 * Carries the player from scene to scene, remembers which screen, level and friend are selected,
 * and answers the back key. The GoTo methods note their selection and pass through GoToScene,
 * which drops or refuses a request or starts the SwitchScene routine. That routine waits, sets the
 * new state, then loads the empty scene and the target; OnSceneLoaded tidies up when a scene has
 * loaded. Update turns the back key into GoBack, or in the editor into a save question whose
 * answer and closing are handled by two further methods that share _backSaveFailed.
 */
#include "game/app/scene_transition_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/app/analytics.h"
#include "game/app/fade_screen.h"
#include "game/app/settings.h"
#include "game/app/sound_manager.h"
#include "game/editor/invention_function_menu.h"
#include "game/invention/invention_controller.h"
#include "game/invention/menu_icon_cache.h"
#include "game/progress/level_result_popup.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/exit_invention_popup.h"
#include "game/screens/loading_indicator.h"
#include "game/screens/localizations.h"
#include "game/screens/popup_window.h"
#include "game/screens/yes_no_popup.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace game {

REGISTER_COMPONENT(SceneTransitionManager);

namespace {

constexpr const char* BACK_KEY = "Escape";

/// "Level02_05" to 2 and 5; false for anything not of that form.
bool ParseLevelName(std::string_view name, int& mapId, int& levelId) {
    // What follows "Level" is cut at the underscores, empty pieces are dropped, and the first two
    // pieces are read as numbers: "Level02_05" leaves "02" and "05", which give 2 and 5. "Level"
    // alone leaves no piece and fails.
    if (!name.starts_with("Level")) return false;
    name.remove_prefix(5);
    std::vector<std::string_view> pieces;
    while (!name.empty()) {
        const size_t cut = name.find('_');
        const std::string_view piece = name.substr(0, cut);
        if (!piece.empty()) pieces.push_back(piece);
        // The last piece has no underscore after it. Without this break, npos + 1 would wrap to 0,
        // nothing would be removed and the loop would never end.
        if (cut == std::string_view::npos) break;
        name.remove_prefix(cut + 1);
    }
    if (pieces.size() < 2) return false;
    int numbers[2];
    for (int i = 0; i < 2; ++i) {
        const auto [end, error] =
            std::from_chars(pieces[size_t(i)].data(), pieces[size_t(i)].data() + pieces[size_t(i)].size(), numbers[i]);
        // The whole piece must be digits: "5b" stops at the "b" and fails.
        if (error != std::errc() || end != pieces[size_t(i)].data() + pieces[size_t(i)].size()) return false;
    }
    // Written only after both numbers were read, so a failure leaves the caller's values alone.
    mapId = numbers[0];
    levelId = numbers[1];
    return true;
}

} // namespace

SceneTransitionManager& SceneTransitionManager::Instance() {
    if (instance) return *instance;
    ProgressManager::Init();
    auto& manager = engine::SceneObject::Create("SceneTransitionManager").AddComponent<SceneTransitionManager>();
    instance = &manager;
    // GoToScene was not used to reach the scene that is already up, so the state has to be worked
    // out from its name.
    manager.DeriveStateFromScene();
    manager.sceneStartTime = engine::Time::Now();
    return manager;
}

void SceneTransitionManager::Forget() {
    if (instance) engine::SceneObject::Destroy(&instance->object());
    instance = nullptr;
    // This flag is static and would otherwise carry over to the next manager.
    canDevEditLevelScenes = false;
}

// Goes by the start of the scene's name. CUSTOM_LEVEL_SCENE begins with "Your", not "Level", so it
// is taken for the editor. A name that fits no case leaves the state as it was, None for a new
// manager.
void SceneTransitionManager::DeriveStateFromScene() {
    const std::string name = GetLoadedLevelName();
    if (name.starts_with("Chapter")) {
        currentState = GameState::ChapterSelection;
    } else if (name.starts_with("Map")) {
        currentState = GameState::GameMap;
    } else if (name.starts_with("Level")) {
        currentState = GameState::Level;
        // The chapter levels share one scene, whose name does not tell which level is meant, so
        // the first level of the first chapter is assumed.
        currentSelectedLevel = "Level01_01";
        currentChapterId = 1;
        currentLevelId = 1;
    } else if (name.starts_with("My")) {
        currentState = GameState::CustomLevelsMenu;
    } else if (name.starts_with("Your")) {
        currentState = GameState::NewCustomLevel;
        currentSelectedCustomLevel = "1";
    } else if (name == "WelcomeScreen") {
        currentState = GameState::WelcomeScreen;
    }
}

void SceneTransitionManager::OnEnable() {
    _loadedSubscription = engine::Scenes::Loaded().Subscribe(this, &SceneTransitionManager::OnSceneLoaded);
}

// The subscription must end here, or a scene load would call a manager that is disabled or gone.
void SceneTransitionManager::OnDisable() { engine::Scenes::Loaded().Unsubscribe(_loadedSubscription); }

// The manager must outlive the scene it was made in, since its routine goes on while scenes are
// replaced.
void SceneTransitionManager::Start() { engine::Scenes::Keep(object()); }

void SceneTransitionManager::OnSceneLoaded(const std::string&) {
    ProgressManager::WriteUnsaved();
    FadeScreen::SetToTransparentAndDeactivate();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAllSounds();
}

bool SceneTransitionManager::CurrentStateIsAnyEditState() const {
    return currentState == GameState::NewCustomLevel || currentState == GameState::EditCustomLevel ||
           canDevEditLevelScenes;
}

std::string SceneTransitionManager::GetLoadedLevelName() const {
    const std::string& active = engine::Scenes::ActiveName();
    // The scene "Level" hosts whichever chapter level is selected, so with "Level01_04" selected
    // that name is returned. The custom level scene does not begin with "Level" and keeps its own
    // name.
    if (active.starts_with("Level") && !currentSelectedLevel.empty()) return currentSelectedLevel;
    return active;
}

std::string SceneTransitionManager::GetLevelName(int mapId, int levelId) {
    // ParseLevelName reads this back. A number above 99 is written in full, not cut.
    return fmt::format("Level{:02d}_{:02d}", mapId, levelId);
}

bool SceneTransitionManager::GetCurrentLevelAndMapIDs(int& mapId, int& levelId) const {
    // Zeroed first, so that both ways to fail below leave 0 and 0.
    mapId = levelId = 0;
    if (currentState != GameState::Level) return false;
    int chapter = 0, level = 0;
    if (!ParseLevelName(GetLoadedLevelName(), chapter, level)) return false;
    mapId = chapter;
    levelId = level;
    return true;
}

void SceneTransitionManager::SetCurrentSelectedFriend(int friendId, std::string friendName, bool isConfirmed) {
    currentSelectedFriendId = friendId;
    currentSelectedFriendName = std::move(friendName);
    currentSelectedFriendIsConfirmed = isConfirmed;
}

void SceneTransitionManager::OnSavingFriendsLevel(std::string levelName) {
    currentSelectedCustomLevel = std::move(levelName);
    // From now on Update asks about unsaved work before it goes back, which it does not do in the
    // play states.
    currentState = GameState::EditCustomLevel;
}

void SceneTransitionManager::GoToScene(std::string sceneName, GameState newState) {
    if (transitionInProgress) return;
    // A screen the game does not have yet: the player stays where they are, not on a blank one.
    if (!sceneName.starts_with("Level") && !engine::Scenes::Exists(sceneName)) {
        engine::Log::Warn("There is no scene {}; staying on {}", sceneName, engine::Scenes::ActiveName());
        return;
    }
    StartRoutine("SwitchScene", SwitchScene(std::move(sceneName), newState));
}

// The name is taken by value because the routine goes on after its caller has returned; a
// reference could be dangling by the first wait.
engine::Routine SceneTransitionManager::SwitchScene(std::string sceneName, GameState newState) {
    engine::Log::Info("{}", GameStateName(newState));
    // Must come before sceneStartTime is set anew below. A scene entered at 40 seconds and left at
    // 55 reports 15.
    ANALYTICS::ExitedScene(static_cast<float>(engine::Time::Now() - sceneStartTime));
    transitionInProgress = true;
    // It goes away with the old scene.
    LoadingIndicator::Show(Localizations::GetLoadingMessage());
    co_await engine::Seconds(TRANSITION_DELAY);
    // Tray icons lent by the icon cache go home before the tray that holds them is destroyed.
    if (MenuIconCache* cache = MenuIconCache::Instance(); cache && Settings::USE_MENU_ICON_CACHING())
        cache->ReturnAllMenuIconsToCache();
    co_await engine::NextFrame();
    transitionInProgress = false;
    // Set before the loads, so that the new scene's objects find the new state when they ask for
    // it. No wait follows from here on, so the rest of the routine runs in one go.
    currentState = newState;
    sceneStartTime = engine::Time::Now();
    ANALYTICS::EnteredScene();
    previousLevel = GetLoadedLevelName();
    // The old scene's parts go with it, and a run on it ends without a stop.
    InventionController::ReNewInventionParts();
    InventionController::ReNewIdToInventionPartMapping();
    InventionController::isInventionRunning = false;
    // The result popup may hang under the old scene's camera: it outlives the scene only on its own.
    LevelResultPopup::UnparentInstance();
    // Between two chapter levels, or on a reload, the old and the new scene are the same one; the
    // empty scene comes between them.
    engine::Scenes::Load(EMPTY_SCENE);
    if (sceneName.starts_with("Level")) {
        engine::Log::Info("A. SceneTransistionManager loaded empty level, loading level {}", sceneName);
        // Must be set before the load, since the scene "Level" can learn which level it shows only
        // from this name.
        currentSelectedLevel = sceneName;
        engine::Scenes::Load(LEVEL_SCENE);
    } else {
        engine::Log::Info("B. SceneTransistionManager loaded empty level, loading level {}", sceneName);
        engine::Scenes::Load(sceneName);
    }
}

void SceneTransitionManager::GoToMap(int id) {
    // Chapter numbers are not padded here: 2 gives "Map2", while its levels are named
    // "Level02_...".
    if (id >= 1)
        GoToScene("Map" + std::to_string(id), GameState::GameMap);
    else
        GoToScene(CUSTOM_LEVELS_SCENE, GameState::CustomLevelsMenu);
}

void SceneTransitionManager::GoToLevel(int mapId, int levelId) {
    currentChapterId = mapId;
    currentLevelId = levelId;
    GoToScene(GetLevelName(mapId, levelId), GameState::Level);
}

void SceneTransitionManager::GoToNextLevel() {
    if (currentState != GameState::Level) return;
    const MapDatabase* catalogue = MapDatabase::Instance();
    std::string next;
    if (!catalogue || !catalogue->GetNextLevelSceneName(currentSelectedLevel, next)) return;
    int chapter = 0, level = 0;
    // The selection changes only once the name has proved readable, so a bad catalogue entry
    // leaves it as it is.
    if (!ParseLevelName(next, chapter, level)) return;
    currentSelectedLevel = next;
    currentChapterId = chapter;
    currentLevelId = level;
    GoToScene(next, GameState::Level);
}

void SceneTransitionManager::GoToNewCustomLevel(std::string levelName) {
    currentSelectedCustomLevel = std::move(levelName);
    GoToScene(CUSTOM_LEVEL_SCENE, GameState::NewCustomLevel);
}

void SceneTransitionManager::GoToEditCustomLevel(std::string levelName) {
    currentSelectedCustomLevel = std::move(levelName);
    currentSelectedFriendIsConfirmed = true;
    GoToScene(CUSTOM_LEVEL_SCENE, GameState::EditCustomLevel);
}

void SceneTransitionManager::GoToPlayCustomLevel(std::string levelName) {
    currentSelectedCustomLevel = std::move(levelName);
    GoToScene(CUSTOM_LEVEL_SCENE, GameState::PlayCustomLevel);
}

void SceneTransitionManager::GoToPlayFriendsLevel(const std::string& levelName, int friendId) {
    // The friend's id goes in front of the name, so equal level names of two friends stay apart:
    // friend 7 and level "3" give "7_3".
    currentSelectedCustomLevel = std::to_string(friendId) + "_" + levelName;
    currentSelectedFriendIsConfirmed = true;
    currentSelectedFriendId = friendId;
    GoToScene(CUSTOM_LEVEL_SCENE, GameState::PlayFriendsLevel);
}

void SceneTransitionManager::Update() {
    if (!engine::Input::KeyDown(BACK_KEY)) return;
    // Outside the player's own editor an open popup keeps the screen behind it where it is; a chapter
    // level that a developer may edit is no exception.
    const bool editing = currentState == GameState::NewCustomLevel || currentState == GameState::EditCustomLevel;
    if (!editing) {
        if (!PopupWindow::WindowIsOpen()) GoBack();
        return;
    }
    InventionFunctionMenu* menu = InventionFunctionMenu::instance;
    // With nothing unsaved the key goes straight back, even under a popup.
    if (menu && menu->LevelHasUnsavedContent()) {
        // Unsaved work is never thrown away by the key: not under a popup (the save question itself
        // included), and otherwise only after the player has answered.
        if (PopupWindow::WindowIsOpen()) return;
        // A level can count as unsaved and yet be empty; then there is nothing to ask about and
        // the key goes back.
        if (menu->LevelHasContent()) {
            InventionController::StopInvention();
            // When no question could be opened, the return below still keeps the player in the
            // editor.
            if (ExitInventionPopup* question = ExitInventionPopup::Open(Localizations::GetMenuConfirmMessage())) {
                question->onQuestionAnswered.Subscribe(this, &SceneTransitionManager::OnBackConfirmPopupAnswered);
                question->onPopupClosed.Subscribe(this, &SceneTransitionManager::OnBackConfirmPopupClosed);
            }
            return;
        }
    }
    GoBack();
}

void SceneTransitionManager::OnBackConfirmPopupAnswered(bool answer) {
    // A "no" leaves _backSaveFailed false, so the closing of the popup goes back without saving.
    if (!answer) return;
    if (InventionFunctionMenu* menu = InventionFunctionMenu::instance)
        _backSaveFailed = !menu->ButtonFunctionSaveLevel(false);
}

void SceneTransitionManager::OnBackConfirmPopupClosed(bool userCanceled) {
    // Relies on the answer being reported before the closing. The flag is read and cleared at
    // once, so one failed save does not block the next question.
    const bool saveFailed = _backSaveFailed;
    _backSaveFailed = false;
    // A save that failed keeps the player with what they built.
    if (!userCanceled && !saveFailed) GoBack();
}

// Leads one step up: from a level to its chapter's map, from there to the chapter selection, and
// from there to the question whether to quit. The welcome screen quits without asking, and with no
// known screen nothing happens.
void SceneTransitionManager::GoBack() {
    switch (currentState) {
    case GameState::None:
        break;
    case GameState::ChapterSelection:
        if (YesNoPopup* question = YesNoPopup::Open(Localizations::ReallyQuitGamePopup()))
            question->onPopupClosed.Subscribe(this, &SceneTransitionManager::OnClickedQuitButton);
        break;
    case GameState::WelcomeScreen:
        OnClickedQuitButton(true);
        break;
    case GameState::CustomLevelsMenu:
    case GameState::GameMap:
        GoToChapterSelectScreen();
        break;
    // These four states share one scene and lead back to the same list.
    case GameState::NewCustomLevel:
    case GameState::EditCustomLevel:
    case GameState::PlayCustomLevel:
    case GameState::PlayFriendsLevel:
        GoToScene(CUSTOM_LEVELS_SCENE, GameState::CustomLevelsMenu);
        break;
    // The chapter comes from the level's name, so "Level02_05" leads to "Map2"; a name without
    // numbers stays put. The braces are needed because a later case may not jump past initialised
    // variables.
    case GameState::Level: {
        int chapter = 0, level = 0;
        if (ParseLevelName(GetLoadedLevelName(), chapter, level)) GoToMap(chapter);
        break;
    }
    }
}

void SceneTransitionManager::OnClickedQuitButton(bool quit) {
    // As the handler of the quit question this is also called when the player declines.
    if (!quit) return;
    engine::Log::Info("Application.Quit!");
    engine::Engine::Current().Quit();
}

} // namespace game
