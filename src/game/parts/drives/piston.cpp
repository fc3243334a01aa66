/*
 * Turns pushes of the piston head into bursts of spin on the wheel that fade during the run.
 * Update watches the distance from head to wheel, adds to `_targetForce` on a push, hands that
 * value to the wheel and then lessens it by the drag. The start of a run sets the drive direction;
 * its end clears the burst, the latch and the wheel's force.
 */
#include "game/parts/drives/piston.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/drives/belt_connector.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(Piston);

void Piston::Describe(engine::Fields& fields) {
    fields("myInventionPart", myInventionPart)("isTheFlippedPiston", isTheFlippedPiston);
}

void Piston::Start() {
    _transform = &transform();
    if (engine::Transform* parent = _transform->Parent()) _beltTrans = parent->Find("BeltWheel/Body");
    if (_beltTrans) {
        _beltConnector = _beltTrans->object().GetComponentInChildren<BeltConnector>(true);
        if (engine::Transform* arrow = _beltTrans->Find("BeltWheelArrowFlipped")) _beltFlippedGfx = &arrow->object();
    }
    _buttonTrans = _transform->Find("PistonHead");
    SetCorrectBeltGraphics();
    GameEventManager::startInventionEvent.Subscribe(this, &Piston::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Piston::OnStopInventionEvent);
    initialized = true;
    if (_buttonTrans && _beltTrans)
        _currentDistance = float(glm::distance(_buttonTrans->Position(), _beltTrans->Position()));
}

void Piston::OnEnable() {
    // Before Start the arrow has not been found yet, and Start sets it itself.
    if (initialized) SetCorrectBeltGraphics();
}

BeltConnector* Piston::Wheel() const { return _beltConnector.Get(); }

void Piston::SetCorrectBeltGraphics() {
    if (_beltFlippedGfx) _beltFlippedGfx->SetActive(isTheFlippedPiston);
}

void Piston::DetermineRotationDirection() {
    if (BeltConnector* wheel = _beltConnector.Get())
        wheel->SetDriveDirection(myInventionPart && myInventionPart->isFlipped);
}

void Piston::Reset() {
    _targetForce = 0;
    _headLatch.Release();
    if (BeltConnector* wheel = _beltConnector.Get()) wheel->beltConnectorForce = 0;
}

// Adds to what is left of the last burst, so quick pushes build up.
void Piston::AddRotationalForce() { _targetForce += float(engine::Time::Delta()) * PUSH_FORCE; }

void Piston::OnStartInventionEvent() { DetermineRotationDirection(); }

void Piston::OnStopInventionEvent() { Reset(); }

void Piston::Update() {
    if (!InventionController::isInventionRunning) return;
    BeltConnector* wheel = _beltConnector.Get();
    engine::Rigidbody* body = wheel ? wheel->GetComponent<engine::Rigidbody>() : nullptr;
    // The wheel is written to in frames where the head has moved; the fading below goes on in the
    // others too.
    if (_buttonTrans && _beltTrans && _buttonTrans->hasChanged) {
        _currentDistance = float(glm::distance(_buttonTrans->Position(), _beltTrans->Position()));
        if (_headLatch.Update(_currentDistance)) AddRotationalForce();
        if (wheel) {
            wheel->beltConnectorForce = _targetForce;
            wheel->strenght = PISTON_STRENGTH;
        }
        if (body) {
            // A sleeping body is woken first so that the new spin takes effect.
            if (body->IsSleeping()) body->WakeUp();
            body->SetAngularVelocity({0, 0, _targetForce});
        }
    }
    // The burst dies away by the wheel's drag, the same amount every frame.
    const float drag = body ? float(body->angularDrag) : 0;
    // A burst of 10 with a drag of 0.5 is gone after 20 frames. The floor at zero keeps it from
    // going negative and turning the wheel backwards; with no body the drag is zero and the burst
    // stays.
    _targetForce = std::max(_targetForce - drag, 0.0f);
}

} // namespace game
