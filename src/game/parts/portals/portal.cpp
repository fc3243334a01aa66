/*
 * Moves loose parts from one gate to another while a run is on. The start event adds each
 * subscribed portal to the shared levelPortals list. From then on a trigger contact goes through
 * Enter to TeleportRoutine, which draws the part in, asks GetExitPortal for a gate and sets the
 * part down there. The part's teleporting mark prevents a second entry, and isUsedAsExit reserves
 * a gate for one arrival at a time. The stop event cancels the routines and empties the list.
 */
#include "game/parts/portals/portal.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

#include <algorithm>

namespace game {

using engine::Collider;
using engine::RaycastHit;
using engine::Ref;
using engine::Vec3;

REGISTER_COMPONENT(Portal);

namespace {

constexpr const char* TELEPORT_ROUTINE = "TeleportRoutine";
/// Each pass through a portal sounds a little different.
constexpr float LOW_PITCH = 0.95f, HIGH_PITCH = 1.05f;

void PlayOnce(const char* key) {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(key, false, EffectRandom::Range(LOW_PITCH, HIGH_PITCH), 1);
}

void StopSounds() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopSound(SFX::teleportHero_teleportIn);
        sounds->StopSound(SFX::teleportHero_teleportOut);
    }
}

// Steps by an absolute distance, not by a fraction, and never overshoots: from (0, 0, 0) to (3, 4,
// 0) with maxDelta 1 the length is 5 and the result is (0.6, 0.8, 0). The zero-length test keeps
// the division from being reached when both points are equal.
Vec3 MoveTowards(const Vec3& from, const Vec3& to, double maxDelta) {
    const Vec3 d = to - from;
    const double length = glm::length(d);
    return length <= maxDelta || length == 0 ? to : from + d / length * maxDelta;
}

} // namespace

void Portal::Awake() {
    if (engine::Transform* graphics = transform().Find("Graphics")) _graphics = &graphics->object();
    if (engine::Transform* blocked = transform().Find("PortalBlockedEffect"))
        _portalBlockedEffect = blocked->object().GetComponent<engine::ParticleSystem>();
}

void Portal::Start() {
    _myInventionPart = OwnPart();
    // A portal joins levelPortals only through this event, so it must have started before the run
    // does to take part in it.
    GameEventManager::startInventionEvent.Subscribe(this, &Portal::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &Portal::OnStopInvention);
}

void Portal::OnDestroy() {
    StopSounds();
    // References whose portal has already gone are swept out along with this one.
    std::erase_if(levelPortals, [this](const Ref<Portal>& p) { return p.Get() == this || !p; });
}

// Looks from the nearest source to the farthest: a part on this object, then the one the
// controller maps to its handle, then one further up the hierarchy. The result may be null.
InventionPart* Portal::OwnPart() const {
    if (InventionPart* own = object().GetComponent<InventionPart>()) return own;
    if (InventionPart* mapped = InventionController::GetInventionPart(object().GetHandle())) return mapped;
    return object().GetComponentInParent<InventionPart>();
}

Vec3 Portal::Position() const { return transform().Position(); }

void Portal::SetEnabled(bool isEnable) {
    isEnabled = isEnable;
    if (_graphics) _graphics->SetActive(isEnable);
    if (isEnable) UpdatePosition();
}

void Portal::UpdatePosition() {
    if (_owner && _ownerPoint) transform().SetPosition(_ownerPoint->GetPortalEffectPosition());
}

// With a centre at z = 0 and a radius of 1.1 the sphere starts at z = -2.2 and travels 4.4, ending
// at z = 2.2, so the sweep reaches equally far on both sides of the portal.
std::vector<RaycastHit> Portal::Sweep(const Vec3& centre, double radius) {
    // From behind the portal, forward through it along the view axis.
    const engine::Ray ray{centre - Vec3(0, 0, 2 * radius), Vec3(0, 0, 1)};
    std::vector<RaycastHit> hits =
        engine::Physics::SphereCastAll(ray, radius, 4 * radius, InventionController::normalInventionPartMask);
    if (hits.size() > size_t(MAX_NR_OF_HIT_COLLIDERS)) hits.resize(MAX_NR_OF_HIT_COLLIDERS);
    return hits;
}

