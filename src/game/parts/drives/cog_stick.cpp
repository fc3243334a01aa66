/*
 * Notes the local pose of stick and cog at start and puts both back each time a run stops. Start
 * must come first, as Reset reads the two saved poses. Each child is looked up by its path again
 * on every use, so a side without one is passed over.
 */
#include "game/parts/drives/cog_stick.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(CogStick);

namespace {
constexpr const char* STICK = "Normal/CogStickMoving";
constexpr const char* COG = "Normal/CogWheel";
} // namespace

void CogStick::Start() {
    if (const engine::Transform* stick = transform().Find(STICK)) originalLocalStickPosition = stick->LocalPosition();
    if (const engine::Transform* cog = transform().Find(COG)) originalLocalCogRotation = cog->LocalRotation();
    GameEventManager::startInventionEvent.Subscribe(this, &CogStick::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &CogStick::OnStopInventionEvent);
}

void CogStick::Reset() {
    if (engine::Transform* stick = transform().Find(STICK)) {
        stick->SetLocalPosition(originalLocalStickPosition);
        // The speed is cleared as well as the place, so that motion left from the run does not
        // carry the stick off again.
        if (engine::Rigidbody* body = stick->object().GetComponent<engine::Rigidbody>()) body->SetVelocity({0, 0, 0});
    }
    if (engine::Transform* cog = transform().Find(COG)) {
        cog->SetLocalRotation(originalLocalCogRotation);
        if (engine::Rigidbody* body = cog->object().GetComponent<engine::Rigidbody>())
            body->SetAngularVelocity({0, 0, 0});
    }
}

} // namespace game
