/*
 * Shows an editable slot name at the top left corner and supplies the size, gliding and screen
 * placement that `DevInventionLoad` uses too. `Start` fixes the resting place from which `Update`
 * works out its target each frame. A touch opens or closes the on-screen keyboard, and while that
 * is open its text is copied into the field every frame.
 */
#include "game/invention/dev_invention_title.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen_keyboard.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/invention_controller.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(DevInventionTitle);

void DevInventionTitle::Describe(engine::Fields& fields) {
    fields("inventionName", inventionName)("hasActivatedKeyboard", hasActivatedKeyboard);
}

// Extents are half sizes in world units, hence the doubling and the division by the parent's
// scale: an extent of 1.5 under a parent scaled by 3 gives 1.5 x 2 / 3 = 1. Without a collider the
// size is zero, and offsets built from it vanish.
engine::Vec3 DevInventionTitle::ButtonSize(const engine::SceneObject& object) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    if (!collider) return engine::Vec3(0);
    // In the units of the button's parent, where its local position is moved by it.
    const engine::Transform* parent = object.transform().Parent();
    const engine::Vec3 scale = parent ? glm::abs(parent->LossyScale()) : engine::Vec3(1);
    return collider->WorldBounds().Extents() * 2.0 / scale;
}

// Covers a share of the remaining way, so the movement slows as it nears the target: at 0.02 s a
// frame the share is 0.14, or 1.4 of a distance of 10. The clamp keeps a slow frame from
// overshooting: 0.2 s would give 1.4 and is cut to 1, which lands on the target.
void DevInventionTitle::Glide(engine::Transform& transform, const engine::Vec3& target) {
    const double share = std::clamp(GLIDE * engine::Time::SmoothDelta(), 0.0, 1.0);
    transform.SetLocalPosition(transform.LocalPosition() + (target - transform.LocalPosition()) * share);
}

// Depth is the difference in world z alone, which suits a camera looking along that axis: a camera
// at z = -10 and an object at z = 2 give 12. Without a main camera the object's own position comes
// back, so it stays where it is.
engine::Vec3 DevInventionTitle::ScreenPointAtDepthOf(const engine::Transform& transform, double x, double y) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return transform.Position();
    const double depth = transform.Position().z - camera->transform().Position().z;
    return camera->ScreenToWorldPoint({x, y, depth});
}

// Moves to the corner first and then reads the local position there, so the offsets of half a
// width and 0.4 of a height are taken in the parent's units.
void DevInventionTitle::Start() {
    buttonSize = ButtonSize(object());
    const engine::Vec2 screen = engine::RenderSystem::ScreenSize();
    transform().SetPosition(ScreenPointAtDepthOf(transform(), 0, screen.y));
    originalLocalPosition = transform().LocalPosition() + engine::Vec3(0.5 * buttonSize.x, -0.4 * buttonSize.y, 0);
    transform().SetLocalPosition(originalLocalPosition);
    originalScale = transform().LocalScale();
    if (inventionName) inventionName->text = SceneTransitionManager::Instance().GetCustomLevelName();
    for (engine::Renderer* renderer : object().GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(false);
    for (engine::Collider* collider : object().GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(false);
    TouchHandler::Start();
}

void DevInventionTitle::Update() {
    // During a run the target lies one button height up: from 0.4 of a height below the corner to
    // 0.6 above it.
    Glide(transform(), InventionController::isInventionRunning
                           ? originalLocalPosition + engine::Vec3(0, buttonSize.y, 0)
                           : originalLocalPosition);
    engine::ScreenKeyboard& keyboard = engine::Input::Keyboard();
    if (_keyboardOpened && keyboard.IsOpen() && inventionName) inventionName->text = keyboard.Text();
}

void DevInventionTitle::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (Raycast(touch, DEV_RAY_LENGTH) != &object()) return;
    // The strength comes from the scale stored at the start, so a touch during a running punch is
    // not affected by the scale of that moment.
    engine::Tweens::PunchScale(transform(), originalScale * PUNCH, PUNCH_TIME);
    engine::ScreenKeyboard& keyboard = engine::Input::Keyboard();
    const std::string shown = inventionName ? inventionName->text : "";
    if (_keyboardOpened && keyboard.IsOpen()) {
        keyboard.Close();
    } else {
        keyboard.Open(shown);
        _keyboardOpened = true;
    }
    // `DevInventionLoad` reads this flag to decide whether its button may glide in.
    hasActivatedKeyboard = !hasActivatedKeyboard;
}

// Waiting for the frame's end lets the new name win over text written by `Start` or `Update` in
// the same frame. While the field's keyboard is open, the next `Update` puts the keyboard's text
// back.
void DevInventionTitle::SetTitle(std::string str) { StartRoutine("SetTitle", SetTitleAtEndOfFrame(std::move(str))); }

// Takes the string by value, so the routine holds its own copy across the wait.
engine::Routine DevInventionTitle::SetTitleAtEndOfFrame(std::string str) {
    co_await engine::EndOfFrame();
    if (inventionName) inventionName->text = str;
}

} // namespace game
