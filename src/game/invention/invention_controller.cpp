/*
 * Keeps the process-wide registry of the loaded invention scene, switches runs on and off, and
 * brings a scene up from loading its parts to its introduction. Parts enter a list and a map keyed
 * by object handle, and every lookup from an object back to its part goes through that map. Awake
 * resets the introduction flags, reads the layers and finds the parts root before Start builds the
 * editor pieces and plays the introduction. Runs and tutorial steps are announced through
 * GameEventManager, and this component listens there for the step that begins the first level's
 * tutorial.
 */
#include "game/invention/invention_controller.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/camera_controller.h"
#include "game/editor/invention_function_menu.h"
#include "game/editor/invention_menu.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/editor/tutorial.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/invention/storage_control.h"
#include "game/progress/cogwright_introduction.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/message_popup.h"
#include "game/screens/tutorial_popup.h"

namespace game {

REGISTER_COMPONENT(InventionController);

namespace {

// A belt piece is drawn by the tray while laid and never counts.
constexpr std::string_view BELT_PART_NAME = "BeltPart";
constexpr std::string_view PARTS_ROOT_NAME = "InventionParts";
// Where the built-in level texts are: "Scenes/" + the level's name.
constexpr std::string_view LEVEL_TEXT_PATH = "Scenes/";
// The story level whose visit runs the first tutorial, and the level text of the create-level tutorial.
constexpr std::string_view FIRST_TUTORIAL_LEVEL = "Level01_01";
// A complete path, unlike the bare level name above, so it is loaded without LEVEL_TEXT_PATH in
// front.
constexpr std::string_view CREATE_TUTORIAL_LEVEL = "Scenes/TutorialChapterLevel";

// Puts the tutorial on the main camera's object, or on a new object of its own when the scene has
// no camera, so a caller can start it without a null check.
Tutorial& AddTutorial() {
    engine::Camera* camera = engine::Camera::Main();
    engine::SceneObject& holder = camera ? camera->object() : engine::SceneObject::Create("Tutorial");
    return holder.AddComponent<Tutorial>();
}

// Built on first use and shared by all callers as the live list: adding or clearing while somebody
// iterates it invalidates their iterators.
std::vector<engine::Ref<InventionPart>>& PartList() {
    static std::vector<engine::Ref<InventionPart>> list;
    return list;
}

std::map<engine::Handle, engine::Ref<InventionPart>>& PartMap() {
    static std::map<engine::Handle, engine::Ref<InventionPart>> map;
    return map;
}

// A missing layer gets mask 0, so it matches nothing in a query and removes nothing from
// normalInventionPartMask. The warning is given once per name because layers are looked up
// repeatedly.
void LookUp(std::string_view name, int& layer, uint32_t& mask) {
    layer = engine::Layers::NameToLayer(name);
    if (layer < 0) {
        engine::Log::WarnOnce(fmt::format("Quillomar: the layer table has no layer \"{}\"", name));
        layer = 0;
        mask = 0;
        return;
    }
    mask = engine::Layers::MaskOf(layer);
}

} // namespace

// ---- the run

void InventionController::StartInvention() {
    if (isInventionRunning) return;
    // The flag changes before the event, so handlers already see the run as on, and a handler that
    // calls StartInvention again returns at the guard instead of raising the event twice.
    isInventionRunning = true;
    // Every run starts from the same physics world and step clock, so a second run plays like the first.
    if (engine::Engine* engine = engine::Engine::CurrentOrNull()) engine->ResetStepClock();
    GameEventManager::ThrowStartInventionEvent();
}

void InventionController::StopInvention() {
    if (!isInventionRunning) return;
    // Cleared before the event for the same reason as in StartInvention: handlers that put parts
    // back must not see a run in progress.
    isInventionRunning = false;
    GameEventManager::ThrowStopInventionEvent();
}

// ---- the registry

std::vector<engine::Ref<InventionPart>>& InventionController::InventionParts() { return PartList(); }

std::map<engine::Handle, engine::Ref<InventionPart>>& InventionController::IdToInventionPartMapping() {
    return PartMap();
}

// Empties the list only. The map has its own call, and neither touches _rigidbodyCount, which
// moves only through the increase and decrease calls.
void InventionController::ReNewInventionParts() { PartList().clear(); }
void InventionController::ReNewIdToInventionPartMapping() { PartMap().clear(); }

// Never creates a part, unlike the overload below. The result is null both for an unknown handle
// and for an entry whose part no longer exists, so callers must test it.
InventionPart* InventionController::GetInventionPart(engine::Handle childInstanceId) {
    const auto it = PartMap().find(childInstanceId);
    return it == PartMap().end() ? nullptr : it->second.Get();
}

InventionPart* InventionController::GetInventionPart(engine::SceneObject& sceneObject) {
    if (InventionPart* own = sceneObject.GetComponent<InventionPart>()) return own;
    InventionPart& added = sceneObject.AddComponent<InventionPart>(); // initializes at once
    // Set after AddComponent has initialized the part, so code that runs during that
    // initialization does not see this type yet.
    added.type = InventionPartType::levelObject;
    return &added;
}

void InventionController::MapInventionPart(engine::SceneObject& sceneObject, InventionPart& part) {
    // An entry counts as taken even if its part is gone; the object can be mapped anew only after
    // UnmapInventionPart or a renewal of the map.
    if (!PartMap().try_emplace(sceneObject.GetHandle(), &part).second)
        engine::Log::Warn("Quillomar: SceneObject already mapped in idToInventionPartMapping, sceneObject: {}",
                          sceneObject.Name());
}

void InventionController::UnmapInventionPart(const engine::SceneObject* sceneObject) {
    // Erases by object alone, whichever part it was mapped to. An object that was never mapped is
    // simply ignored.
    if (sceneObject) PartMap().erase(sceneObject->GetHandle());
}

int InventionController::GetIdLegacy() {
    // Starting at 0 makes 0 the floor as well as the answer for an empty list: ids 3, 7 and 5 give
    // 7. Entries whose part is gone are skipped.
    int highest = 0;
    for (const engine::Ref<InventionPart>& ref : PartList())
        if (const InventionPart* part = ref.Get()) highest = std::max(highest, part->GetPossibleZeroLegacyId());
    return highest;
}

engine::Transform* InventionController::inventionPartsParent() {
    return _inventionPartsParent ? &_inventionPartsParent->transform() : nullptr;
}

// ---- counting

int InventionController::CountOf(const InventionPart& part,
                                 const std::vector<engine::Ref<engine::Rigidbody>>& rigidbodies) {
    // Compares against collisionIndicatorLayer, so LookUpLayers must have run before bodies are
    // counted.
    int n = 0;
    for (const engine::Ref<engine::Rigidbody>& ref : rigidbodies)
        if (const engine::Rigidbody* body = ref.Get();
            body && body->object().Layer() != collisionIndicatorLayer && part.object().Name() != BELT_PART_NAME)
            ++n;
    // A flippable part carries its bodies twice, once in each variant, and only one variant is active.
    const InventionPartCapabilities* caps = part.GetInventionPartCapabilitys();
    // With two bodies in each variant, n is 4 and the part counts as 2. A single body stays 1,
    // since halving it would drop the part from the count.
    if (n >= 2 && caps && caps->isFlippable) n /= 2;
    return n;
}

void InventionController::IncreaseRigidbodyCount(const InventionPart& part,
                                                 const std::vector<engine::Ref<engine::Rigidbody>>& rigidbodies) {
    _rigidbodyCount += CountOf(part, rigidbodies);
}

void InventionController::DecreaseRigidbodyCount(const InventionPart& part,
                                                 const std::vector<engine::Ref<engine::Rigidbody>>& rigidbodies) {
    // Recounts instead of remembering what was added, so the total balances only if the part's
    // name, layers, flippable setting and body list are the same as at the increase.
    _rigidbodyCount -= CountOf(part, rigidbodies);
}

// ---- layers

void InventionController::LookUpLayers() {
    LookUp("Default", defaultLayer, defaultMask);
    LookUp("TouchBounds", touchLayer, touchMask);
    LookUp("Rope", ropeLayer, ropeMask);
    LookUp("RopeCutArea", ropeCutAreaLayer, ropeCutAreaMask);
    LookUp("Gui", guiLayer, guiMask);
    LookUp("ItemRotator", itemRotatorLayer, itemRotatorMask);
    LookUp("CollisionIndicatorBounds", collisionIndicatorLayer, collisionIndicatorMask);
    LookUp("Ground", groundLayer, groundMask);
    LookUp("CharacterSense", characterSenseLayer, characterSenseMask);
    LookUp("Belt", beltLayer, beltMask);
    LookUp("FireRaycastOnly", fireLayer, fireMask);
    LookUp("GoalArea", goalAreaLayer, goalAreaMask);
    LookUp("ObjectToObjectSnapping", objectToObjectSnappingLayer, objectToObjectSnappingMask);
    LookUp("OnlyCookoo", onlyCookooLayer, onlyCookooMask);
    // Must follow all the lookups above. It is built by exclusion: if Belt were layer 5, its mask
    // 32 would clear bit 5, while any layer not listed here stays in and counts as solid.
    normalInventionPartMask =
        ~(touchMask | ropeMask | ropeCutAreaMask | guiMask | itemRotatorMask | collisionIndicatorMask |
          characterSenseMask | beltMask | fireMask | goalAreaMask | objectToObjectSnappingMask | onlyCookooMask);
}

// ---- the component

void InventionController::Awake() {
    // These flags are static and survive the previous scene; left true, the first would make
    // StartInventionIntro return at once.
    initialIntroSequenceIsDone = false;
    runAdditionalIntroSequence = false;
    LookUpLayers();
    // Subscribed here because StartInventionIntro, called from Start, may already raise step 0.
    GameEventManager::completedTutorialStepEvent.Subscribe(this, &InventionController::OnCompletedTutorialStepEvent);
    engine::SceneObject* root = engine::SceneObject::Find(PARTS_ROOT_NAME);
    if (!root) {
        engine::Log::Error("InventionParts is missing in scene, please create it!");
        return;
    }
    _inventionPartsParent = root;
}

void InventionController::Start() {
    InventionFunctionMenu::Create();
    if (!InventionStartStopButton::instance) engine::Templates::Instantiate("GUI/StartStopButton");
    isInInvention = true;
    StartInventionIntro();
}

void InventionController::Update() {
    if (engine::Input::MouseButtonDown(0) && initialIntroSequenceIsDone && runAdditionalIntroSequence)
        ShowAdditionalInventionIntroOnClick();
}

void InventionController::ShowAdditionalInventionIntroOnClick() {
    // Tested again although Update has done so, because this method is public. Clearing the second
    // flag at the end makes later presses do nothing.
    if (!initialIntroSequenceIsDone || !runAdditionalIntroSequence) return;
    if (SceneTransitionManager::Instance().GetLevelName() == FIRST_TUTORIAL_LEVEL)
        GameEventManager::ThrowCompletedTutorialStepEvent(0);
    if (InventionMenu* tray = InventionMenu::instance) tray->StartPossibleConsequenceBubbleIntro(&InventionParts());
    runAdditionalIntroSequence = false;
}

void InventionController::LoadItemsDependingOnScene() {
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    const std::string slot = flow.GetCustomLevelName();
    switch (flow.CurrentState()) {
    case GameState::EditCustomLevel:
        // The last argument tells whether the parts come in fixed: false here for editing, true
        // for playing. A slot without a file loads nothing.
        if (StorageControl::FileExists(slot)) StorageControl::LoadItemsFromDisc(slot, false);
        break;
    case GameState::PlayCustomLevel:
    case GameState::PlayFriendsLevel:
        if (StorageControl::FileExists(slot)) StorageControl::LoadItemsFromDisc(slot, true);
        break;
    case GameState::Level:
        // For "Level01_04" this loads "Scenes/Level01_04". The parts are fixed unless developer
        // level editing is on.
        StorageControl::LoadItemsFromTextAsset(std::string(LEVEL_TEXT_PATH) + flow.GetLevelName(),
                                               !SceneTransitionManager::canDevEditLevelScenes);
        break;
    case GameState::NewCustomLevel:
        // The first invention of all is made with the create-level tutorial; any later one starts empty.
        if (ProgressManager::ShowCreateInventionTutorial()) {
            StorageControl::LoadItemsFromTextAsset(std::string(CREATE_TUTORIAL_LEVEL),
                                                   !SceneTransitionManager::canDevEditLevelScenes);
            AddTutorial().InventionCreateLevelTutorialStart();
        }
        break;
    default:
        break;
    }
    const GameState state = flow.CurrentState();
    if ((state == GameState::PlayCustomLevel || state == GameState::PlayFriendsLevel) &&
        Tutorial::showCompletedTutorialPopup) {
        // Cleared before the popup opens, so the message is tried once even if Open returns none.
        Tutorial::showCompletedTutorialPopup = false;
        // Once the player has read it, the start button shows where to begin.
        if (MessagePopup* popup = MessagePopup::Open(Localizations::TutorialCreateEnding()))
            popup->onClose.Subscribe(popup, [] {
                // Looked up when the popup closes, not captured now, because Start may not have
                // created the button yet and it may be gone by then.
                if (InventionStartStopButton* button = InventionStartStopButton::instance)
                    button->ShowButtonHintRegarlessWhatLevelApplicationIsIn(true);
            });
    }
}

void InventionController::OnCompletedTutorialStepEvent(int step) {
    // Step 0 can be announced more than once; the check for a current tutorial keeps a second one
    // from being added.
    if (step == 0 && !Tutorial::Current()) AddTutorial().InventionChapterLevelTutorialStart();
}

CameraController* InventionController::GetCameraController() {
    // The cached reference is used while its object lives. If no camera or controller is found,
    // null is returned and the next call searches again.
    if (!_cameraController)
        if (engine::Camera* camera = engine::Camera::Main())
            _cameraController = camera->object().GetComponentInChildren<CameraController>();
    return _cameraController.Get();
}

void InventionController::StartInventionIntro() {
    if (initialIntroSequenceIsDone) return;
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    if (CogwrightIntroduction::ShowIfFirstLevel()) {
        // Holds back step 0 and the bubble introduction until Update sees a press; the belt and
        // rope hints below do not wait.
        runAdditionalIntroSequence = true;
    } else {
        if (flow.CurrentState() == GameState::Level && flow.GetLevelName() == FIRST_TUTORIAL_LEVEL)
            GameEventManager::ThrowCompletedTutorialStepEvent(0);
        // The tray is built before this runs, so the level's parts are loaded; their links come back now.
        if (InventionMenu* tray = InventionMenu::instance) tray->StartPossibleConsequenceBubbleIntro(&InventionParts());
    }
    // The two story levels that first ask for a belt and a rope say how to fasten one.
    if (flow.CurrentState() == GameState::Level) {
        if (flow.GetLevelName() == ProgressManager::levelWithBeltHInt && ProgressManager::ShowBeltHintLevel())
            TutorialPopup::Open(TutorialType::Belt);
        else if (flow.GetLevelName() == ProgressManager::levelWithRopeHint && ProgressManager::ShowRopeHintLevel())
            TutorialPopup::Open(TutorialType::Rope);
    }
    // Set on both paths. After a hero introduction, Update needs this and
    // runAdditionalIntroSequence together before it reacts to a press.
    initialIntroSequenceIsDone = true;
}

} // namespace game
