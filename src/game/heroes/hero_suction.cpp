/*
 * Draws bodies toward the hero while its air is on. `Start` gives the hero to the relay on
 * "ColliderBeam", through which colliders in the area reach `EnteredBlowAreaTrigger`.
 * `WaitForTheShot` leads from the flinch into the suck animation and passes its length back, and
 * the stop handler silences and resets it all.
 */
#include "game/heroes/hero_suction.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/heroes/hero_suction_blow_area.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

namespace game {

REGISTER_COMPONENT(HeroSuction);

HeroSuction::HeroSuction()
    : AirHero({"Normal/Body/GunPivot/Gun/SuctionParticles", "Trigger/SuctionHeroBlowArea", SFX::suctionHero_voice,
               SFX::suctionHero_power, "SuctionSuck", +1}) {}

void HeroSuction::Start() {
    _animator = GetComponent<engine::Animator>();
    StartAir();
    if (engine::SceneObject* area = BlowArea())
        if (engine::Transform* beam = area->transform().Find("ColliderBeam"))
            if (auto* relay = beam->object().GetComponent<HeroSuctionBlowArea>()) relay->Init(*this);
    Hero::Start();
}

void HeroSuction::OnStopInventionEvent() {
    SetBool("Happy", false);
    ResetTrigger("Hit");
    ResetTrigger("SuctionSuck");
    SetTrigger("Reset");
    StopSound(SFX::suctionHero_power);
    StopSound(SFX::suctionHero_voice);
    if (engine::ParticleSystem* air = pSystem.Get()) air->Stop();
    Reset();
}

void HeroSuction::Reset() { ResetAir(); }

engine::Routine HeroSuction::WaitForTheShot(float& animDuration) {
    co_await AwaitAnimationState("Hit");
    PlaySound(SFX::suctionHero_voice, EffectRandom::Range(0.9f, 1.1f));
    SetTrigger("SuctionSuck");
    co_await AwaitAnimationState("SuctionSuck");
    // Read only after the "SuctionSuck" state is reached, since the length is that of the current
    // state. Without an animator the caller's value stays as it was.
    if (engine::Animator* a = _animator.Get()) animDuration = float(a->GetCurrentState(0).length);
}

void HeroSuction::EnteredBlowAreaTrigger(engine::Collider& collider) {
    engine::Rigidbody* body = AirBody(collider);
    if (!body) return;
    if (!HeldInPlace(*body)) {
        // Only the sign of the scale counts: at x scale 1 the force is -15, at -1 it is +15.
        // Unlike a held part, a free body needs no capabilities to be pulled.
        body->AddForce({transform().LocalScale().x <= 0 ? PULL : -PULL, 0, 0});
        if (engine::Rigidbody* self = _rigidbody.Get()) {
            engine::Vec3 v = self->Velocity();
            // Applied once for each body pulled, so two bodies in one step leave 0.1 * 0.1, or 1%,
            // of the sideways speed. The other axes keep theirs, so falling is not slowed.
            v.x *= SELF_BRAKE;
            self->SetVelocity(v);
        }
        return;
    }
    const InventionPart* part = InventionController::GetInventionPart(collider.object().GetHandle());
    const InventionPartCapabilities* caps = part ? part->GetInventionPartCapabilitys() : nullptr;
    // The leading minus makes this turn opposite to the one `HeroWind` gives from the same mouth
    // position and facing.
    if (caps && caps->isRotatedByWind) body->AddTorque({0, 0, -TURN * MouthBelow(*body) * ScaleSign()});
}

} // namespace game