// Triggers and colliders without a part never block. With onlyUnteleportable a movable part is
// passed over and the search goes on; without it the first foreign part settles the answer.
bool Portal::IsBlockedBy(const std::vector<RaycastHit>& hits, bool onlyUnteleportable) const {
    const InventionPart* own = _myInventionPart.Get();
    for (const RaycastHit& hit : hits) {
        if (!hit.collider || hit.collider->isTrigger) continue;
        InventionPart* part = InventionController::GetInventionPart(hit.collider->object().GetHandle());
        if (!part) {
            engine::Log::Info("Null ipart {}", hit.collider->object().Name());
            continue;
        }
        if (part == own) continue;
        if (!onlyUnteleportable) return true;
        const InventionPartCapabilities* caps = part->GetInventionPartCapabilitys();
        // A part without capabilities counts as one that cannot be moved, just as Enter refuses
        // it.
        if (!caps || !caps->isTeleportable) return true;
    }
    return false;
}

bool Portal::IsPortalCreationBlocked() { return IsBlockedBy(Sweep(Position(), PORTAL_RADIUS), true); }

bool Portal::IsPortalBlocked() {
    // A smaller sweep than the portal's own: a part that only grazes its rim does not block it.
    return IsBlockedBy(Sweep(Position(), BLOCKED_RADIUS), false);
}

bool Portal::IsOverlappingAnotherPortal() const {
    const Vec3 here = Position();
    for (const Ref<Portal>& other : levelPortals) {
        if (!other || other.Get() == this || !other->isEnabled) continue;
        const Vec3 there = other->Position();
        // Depth is ignored. The limit is 2 * 1.1 = 2.2 units between centres, so portals 2 units
        // apart overlap and portals 2.5 apart do not.
        if (glm::length(engine::Vec2(there.x - here.x, there.y - here.y)) < 2 * PORTAL_RADIUS) return true;
    }
    return false;
}

void Portal::ShowPortalBlockedEffect() {
    if (_portalBlockedEffect) _portalBlockedEffect->Play();
}

Portal* Portal::GetExitPortal() {
    // A single entry can only offer the entrance itself, so there is no way out.
    if (levelPortals.size() <= 1) return nullptr;
    for (const Ref<Portal>& candidate : levelPortals) {
        Portal* exit = candidate.Get();
        // The sweep in IsPortalBlocked comes last, so it is made only for portals that pass the
        // cheap tests.
        if (!exit || exit == this || !exit->isEnabled || exit->isUsedAsExit || exit->IsPortalBlocked()) continue;
        // Reserved before returning, so another part looking for an exit skips this gate. The
        // caller has to clear the flag once the part is out.
        exit->isUsedAsExit = true;
        return exit;
    }
    return nullptr;
}

bool Portal::IsPortalContainsInventionPart(const Portal& portal, const InventionPart& iPart) {
    for (const RaycastHit& hit : Sweep(portal.Position(), PORTAL_RADIUS))
        if (hit.collider && IsValidTeleportationCollider(*hit.collider) &&
            InventionController::GetInventionPart(hit.collider->object().GetHandle()) == &iPart)
            return true;
    return false;
}

// False both for a part that remembers no portal and for one that remembers this one.
// TeleportRoutine sets that memory on entry and clears it after the part has left the exit.
bool Portal::IsInventionPartTeleportingFromOtherPortal(const InventionPart& iPart) const {
    const Portal* last = iPart.lastUsedTeleportationPortal.Get();
    return last && last != this;
}

bool Portal::IsValidTeleportationCollider(const Collider& other) {
    const int layer = other.object().Layer();
    // The range test comes first because shifting a 32-bit mask by a negative amount or by 32 and
    // more is undefined. For layer 5 the shift brings bit 5 of the mask down to bit 0.
    if (layer < 0 || layer >= 32 || !((InventionController::normalInventionPartMask >> layer) & 1u)) return false;
    if (other.isTrigger) return false;
    const engine::Rigidbody* body = other.AttachedRigidbody();
    return body && !body->isKinematic && !other.object().CompareTag(PORTAL_TAG);
}

