/*
 * Shows the rope or belt hint in front of the camera and records it as shown when the player
 * closes it. Open stores the new popup in the shared instance, which bars a second hint until
 * OnDestroy empties it. Start then builds the text, picture and dimming from tutType. A tap on the
 * close button records the hint, fades the dimming out and destroys the object.
 */
#include "game/screens/tutorial_popup.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/scene_transition_manager.h"
#include "game/progress/progress_manager.h"
#include "game/screens/fade_master.h"
#include "game/screens/fade_master_fade_plane.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

REGISTER_COMPONENT(TutorialPopup);

namespace {
const Vec2 TEXT_BOX{700, 700};
constexpr float TEXT_SIZE = 8.0f;
constexpr engine::Color SHADOW_COLOR{0, 0, 0, 0.25f};
const Vec3 SHADOW_POSITION{3, -3, 0.01};
} // namespace

void TutorialPopup::Describe(engine::Fields& fields) {
    fields("closeButton", closeButton)("ropeTutorial", ropeTutorial)("beltTutorial", beltTutorial);
}

void TutorialPopup::Open(TutorialType tutorialType) {
    if (instance) return;
    engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    instance = made ? made->GetComponent<TutorialPopup>() : nullptr;
    // Start chooses the text and picture by this type, so it must be set before Start runs.
    if (instance) instance->tutType = tutorialType;
}

void TutorialPopup::Start() {
    PopupWindow::Start();
    AttachToCamera(CAMERA_OFFSET);
    transform().SetLocalScale(SCALE);

    const bool rope = tutType == TutorialType::Rope;
    if (MenuTextBox* box =
            MenuTextBox::Create(TEXT_BOX, rope ? Localizations::GetRopeHint() : Localizations::GetBeltHint(),
                                MenuTextBoxTextStyle::CookiesCentered, TEXT_SIZE)) {
        box->AddDropShadow(SHADOW_COLOR, SHADOW_POSITION);
        engine::Transform* description = transform().Find("Description");
        box->transform().SetParent(description ? description : &transform());
        // Position and scale are relative to the parent, so they are reset only once the box has
        // its new one.
        box->transform().SetLocalPosition(Vec3(0));
        box->transform().SetLocalScale(Vec3(1));
    }
    // The text box is a child by now, so its renderers are raised too. The dimming is made after
    // this loop and keeps its lower order, 5004 against 5005.
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = SORTING_ORDER;
    // Only the unwanted picture is switched off; the other is not switched on here, so the
    // template must leave it active.
    if (rope) {
        if (beltTutorial) beltTutorial->SetActive(false);
    } else if (ropeTutorial) {
        ropeTutorial->SetActive(false);
    }
    _dimPlane = FadeMaster::Fade(0, DIM_ALPHA, DIM_TIME, transform(), nullptr, DIM_SORTING_ORDER);
}

void TutorialPopup::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (_closing || !closeButton || !TouchHitSceneObject(touch, closeButton.Get())) return;
    _closing = true;
    for (engine::Collider* collider : closeButton->GetComponents<engine::Collider>()) collider->SetEnabled(false);
    RecordShown();
    // The hint's own plane, even while it still fades in: the close is live from the first frame.
    if (_dimPlane)
        _dimPlane->Fade(DIM_ALPHA, 0, DIM_TIME, nullptr);
    else
        FadeMaster::Fade(DIM_ALPHA, 0, DIM_TIME, transform(), nullptr, DIM_SORTING_ORDER);
    engine::SceneObject::Destroy(&object());
}

// Goes by the game's state at closing time, not at opening: a rope hint closed in Level is
// reported for levels, one closed in an edit state for creating. In other states nothing is
// recorded.
void TutorialPopup::RecordShown() const {
    const SceneTransitionManager& flow = SceneTransitionManager::Instance();
    const bool rope = tutType == TutorialType::Rope;
    if (flow.CurrentStateIsAnyEditState()) {
        rope ? ProgressManager::ReportShowedRopeHintCreate() : ProgressManager::ReportShowedBeltHintCreate();
    } else if (flow.CurrentState() == GameState::Level) {
        rope ? ProgressManager::ReportShowedRopeHintLevel() : ProgressManager::ReportShowedBeltHintLevel();
    }
}

void TutorialPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
