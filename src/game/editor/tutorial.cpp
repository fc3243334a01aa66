/*
 * Runs two numbered scripts that lead the player through the editor, one hint bubble at a time. A
 * start method picks the script and raises its first step; the number goes out through the event
 * hub and comes back to OnCompletedTutorialStepEvent, which records the old and new step and hands
 * it to that script's switch. Awake must have subscribed before a start method raises anything.
 * Steps may arrive repeated or out of turn, so several handlers check flags or lastTutorialStep
 * before they act. The lookups at the end supply the places the bubbles point at.
 */
#include "game/editor/tutorial.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/editor/ball_tutorial.h"
#include "game/editor/cheese_tutorial.h"
#include "game/editor/hint_type.h"
#include "game/editor/invention_function_menu.h"
#include "game/editor/invention_menu.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/editor/invention_tab.h"
#include "game/editor/menu_hint.h"
#include "game/editor/old_lady_tutorial.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/tutorial_message_popup.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(Tutorial);

namespace {

constexpr std::string_view HINT_TEMPLATE = "GUI/Tutorial/TutorialHint";
// These names are compared exactly, case included. A mismatch is not reported: a tab or icon hint
// would point at the world origin, and a part's step would pass without a new hint.
constexpr std::string_view OBJECTS_TAB = "Objects";
constexpr std::string_view CONSEQUENCES_TAB = "Consequences";
constexpr std::string_view INVENTORY_TAB = "Inventory";
constexpr std::string_view BALL = "BathingBall";
constexpr std::string_view PLATFORM = "PlatformHorizontalLong";
constexpr std::string_view OLD_LADY = "ConsequenceLadyBasket";

// Goes through the hub even for the tutorial's own steps, so they take the same path as steps
// raised by the editor's controls.
void Raise(int step) { GameEventManager::ThrowCompletedTutorialStepEvent(step); }

// Looks on the root first, then below it. Null in gives null out, so CurrentHint needs no check of
// its own.
MenuHint* HintOf(SceneObject* hint) {
    if (!hint) return nullptr;
    if (MenuHint* own = hint->GetComponent<MenuHint>()) return own;
    return hint->GetComponentInChildren<MenuHint>(true);
}

} // namespace

// ---- lifecycle

void Tutorial::Awake() {
    currentTutorialInstance = this;
    GameEventManager::startInventionEvent.Subscribe(this, &Tutorial::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &Tutorial::OnStopInvention);
    GameEventManager::completedTutorialStepEvent.Subscribe(this, &Tutorial::OnCompletedTutorialStepEvent);
}

void Tutorial::OnDestroy() {
    // Clears the shared reference only while it still names this tutorial, so a newer one whose
    // Awake has already run is not lost.
    if (currentTutorialInstance.Get() == this) currentTutorialInstance = nullptr;
}

void Tutorial::Update() {
    // The introduction has closed: on to the first step.
    if (tutorialEventType == TutorialEventType::CreateLevel && currentTutorialStep == 0 && !currentPopup) Raise(1);
}

void Tutorial::InventionChapterLevelTutorialStart() {
    // Must be set before the raise: steps are ignored while the type is None.
    tutorialEventType = TutorialEventType::ChapterLevel;
    Raise(1);
}

void Tutorial::InventionCreateLevelTutorialStart() {
    tutorialEventType = TutorialEventType::CreateLevel;
    Raise(0);
}

bool Tutorial::IsAt(TutorialEventType type, int step) {
    const Tutorial* tutorial = Current();
    return tutorial && tutorial->tutorialEventType == type && tutorial->currentTutorialStep == step;
}

MenuHint* Tutorial::CurrentHint() const { return HintOf(currentTutorialTextHint.Get()); }

// ---- steps

void Tutorial::OnCompletedTutorialStepEvent(int step) {
    // Saved before the new step overwrites it, because some handlers judge by where the step came
    // from: raising 6 at step 5 leaves 5 here and 6 in currentTutorialStep.
    lastTutorialStep = currentTutorialStep;
    switch (tutorialEventType) {
    case TutorialEventType::CreateLevel:
        currentTutorialStep = step;
        CreateLevelTutorial(step);
        break;
    case TutorialEventType::ChapterLevel:
        currentTutorialStep = step;
        ChapterTutorial(step);
        break;
    case TutorialEventType::None:
        break;
    }
}

