/*
 * Builds and runs the menu that slides in from the left with the level's buttons. Create picks the
 * button set from the current game state, builds the buttons, adds hints and lays out the column.
 * After that touches drive everything: the handle toggles Open and Close, a button goes by its
 * name to OnButton, and the dimmed plane closes the menu. The slide tween, the fade plane and
 * isOpen are shared by Open and Close, so either can interrupt the other halfway.
 */
#include "game/editor/invention_function_menu.h"

#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"
#include "game/editor/camera_controller.h"
#include "game/editor/hint_type.h"
#include "game/editor/menu_hint.h"
#include "game/editor/tutorial.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/progress/level_result_popup.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/exit_invention_popup.h"
#include "game/screens/fade_master.h"
#include "game/screens/fade_master_fade_plane.h"
#include "game/screens/localizations.h"
#include "game/screens/yes_no_popup.h"

#include <glm/gtx/norm.hpp>

namespace game {

REGISTER_COMPONENT(InventionFunctionMenu);

using engine::SceneObject;
using engine::Vec3;

namespace {

const engine::Quat IDENTITY(1, 0, 0, 0);

/// Every object of the tree on the editor's layer.
void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().Children()) SetLayerRecursively(child->object(), layer);
}

// New and edited custom levels share one menu; a state not listed here gets the plain level menu.
MenuType MenuTypeOf(GameState state) {
    switch (state) {
    case GameState::PlayCustomLevel:
        return MenuType::EditableInvention;
    case GameState::NewCustomLevel:
    case GameState::EditCustomLevel:
        return MenuType::CustomInvention;
    case GameState::PlayFriendsLevel:
        return MenuType::FriendsInvention;
    default:
        return MenuType::Invention;
    }
}

/// The button's caption: a drop shadow, offset down and right, behind a copy of the text.
constexpr Vec3 SHADOW_OFFSET{1, -1, 0.01};
constexpr engine::Color SHADOW_COLOR{0, 0, 0, 0.35f};
/// Captions of the smaller buttons are a little smaller too.
constexpr Vec3 SMALL_CAPTION_SCALE{0.9, 0.9, 1};
/// Icons lie just in front of their button's face.
constexpr double ICON_DEPTH = -0.001;

// Empty bounds count as height 0, so their corner values never enter the row layout.
double Height(const engine::Bounds& bounds) { return bounds.IsEmpty() ? 0 : bounds.max.y - bounds.min.y; }

} // namespace

void InventionFunctionMenu::Describe(engine::Fields& fields) {
    fields("buttonSize", buttonSize)("smallButtonSize", smallButtonSize)("cameraOffset", cameraOffset);
}

