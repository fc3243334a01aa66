#pragma once
/// Leads a new player through the my-inventions screen with three hints, one at a time, each a bubble
/// whose arrow points at what to tap: an empty slot (to make an invention), the player's own entry of the
/// friends list (to make an online user), then the add-friend button. A hint is done once the player has
/// done what it asks (the add-friend hint once it has been shown), and a done hint never comes back; the
/// progress is kept in the preferences.
///
///     if (MyLevelsTutorial::instance)
///         MyLevelsTutorial::instance->OnCompletedTutorial(MyLevelsTutorialState::UserRegistration, true);

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/online/my_levels_tutorial_state.h"

#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class MenuHint;

class MyLevelsTutorial : public engine::Component {
public:
    static constexpr std::string_view HINT_TEMPLATE = "GUI/Tutorial/TutorialHint";
    static constexpr std::string_view PREFERENCE_PREFIX = "MyLevelsTutorial_";
    /// Where each bubble's arrow tip stands from what it points at, world units, and its depth. The slot
    /// hint's tip rests on the first slot's lower right corner, so that it points at that slot and no other;
    /// the other two tips touch the corner of their button that faces the bubble.
    static constexpr engine::Vec2 CREATE_INVENTION_OFFSET{58, -38};
    static constexpr engine::Vec2 USER_REGISTRATION_OFFSET{-103, -33};
    static constexpr engine::Vec2 ADD_FRIEND_OFFSET{-83, 22};
    static constexpr double HINT_Z = -45;
    /// The registration hint is offered at the 1st, 6th, 11th ... request of a run of the game.
    static constexpr int USER_REGISTRATION_HINT_EVERY = 5;

    /// The tutorial of the open screen, or none.
    static inline engine::Ref<MyLevelsTutorial> instance;
    /// How often the registration hint was asked for in this run of the game.
    static inline int userRegHintCounter = 0;

    MyLevelsTutorialState state = MyLevelsTutorialState::None;
    bool tutorialInProgress = false;

    /// "MyLevelsTutorial_" and the state's name.
    static std::string GetTutorialStatePPKey(MyLevelsTutorialState tutorial);
    static bool IsTutorialCompleted(MyLevelsTutorialState tutorial);
    /// Forgets every hint's progress.
    static void Reset();

    /// Marks the hint done; with `gotoNextStep` fades out a shown bubble and moves on.
    void OnCompletedTutorial(MyLevelsTutorialState tutorial, bool gotoNextStep);
    /// The player picked a friend: the slot hint, which points at the player's own slots, hides.
    void OnSelectedFriend();
    /// The player picked their own entry again.
    void OnSelectedLocalUser();
    void StartNextTutorialStage();
    /// The first hint not done after the current one, in order; `None` when all are done.
    MyLevelsTutorialState GetNextTutorialState() const;
    void StartCurrentTutorial();
    /// The bubble now shown, or none.
    engine::SceneObject* TutorialHint() const { return tutorialHint.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CreateInventionRoutine();
    engine::Routine UserRegistrationRoutine();
    engine::Routine AddFriendRoutine();
    engine::Routine AppearRoutine();
    engine::Routine DisappearRoutine();
    /// Makes the bubble with its words and the arrow of the direction, hidden until it appears.
    void LoadTutorialHint(const std::string& hintText, int dirX, int dirY);
    void PlaceHint(const engine::Vec3& anchor, const engine::Vec2& offset);
    static std::optional<engine::Vec3> LocalUserButtonPosition();
    static std::optional<engine::Vec3> AddFriendButtonPosition();

    engine::Ref<engine::SceneObject> tutorialHint;
    engine::Ref<MenuHint> _menuHint;
};

} // namespace game