void Portal::Enter(Collider& other) {
    if (!InventionController::isInventionRunning || !isEnabled || !IsValidTeleportationCollider(other)) return;
    InventionPart* part = InventionController::GetInventionPart(other.object().GetHandle());
    if (!part) {
        engine::Log::Info("Null iPart");
        return;
    }
    const InventionPartCapabilities* caps = part->GetInventionPartCapabilitys();
    if (!caps || !caps->isTeleportable || part->IsTeleporting()) return;
    // Marked before the routine starts, because Enter also runs for colliders that stay in the
    // trigger and would otherwise start a second routine for the same part. The mark also keeps
    // the exit portal from taking the part as it arrives.
    part->SetTeleporting(true);
    // Each part goes through in a routine of its own, so that two can pass at once.
    StartRoutine(TELEPORT_ROUTINE, TeleportRoutine(part));
}

engine::Routine Portal::TeleportRoutine(Ref<InventionPart> part) {
    // Read before the shrinking begins, as this is the size the part gets back at the exit.
    const Vec3 scale = part->transform().LocalScale();
    part->StorePhysics();
    co_await engine::NextStep();
    // The part can be destroyed during any wait, so the reference is tested again after each one.
    if (!part) co_return;
    PlayOnce(SFX::teleportHero_teleportIn);
    part->DeactivateRigidbody();
    GameEventManager::ThrowInventionPartTeleportedEvent(part.Get());
    part->SetCollidersEnabled(false);
    part->lastUsedTeleportationPortal = this;
    // The part keeps its own depth; only x and y are drawn to the portal's centre.
    const Vec3 target{Position().x, Position().y, part->transform().Position().z};
    for (double elapsed = 0; elapsed <= ANIMATION_TIME; elapsed += engine::Time::Delta()) {
        const double t = elapsed / ANIMATION_TIME;
        // Here t is the largest step in units for this frame, so the pull grows as time passes:
        // nothing at 0 s, up to half a unit at 0.1 s, up to one unit at 0.2 s.
        part->transform().SetPosition(MoveTowards(part->transform().Position(), target, t));
        part->transform().SetLocalScale(MoveTowards(part->transform().LocalScale(), Vec3(SHRUNK_SCALE), t));
        co_await engine::NextFrame();
        if (!part) co_return;
    }
    Portal* exit = GetExitPortal();
    if (!exit) {
        // Nowhere to come out: gone until the run stops, and still counted as passing through.
        part->RemoveObject(false);
        co_return;
    }
    // The exit may be destroyed while the part is still leaving it, so the waits below hold a
    // reference rather than the bare pointer.
    const Ref<Portal> exitRef = exit;
    part->transform().SetPosition({exit->Position().x, exit->Position().y, part->transform().Position().z});
    part->transform().SetLocalScale(scale);
    PlayOnce(SFX::teleportHero_teleportOut);
    part->ActivateRigidbody();
    part->SetCollidersEnabled(true);
    // Stored motion is put back last, after the body and its colliders are active again.
    part->RestorePhysics();
    co_await engine::NextStep();
    while (part && exitRef && IsPortalContainsInventionPart(*exitRef, *part)) co_await engine::NextStep();
    if (part) {
        // Cleared only when the part is clear of the exit's mouth; any earlier and the exit would
        // take it straight back in.
        part->SetTeleporting(false);
        part->lastUsedTeleportationPortal = nullptr;
    }
    // Released even if the part was destroyed on its way out, or the gate would stay reserved for
    // the rest of the run.
    if (exitRef) exitRef->isUsedAsExit = false;
}

void Portal::OnStartInvention() {
    _myInventionPart = OwnPart();
    levelPortals.emplace_back(this);
}

void Portal::OnStopInvention() {
    // A cancelled routine never reaches its last lines, which is why the exit reservation is
    // cleared here as well.
    StopAllRoutines();
    isUsedAsExit = false;
    if (_portalBlockedEffect) _portalBlockedEffect->Stop(true);
    StopSounds();
    levelPortals.clear();
}

} // namespace game