// The steps build on each other: scales before buttons, buttons before the hints that look them up
// by name, and all of them before the layer and sorting pass. On failure the half-made root is
// destroyed, null is returned and the static pointers are left as they were.
InventionFunctionMenu* InventionFunctionMenu::Create() {
    SceneObject* root = engine::Templates::Instantiate(TEMPLATE);
    InventionFunctionMenu* menu = root ? root->GetComponent<InventionFunctionMenu>() : nullptr;
    if (!menu || !engine::Camera::Main()) {
        engine::Log::Error("The function menu cannot be made: {}",
                           root ? "there is no main camera" : "its template is missing");
        if (root) SceneObject::Destroy(root);
        return nullptr;
    }
    menuRoot = root;
    instance = menu;
    menu->menuType = MenuTypeOf(SceneTransitionManager::Instance().CurrentState());
    menu->_sceneObject = root;
    menu->_transform = &root->transform();
    menu->buttonScale = Vec3(menu->buttonSize, menu->buttonSize, 1);
    menu->smallButtonScale = Vec3(menu->smallButtonSize, menu->smallButtonSize, 1);

    // Position uses the main camera without a null check and relies on the test above.
    menu->Position();
    const bool small = menu->menuType == MenuType::CustomInvention;
    const std::string map = Localizations::GetMenuButtonText();
    InventionFunctionMenu& m = *menu;
    // Both creators take the same arguments, so the switch below can list the buttons once
    // whichever size applies. The order of the calls is the order of the rows from top to bottom.
    const auto create = small ? &InventionFunctionMenu::CreateSmallButton : &InventionFunctionMenu::CreateButton;
    switch (menu->menuType) {
    case MenuType::Invention:
        (m.*create)("MapButton", "IconMapMenu", map);
        (m.*create)("TrashButton", "IconReset", Localizations::GetResetButtonText());
        (m.*create)("NextButton", "IconNext", Localizations::GetNextButtonText());
        break;
    case MenuType::EditableInvention:
        (m.*create)("MapButton", "IconMapMenu", map);
        (m.*create)("EditButton", "IconEdit", Localizations::GetEditButtonLabelForInventionInfo());
        (m.*create)("ReplayButton", "IconReplay", Localizations::GetResetButtonText());
        break;
    case MenuType::CustomInvention:
        (m.*create)("MapButton", "IconMapMenu", map);
        (m.*create)("PlayButton", "IconPlay", Localizations::GetPlayButtonLabelForInventionInfo());
        (m.*create)("MenuSaveButton", "IconSave", Localizations::GetSaveButtonText());
        (m.*create)("TrashButton", "IconReset", Localizations::GetTrashButtonText());
        break;
    case MenuType::FriendsInvention:
        (m.*create)("MapButton", "IconMapMenu", map);
        (m.*create)("DownloadButton", "Iconsave", Localizations::GetDownloadButtonText());
        (m.*create)("ReplayButton", "IconReplay", Localizations::GetResetButtonText());
        break;
    }
    // This is the size RevertButtonEffect restores after a press, and the one CreateMenu compares
    // to recognise the small layout.
    menu->currentButtonScale = small ? menu->smallButtonScale : menu->buttonScale;
    if (menu->menuType == MenuType::CustomInvention) menu->AddMenuHint(HintType::PlayModeButton);
    if (menu->menuType == MenuType::EditableInvention) menu->AddMenuHint(HintType::EditModeButton);
    menu->CreateMenu();

    // Done last because it walks the finished tree: buttons, icons, captions, shadows and hint
    // bubbles added later would miss the layer and the sorting order.
    SetLayerRecursively(*root, InventionController::guiLayer);
    for (engine::Renderer* renderer : root->GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = SORTING_ORDER;
    return menu;
}

void InventionFunctionMenu::OnDestroy() {
    // The statics are cleared only by the menu they point to, so an old menu destroyed after a new
    // one was created does not wipe the new one's pointers.
    if (instance == this) {
        instance = nullptr;
        menuRoot = nullptr;
    }
}

// Fixes the two places the menu slides between, both in the camera's local space so that they stay
// valid when the camera moves, and leaves the menu at the closed one.
void InventionFunctionMenu::Position() {
    engine::Camera* camera = engine::Camera::Main();
    const engine::Rect screen = camera->View().pixelRect;
    // On very wide screens the menu hangs from the left edge of the centred 16:9 band.
    double x = 0;
    // Whole-number division makes this a test for a width of at least twice the height: 1999 by
    // 1000 gives 1 and no inset, while 2400 by 1000 gives 2 and an inset of about 311 pixels.
    if (screen.height > 0 && int(screen.width) / int(screen.height) >= 2)
        x = (screen.width - screen.height * LAYOUT_ASPECT) * 0.5;
    // One pixel above the top edge, so that the menu's top is just out of sight.
    _transform->SetPosition(camera->ScreenToWorldPoint({screen.x + x, screen.y + screen.height + 1, cameraOffset}));
    _transform->SetParent(&camera->transform());

    openPosition = closedPosition = _transform->LocalPosition();
    // The marker's distance from the root is how far the menu retreats: a marker 3 units to the
    // right puts the closed place 3 units to the left. Without a marker both places are the same
    // and the slides take no time.
    if (SceneObject* closed = VantroUtil::GetChildByName(*_sceneObject, "ClosedPosition"))
        closedPosition.x -= closed->transform().Position().x - _transform->Position().x;
    _transform->SetLocalPosition(closedPosition);
}

void InventionFunctionMenu::CreateButton(const std::string& name, const std::string& icon, const std::string& caption) {
    BuildButton(name, icon, caption, false);
}

void InventionFunctionMenu::CreateSmallButton(const std::string& name, const std::string& icon,
                                              const std::string& caption) {
    BuildButton(name, icon, caption, true);
}

// Each button gets an unscaled holder with the button and its caption side by side under it. Row
// layout and hiding act on the holder and so take both along, while the press effect scales the
// button alone and leaves the caption its size.
void InventionFunctionMenu::BuildButton(const std::string& name, const std::string& icon, const std::string& caption,
                                        bool small) {
    const Vec3 scale = small ? smallButtonScale : buttonScale;
    SceneObject& holder = SceneObject::Create(name + "Group", _transform);
    holder.transform().SetLocalPose(Vec3(0), IDENTITY, Vec3(1));

    SceneObject* button = engine::Templates::Instantiate(BUTTON_TEMPLATE, &holder.transform());
    // A button whose template is missing never enters menuButtons, so CreateMenu leaves no empty
    // row for it.
    if (!button) return;
    button->SetName(name);
    button->transform().SetLocalPose(Vec3(0), IDENTITY, scale);
    if (small && !button->GetComponent<engine::Collider>()) {
        // The smaller buttons are hit by a flat box as large as their face.
        auto& box = button->AddComponent<engine::BoxCollider>();
        if (auto* renderer = button->GetComponent<engine::Renderer>()) {
            // Local bounds are used because the box lies on the scaled button itself; world bounds
            // would apply the scale twice.
            const engine::Bounds local = renderer->LocalBounds();
            box.center = Vec3(local.Center().x, local.Center().y, 0);
            box.size = Vec3(local.max.x - local.min.x, local.max.y - local.min.y, 0);
        }
    }

    if (!icon.empty()) {
        if (SceneObject* picture =
                engine::Templates::Instantiate(std::string(ICON_TEMPLATE_PREFIX) + icon, &holder.transform())) {
            picture->SetName(icon);
            picture->transform().SetLocalPose(Vec3(0, 0, ICON_DEPTH), IDENTITY, scale);
            // The icon is posed under the holder at the button's own scale, then handed to the
            // button so that it shrinks and springs back with it.
            picture->transform().SetParent(&button->transform());
        }
    }

    if (SceneObject* label = engine::Templates::Instantiate(CAPTION_TEMPLATE, &holder.transform())) {
        if (auto* text = label->GetComponent<engine::TextMesh>()) text->text = caption;
        // The caption hangs one button scale below the button's centre: at a scale of 1.2 it sits
        // at y -1.2.
        label->transform().SetLocalPose(Vec3(0, -scale.y, 0), IDENTITY, small ? SMALL_CAPTION_SCALE : Vec3(1));
        // Cloned after the text is set, so the shadow carries the same words; as a child of the
        // label it also follows the label's scale.
        SceneObject& shadow = SceneObject::Clone(*label, &label->transform());
        shadow.SetName("DropShadow");
        shadow.transform().SetLocalPose(SHADOW_OFFSET, IDENTITY, Vec3(1));
        if (auto* text = shadow.GetComponent<engine::TextMesh>()) text->color = SHADOW_COLOR;
    }
    menuButtons.emplace_back(button);
}

// Stacks the holders downwards from the ButtonPositionX marker, starting below the handle. Without
// the marker an error is logged and the buttons stay piled at the root's origin.
void InventionFunctionMenu::CreateMenu() {
    SceneObject* anchor = VantroUtil::GetChildByName(*_sceneObject, "ButtonPositionX");
    if (!anchor) {
        engine::Log::Error("The function menu's template has no ButtonPositionX");
        return;
    }
    const Vec3 column = anchor->transform().LocalPosition();
    // Bounds are in world units but rows are placed in the menu's local units, so heights are
    // divided by the root's scale.
    const double unit = _transform->LocalScale().y;
    const auto* handle = _sceneObject->GetComponent<engine::Collider>();
    // With the marker at y -0.5, a handle 2 world units high and a root scale of 2, the first row
    // starts at -0.5 - 2 / 2 = -1.5.
    double y = column.y - (handle ? Height(handle->WorldBounds()) : 0) / unit;
    // The small layout is recognised by comparing scales with a tolerance, so it also applies when
    // both size fields hold the same value.
    if (glm::length2(currentButtonScale - smallButtonScale) < 1e-10) y *= SMALL_FIRST_ROW;
    for (const engine::Ref<SceneObject>& button : menuButtons) {
        if (!button) continue;
        button->transform().Parent()->SetLocalPosition(Vec3(column.x, y, column.z));
        const auto* face = button->GetComponent<engine::Renderer>();
        // Each step down depends on the height of the button just placed, so rows of different
        // heights keep spacing in proportion. A button without a renderer adds no step.
        y -= ROW_SPACING * (face ? Height(face->WorldBounds()) : 0) / unit;
    }
}

// Returns null when no living button has the name; with duplicates the last one made wins.
SceneObject* InventionFunctionMenu::Button(std::string_view name) const {
    SceneObject* found = nullptr;
    for (const engine::Ref<SceneObject>& button : menuButtons)
        if (button && button->Name() == name) found = button.Get();
    return found;
}

// Runs at each opening and hides the next button on a map's last level. The holder is switched off
// so that the caption goes too, and since this button is the last row no gap appears in the
// column.
void InventionFunctionMenu::SetButtonVisibilty() {
    if (menuType != MenuType::Invention) return;
    SceneObject* next = Button("NextButton");
    const MapDatabase* catalogue = MapDatabase::Instance();
    if (!next || !catalogue) return;
    const std::string level = SceneTransitionManager::Instance().GetLoadedLevelName();
    next->Parent()->SetActive(!catalogue->IsLastLevelOnMap(level));
}

// Prepares a hint bubble on the play or edit button, unless the progress data says it need not be
// shown. The bubble stays hidden until Open's slide completes. A type other than PlayModeButton is
// handled as the edit hint.
void InventionFunctionMenu::AddMenuHint(HintType type) {
    const bool play = type == HintType::PlayModeButton;
    if (play ? !ProgressManager::ShowMenuHintPlayMode() : !ProgressManager::ShowMenuHintEditMode()) return;
    SceneObject* target = nullptr;
    for (const engine::Ref<SceneObject>& button : menuButtons)
        if (button && button->Name() == (play ? "PlayButton" : "EditButton")) target = button.Get();
    engine::Transform* anchor = target ? target->transform().Find(HINT_ANCHOR) : nullptr;
    if (!anchor) {
        engine::Log::Warn("NULL!");
        return;
    }
    if (play) {
        // Only the play button's anchor is moved, along x; the bubble is then created at the
        // anchor's origin, so it moves with it.
        Vec3 at = anchor->LocalPosition();
        at.x *= PLAY_HINT_ANCHOR_STRETCH;
        anchor->SetLocalPosition(at);
    }
    SceneObject* made = engine::Templates::Instantiate(HINT_TEMPLATE, anchor);
    MenuHint* hint = made ? made->GetComponent<MenuHint>() : nullptr;
    if (!hint) return;
    const double scale = play ? PLAY_HINT_SCALE : EDIT_HINT_SCALE;
    made->transform().SetLocalPosition(Vec3(0));
    made->transform().SetLocalScale({scale, scale, 1});
    hint->hintType = type;
    // Keeps the bubble from showing itself while the menu is still closed; Open calls Appear
    // instead.
    hint->showOnStart = false;
    menuHints.emplace_back(hint);
}

// Slides the menu out over a dimming plane. Calls while it is already open do nothing, so the
// camera, sound and fade are not started twice.
void InventionFunctionMenu::Open() {
    if (isOpen) return;
    if (Tutorial::IsAt(TutorialEventType::CreateLevel, 10)) GameEventManager::ThrowCompletedTutorialStepEvent(11);
    // A result still waiting out its delay belongs to the run that the menu interrupts.
    LevelResultPopup::CancelShow();
    // Camera control stays off while the menu is out; Close is the counterpart that switches it on
    // again.
    if (CameraController* camera = InventionController::GetCameraController()) camera->Off();
    SetButtonVisibilty();
    isOpen = true;
    // Most buttons are left at their pressed size when touched, and this is where they return to
    // normal.
    RevertAllButtonEffects();
    // The old slide has to stop first, or two tweens would pull the menu towards different places.
    if (engine::Tween* slide = currentTweener.Get()) slide->Kill();

    const double span = openPosition.x - closedPosition.x;
    // Time is in proportion to the distance left: with open at 0 and closed at -3, a menu caught
    // at -1 needs a third of SLIDE_TIME. The fade runs for the same time.
    const double t = span != 0 ? (openPosition.x - _transform->LocalPosition().x) / span * SLIDE_TIME : 0;
    _fadePlane = FadeMaster::Fade(0, DIM_ALPHA, float(t), *_transform, nullptr, SORTING_ORDER);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::menu_slide);
    // The completion callback below holds a Ref instead of a plain this, so a menu destroyed
    // during the slide is noticed and left alone.
    currentTweener = &engine::Tweens::MoveLocal(*_transform, openPosition, t).SetEase(engine::Ease::OutBack);
    // Out: the buttons' hint bubbles, unless a tutorial tells the player what to press.
    currentTweener->OnComplete([self = engine::Ref<InventionFunctionMenu>(this)] {
        if (!self || Tutorial::Current()) return;
        for (const engine::Ref<MenuHint>& hint : self->menuHints)
            if (hint) hint->Appear();
    });
}

