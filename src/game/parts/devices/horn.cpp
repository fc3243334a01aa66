/*
 * Answers a hit on the bulb with a honk: animation, sound, particles, an event and a sideways
 * blast on nearby bodies. TriggeredRoutine drives the honk, and two flags share the state.
 * _isTriggering covers the honk itself, while _squeeze lasts until the bulb is free again and
 * blocks new honks meanwhile. Once the routine has ended, Update polls the bulb and releases the
 * squeeze. The stop event returns everything to rest through Reset.
 */
#include "game/parts/devices/horn.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/parts/devices/horn_collision_detector.h"

#include <algorithm>
#include <vector>

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(Horn);

namespace {
constexpr const char* SQUEEZE = "Squeeze";
constexpr const char* HONK_EFFECT_NORMAL = "EffectsGraphics/SoundCircle/HonkyCakeParticlesNormal";
constexpr const char* HONK_EFFECT_FLIPPED = "EffectsGraphics/SoundCircle/HonkyCakeParticlesFlipped";
/// The blast is swept from this far in front of the horn to as far behind it, world units.
constexpr double BLAST_DEPTH = 50;
/// The blast's strength falls by this share per unit of distance from the mouth, and turns against the
/// push beyond 4 units.
constexpr double FALL_OFF = 0.25;
} // namespace

void Horn::Start() {
    // These layers are taken out of both sweeps, the blast and the bulb test, by inverting the
    // mask there.
    _excludeMask = InventionController::touchMask | InventionController::guiMask | InventionController::ropeMask;
    _animator = GetComponent<engine::Animator>();
    SetSqueeze(false);
    if (engine::Transform* point = transform().Find("EffectPoint")) {
        _effectPointTransform = &point->object();
        if (engine::Transform* particles = point->Find("HornParticles"))
            _hornParticles = particles->object().GetComponent<engine::ParticleSystem>();
    }
    if (engine::Transform* parent = transform().Parent())
        _myInventionPart = parent->object().GetComponent<InventionPart>();
    if (engine::Transform* honker = transform().Find("Honker")) {
        _honkerTrans = &honker->object();
        _honkerCollider = honker->object().GetComponent<engine::SphereCollider>();
        // A detector that already has a horn keeps it; only an unclaimed one is tied to this horn.
        if (auto* detector = honker->object().GetComponentInChildren<HornCollisionDetector>(true);
            detector && !detector->_horn)
            detector->Init(*this);
    }
    // The test sphere is a tenth larger than the bulb, so that a body resting against its surface
    // is still found.
    if (engine::SphereCollider* bulb = _honkerCollider.Get()) _rayRadius = float(bulb->radius * 1.1);
    GameEventManager::startInventionEvent.Subscribe(this, &Horn::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &Horn::OnStopInvention);
}

bool Horn::IsFlipped() const { return _myInventionPart && _myInventionPart->isFlipped; }

void Horn::SetSqueeze(bool squeeze) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(SQUEEZE, squeeze);
}

void Horn::OnHonkerCollisionEnter(const engine::Contact&) {
    // A body that bounces or keeps touching the bulb causes no second honk, since _squeeze is
    // cleared only by Update or Reset.
    if (!_squeeze) StartRoutine("TriggeredRoutine", TriggeredRoutine());
}

engine::Routine Horn::TriggeredRoutine() {
    _squeeze = true;
    _isTriggering = true;
    SetSqueeze(true);
    // The blast waits for the next step instead of running with the start of the routine, which a
    // contact sets off.
    co_await engine::NextStep();
    Honk();
    co_await engine::Seconds(HONK_TIME);
    // _squeeze stays set on purpose here: from now on Update may run its check and decides when
    // the bulb springs back.
    _isTriggering = false;
}

void Horn::FaceEffectPoint() {
    SceneObject* point = _effectPointTransform.Get();
    if (!point) return;
    engine::Transform& t = point->transform();
    const double side = IsFlipped() ? -1 : 1;
    Vec3 position = t.LocalPosition(), scale = t.LocalScale();
    // Taking the absolute value first makes repeated calls harmless: a flipped horn turns 0.5 into
    // -0.5, and the next honk leaves it at -0.5.
    position.x = side * std::abs(position.x);
    scale.x = side * std::abs(scale.x);
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
}

void Horn::Honk() {
    FaceEffectPoint();
    if (engine::ParticleSystem* particles = _hornParticles.Get()) particles->Play();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::horn_honk, false, 1, 1);
    const Vec3 at = transform().Position();
    GameEventManager::ThrowHornBlownEvent({at.x, at.y}, IsFlipped());
    HonkPhysics();

    // The visible effect belongs to the EffectPoint below the side in use, which is a different
    // lookup from the one in Start. If a link is missing, only this effect is dropped, as sound,
    // event and blast have already happened.
    InventionPartCapabilities* caps = _myInventionPart ? _myInventionPart->GetInventionPartCapabilitys() : nullptr;
    SceneObject* side = caps ? (IsFlipped() ? caps->flippedParent.Get() : caps->normalParent.Get()) : nullptr;
    engine::Transform* mouth = side ? side->transform().Find("EffectPoint") : nullptr;
    if (!mouth) return;
    SceneObject* effect = engine::Templates::Instantiate(IsFlipped() ? HONK_EFFECT_FLIPPED : HONK_EFFECT_NORMAL,
                                                         mouth->Position(), mouth->Rotation(), mouth);
    if (!effect) return;
    honkEffect = effect;
    // The timer holds a reference that is checked when it fires, because the effect hangs under
    // the mouth and may be gone by then.
    engine::Ref<SceneObject> ref = effect;
    Invoke(HONK_EFFECT_TIME, [ref] {
        if (SceneObject* o = ref.Get()) SceneObject::Destroy(o);
    });
}

