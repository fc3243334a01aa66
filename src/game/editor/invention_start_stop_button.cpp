/*
 * Turns a tap into a start or stop of the invention's run, and slides the button in and out of its
 * corner. A press only asks the invention controller; the look changes later, when the start or
 * stop event comes back through the handlers subscribed in `Start`. `Awake` must come first, since
 * it fetches the transform and animator that the rest uses, and the home position recorded in
 * `Start` is what both slides are measured from.
 */
#include "game/editor/invention_start_stop_button.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/object_animator.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/editor/hint_type.h"
#include "game/editor/menu_hint.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/progress/level_result_popup.h"

namespace game {

REGISTER_COMPONENT(InventionStartStopButton);

void InventionStartStopButton::Awake() {
    if (!instance) instance = this;
    _sceneObject = &object();
    _transform = &transform();
    _objAnimator = _sceneObject->GetComponentInChildren<ObjectAnimator>(true);
    _sceneObject->SetName("StartStopButton");
}

void InventionStartStopButton::Start() {
    Position();
    // Read only after `Position` has hung the button under the camera. Taken earlier, it would be
    // a position under the old parent, and both slides would aim at the wrong place.
    inLocalPosition = _transform->LocalPosition();
    for (engine::SpriteRenderer* renderer : _sceneObject->GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->sortingOrder = SORTING_ORDER;

    TouchHandler::Start();
    if (_objAnimator) _objAnimator->PlayAnimation(STOPPED_LOOK);
    GameEventManager::startInventionEvent.Subscribe(this, &InventionStartStopButton::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &InventionStartStopButton::OnStopInventionEvent);
}

void InventionStartStopButton::Position() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    double viewportX = 1;
    const engine::Rect area = camera->View().pixelRect;
    // The height is tested first to avoid dividing by zero, and the division is of whole numbers.
    // A 2400 x 1080 view gives 2, so the band is about 1920 wide and x becomes (1920 + 240) / 2400
    // = 0.9; a 2100 x 1080 view gives 1 and keeps the true corner.
    if (area.height > 0 && int(area.width) / int(area.height) >= 2) {
        const double band = area.height * LAYOUT_ASPECT;
        viewportX = (band + (area.width - band) * 0.5) / area.width;
    }
    // Read before the detach, because a local z depends on the parent it is measured from. It then
    // serves as the distance in front of the camera.
    const double depth = _transform->LocalPosition().z;
    _transform->SetParent(nullptr);
    _transform->SetPosition(camera->ViewportToWorldPoint({viewportX, 1, depth}));
    _transform->SetParent(&camera->transform());
}

void InventionStartStopButton::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // Only the button's own object counts: a ray that answers with another object, even a child,
    // presses nothing.
    if (Raycast(touch, PRESS_RAY_LENGTH) == _sceneObject) PressButton(true);
}

void InventionStartStopButton::PressButton(bool playSound) {
    if (tutorialLock) return;
    if (InventionController::isInventionRunning) {
        InventionController::StopInvention();
        // A result still waiting to appear belongs to the run that just ended.
        LevelResultPopup::CancelShow();
    } else
        InventionController::StartInvention();
    if (playSound)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::invention_startStop);
}

engine::SceneObject*
InventionStartStopButton::ShowButtonHintRegarlessWhatLevelApplicationIsIn(bool waitThenFadeAwayThisHint) {
    // Without an anchor child the hint hangs on the button itself.
    engine::Transform* anchor = _transform ? _transform->Find(HINT_ANCHOR) : nullptr;
    engine::SceneObject* hint = engine::Templates::Instantiate(HINT_TEMPLATE, anchor ? anchor : _transform);
    if (!hint) return nullptr;
    hint->transform().SetLocalPosition(engine::Vec3(0));
    hint->transform().SetLocalScale(engine::Vec3(1));
    // A hint without this component is still returned, just not configured.
    if (MenuHint* bubble = hint->GetComponent<MenuHint>()) {
        bubble->hintType = HintType::StartButton;
        bubble->waitThenFadeAwayThisHint = waitThenFadeAwayThisHint;
    }
    return hint;
}

void InventionStartStopButton::MoveOut() {
    // Taps are cut off as the slide begins, not when it ends.
    if (auto* collider = _sceneObject->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    // The target is worked out from the home position, not from where the button is now, so
    // repeated calls do not push it further out.
    engine::Tweens::MoveLocal(*_transform, inLocalPosition + MOVE_OUT_OFFSET, MOVE_DURATION)
        .SetEase(engine::Ease::InCubic);
}

void InventionStartStopButton::MoveIn() {
    if (auto* collider = _sceneObject->GetComponent<engine::Collider>()) collider->SetEnabled(true);
    engine::Tweens::MoveLocal(*_transform, inLocalPosition, MOVE_DURATION).SetEase(engine::Ease::OutCubic);
}

void InventionStartStopButton::OnStartInventionEvent() {
    if (_objAnimator) _objAnimator->PlayAnimation(RUNNING_LOOK);
}

void InventionStartStopButton::OnStopInventionEvent() {
    if (_objAnimator) _objAnimator->PlayAnimation(STOPPED_LOOK);
}

void InventionStartStopButton::OnDestroy() {
    // A later button never took the slot, so its end must not clear the first one's entry.
    if (instance == this) instance = nullptr;
}

} // namespace game