// Slides the menu back from wherever it stands and lifts the dimming. With doFade false the
// dimming goes at once, though the slide keeps its normal time.
void InventionFunctionMenu::Close(bool doFade) {
    // The create-level tutorial keeps the menu out until save and play have been pressed.
    const Tutorial* tutorial = Tutorial::Current();
    // OnButton's own calls pass through this test too, so saving leaves the menu out if the
    // tutorial is still at step 11 or 12 by then. A refused close returns before the camera is
    // switched back on.
    if (!isOpen || (tutorial && (tutorial->currentTutorialStep == 11 || tutorial->currentTutorialStep == 12))) return;
    if (CameraController* camera = InventionController::GetCameraController()) camera->On();
    if (engine::Tween* slide = currentTweener.Get()) slide->Kill();

    const double span = openPosition.x - closedPosition.x;
    // The mirror of Open's timing: with open at 0 and closed at -3, a menu caught at -1 is two
    // units away and takes two thirds of SLIDE_TIME.
    const double t = span != 0 ? (_transform->LocalPosition().x - closedPosition.x) / span * SLIDE_TIME : 0;
    if (FadeMasterFadePlane* plane = _fadePlane.Get()) plane->Fade(DIM_ALPHA, 0, doFade ? float(t) : 0.f, nullptr);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::menu_slide);
    isOpen = false;
    currentTweener = &engine::Tweens::MoveLocal(*_transform, closedPosition, t).SetEase(engine::Ease::InOutBack);
    // The buttons' hints are made once a scene and go with the first closing.
    for (const engine::Ref<MenuHint>& hint : menuHints)
        if (hint) hint->DisappearAndDestroy();
}

