/*
 * Watches the lever during a run and swaps the hatch hinge's limits once it has turned far enough.
 * _isLocked stays false after that, so pushing the lever back does not latch the hatch; only Reset
 * does.
 */
#include "game/parts/consequences/consequence_cage.h"

#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

REGISTER_COMPONENT(ConsequenceCage);

void ConsequenceCage::Start() {
    if (engine::Transform* cage = transform().Find("Cage")) _cage = &cage->object();
    if (engine::Transform* lever = transform().Find("Lever")) _lever = &lever->object();
    if (engine::Transform* hatch = transform().Find("Hatch"))
        _hatchHinge = hatch->object().GetComponent<engine::HingeJoint>();
    if (_hatchHinge) _hatchHinge->SetLimits(true, _lockedLimits.min, _lockedLimits.max);
    GameEventManager::stopInventionEvent.Subscribe(this, &ConsequenceCage::Reset);
}

double ConsequenceCage::LeverAngle() const {
    // A missing child reads as 0 degrees, so Update never opens such a cage.
    if (!_cage || !_lever) return 0;
    const engine::Quat a = _lever->transform().LocalRotation(), b = _cage->transform().LocalRotation();
    // The rotation that takes one to the other, as a single angle.
    const double dot = std::min(1.0, std::abs(glm::dot(a, b)));
    return glm::degrees(2 * std::acos(dot));
}

void ConsequenceCage::Update() {
    if (InventionController::isInventionRunning && _isLocked && LeverAngle() > OPEN_LEVER_ANGLE) Open();
}

void ConsequenceCage::Open() {
    if (!_isLocked) return;
    _isLocked = false;
    if (_hatchHinge) _hatchHinge->SetLimits(true, _openLimits.min, _openLimits.max);
}

void ConsequenceCage::Reset() {
    if (_hatchHinge) _hatchHinge->SetLimits(true, _lockedLimits.min, _lockedLimits.max);
    _isLocked = true;
}

} // namespace game
