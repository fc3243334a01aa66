/*
 * Puts a hinge on the seesaw's middle when a run starts and destroys it when the run stops. Start
 * finds both middles, sets the limits and subscribes to the two events. _seesawHinge links the
 * handlers: the first stores the hinge that the second removes.
 */
#include "game/parts/scales/seesaw.h"

#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(Seesaw);

void Seesaw::Start() {
    _myInventionPart = GetComponent<InventionPart>();
    // The normal side tips toward positive angles, the flipped side, its mirror, toward negative ones.
    _normalLimits = {0, TILT_LIMIT};
    _flippedLimits = {-TILT_LIMIT, 0};
    if (engine::Transform* middle = transform().Find("Normal/Middle")) _seesawMiddle = &middle->object();
    if (engine::Transform* middle = transform().Find("Flipped/Middle")) _seesawMiddleFlipped = &middle->object();
    GameEventManager::startInventionEvent.Subscribe(this, &Seesaw::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Seesaw::OnStopInventionEvent);
}

void Seesaw::OnStartInventionEvent() {
    // Read at the start of each run, so a part flipped between runs gets the matching middle and
    // limits. Without an InventionPart the normal side is used.
    const bool flipped = _myInventionPart && _myInventionPart->isFlipped;
    engine::SceneObject* middle = flipped ? _seesawMiddleFlipped.Get() : _seesawMiddle.Get();
    if (!middle) return;
    engine::HingeJoint& hinge = middle->AddComponent<engine::HingeJoint>();
    const Limits& limits = flipped ? _flippedLimits : _normalLimits;
    hinge.axis = {0, 0, 1};
    hinge.SetSpring(false, 0, HINGE_DAMPER, 0);
    hinge.SetLimits(true, limits.min, limits.max);
    _seesawHinge = &hinge;
}

void Seesaw::OnStopInventionEvent() {
    if (engine::HingeJoint* hinge = _seesawHinge.Get()) engine::SceneObject::Destroy(hinge);
    _seesawHinge = nullptr;
}

} // namespace game
