/*
 * Pushes, turns and sets off what stands in the hero's air. `Start` hands the hero to the relay on
 * "ColliderBeam", through which colliders reach `EnteredBlowAreaTrigger`, while `WaitForTheShot`
 * times the flinch before the blow and tells the caller how long the shot lasts. `Reset` serves
 * both a stop and a loss of power.
 */
#include "game/heroes/hero_wind.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/heroes/hero_wind_blow_area.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

namespace game {

REGISTER_COMPONENT(HeroWind);

HeroWind::HeroWind()
    : AirHero({"Normal/Body/GunPivot/Gun/WindParticles", "Trigger/WindHeroBlowArea", SFX::windHero_voice,
               SFX::windHero_power, "WindShoot", -1}) {}

void HeroWind::Describe(engine::Fields& fields) {
    fields("useAnimatorYielding", useAnimatorYielding)("timeBeforeTriggering", timeBeforeTriggering);
}

void HeroWind::Start() {
    Hero::Start();
    StartAir();
    if (engine::SceneObject* area = BlowArea())
        if (engine::Transform* beam = area->transform().Find("ColliderBeam"))
            if (auto* relay = beam->object().GetComponent<HeroWindBlowArea>()) relay->Init(*this);
}

void HeroWind::OnDestroy() {
    StopSound(SFX::windHero_power);
    StopSound(SFX::windHero_voice);
}

void HeroWind::Reset() {
    SetBool("Happy", false);
    ResetTrigger("Hit");
    ResetTrigger("WindShoot");
    SetTrigger("Reset");
    StopSound(SFX::windHero_power);
    StopSound(SFX::windHero_voice);
    ResetAir();
}

void HeroWind::DeactivatePower() {
    Hero::DeactivatePower();
    Reset();
}

engine::Routine HeroWind::WaitForTheShot(float& animDuration) {
    if (useAnimatorYielding)
        co_await AwaitAnimationState("Hit");
    else
        co_await engine::Seconds(timeBeforeTriggering);
    PlaySound(SFX::windHero_voice, EffectRandom::Range(0.9f, 1.1f));
    SetTrigger("WindShoot");
    // The fixed length holds unless an animator supplies the real one below. At 0.75 of 3.483 s,
    // the air flows for about 2.6 s.
    animDuration = SHOT_LENGTH;
    if (useAnimatorYielding) {
        co_await AwaitAnimationState("WindShoot");
        if (engine::Animator* a = animator.Get()) animDuration = float(a->GetCurrentState(0).length);
    }
}

void HeroWind::EnteredBlowAreaTrigger(engine::Collider& collider) {
    engine::Rigidbody* body = AirBody(collider);
    if (!body) return;
    InventionPart* part = InventionController::GetInventionPart(collider.object().GetHandle());
    const InventionPartCapabilities* caps = part ? part->GetInventionPartCapabilitys() : nullptr;
    const double step = engine::Time::Delta();
    if (!HeldInPlace(*body)) {
        // A free body without capabilities, or not marked as affected by wind, is not pushed.
        // Scaled by the step: 0.02 s would give 1500 * 0.02 = 30.
        if (caps && caps->isAffectedByWind) body->AddForce({PUSH * step * ScaleSign(), 0, 0});
    } else if (caps && caps->isRotatedByWind && caps->isAffectedByWind) {
        // With `flipDecidesRotation` the hero's side and height play no part: a flipped part gets
        // +1, an unflipped one -1, so a 0.02 s step turns it with +140 or -140.
        const double d = caps->flipDecidesRotation ? (part->isFlipped ? 1 : -1) : MouthBelow(*body) * ScaleSign();
        body->AddTorque({0, 0, d * TURN * step});
    }
    // Outside both branches on purpose of reach: a hero is set off whether it is free or held, and
    // even if the wind cannot move it.
    if (caps && caps->isHero) GameEventManager::ThrowActivateHeroPowerEvent(part);
}

} // namespace game