void Horn::HonkPhysics() {
    const bool flipped = IsFlipped();
    const Vec3 mouth{flipped ? -1.0 : 1.0, 0, 0};
    // The sphere's centre line lies BLAST_REACH to the side the horn faces, and the sweep covers
    // 50 units before and behind the horn, 100 in all.
    const Vec3 from = transform().Position() + BLAST_REACH * mouth - Vec3(0, 0, BLAST_DEPTH);
    const auto hits = engine::Physics::SphereCastAll({from, {0, 0, 1}}, BLAST_RADIUS, 2 * BLAST_DEPTH, ~_excludeMask);
    const Vec3 effectPoint =
        _effectPointTransform ? _effectPointTransform->transform().Position() : transform().Position();
    // A body with several colliders can be hit several times; this list makes sure it gets a
    // single impulse.
    std::vector<const engine::Rigidbody*> pushed;
    for (const engine::RaycastHit& hit : hits) {
        engine::Collider* collider = hit.collider;
        if (!collider || collider->isTrigger) continue;
        engine::Rigidbody* body = collider->AttachedRigidbody();
        if (!body || body->isKinematic) continue;
        if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        // Depth is left out, because the sweep runs along z and only the distance in the picture
        // plane should weaken the blast.
        const double d = glm::length(engine::Vec2(hit.point.x - effectPoint.x, hit.point.y - effectPoint.y));
        // At 2 units f is half of HORN_FORCE, at 4 units it is 0, and at 6 units it is minus half,
        // a pull toward the horn. Flipping mirrors the sign, since the push is along world x.
        double f = HORN_FORCE * (1 - FALL_OFF * d);
        if (flipped) f = -f;
        InventionPart* part = InventionController::GetInventionPart(collider->object().GetHandle());
        InventionPartCapabilities* caps = part ? part->GetInventionPartCapabilitys() : nullptr;
        if (!caps) continue;
        // All the position bits must be set to count as pinned; a body frozen on one axis alone
        // still takes the linear push.
        const bool pinned = (body->constraints & engine::FREEZE_POSITION) == engine::FREEZE_POSITION;
        if (!pinned) {
            if (!caps->isAffectedByWind) continue;
            body->AddForceAtPosition({2 * f, 0, 0}, hit.point, engine::ForceMode::Impulse);
        } else {
            // A body that cannot move is turned instead, and this needs both capabilities, whereas
            // a free body needs only isAffectedByWind.
            if (!caps->isRotatedByWind || !caps->isAffectedByWind) continue;
            // A body whose centre is above the effect point gets a positive torque about z, one
            // level with it or below a negative torque. A negative f or a flipped horn reverses
            // this.
            const double sign = effectPoint.y < collider->transform().Position().y ? 1 : -1;
            body->AddTorque({0, 0, sign * 2 * f}, engine::ForceMode::Impulse);
        }
        // Recorded only after an actual push, so a collider skipped for its capabilities does not
        // keep another collider of the same body from being tried.
        pushed.push_back(body);
    }
}

void Horn::Update() {
    if (!InventionController::isInventionRunning || _isTriggering) return;
    // The counter rises to the interval before a check, so an interval of 5 gives a check on every
    // sixth counted frame. Frames during a honk or outside a run are not counted.
    if (_framesSinceLastCheck == _checkInterval) {
        if (_squeeze) {
            // While something still rests on the bulb the horn stays squeezed and silent; the
            // first check that finds it free makes the next honk possible.
            _isColliding = SphereCastForCollision();
            if (!_isColliding) {
                _squeeze = false;
                SetSqueeze(false);
            }
        }
        _framesSinceLastCheck = 0;
    } else {
        ++_framesSinceLastCheck;
    }
}

bool Horn::SphereCastForCollision() const {
    SceneObject* bulb = _honkerTrans.Get();
    if (!bulb) return false;
    // Starting half the depth in front centres the sweep on the bulb.
    const Vec3 from = bulb->transform().Position() - Vec3(0, 0, _rayDepth * 0.5);
    const auto hits = engine::Physics::SphereCastAll({from, {0, 0, 1}}, _rayRadius, _rayDepth, ~_excludeMask);
    return std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastHit& hit) {
        // The horn's own colliders are passed over, or the bulb would find itself and never be
        // released. Unlike the blast, this test also counts colliders without a body.
        return hit.collider && !hit.collider->isTrigger && !hit.collider->transform().IsChildOf(transform());
    });
}

void Horn::OnStopInvention() {
    SetSqueeze(false);
    Reset();
}

void Horn::Reset() {
    // The flag is read before it is cleared below. Without the stop, a routine cut off in its
    // first step would still honk after the run has ended.
    if (_isTriggering) StopRoutine("TriggeredRoutine");
    _squeeze = false;
    _isTriggering = false;
    if (engine::ParticleSystem* particles = _hornParticles.Get()) particles->Stop(true);
    SetSqueeze(false);
}

} // namespace game
