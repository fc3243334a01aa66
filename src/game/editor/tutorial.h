#pragma once
/// The scripted tutorials of the editor: one step machine that leads the player with hint bubbles.
///
/// The first-chapter-level tutorial runs in the very first story level at every visit: start the invention,
/// stop it, drag the cheese in, move it to its marked place, start again. The create-level tutorial runs
/// the first time the player makes an invention of their own: the objects tab, the ball onto its place, the
/// consequences tab, the old woman, the ball as her wish, her place, the toolbox tab, a platform into the
/// toolbox, the function menu, save, and play mode.
///
/// The invention controller adds the component to the main camera's object and starts a script. Steps come
/// in through the hub's tutorial-step event, raised by the tutorial itself and by the tray, its tabs, the
/// function menu, a part's release and the consequence picking:
///
///     GameEventManager::ThrowCompletedTutorialStepEvent(4);   // the cheese was put down
///
/// While a tutorial exists (`currentTutorialInstance`), the editor's controls restrict themselves by its
/// step: the tray makes only the part the step asks for and does not scroll, the start/stop button obeys its
/// lock, the zoom button, the flip buttons and the consequence dialog's cancel button stay away.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionStartStopButton;
class MenuHint;
enum class HintType;
enum class HintDirectionType;

/// Which script a tutorial runs.
enum class TutorialEventType { None = 0, ChapterLevel = 1, CreateLevel = 2 };

class Tutorial : public engine::Component {
public:
    /// The running tutorial, or none.
    static inline engine::Ref<Tutorial> currentTutorialInstance;
    /// The running tutorial, or null.
    static Tutorial* Current() { return currentTutorialInstance.Get(); }
    /// Set by the last step of the create-level tutorial; the next played invention congratulates once.
    static inline bool showCompletedTutorialPopup = false;

    TutorialEventType tutorialEventType = TutorialEventType::None;
    /// The step last raised, and the one before it.
    int currentTutorialStep = 0;
    int lastTutorialStep = 0;

    /// Runs the first-chapter-level script from its first step.
    void InventionChapterLevelTutorialStart();
    /// Runs the create-level script from its first step.
    void InventionCreateLevelTutorialStart();

    /// The bubble of the current step, or null.
    MenuHint* CurrentHint() const;
    /// Whether the running tutorial is of this type and at this step.
    static bool IsAt(TutorialEventType type, int step);

    /// Makes a tutorial hint bubble with these words, arrow and type; it places itself on its first frame.
    static engine::SceneObject* MakeHint(const std::string& text, HintDirectionType direction, HintType type);

    /// The world place of the tray tab of a category, or of a tray icon; the origin when there is none.
    static engine::Vec3 TabPosition(std::string_view category);
    static engine::Vec3 IconPosition(std::string_view name);

    /// How long the start/stop button stays locked after the first start, seconds: time to see the run.
    static constexpr double STOP_BUTTON_DELAY = 1;
    /// The pause before the ball's hint, seconds: the objects tab has slid its icons in by then.
    static constexpr double BALL_HINT_DELAY = 0.337;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCompletedTutorialStepEvent(int step);
    void OnStartInvention();
    void OnStopInvention();
    void ChapterTutorial(int step);
    void CreateLevelTutorial(int step);

    // ---- the first chapter level
    void InventionTutorialStartButtonIntroduction();
    void InventionTutorialStopButtonIntroduction();
    void InventionTutorialInventoryIntroduction();
    void InventionTutorialSolveInventionIntroduction();
    void InventionTutorialFinalIntroduction();
    engine::Routine WaitForOneSecondThenTellAboutStopButton();

    // ---- the create level
    void CreateTutorialIntroductionTutorial();
    void CreateTutorialPhysicsTabIntroduction();
    void CreateTutorialBallIntroduction();
    void CreateTutorialBallPlacementIntroduction();
    void CreateTutorialConsequenceTabIntroduction();
    void CreateTutorialOldLadyIntroduction();
    void CreateTutorialOldLadyPickBallIntroduction();
    void CreateTutorialOldLadyPlacementIntroduction();
    void CreateTutorialInventionTabIntroduction();
    void CreateTutorialHorizontalPlatformIntroduction();
    void CreateTutorialFunctionMenuIntroduction();
    void CreateTutorialFunctionMenuSaveIntroduction();
    void CreateTutorialFunctionMenuPlaymodeIntroduction();
    void CreateTutorialFinalStep();
    engine::Routine WaitForHalfSecondsThenCreateBallIntroduction();
    engine::Routine WaitForEndOfFrameThenCreateTutorialArrowForOldLadyIntroduction();

    /// Removes the current bubble at once (it goes at the end of the frame).
    void RemoveCurrentHint();
    /// Removes the current bubble and shows this one in its place.
    void ReplaceHint(engine::SceneObject* hint);
    void LockStartButton(bool locked);
    /// The first part under the parts root that carries an anchor of type T, or null.
    template <class T>
    static T* FindAnchor();
    /// The first part of the scene named exactly so, or null.
    static engine::SceneObject* FindPart(std::string_view name);

    engine::Ref<engine::SceneObject> currentTutorialTextHint;
    engine::Ref<engine::Component> currentPopup;
    bool tutorialFirstStep = false, tutorialSecondStep = false, tutorialThirdStep = false, tutorialFourthStep = false,
         tutorialFinalStep = false;
    bool oldLadyConsequenceCharacterIsPlacedAtSnappedPosition = false;
    bool oldLadyConseQuenceCharacterHasPickedBall = false;
};

} // namespace game
