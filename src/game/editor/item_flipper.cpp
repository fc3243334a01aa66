/*
 * Lets the player turn a part over by tapping one of two arrows, and refuses turns that do not
 * fit. A touch is cast against the GUI layer; on an arrow the part is flipped first, then its
 * collision indicator judges the new side, and a bad one is undone with a red flash. `Init` must
 * run before touches have any effect, as it binds the part and the arrows. Showing or hiding the
 * arrows also ends a running flash and restores their colour.
 */
#include "game/editor/item_flipper.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/vantro_util.h"
#include "game/editor/tutorial.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <algorithm>

namespace game {

using engine::SceneObject;

REGISTER_COMPONENT(ItemFlipper);

namespace {

constexpr const char* LEFT = "FlipButtonLeft";
constexpr const char* RIGHT = "FlipButtonRight";

} // namespace

void ItemFlipper::Init(InventionPart& iPart) {
    // Later calls change nothing, even when they pass another part.
    if (_initialized) return;
    _myInventionPart = &iPart;
    _flipButtonLeft = VantroUtil::GetChildByName(object(), LEFT);
    _flipButtonRight = VantroUtil::GetChildByName(object(), RIGHT);
    if (_flipButtonLeft) {
        _flipButtonSpriteLeft = _flipButtonLeft->GetComponent<engine::SpriteRenderer>();
        _flipButtonColliderLeft = _flipButtonLeft->GetComponent<engine::SphereCollider>();
    }
    if (_flipButtonRight) {
        _flipButtonSpriteRight = _flipButtonRight->GetComponent<engine::SpriteRenderer>();
        _flipButtonColliderRight = _flipButtonRight->GetComponent<engine::SphereCollider>();
    }
    // Must be read before the hiding below, which tints both arrows with this colour. The left
    // arrow's colour serves for both; without a left sprite the default white is used.
    if (_flipButtonSpriteLeft) _originalGUIColor = _flipButtonSpriteLeft->color;
    SetShowFlipGUI(false);
    _initialized = true;
}

void ItemFlipper::SetShowFlipGUI(bool show) {
    // A flash cut short must not keep later flashes from starting.
    StopRoutine("ShowRedRoutine");
    _isShowRed = false;
    Tint(_originalGUIColor);
    // A tutorial shows only what it asks for.
    show = show && !Tutorial::Current();
    if (_flipButtonLeft) _flipButtonLeft->SetActive(show);
    if (_flipButtonRight) _flipButtonRight->SetActive(show);
}

bool ItemFlipper::IsShown() const {
    // One arrow is enough, and only the arrows' own active flags count, not those of their
    // parents.
    return (_flipButtonLeft && _flipButtonLeft->IsActiveSelf()) ||
           (_flipButtonRight && _flipButtonRight->IsActiveSelf());
}

void ItemFlipper::FlipGUI() {
    engine::Vec3 scale = transform().LocalScale();
    // Each call mirrors again, so a second call undoes the first.
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

void ItemFlipper::Tint(const engine::Color& color) {
    if (_flipButtonSpriteLeft) _flipButtonSpriteLeft->color = color;
    if (_flipButtonSpriteRight) _flipButtonSpriteRight->color = color;
}

void ItemFlipper::FlipToOtherSide() {
    // 1 stands for the unflipped side and -1 for the flipped one. Calling this twice comes back to
    // the start only because `isFlipped` is expected to follow `SetFlip`.
    if (InventionPart* part = _myInventionPart.Get()) part->SetFlip(part->isFlipped ? 1 : -1);
}

void ItemFlipper::OnBeganTouch(const GenericTouch& touch, int) {
    engine::Camera* camera = engine::Camera::Main();
    InventionPart* part = _myInventionPart.Get();
    if (!camera || !part) return;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
    const auto hit = engine::Physics::Raycast(ray, RAY_LENGTH, InventionController::guiMask, true);
    // The colliders are tested for null first, so a missing arrow can never match the hit.
    const bool onButton = hit && ((_flipButtonColliderLeft && hit->collider == _flipButtonColliderLeft.Get()) ||
                                  (_flipButtonColliderRight && hit->collider == _flipButtonColliderRight.Get()));
    if (!onButton) {
        SetShowFlipGUI(false);
        return;
    }
    FlipToOtherSide();
    CollisionIndicator* indicator = part->GetCollisionIndicator();
    // Without an indicator the flip stands unchecked.
    if (!indicator) return;
    // The part is picked up for the test and released below on both paths, so an early return
    // added between the two would leave it picked up.
    indicator->Pickup();
    if (indicator->IsAtValidPosition()) {
        if (_flipButtonSpriteLeft) _flipButtonSpriteLeft->color = _originalGUIColor;
        indicator->SafelyAddToPossiblePositionHistory();
    } else {
        ShadeOfRed();
        // Turned back before the release, so that the part is put down on the side it had before
        // the tap.
        FlipToOtherSide();
    }
    indicator->Release(true);
}

void ItemFlipper::ShadeOfRed() {
    if (_isShowRed) return;
    // Set before the routine starts, so that further refused taps do not restart the flash. It is
    // cleared at the routine's end or by `SetShowFlipGUI`.
    _isShowRed = true;
    StartRoutine("ShowRedRoutine", ShowRedRoutine());
}

engine::Routine ItemFlipper::ShowRedRoutine() {
    for (const auto& [target, seconds] : {std::pair{BLOCKED_FLIP_COLOR, TO_RED_TIME}, {_originalGUIColor, BACK_TIME}}) {
        for (double left = seconds; left > 0;) {
            const double dt = engine::Time::Delta();
            const engine::Color from = _flipButtonSpriteLeft ? _flipButtonSpriteLeft->color : _originalGUIColor;
            // Each frame covers a share of the remaining distance, so the colour moves fast at
            // first and then slows. At 60 frames a second the share is 10 / 60, about 0.17; a
            // frame of 0.2 s would give 2, and the clamp to 1 lands it on the target instead of
            // past it.
            Tint(engine::Color::Lerp(from, target, float(std::clamp(FADE_RATE * dt, 0.0, 1.0))));
            left -= dt;
            co_await engine::NextFrame();
        }
    }
    _isShowRed = false;
}

} // namespace game
