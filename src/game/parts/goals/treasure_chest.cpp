/*
 * Opens the chest in two stages. An explosion inside the chest's hierarchy only turns on the lid's
 * spring; Update then watches the hinge angle and declares the goal once the lid has really swung.
 * The spring switch itself serves as the released state, so the stop handler has to turn it off as
 * well as clear isOpen.
 */
#include "game/parts/goals/treasure_chest.h"

#include "engine/physics/hinge_joint.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

namespace game {

REGISTER_COMPONENT(TreasureChest);

void TreasureChest::Start() {
    _transform = &transform();
    if (engine::Transform* lid = _transform->Find("Lid")) _lidJoint = lid->object().GetComponent<engine::HingeJoint>();
    if (engine::Transform* sparkles = _transform->Find("SparcleParticles"))
        _sparcles = sparkles->object().GetComponent<engine::ParticleSystem>();
    GameEventManager::igniteFireEvent.Subscribe(this, &TreasureChest::OnIgniteFireEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &TreasureChest::OnStopInventionEvent);
}

bool TreasureChest::IsReleased() const { return _lidJoint && _lidJoint->useSpring; }

void TreasureChest::OnIgniteFireEvent(engine::Transform* t, IgnitionType iType) {
    if (iType != IgnitionType::explosion || !InventionController::isInventionRunning || isOpen || !t || !_transform)
        return;
    if (!t->IsChildOf(*_transform)) return;
    // Passes the joint's own values back, so only the on/off switch changes.
    if (engine::HingeJoint* lid = _lidJoint.Get()) lid->SetSpring(true, lid->spring, lid->damper, lid->targetAngle);
}

void TreasureChest::Update() {
    if (!InventionController::isInventionRunning || isOpen || !IsReleased()) return;
    // Opening turns the angle negative: at -20 or exactly -25 the chest still waits, at -26 it
    // opens.
    if (_lidJoint->Angle() >= OPEN_ANGLE) return;
    // Set once per run, which keeps later frames from announcing the goal again.
    isOpen = true;
    GameEventManager::ThrowGoalAchivedEvent(nullptr);
    if (engine::ParticleSystem* sparkles = _sparcles.Get()) sparkles->Play();
}

void TreasureChest::OnStopInventionEvent() {
    if (engine::HingeJoint* lid = _lidJoint.Get()) lid->SetSpring(false, lid->spring, lid->damper, lid->targetAngle);
    isOpen = false;
    if (engine::ParticleSystem* sparkles = _sparcles.Get()) {
        sparkles->Stop(true);
        sparkles->Clear();
    }
}

} // namespace game
