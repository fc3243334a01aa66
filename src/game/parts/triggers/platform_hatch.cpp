/*
 * Adds the hinge when a run starts, compares its angle with the limit in Step and removes it when
 * the run stops.
 */
#include "game/parts/triggers/platform_hatch.h"

#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(PlatformHatch);

void PlatformHatch::Describe(engine::Fields& fields) {
    fields("latchSpring", latchSpring)("latchDamper", latchDamper)("openAngle", openAngle);
}

void PlatformHatch::Start() {
    GameEventManager::startInventionEvent.Subscribe(this, &PlatformHatch::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &PlatformHatch::OnStopInventionEvent);
}

void PlatformHatch::OnStartInventionEvent() {
    engine::HingeJoint& hinge = object().AddComponent<engine::HingeJoint>();
    hinge.axis = {0, 0, 1};
    hinge.SetSpring(true, latchSpring, latchDamper, 0);
    _hingeJoint = &hinge;
    _open = false;
}

void PlatformHatch::Step() {
    engine::HingeJoint* hinge = _hingeJoint.Get();
    // The sign of the angle is dropped, so a turn either way counts: with openAngle at 3, both -3
    // and 3 release the latch, while 2.7 leaves it shut.
    if (!hinge || _open || std::abs(hinge->Angle()) < openAngle) return;
    hinge->SetSpring(false, 0, 0, 0);
    // Further steps now return early, so the spring is released once a run.
    _open = true;
}

void PlatformHatch::OnStopInventionEvent() {
    if (engine::HingeJoint* hinge = _hingeJoint.Get()) engine::SceneObject::Destroy(hinge);
    _hingeJoint = nullptr;
    _open = false;
}

} // namespace game