void Tutorial::OnStartInvention() {
    if (tutorialEventType != TutorialEventType::ChapterLevel) return;
    // The flags tell which start this is: the first leads on to the stop button, the one after
    // step 5 ends the script. With neither set, a start changes nothing.
    if (tutorialFirstStep) {
        RemoveCurrentHint();
        tutorialFirstStep = false;
        StartRoutine("WaitForOneSecondThenTellAboutStopButton", WaitForOneSecondThenTellAboutStopButton());
    } else if (tutorialFinalStep) {
        RemoveCurrentHint();
        Raise(6);
        tutorialFinalStep = false;
    }
}

void Tutorial::OnStopInvention() {
    if (tutorialEventType != TutorialEventType::ChapterLevel || !tutorialSecondStep) return;
    RemoveCurrentHint();
    tutorialSecondStep = false;
    if (!tutorialThirdStep) {
        tutorialThirdStep = true;
        Raise(3);
    }
}

// ---- the first chapter level

void Tutorial::ChapterTutorial(int step) {
    switch (step) {
    case 1:
        InventionTutorialStartButtonIntroduction();
        break;
    case 2:
        InventionTutorialStopButtonIntroduction();
        break;
    case 3:
        InventionTutorialInventoryIntroduction();
        break;
    case 4:
        InventionTutorialSolveInventionIntroduction();
        break;
    case 5:
        InventionTutorialFinalIntroduction();
        break;
    case 6:
        // Removes this component, not object(), which is the main camera's and has to stay.
        SceneObject::Destroy(this);
        break;
    default:
        break;
    }
}

void Tutorial::InventionTutorialStartButtonIntroduction() {
    tutorialFirstStep = true;
    ReplaceHint(MakeHint(Localizations::TutorialChapterStartInvention(), HintDirectionType::upright,
                         HintType::tutorialStartButton));
}

// The lock set here is lifted by step 2, so without the raise after the wait the button would stay
// locked.
engine::Routine Tutorial::WaitForOneSecondThenTellAboutStopButton() {
    LockStartButton(true);
    co_await engine::Seconds(STOP_BUTTON_DELAY);
    Raise(2);
}

void Tutorial::InventionTutorialStopButtonIntroduction() {
    tutorialSecondStep = true;
    ReplaceHint(MakeHint(Localizations::TutorialChapterStopButton(), HintDirectionType::upright,
                         HintType::tutorialStartButton));
    LockStartButton(false);
}

void Tutorial::InventionTutorialInventoryIntroduction() {
    ReplaceHint(
        MakeHint(Localizations::TutorialChapterDragCheese(), HintDirectionType::downleft, HintType::tutorialInventory));
    LockStartButton(true);
    // Set again here so that a repeated step 3 lets step 4 show its hint once more.
    tutorialThirdStep = true;
    tutorialFourthStep = false;
}

void Tutorial::InventionTutorialSolveInventionIntroduction() {
    // Clearing tutorialThirdStep below lets this act once per step 3. If no anchor is found the
    // flags stay as they are, so a later step 4 can still succeed.
    if (!tutorialThirdStep) return;
    CheeseTutorial* anchor = FindAnchor<CheeseTutorial>();
    if (!anchor) return;
    ReplaceHint(anchor->ShowCheeseTutorialHint());
    tutorialThirdStep = false;
    tutorialFourthStep = true;
}

void Tutorial::InventionTutorialFinalIntroduction() {
    // Either flag will do, so step 5 works whether or not step 4 showed its hint. Both are then
    // cleared, which makes a repeated step 5 do nothing.
    if (!tutorialFourthStep && !tutorialThirdStep) return;
    tutorialFourthStep = tutorialThirdStep = false;
    RemoveCurrentHint();
    tutorialFinalStep = true;
    LockStartButton(false);
    ReplaceHint(MakeHint(Localizations::TutorialChapterStartInvention(), HintDirectionType::upright,
                         HintType::tutorialStartButton));
}

// ---- the create level