// Tests the handle first, which works whether the menu is open or closed and stops a running
// invention. Buttons and the dimmed plane are tried only while the menu is open, and touches
// elsewhere are ignored.
void InventionFunctionMenu::OnBeganTouch(const GenericTouch& touch, int) {
    if (TouchHitSceneObject(touch, _sceneObject)) {
        InventionController::StopInvention();
        if (isOpen)
            Close(true);
        else
            Open();
        return;
    }
    if (!isOpen) return;
    // The buttons hang a few units in front of the camera: a short ray meets nothing of the play area.
    SceneObject* hit = Raycast(touch, BUTTON_RAY_LENGTH);
    if (!hit) return;
    for (const engine::Ref<SceneObject>& button : menuButtons)
        if (button.Get() == hit) {
            OnButton(*hit);
            return;
        }
    if (FadeMaster::IsFadePlane(hit)) Close(true);
}

// Chooses the action by the object name given in Create. The same names are looked up in
// AddMenuHint and SetButtonVisibilty, so a renamed button must be changed in all of these places;
// a name without a branch does nothing.
void InventionFunctionMenu::OnButton(SceneObject& button) {
    const std::string& name = button.Name();
    // While a tutorial runs only the map button and the button of its step answer.
    if (const Tutorial* tutorial = Tutorial::Current()) {
        const int step = tutorial->currentTutorialStep;
        const bool allowed =
            name == "MapButton" || (name == "MenuSaveButton" && step == 11) || (name == "PlayButton" && step == 12);
        // Returns before the sound and the press effect, so a locked button gives no response at
        // all.
        if (!allowed) return;
    }
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    if (name == "MapButton") {
        InventionController::StopInvention();
        ApplyButtonEffect(button, false);
        // When confirmation is wanted, leaving is left to the popup's handlers and the menu closes
        // with a normal fade. Otherwise the dimming is cut short, because GoBack follows
        // immediately.
        if (ShowConfirmPopup()) {
            if (ExitInventionPopup* question = ExitInventionPopup::Open(Localizations::GetMenuConfirmMessage())) {
                question->onQuestionAnswered.Subscribe(this, &InventionFunctionMenu::OnMenuConfirmPopupAnswered);
                question->onPopupClosed.Subscribe(this, &InventionFunctionMenu::OnMenuConfirmPopupClosed);
            }
            Close(true);
        } else {
            Close(false);
            flow.GoBack();
        }
    } else if (name == "MenuSaveButton") {
        InventionController::StopInvention();
        ApplyButtonEffect(button, Tutorial::Current() != nullptr); // in a tutorial it springs back for the next
        ButtonFunctionSaveLevel(true);
        Close(true);
    } else if (name == "PlayButton") {
        InventionController::StopInvention();
        ApplyButtonEffect(button, false);
        ButtonFunctionPlayEditableLevel();
    } else if (name == "NextButton") {
        InventionController::StopInvention();
        ApplyButtonEffect(button, false);
        flow.GoToNextLevel();
    } else if (name == "EditButton") {
        InventionController::StopInvention();
        // The dimming is removed here directly because this branch does not call Close; the menu
        // itself stays out.
        if (FadeMasterFadePlane* plane = _fadePlane.Get()) plane->Fade(DIM_ALPHA, 0, 0, nullptr);
        ApplyButtonEffect(button, false);
        ButtonFunctionEditLevel();
    } else if (name == "ReplayButton") {
        InventionController::StopInvention();
        ApplyButtonEffect(button, false);
        flow.ReloadCurrentLevel();
        Close(true);
    } else if (name == "TrashButton") {
        ApplyButtonEffect(button, false);
        InventionController::StopInvention();
        // With confirmation, the clearing waits for the answer; if the popup cannot be opened, the
        // menu closes and nothing is cleared. Without it the level is cleared at once, and this
        // branch does not close the menu.
        if (ShowConfirmPopup()) {
            if (YesNoPopup* question = YesNoPopup::Open(Localizations::GetTrashConfirmMessage()))
                question->onQuestionAnswered.Subscribe(this, &InventionFunctionMenu::OnTrashConfirmPopupAnswered);
            Close(true);
        } else {
            ButtonFunctionTrash();
        }
    } else if (name == "DownloadButton") {
        InventionController::StopInvention();
        ApplyButtonEffect(button, false);
        ButtonFunctionSaveFriendsLevel();
        Close(true);
    }
}

