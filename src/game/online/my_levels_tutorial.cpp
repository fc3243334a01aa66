/*
 * Runs the hints as a small state machine: `state` is the hint whose turn it is, and each hint has
 * a routine that waits for its turn, finds its anchor, makes the bubble and lets it appear. A flag
 * per hint in the preferences records completion, and GetNextTutorialState picks the next hint
 * from these flags. The routines share `tutorialInProgress`: AppearRoutine sets it,
 * DisappearRoutine clears it once the old bubble is gone, and the hint routines wait on it before
 * they make a new one.
 */
#include "game/online/my_levels_tutorial.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "game/app/base_components_settings.h"
#include "game/editor/menu_hint.h"
#include "game/online/custom_levels_menu.h"
#include "game/online/user_list.h"
#include "game/screens/localizations.h"

namespace game {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using State = MyLevelsTutorialState;

REGISTER_COMPONENT(MyLevelsTutorial);

namespace {
// Indexed by the enum's number and part of the stored keys, so a changed name or order would lose
// or mix up the progress that players already have.
constexpr std::string_view NAMES[] = {"None", "CreateInvention", "UserRegistration", "AddFriend"};
constexpr std::string_view ROUTINES[] = {"", "CreateInvention", "UserRegistration", "AddFriend"};
/// The hint bubble's template is drawn in pixels of the 1280x720 screen.
constexpr double SCREEN_HEIGHT_PIXELS = 720;

engine::Preferences& Prefs() { return engine::Engine::Current().preferences(); }
} // namespace

std::string MyLevelsTutorial::GetTutorialStatePPKey(State tutorial) {
    return std::string(PREFERENCE_PREFIX) + std::string(NAMES[int(tutorial)]);
}

bool MyLevelsTutorial::IsTutorialCompleted(State tutorial) {
    // None counts as done, so the search for the next hint passes over it when it wraps round.
    return tutorial == State::None || Prefs().GetInt(GetTutorialStatePPKey(tutorial)) == 1;
}

void MyLevelsTutorial::Reset() {
    for (int s = 0; s <= int(State::AddFriend); ++s) Prefs().DeleteKey(GetTutorialStatePPKey(State(s)));
}

void MyLevelsTutorial::Awake() { instance = this; }

void MyLevelsTutorial::OnDestroy() {
    // Only the registered tutorial clears the pointer. If a new screen's tutorial awakes before
    // the old one is destroyed, the new one stays registered.
    if (instance.Get() == this) instance = nullptr;
}

void MyLevelsTutorial::Start() {
    state = GetNextTutorialState();
    StartCurrentTutorial();
}

// Walks a ring that starts after the current state, so with four entries the current hint itself
// is tried last. From CreateInvention with only AddFriend open, it tries 2, then 3, and returns
// AddFriend.
State MyLevelsTutorial::GetNextTutorialState() const {
    const bool onlyCreate = BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::DODARERO;
    // A count of 2 leaves None and CreateInvention in the ring, so the two hints that point into
    // the friends list are not chosen.
    const int count = onlyCreate ? 2 : 4;
    int next = int(state);
    for (int tries = 0; tries < 4; ++tries) {
        next = (next + 1) % count;
        if (!IsTutorialCompleted(State(next))) return State(next);
    }
    return State::None;
}

void MyLevelsTutorial::StartNextTutorialStage() {
    state = GetNextTutorialState();
    StartCurrentTutorial();
}

void MyLevelsTutorial::StartCurrentTutorial() {
    // Stops the hint routines first, so that one still waiting for its turn cannot make a bubble
    // after the state has moved on. "Disappear" is not in the list and keeps running, because the
    // next hint waits for it to finish.
    for (const std::string_view name : ROUTINES)
        if (!name.empty()) StopRoutine(name);
    switch (state) {
    case State::CreateInvention:
        // With a friend selected the player's own slots are not on show, so nothing starts here;
        // OnSelectedLocalUser starts the hint later.
        if (CustomLevelsMenu::SelectedUserIsLocalUser())
            StartRoutine(std::string(ROUTINES[int(state)]), CreateInventionRoutine());
        break;
    case State::UserRegistration:
        StartRoutine(std::string(ROUTINES[int(state)]), UserRegistrationRoutine());
        break;
    case State::AddFriend:
        StartRoutine(std::string(ROUTINES[int(state)]), AddFriendRoutine());
        break;
    case State::None:
        break;
    }
}

void MyLevelsTutorial::OnCompletedTutorial(State tutorial, bool gotoNextStep) {
    Prefs().SetInt(GetTutorialStatePPKey(tutorial), 1);
    if (!gotoNextStep) return;
    // The fade-out and the next hint's routine run side by side: the latter waits until
    // DisappearRoutine clears `tutorialInProgress`.
    if (tutorialInProgress) StartRoutine("Disappear", DisappearRoutine());
    StartNextTutorialStage();
}

void MyLevelsTutorial::OnSelectedFriend() {
    if (state == State::CreateInvention && tutorialHint) tutorialHint->SetActive(false);
}

void MyLevelsTutorial::OnSelectedLocalUser() {
    // A slot bubble hidden by OnSelectedFriend is shown again, and one not made yet is started.
    // The other hints start again only while no bubble is up, and for the registration hint each
    // such start counts as a request.
    if (state == State::CreateInvention) {
        if (tutorialHint)
            tutorialHint->SetActive(true);
        else
            StartCurrentTutorial();
    } else if (!tutorialInProgress) {
        StartCurrentTutorial();
    }
}

// ---- the three hints

engine::Routine MyLevelsTutorial::CreateInventionRoutine() {
    while (tutorialInProgress) co_await engine::NextFrame();
    LoadTutorialHint(Localizations::GetMyInventionSubTitle(), -1, 1);
    if (CustomLevelsMenu::instance)
        PlaceHint(CustomLevelsMenu::instance->GetPositionOfFirstSlot(), CREATE_INVENTION_OFFSET);
    co_await AppearRoutine();
}

engine::Routine MyLevelsTutorial::UserRegistrationRoutine() {
    // A request that shows nothing still moves the counter: 0 goes on to the hint, 1 to 4 only
    // step, and 5 goes on again. On the way to a bubble the counter moves after the anchor is
    // found, so a missing button does not use up the turn.
    if (userRegHintCounter % USER_REGISTRATION_HINT_EVERY != 0) {
        ++userRegHintCounter;
        co_return;
    }
    while (tutorialInProgress) co_await engine::NextFrame();
    const std::optional<Vec3> anchor = LocalUserButtonPosition();
    if (!anchor) co_return;
    LoadTutorialHint(Localizations::UserRegistrationHint(), 1, 1);
    PlaceHint(*anchor, USER_REGISTRATION_OFFSET);
    ++userRegHintCounter;
    co_await AppearRoutine();
}

engine::Routine MyLevelsTutorial::AddFriendRoutine() {
    while (tutorialInProgress) co_await engine::NextFrame();
    const std::optional<Vec3> anchor = AddFriendButtonPosition();
    // Leaving here comes before the flag is stored, so a missing button keeps the hint open for a
    // later start.
    if (!anchor) co_return;
    LoadTutorialHint(Localizations::AddFriendHint(), 1, -1);
    PlaceHint(*anchor, ADD_FRIEND_OFFSET);
    // Shown once only, whether tapped or not.
    Prefs().SetInt(GetTutorialStatePPKey(State::AddFriend), 1);
    Prefs().Save();
    co_await AppearRoutine();
}

std::optional<Vec3> MyLevelsTutorial::LocalUserButtonPosition() {
    if (!UserList::instance) return std::nullopt; // an edition without the friends list
    return UserList::instance->GetLocalUserButtonPosition();
}

std::optional<Vec3> MyLevelsTutorial::AddFriendButtonPosition() {
    if (!UserList::instance) return std::nullopt;
    return UserList::instance->GetAddFriendButtonPosition();
}

// ---- the bubble

void MyLevelsTutorial::LoadTutorialHint(const std::string& hintText, int dirX, int dirY) {
    SceneObject* made = engine::Templates::Instantiate(HINT_TEMPLATE);
    MenuHint* hint = made ? made->GetComponent<MenuHint>() : nullptr;
    if (!hint) return;
    hint->keepCreatorsPlace = true;
    hint->waitThenFadeAwayThisHint = false;
    // The signs pick the arrow: (-1, 1) gives upleft for the slot hint, (1, 1) upright for
    // registration and (1, -1) downright for the add-friend hint.
    hint->hintDirectionType = dirX < 0    ? (dirY > 0 ? HintDirectionType::upleft : HintDirectionType::downleft)
                              : dirY >= 1 ? HintDirectionType::upright
                                          : HintDirectionType::downright;
    hint->SetText(hintText);
    // Popups hang nearer the camera than the bubble and must cover it: depth alone decides here.
    for (engine::Renderer* renderer : made->GetComponentsInChildren<engine::Renderer>(true)) renderer->sortingOrder = 0;
    // Unseen until it has fitted its sign round the words, on its first frame.
    made->transform().SetLocalScale({0, 0, 1});
    tutorialHint = made;
    _menuHint = hint;
}

void MyLevelsTutorial::PlaceHint(const Vec3& anchor, const Vec2& offset) {
    // The anchor's own depth is replaced by HINT_Z. A button at (200, 100) with the registration
    // offset puts the bubble at (97, 67).
    if (tutorialHint) tutorialHint->transform().SetPosition({anchor.x + offset.x, anchor.y + offset.y, HINT_Z});
}

engine::Routine MyLevelsTutorial::AppearRoutine() {
    // Without a bubble the flag stays as it is, so a template that could not be loaded does not
    // hold up the hints that wait on it.
    if (!tutorialHint || !_menuHint) co_return;
    tutorialInProgress = true;
    co_await engine::NextFrame();
    // The bubble may have been destroyed during the frame in between, so both references are
    // tested again before use.
    if (!tutorialHint || !_menuHint) co_return;
    // One pixel of the bubble's drawing is one screen pixel under this screen's camera.
    const engine::Camera* camera = engine::Camera::Main();
    // The orthographic size is half the view's height in world units: 360 gives 360 * 2 / 720 = 1
    // unit per pixel, and 180 gives 0.5. Without a main camera the scale is 1.
    const double pixel = camera ? camera->orthographicSize * 2 / SCREEN_HEIGHT_PIXELS : 1;
    tutorialHint->transform().SetLocalScale({pixel, pixel, 1});
    _menuHint->Appear();
}

engine::Routine MyLevelsTutorial::DisappearRoutine() {
    if (SceneObject* shown = tutorialHint.Get()) {
        // A bubble hidden by OnSelectedFriend is inactive, so it is destroyed directly instead of
        // being faded out.
        if (shown->IsActiveInHierarchy() && _menuHint)
            _menuHint->DisappearAndDestroy();
        else
            SceneObject::Destroy(shown);
    }
    while (tutorialHint) co_await engine::NextFrame();
    // One more frame passes after the reference has emptied, and only then does the flag let a
    // waiting hint make its bubble.
    co_await engine::NextFrame();
    tutorialInProgress = false;
}

} // namespace game