void Tutorial::CreateLevelTutorial(int step) {
    switch (step) {
    case 0:
        CreateTutorialIntroductionTutorial();
        break;
    case 1:
        CreateTutorialPhysicsTabIntroduction();
        break;
    case 2:
        CreateTutorialBallIntroduction();
        break;
    case 3:
        CreateTutorialBallPlacementIntroduction();
        break;
    case 4:
        CreateTutorialConsequenceTabIntroduction();
        break;
    case 5:
        CreateTutorialOldLadyIntroduction();
        break;
    case 6:
        CreateTutorialOldLadyPickBallIntroduction();
        break;
    case 7:
        CreateTutorialOldLadyPlacementIntroduction();
        break;
    case 8:
        CreateTutorialInventionTabIntroduction();
        break;
    case 9:
        CreateTutorialHorizontalPlatformIntroduction();
        break;
    case 10:
        CreateTutorialFunctionMenuIntroduction();
        break;
    case 11:
        CreateTutorialFunctionMenuSaveIntroduction();
        break;
    case 12:
        CreateTutorialFunctionMenuPlaymodeIntroduction();
        break;
    case 13:
        CreateTutorialFinalStep();
        break;
    default:
        break;
    }
}

void Tutorial::CreateTutorialIntroductionTutorial() {
    RemoveCurrentHint();
    // Kept so that Update can see the popup close and raise step 1.
    currentPopup =
        TutorialMessagePopup::Open(Localizations::TutorialHowToCreate(), Localizations::TutorialCreateTitle());
}

void Tutorial::CreateTutorialPhysicsTabIntroduction() {
    SceneObject* hint =
        MakeHint(Localizations::TutorialClickOnTab(), HintDirectionType::downleft, HintType::tutorialPhysicsTab);
    // Setting the place after MakeHint is early enough, because the bubble positions itself only
    // on its first frame.
    HintOf(hint)->positionOfObjectInWorldSpace = TabPosition(OBJECTS_TAB);
    ReplaceHint(hint);
}

void Tutorial::CreateTutorialBallIntroduction() {
    RemoveCurrentHint();
    StartRoutine("WaitForHalfSecondsThenCreateBallIntroduction", WaitForHalfSecondsThenCreateBallIntroduction());
}

engine::Routine Tutorial::WaitForHalfSecondsThenCreateBallIntroduction() {
    // IconPosition is read just once, so reading it while the icons still slide would leave the
    // bubble pointing at a spot the ball's icon has left.
    co_await engine::Seconds(BALL_HINT_DELAY);
    SceneObject* hint =
        MakeHint(Localizations::DragTheBall(), HintDirectionType::downleft, HintType::tutorialBallIntroduction);
    HintOf(hint)->positionOfObjectInWorldSpace = IconPosition(BALL);
    ReplaceHint(hint);
    // From here the button stays locked until step 13, the one step of this script that unlocks
    // it.
    LockStartButton(true);
}

void Tutorial::CreateTutorialBallPlacementIntroduction() {
    // Acts only when coming straight from step 2. Raised again at step 3, it finds 3 here and
    // leaves the bubble alone.
    if (lastTutorialStep != 2) return;
    if (BallTutorial* anchor = FindAnchor<BallTutorial>()) ReplaceHint(anchor->ShwoBallTutorialHint());
}

void Tutorial::CreateTutorialConsequenceTabIntroduction() {
    SceneObject* hint =
        MakeHint(Localizations::TutorialClickOnTab(), HintDirectionType::downright, HintType::tutorialConsequenceTab);
    HintOf(hint)->positionOfObjectInWorldSpace = TabPosition(CONSEQUENCES_TAB);
    ReplaceHint(hint);
}

void Tutorial::CreateTutorialOldLadyIntroduction() {
    RemoveCurrentHint();
    // Both flags start afresh with each step 5, so steps 6 to 8 can play out again after it.
    oldLadyConsequenceCharacterIsPlacedAtSnappedPosition = false;
    oldLadyConseQuenceCharacterHasPickedBall = false;
    StartRoutine("WaitForEndOfFrameThenCreateTutorialArrowForOldLadyIntroduction",
                 WaitForEndOfFrameThenCreateTutorialArrowForOldLadyIntroduction());
}