// Scales the button from its current size, so two presses with no revert between them apply
// PRESS_SCALE twice. Without springBack the button keeps that size until the next Open.
void InventionFunctionMenu::ApplyButtonEffect(SceneObject& button, bool springBack) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
    const Vec3 scale = button.transform().LocalScale();
    button.transform().SetLocalScale(Vec3(scale.x * PRESS_SCALE, scale.y * PRESS_SCALE, 1));
    if (springBack) StartRoutine("SetBackScaleToNormal", SetBackScaleToNormal(&button));
}

// The Ref is taken by value so that the suspended routine owns its copy, and it is tested after
// the wait because the button may be destroyed meanwhile.
engine::Routine InventionFunctionMenu::SetBackScaleToNormal(engine::Ref<SceneObject> button) {
    co_await engine::Seconds(PRESS_SPRING_BACK_TIME);
    if (button) RevertButtonEffect(*button);
}

void InventionFunctionMenu::RevertButtonEffect(SceneObject& button) {
    // Sets the stored size outright instead of undoing the factor, so one call is enough after
    // several presses.
    button.transform().SetLocalScale(currentButtonScale);
}

void InventionFunctionMenu::RevertAllButtonEffects() {
    for (const engine::Ref<SceneObject>& button : menuButtons)
        if (button) RevertButtonEffect(*button);
}

} // namespace game
