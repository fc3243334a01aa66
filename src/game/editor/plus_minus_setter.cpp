/*
 * Turns touches into presses of a plus or minus button by casting a ray from the main camera and
 * comparing the collider it meets with the two found at start. A touch that begins on a button
 * records its finger as owner and calls Plus or Minus once; later events end the press only for
 * that finger. However the press ends, the subclass hears of it through Released.
 */
#include "game/editor/plus_minus_setter.h"

#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/generic_touch.h"
#include "game/invention/invention_controller.h"

namespace game {

namespace {
constexpr const char* PLUS = "InflatePlus";
constexpr const char* MINUS = "DeflateMinus";
} // namespace

void PlusMinusSetter::Start() {
    FindPart();
    if (engine::Transform* plus = transform().Find(PLUS))
        _inflatorCollider = plus->object().GetComponent<engine::SphereCollider>();
    if (engine::Transform* minus = transform().Find(MINUS))
        _deflatorCollider = minus->object().GetComponent<engine::SphereCollider>();
    TouchHandler::Start();
}

void PlusMinusSetter::OnDisable() {
    TouchHandler::OnDisable();
    // Without a held press there is nothing to release. The state is cleared before Released, so a
    // nested call finds no press and cannot release twice.
    if (!_isInflatingOrDeflating) return;
    _ownerFingerId = NO_FINGER;
    _isInflatingOrDeflating = false;
    Released();
}

int PlusMinusSetter::ButtonUnder(const GenericTouch& touch) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return 0;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
    const auto hit = engine::Physics::Raycast(ray, RAY_LENGTH, InventionController::guiMask, true);
    // A missing button leaves its reference empty; rejecting a null collider here keeps it from
    // matching that and counting as plus.
    if (!hit || !hit->collider) return 0;
    if (hit->collider == _inflatorCollider.Get()) return 1;
    if (hit->collider == _deflatorCollider.Get()) return -1;
    return 0;
}

bool PlusMinusSetter::IsOnInflatorGUI(const GenericTouch& touch) const { return ButtonUnder(touch) != 0; }

void PlusMinusSetter::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    const int button = ButtonUnder(touch);
    if (button == 0) {
        Hide();
        return;
    }
    _ownerFingerId = fingerId;
    if (button > 0)
        Plus();
    else
        Minus();
    _isInflatingOrDeflating = true;
}

// Sliding from plus straight onto minus gives -1, which is still a button, so the press goes on
// and Minus is not called.
void PlusMinusSetter::OnTouchLeavingInflatorGUI(const GenericTouch& touch, int fingerId) {
    if (_isInflatingOrDeflating && fingerId == _ownerFingerId && !IsOnInflatorGUI(touch))
        StopInflateAndDeflate(touch, fingerId);
}

void PlusMinusSetter::StopInflateAndDeflate(const GenericTouch&, int fingerId) {
    if (!_isInflatingOrDeflating || fingerId != _ownerFingerId) return;
    _ownerFingerId = NO_FINGER;
    Released();
    _isInflatingOrDeflating = false;
}

} // namespace game
