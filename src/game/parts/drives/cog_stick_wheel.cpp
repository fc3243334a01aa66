/*
 * Compares the sign of the cog's spin with the last one seen, once a frame, and pushes the shown
 * stick when they differ. Start finds the sticks and the wheel's body, and `dir` carries the sign
 * between frames. Without a wheel body nothing happens.
 */
#include "game/parts/drives/cog_stick_wheel.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/parts/drives/belt_connector.h"

namespace game {

REGISTER_COMPONENT(CogStickWheel);

void CogStickWheel::Start() {
    _normal = transform().Find("Normal/CogStickMoving");
    _flipped = transform().Find("Flipped/CogStickMoving");
    if (BeltConnector* wheel = object().GetComponentInChildren<BeltConnector>(true))
        rb = wheel->GetComponent<engine::Rigidbody>();
}

void CogStickWheel::Update() {
    if (!rb) return;
    // A cog at rest counts as +1, so slowing from a positive spin to a stop gives no kick.
    const int cur = rb->AngularVelocity().z >= 0 ? 1 : -1;
    if (dir == cur) return;
    engine::Transform* stick = _normal && _normal->object().IsActiveInHierarchy()     ? _normal
                               : _flipped && _flipped->object().IsActiveInHierarchy() ? _flipped
                                                                                      : nullptr;
    // `dir` still holds the old sign here: going from 1 to -1 pushes +400, from -1 to 1 pushes
    // -400.
    if (engine::Rigidbody* body = stick ? stick->object().GetComponent<engine::Rigidbody>() : nullptr)
        body->AddForce({dir == -1 ? -PUSH : PUSH, 0, 0});
    dir = cur;
}

} // namespace game
