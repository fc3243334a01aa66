#include "game/characters/consequence_character_hinge_on_start.h"

#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(ConsequenceCharacterHingeOnStart);

void ConsequenceCharacterHingeOnStart::Describe(engine::Fields& fields) {
    fields("hingeAtSceneObject", hingeAtSceneObject)("useSpring", useSpring)("spring", spring)("damper", damper)(
        "useLimits", useLimits)("minLimit", minLimit)("maxLimit", maxLimit);
}

void ConsequenceCharacterHingeOnStart::Start() {
    _sceneObject = &object();
    GameEventManager::startInventionEvent.Subscribe(this, &ConsequenceCharacterHingeOnStart::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &ConsequenceCharacterHingeOnStart::OnStopInvention);
}

void ConsequenceCharacterHingeOnStart::OnStartInvention() {
    engine::SceneObject* own = _sceneObject.Get();
    if (!own) return;
    OnStopInvention(); // a start without a stop before it must not leave two hinges
    engine::HingeJoint& hinge = own->AddComponent<engine::HingeJoint>();
    hinge.connectedBody = nullptr; // a fixed point of the world
    hinge.anchor = hingeAtSceneObject ? hingeAtSceneObject->transform().LocalPosition() : engine::Vec3(0);
    hinge.axis = {0, 0, 1};
    hinge.SetSpring(useSpring, spring, damper, 0);
    hinge.SetLimits(useLimits, minLimit, maxLimit);
    _hingeJoint = &hinge;
}

void ConsequenceCharacterHingeOnStart::OnStopInvention() {
    // At once, so that a run started in the same frame finds only its own hinge.
    if (engine::HingeJoint* hinge = _hingeJoint.Get()) engine::SceneObject::DestroyImmediate(hinge);
    _hingeJoint = nullptr;
}

} // namespace game
