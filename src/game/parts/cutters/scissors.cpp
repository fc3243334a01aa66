/*
 * Turns the closing of two blades into a cut. Update measures the gap between the blades' check
 * points: below one distance the spring is powered to pull them shut, below another the cut is
 * made. Cut places a short-lived area at the pivot, shows it to the rope manager and to listeners
 * such as CuttableObject, then destroys it. The flags _triggered and hasCut keep each step from
 * repeating until ResetScissors clears them.
 */
#include "game/parts/cutters/scissors.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/cutters/scissors_handle.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/rope.h"
#include "game/parts/ropes/rope_manager.h"

namespace game {

REGISTER_COMPONENT(Scissors);

using engine::SceneObject;
using engine::Transform;

void Scissors::Describe(engine::Fields& fields) { fields("scissorSpringStrength", scissorSpringStrength); }

void Scissors::Start() {
    _transform = &transform();
    const auto find = [this](const char* path) { return VantroUtil::GetChildByPath(&object(), path); };
    _rotatingTransform = find("CenterpiecePivot");
    _checkPointTop = find("CenterpiecePivot/Top/CheckTop");
    _checkPointBottom = find("CenterpiecePivot/Bottom/CheckBottom");
    Transform* b = _transform->Find("CenterpiecePivot/Bottom");
    Transform* t = _transform->Find("CenterpiecePivot/Top");
    if (!b || !t || !_checkPointTop || !_checkPointBottom || !_rotatingTransform) {
        engine::Log::Error("Scissors {} lack their blades or check points", object().Name());
        // Leaving here skips the handles, the spring and the event subscriptions, so incomplete
        // scissors do not react to a stop or to told cuts.
        return;
    }
    bottom = &b->object();
    top = &t->object();
    // The blades turn about the pivot, where their own origins are.
    for (SceneObject* blade : {bottom.Get(), top.Get()})
        if (engine::Rigidbody* body = blade->GetComponent<engine::Rigidbody>()) body->SetCenterOfMass({0, 0, 0});
    for (SceneObject* blade : {bottom.Get(), top.Get()}) {
        ScissorsHandle* handle = blade->GetComponent<ScissorsHandle>();
        // Blades whose template has no handle get one, so both can be given their link to these
        // scissors.
        if (!handle) handle = &blade->AddComponent<ScissorsHandle>();
        handle->Init(*this);
    }
    _scissorSpring = bottom->GetComponent<engine::SpringJoint>();
    if (const engine::Collider* collider = GetComponentInChildren<engine::Collider>(true))
        _myInventionPart = InventionController::GetInventionPart(collider->object().GetHandle());
    GameEventManager::stopInventionEvent.Subscribe(this, &Scissors::OnStopInventionEvent);
    GameEventManager::cutObjectEvent.Subscribe(this, &Scissors::OnCutObject);
}

double Scissors::BladeDistance() const {
    // Zero here means unknown, yet reads as fully closed. Callers must make sure that both check
    // points exist first, as Update does.
    if (!_checkPointTop || !_checkPointBottom) return 0;
    return glm::distance(_checkPointBottom->transform().Position(), _checkPointTop->transform().Position());
}

void Scissors::Update() {
    if (!InventionController::isInventionRunning || hasCut || !_checkPointTop || !_checkPointBottom) return;
    // The gap cannot have changed when neither check point has moved, so resting scissors skip the
    // measuring.
    if (!_checkPointTop->transform().hasChanged && !_checkPointBottom->transform().hasChanged) return;
    const double d = BladeDistance();
    if (d < _manualTrigDist) TriggeredScissorsManually();
    // Tested separately from the line above: blades that snap shut within one frame can power the
    // spring and cut in that same frame.
    if (d < _targetDist) Cut();
}

void Scissors::TriggeredScissorsManually() {
    if (_triggered) return;
    // Only the strength changes; the damper is passed back as it was. A zero strength in
    // ResetScissors likewise removes the pull but keeps the damping.
    if (engine::SpringJoint* spring = _scissorSpring.Get()) spring->SetSpring(scissorSpringStrength, spring->damper);
    _triggered = true;
}

void Scissors::ResetScissors() {
    if (engine::SpringJoint* spring = _scissorSpring.Get()) spring->SetSpring(0, spring->damper);
    _triggered = false;
    hasCut = false;
}

void Scissors::PlayCutSound() {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::scissors_cut, false, EffectRandom::Range(CUT_PITCH_LOW, CUT_PITCH_HIGH));
}

void Scissors::Cut() {
    // Set before anything else, so Update does not cut again on the next frame even if the area
    // cannot be made.
    hasCut = true;
    PlayCutSound();
    SceneObject* area = engine::Templates::Instantiate(CUT_AREA);
    if (!area || !_rotatingTransform) return;
    // Read before the new parent is set, as reparenting can change the local position; the
    // template's own offset is what must apply under the pivot.
    engine::Vec3 offset = area->transform().LocalPosition();
    area->transform().SetParent(&_rotatingTransform->transform());
    // Flipped scissors mirror the area: an offset of (0.5, 1, 0) becomes (-0.5, 1, 0).
    if (_myInventionPart && _myInventionPart->isFlipped) offset.x = -offset.x;
    area->transform().SetLocalPosition(offset);
    // The identity rotation, w first, lines the area up with the pivot however the blades are
    // turned.
    area->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    if (RopeManager* ropes = InventionController::ropeManager.Get()) ropes->CheckForRopeCuts(*area);
    GameEventManager::ThrowCutRopeEvent(area);
    // Destroyed last, because both the rope check and the event's listeners read the area and its
    // collider.
    SceneObject::Destroy(area);
}

void Scissors::OnCutObject(SceneObject* cuttedObject, SceneObject* cuttpreformingObject) {
    if (hasCut || !cuttedObject || !cuttpreformingObject || !_transform) return;
    // Cut events from other cutters are ignored: the performer must lie in the tree of these
    // scissors.
    if (!cuttpreformingObject->transform().IsChildOf(*_transform)) return;
    Rope* rope = cuttedObject->GetComponent<Rope>();
    if (!rope) return;
    PlayCutSound();
    // The rope is announced with both its attach points before it is disabled. This path leaves
    // hasCut alone, so a later closing of the blades can still make its own cut.
    GameEventManager::ThrowRopeWasCutEvent(rope, rope->startAttachPoint.Get(), rope->endAttachPoint.Get());
    rope->SetEnabled(false);
}

} // namespace game
