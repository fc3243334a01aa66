/*
 * Runs one shot as a single routine: flinch, shooting pose, one sweep that sets off other heroes,
 * then a burn counted down frame by frame. `_isTriggering` is held from the routine's start to its
 * end, and an activation that comes while it is set is dropped. Start finds the flame, makes the
 * flame area and lists its colliders, and the shot and `Reset` then work on those. `Reset` can cut
 * the shot at any point, so it undoes by itself what the routine's last lines would have undone.
 */
#include "game/heroes/hero_fire.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/heroes/hero_fire_blow_area.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

namespace game {

REGISTER_COMPONENT(HeroFire);

using engine::Vec3;

namespace {
// Looked up from the hero's root. Without this node the flame references stay empty, and a shot
// still sweeps and switches the area, only with no flame to see.
constexpr const char* FIRE_PARTICLES = "Normal/Body/GunPivot/Gun/FireParticles";
constexpr const char* BLOW_AREA = "Trigger/FireHeroBlowArea";
// The blast's sweep: from this far in front of the play plane, this far along +z.
constexpr double SWEEP_BACK = 10, SWEEP_LENGTH = 20;
} // namespace

void HeroFire::Describe(engine::Fields& fields) {
    fields("useAnimatorYielding", useAnimatorYielding)("timeBeforeTriggering", timeBeforeTriggering);
}

void HeroFire::Start() {
    Hero::Start();
    _rigidbody = GetComponent<engine::Rigidbody>();
    _guiAndTouchMask = InventionController::touchMask | InventionController::guiMask;
    SetTrigger("Reset");
    if (engine::Transform* point = transform().Find(FIRE_PARTICLES)) {
        _blowPointTransform = &point->object();
        pSystem = point->object().GetComponent<engine::ParticleSystem>();
    }
    if (engine::ParticleSystem* flame = pSystem.Get()) flame->SetEmissionEnabled(false);
    if (engine::SceneObject* area = engine::Templates::Instantiate(BLOW_AREA)) {
        if (engine::Transform* beam = area->transform().Find("ColliderBeam"))
            if (auto* marker = beam->object().GetComponent<HeroFireBlowArea>()) marker->Init(*this);
        area->transform().SetParent(&transform(), false);
        area->transform().SetLocalPosition(Vec3(0));
        area->transform().SetLocalScale(Vec3(1));
        _blowWindArea = area;
        for (engine::Collider* c : area->GetComponentsInChildren<engine::Collider>(true))
            _blowAreaTriggers.emplace_back(c);
    }
    // Must come after the loop above, since it reaches the colliders through the list filled
    // there. They stay off until a shot burns.
    SetBlowAreaEnabled(false);
}

// The sounds are started and stopped by key, not held by a component of this hero, so a shot cut
// off by the hero's end has to silence them here.
void HeroFire::OnDestroy() {
    StopSound(SFX::fireHero_power);
    StopSound(SFX::fireHero_voice);
}

void HeroFire::OnStartInventionEvent() {
    SetTrigger("Idle");
    if (_blowPointTransform) FaceForward(_blowPointTransform->transform());
}

void HeroFire::Reset() {
    SetBool("Happy", false);
    ResetTrigger("Hit");
    ResetTrigger("FireShoot");
    SetTrigger("Reset");
    StopSound(SFX::fireHero_power);
    StopSound(SFX::fireHero_voice);
    // A stopped routine does not reach its closing lines, so the flag, the area and the flame are
    // put back below. With the flag left set, `ActivatePower` would refuse every later shot.
    StopRoutine("TriggeredRoutine");
    _isTriggering = false;
    SetBlowAreaEnabled(false);
    engine::ParticleSystem* flame = pSystem.Get();
    if (flame) flame->SetEmissionEnabled(false);
    // The flame's facing comes from the part's flipped flag, not from undoing the run start's turn: a
    // reset that a freeze caused would otherwise leave it backwards for every later run.
    if (_blowPointTransform) FaceForward(_blowPointTransform->transform());
    // Switching emission off only ends new particles; this also removes those already in the air.
    // A shot that burns to its end skips this and lets them fade.
    if (flame) flame->Clear();
}

void HeroFire::SetBlowAreaEnabled(bool isEnabled) {
    for (const engine::Ref<engine::Collider>& c : _blowAreaTriggers)
        if (engine::Collider* collider = c.Get()) collider->SetEnabled(isEnabled);
}

// The flag alone is not enough: it is already set during the flinch, when the flame is not yet
// emitting.
bool HeroFire::IsBurning() const {
    const engine::ParticleSystem* flame = pSystem.Get();
    return _isTriggering && flame && flame->IsEmissionEnabled();
}

void HeroFire::ActivatePower() {
    if (!_isTriggering) StartRoutine("TriggeredRoutine", TriggeredRoutine());
    Hero::ActivatePower();
}

void HeroFire::DeactivatePower() {
    Hero::DeactivatePower();
    Reset();
}

engine::Routine HeroFire::TriggeredRoutine() {
    engine::Log::Debug("Start triggeredRoutine ");
    _isTriggering = true;
    co_await Flinch(useAnimatorYielding, timeBeforeTriggering);

    PlaySound(SFX::fireHero_voice, EffectRandom::Range(1.5f, 1.6f));
    SetTrigger("FireShoot");
    float animDuration = SHOT_LENGTH;
    // The state's own length replaces the fixed one: a state of 2 s burns for 1.6 s, while the
    // default 3.5 s gives 2.8 s. With no animator left, the default stands.
    if (useAnimatorYielding) {
        co_await AwaitAnimationState("FireShoot");
        if (engine::Animator* a = animator.Get()) animDuration = float(a->GetCurrentState(0).length);
    }
    co_await engine::NextStep();

    PlaySound(SFX::fireHero_power, EffectRandom::Range(0.9f, 1.1f));
    // The sweep is made once, before the burn, so a hero that comes into reach later is not set
    // off by it.
    ActivateOtherHeroesPowersInBlast();
    SetBlowAreaEnabled(true);
    if (engine::ParticleSystem* flame = pSystem.Get()) {
        if (!flame->IsPlaying()) flame->Play();
        flame->SetEmissionEnabled(true);
    }
    float waitTime = BURN_SHARE * animDuration;
    while (waitTime > 0) {
        co_await engine::NextFrame();
        waitTime -= float(engine::Time::Delta());
        // Tested anew each frame, so a hero that loses its footing in the middle of the burn is
        // pushed from then on.
        if (!CheckGrounded()) {
            engine::Rigidbody* body = _rigidbody.Get();
            // The root is mirrored by its x-scale, so the sign is taken from there: a scale of 1
            // pushes towards minus `Right()`, a scale of -1 towards plus.
            const double against = transform().LocalScale().x >= 0 ? -1 : 1;
            if (body) body->AddForce(transform().Right() * (RECOIL_FORCE * against));
        }
    }
    if (engine::ParticleSystem* flame = pSystem.Get()) flame->SetEmissionEnabled(false);
    SetBlowAreaEnabled(false);
    _isTriggering = false;
}

// A hero at x 5 facing right has its blast centred at 7.6, reaching from 6.1 to 9.1; flipped, the
// centre is 2.4. The sphere travels from 10 in front of the hero's depth to 10 behind it, so a
// part's own depth hardly matters.
void HeroFire::ActivateOtherHeroesPowersInBlast() {
    const InventionPart* own = OwnPart();
    const double facing = own && own->isFlipped ? -1 : 1;
    const Vec3 p = transform().Position();
    const engine::Ray ray{{p.x + BLAST_AHEAD * facing, p.y, p.z - SWEEP_BACK}, {0, 0, 1}};
    for (const engine::RaycastHit& hit :
         engine::Physics::SphereCastAll(ray, BLAST_RADIUS, SWEEP_LENGTH, ~_guiAndTouchMask)) {
        // Only solid colliders count. A hero met on several of them can be told more than once, so
        // receivers must bear repeats, as `ActivatePower` here does while a shot runs.
        if (!hit.collider || hit.collider->isTrigger) continue;
        InventionPart* part = InventionController::GetInventionPart(hit.collider->object().GetHandle());
        if (!part) continue;
        const InventionPartCapabilities* caps = part->GetInventionPartCapabilitys();
        if (caps && caps->isHero) GameEventManager::ThrowActivateHeroPowerEvent(part);
    }
}

} // namespace game
