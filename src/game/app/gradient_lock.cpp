/*
 * Shifts two heights in a shared material as a joint moves. Start records the material's numbers
 * and turns them into offsets from the joint's height, and Update adds these to the joint's
 * current height. OnDestroy writes the recorded numbers back, since a shared material outlives
 * this component's use of it.
 */
#include "game/app/gradient_lock.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(GradientLock);

void GradientLock::Awake() {
    _transform = &transform();
    _jointTransform = joint ? &joint->transform() : nullptr;
}

void GradientLock::Start() {
    // Picks up a joint that was assigned only after Awake.
    if (!_jointTransform && joint) _jointTransform = &joint->transform();
    if (engine::Renderer* renderer = object().GetComponent<engine::Renderer>()) _material = renderer->sharedMaterial;
    if (!_material || !_jointTransform) return;
    _initialMaterialSettings = {_material->GetFloat(START), _material->GetFloat(END)};
    // The band keeps the distance from the joint that the material gives it at the joint's first height.
    const double height = _jointTransform->Position().y;
    // With a band from 3 to 5 and the joint at height 2, the offsets are 1 and 3; when the joint
    // reaches 4, Update sets 5 and 7.
    _startOffset = float(_initialMaterialSettings.x - height);
    _endOffset = float(_initialMaterialSettings.y - height);
    _lastJointPosition = _jointTransform->Position();
}

void GradientLock::Update() {
    if (!_material || !_jointTransform) return;
    const engine::Vec3 position = _jointTransform->Position();
    if (position == _lastJointPosition) return;
    _material->SetFloat(START, float(position.y) + _startOffset);
    _material->SetFloat(END, float(position.y) + _endOffset);
    _lastJointPosition = position;
}

void GradientLock::OnDestroy() {
    if (!_material) return;
    _material->SetFloat(START, float(_initialMaterialSettings.x));
    _material->SetFloat(END, float(_initialMaterialSettings.y));
}

} // namespace game
