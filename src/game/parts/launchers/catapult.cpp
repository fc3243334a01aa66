/*
 * Holds the arms still until the shown side's rope is inactive, then swings the shown arm by
 * torque. Update watches the rope and sets `fired`; Step reads that flag and either pins the arms
 * or drives them, and only during a run. Run start and stop both go through ResetForcetoArm, which
 * freezes the arms and clears the flag.
 */
#include "game/parts/launchers/catapult.h"

#include "engine/core/time.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

namespace game {

REGISTER_COMPONENT(Catapult);

void Catapult::Describe(engine::Fields& fields) {
    fields("armRigidbody", armRigidbody)("armRigidbodyFlipped", armRigidbodyFlipped)("rope", rope)(
        "ropeFlipped", ropeFlipped)("forceOntheArm", forceOntheArm);
}

void Catapult::Start() {
    // Must be read before the loop below freezes the arm, or FireCatapult would restore a frozen
    // state. The normal arm's constraints serve for both arms.
    if (armRigidbody) originalRigidbodyConstraints = armRigidbody->constraints;
    for (engine::Rigidbody* arm : {armRigidbody.Get(), armRigidbodyFlipped.Get()})
        if (arm) arm->constraints = engine::FREEZE_ALL;
    ResetForcetoArm();
    GameEventManager::stopInventionEvent.Subscribe(this, &Catapult::OnStopInvention);
    GameEventManager::startInventionEvent.Subscribe(this, &Catapult::OnStartInvention);
}

void Catapult::ResetForcetoArm() {
    for (engine::Rigidbody* arm : {armRigidbody.Get(), armRigidbodyFlipped.Get()}) {
        if (!arm) continue;
        arm->constraints = engine::FREEZE_ALL;
        // Velocities are cleared only on a body that physics is moving; a kinematic one is just
        // turned back to its resting angle.
        if (!arm->isKinematic) {
            arm->SetVelocity({0, 0, 0});
            arm->SetAngularVelocity({0, 0, 0});
        }
        arm->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    fired = false;
}

void Catapult::FireCatapult() {
    for (engine::Rigidbody* arm : {armRigidbody.Get(), armRigidbodyFlipped.Get()})
        if (arm) arm->constraints = originalRigidbodyConstraints;
    fired = true;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::catapult_shoot, false, EffectRandom::Range(SHOOT_PITCH_LOW, SHOOT_PITCH_HIGH));
}

void Catapult::Update() {
    // Stays set until the next reset, so the release and its sound happen once.
    if (fired) return;
    engine::SceneObject* current = rope.Get();
    // An active parent means the normal side is shown; otherwise the flipped rope is watched. The
    // parent is tested rather than the rope, because an inactive rope under an active parent is
    // exactly the sign to fire.
    if (!current || !current->Parent() || !current->Parent()->IsActiveInHierarchy()) current = ropeFlipped.Get();
    if (current && !current->IsActiveInHierarchy()) FireCatapult();
}

void Catapult::Step() {
    if (!InventionController::isInventionRunning) return;
    if (fired) {
        // Torque has no effect on a kinematic body, so the hold from earlier steps has to be
        // lifted first.
        for (engine::Rigidbody* arm : {armRigidbody.Get(), armRigidbodyFlipped.Get()})
            if (arm) arm->isKinematic = false;
        ApplyForceToArm();
        return;
    }
    // Until the rope goes, the arms are kinematic, so a load in the spoon cannot push them down.
    // Motion is cleared before the switch, and arms already held are skipped.
    for (engine::Rigidbody* arm : {armRigidbody.Get(), armRigidbodyFlipped.Get()}) {
        if (!arm || arm->isKinematic) continue;
        arm->SetVelocity({0, 0, 0});
        arm->SetAngularVelocity({0, 0, 0});
        arm->isKinematic = true;
    }
}

void Catapult::ApplyForceToArm() {
    const bool normal = armRigidbody && armRigidbody->object().IsActiveInHierarchy();
    engine::Rigidbody* arm = normal ? armRigidbody.Get() : armRigidbodyFlipped.Get();
    if (!arm) return;
    // Puts the centre of mass at the body's own origin.
    arm->SetCenterOfMass({0, 0, 0});
    const engine::Vec3 axis = normal ? engine::Vec3(0, 0, -1) : engine::Vec3(0, 0, 1);
    // The setting is scaled by the step length: with a step of 0.008 s, a value of 1000 gives a
    // torque of 8 in each step.
    arm->AddTorque(axis * double(forceOntheArm) * engine::Time::STEP);
}

} // namespace game