engine::Routine Tutorial::WaitForEndOfFrameThenCreateTutorialArrowForOldLadyIntroduction() {
    // Waits out the frame so that the single reading of the icon's position is taken after the
    // frame's updates.
    co_await engine::EndOfFrame();
    SceneObject* hint =
        MakeHint(Localizations::DragTheOldLady(), HintDirectionType::downleft, HintType::tutorialOldLadyIntroduction);
    HintOf(hint)->positionOfObjectInWorldSpace = IconPosition(OLD_LADY);
    ReplaceHint(hint);
}

void Tutorial::CreateTutorialOldLadyPickBallIntroduction() {
    // Shows the hint on arrival from step 5, or as long as it has not been shown. Otherwise this
    // is a repeat and the old number is put back: 6 raised at step 7 leaves currentTutorialStep at
    // 7. If the ball is missing the flag stays unset, so the next step 6 can try again.
    if (lastTutorialStep == 5 || !oldLadyConseQuenceCharacterHasPickedBall) {
        SceneObject* ball = FindPart(BALL);
        if (!ball) return;
        SceneObject* hint = MakeHint(Localizations::OldLadySelectBall(), HintDirectionType::downleft,
                                     HintType::tutorialOldLadyPickBallIntroduction);
        HintOf(hint)->positionOfObjectInWorldSpace = ball->transform().Position();
        ReplaceHint(hint);
        oldLadyConseQuenceCharacterHasPickedBall = true;
        if (InventionPart* part = ball->GetComponent<InventionPart>()) part->type = InventionPartType::placeable;
    } else {
        currentTutorialStep = lastTutorialStep;
    }
}

void Tutorial::CreateTutorialOldLadyPlacementIntroduction() {
    // Step 5 cleared this flag, so the first step 7 sets it and shows her marked place, while a
    // second step 7 moves on to step 8.
    if (oldLadyConsequenceCharacterIsPlacedAtSnappedPosition) {
        Raise(8);
        return;
    }
    oldLadyConsequenceCharacterIsPlacedAtSnappedPosition = true;
    if (OldLadyTutorial* anchor = FindAnchor<OldLadyTutorial>()) ReplaceHint(anchor->ShwoOldLadyTutorialTutorialHint());
}

void Tutorial::CreateTutorialInventionTabIntroduction() {
    // If step 8 comes before step 7 has set the flag, this call only sets it and the next step 8
    // shows the hint. In the order 5, 6, 7, 8 the hint shows right away.
    if (!oldLadyConsequenceCharacterIsPlacedAtSnappedPosition) {
        oldLadyConsequenceCharacterIsPlacedAtSnappedPosition = true;
        return;
    }
    SceneObject* hint =
        MakeHint(Localizations::TutorialClickOnTab(), HintDirectionType::downright, HintType::tutorialInventionTab);
    HintOf(hint)->positionOfObjectInWorldSpace = TabPosition(INVENTORY_TAB);
    ReplaceHint(hint);
}

void Tutorial::CreateTutorialHorizontalPlatformIntroduction() {
    SceneObject* platform = FindPart(PLATFORM);
    if (!platform) return;
    if (InventionPart* part = platform->GetComponent<InventionPart>()) part->type = InventionPartType::placeable;
    SceneObject* hint = MakeHint(Localizations::DragThePlatformDown(), HintDirectionType::downleft,
                                 HintType::tutorialHorizontalPlatformToInventionTabDrag);
    // Hands over the platform itself, where the tab and icon hints get a position read once.
    HintOf(hint)->objectInWorldSpace = platform;
    ReplaceHint(hint);
}

void Tutorial::CreateTutorialFunctionMenuIntroduction() {
    // Cleared here as well as in step 13, so it is already off if the player leaves in between.
    ProgressManager::SetShowCreateInventionTutorial(false);
    // With the menu already out there is nothing to pull, so the script goes straight on to step
    // 11.
    if (InventionFunctionMenu::IsOpen()) {
        Raise(11);
        return;
    }
    ReplaceHint(MakeHint(Localizations::PullOutTheMenu(), HintDirectionType::upleft, HintType::tutorialFunctionMenu));
}

void Tutorial::CreateTutorialFunctionMenuSaveIntroduction() {
    ReplaceHint(
        MakeHint(Localizations::SelectSaveOption(), HintDirectionType::upleft, HintType::tutorialFunctionMenuSave));
}

void Tutorial::CreateTutorialFunctionMenuPlaymodeIntroduction() {
    ReplaceHint(
        MakeHint(Localizations::SelectPlaymode(), HintDirectionType::upleft, HintType::tutorialFunctionMenuPlayMode));
}

void Tutorial::CreateTutorialFinalStep() {
    showCompletedTutorialPopup = true;
    RemoveCurrentHint();
    LockStartButton(false);
    ProgressManager::SetShowCreateInventionTutorial(false);
    // Steps 6 and 9 changed only the ball and the platform; here every part still alive becomes
    // placeable.
    for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts())
        if (InventionPart* part = ref.Get()) part->type = InventionPartType::placeable;
    SceneObject::Destroy(this);
}

// ---- hints

SceneObject* Tutorial::MakeHint(const std::string& text, HintDirectionType direction, HintType type) {
    SceneObject* hint = engine::Templates::Instantiate(HINT_TEMPLATE);
    MenuHint* bubble = HintOf(hint);
    if (!bubble) return hint;
    bubble->SetText(text);
    // The script decides when its bubbles go, through RemoveCurrentHint or ReplaceHint, so the
    // bubble's own fading is switched off.
    bubble->waitThenFadeAwayThisHint = false;
    bubble->hintDirectionType = direction;
    bubble->hintType = type;
    return hint;
}

void Tutorial::RemoveCurrentHint() {
    if (MenuHint* hint = CurrentHint()) hint->Disappear(true);
    // Cleared at once, because the bubble lives on until the frame ends and CurrentHint must not
    // answer it meanwhile.
    currentTutorialTextHint = nullptr;
}

void Tutorial::ReplaceHint(SceneObject* hint) {
    // The new bubble exists already, but the field still names the old one, so only the old one is
    // dismissed.
    if (MenuHint* old = CurrentHint()) old->Disappear(true);
    currentTutorialTextHint = hint;
}

void Tutorial::LockStartButton(bool locked) {
    engine::Camera* camera = engine::Camera::Main();
    // Searches under the main camera first and falls back on the shared instance; with neither,
    // the call does nothing.
    InventionStartStopButton* button =
        camera ? camera->object().GetComponentInChildren<InventionStartStopButton>(true) : nullptr;
    if (!button) button = InventionStartStopButton::instance;
    if (button) button->LockFromTutorial(locked);
}

Vec3 Tutorial::TabPosition(std::string_view category) {
    if (const InventionMenu* tray = InventionMenu::instance)
        for (const engine::Ref<InventionTab>& ref : tray->menuTabs())
            if (const InventionTab* tab = ref.Get(); tab && tab->objectCategory == category)
                return tab->transform().Position();
    return Vec3(0);
}

// Looks through the icons of all the tabs in turn and takes the first match, skipping empty
// references.
Vec3 Tutorial::IconPosition(std::string_view name) {
    if (const InventionMenu* tray = InventionMenu::instance)
        for (const engine::Ref<InventionTab>& ref : tray->menuTabs())
            if (const InventionTab* tab = ref.Get())
                for (const engine::Ref<SceneObject>& icon : tab->menuIconTransforms)
                    if (icon && icon->Name() == name) return icon->transform().Position();
    return Vec3(0);
}

template <class T>
T* Tutorial::FindAnchor() {
    const engine::Transform* root = InventionController::inventionPartsParent();
    if (!root) return nullptr;
    // Searches each child with its descendants, in order, so among several anchors of one type the
    // first child's wins.
    for (engine::Transform* child : root->Children())
        if (T* anchor = child->object().GetComponentInChildren<T>(true)) return anchor;
    return nullptr;
}

SceneObject* Tutorial::FindPart(std::string_view name) {
    for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts())
        if (InventionPart* part = ref.Get(); part && part->object().Name() == name) return &part->object();
    return nullptr;
}

} // namespace game
