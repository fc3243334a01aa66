/*
 * Keeps a list of parts that entered a trigger and switches their collision with one gate
 * collider. Start decides whether the component works at all. DispenseClosest only turns the
 * collision off for one listed part and leaves it in the list. During a run Update watches the
 * distances, turns the collision back on and drops the entry; Reset does so for the whole list on
 * the stop event.
 */
#include "game/parts/devices/dispenser.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(Dispenser);

void Dispenser::Start() {
    _detectionCollider = object().GetComponent<engine::Collider>();
    // The first missing requirement is logged and leaves _working false, which makes the trigger
    // callback return early and Gate() give null.
    if (!togglingCollider)
        engine::Log::Error("Quillomar: No togglingCollider set for Dispenser");
    else if (!_detectionCollider)
        engine::Log::Error("Quillomar: No trigger found for Dispenser");
    else if (!_detectionCollider->isTrigger)
        engine::Log::Error("Quillomar: Collider is not set to trigger for Dispenser");
    else
        _working = true;
    GameEventManager::stopInventionEvent.Subscribe(this, &Dispenser::Reset);
}

void Dispenser::OnTriggerEntered(engine::Collider& other) {
    if (!_working || !InventionController::isInventionRunning) return;
    if (other.isTrigger || !other.AttachedRigidbody()) return;
    AddToDispenseList(other);
}

void Dispenser::AddToDispenseList(engine::Collider& collider) {
    InventionPart* part = InventionController::GetInventionPart(collider.object().GetHandle());
    if (!part) return;
    // A part with several colliders can enter more than once, so its pointer is looked up before
    // it is added.
    if (std::any_of(_dispenserList.begin(), _dispenserList.end(), [&](const auto& p) { return p.Get() == part; }))
        return;
    _dispenserList.emplace_back(part);
}

void Dispenser::Update() {
    if (InventionController::isInventionRunning) RemoveObjectsTooFarAway();
}

const engine::Transform* Dispenser::Gate() const {
    engine::Collider* gate = _working ? togglingCollider.Get() : nullptr;
    return gate ? &gate->transform() : nullptr;
}

void Dispenser::LetPass(InventionPart& part, bool pass) {
    if (engine::Collider* gate = togglingCollider.Get()) part.SetIgnoreCollision(*gate, pass);
}

void Dispenser::RemoveObjectsTooFarAway() {
    const engine::Transform* gate = Gate();
    if (!gate) return;
    // Indices are only gathered here, because erasing inside the loop would shift the entries
    // still to be visited.
    for (size_t i = 0; i < _dispenserList.size(); ++i) {
        InventionPart* part = _dispenserList[i].Get();
        if (!part) {
            _removalList.push_back(i);
            continue;
        }
        if (glm::distance(gate->Position(), part->transform().Position()) > RELEASE_DISTANCE) {
            _removalList.push_back(i);
            if (part->object().IsActiveInHierarchy()) LetPass(*part, false);
        }
    }
    // Backwards, so that each index still points at its own entry; the others keep their order.
    for (auto i = _removalList.rbegin(); i != _removalList.rend(); ++i)
        _dispenserList.erase(_dispenserList.begin() + std::ptrdiff_t(*i));
    _removalList.clear();
}

void Dispenser::DispenseClosest() {
    const engine::Transform* gate = Gate();
    if (!gate) return;
    // The null closest lets the first live entry in, so the starting 0 in nearest is not compared.
    // Distances 1.2, 0.8 and 0.8 pick the second entry, as the third is not strictly nearer.
    InventionPart* closest = nullptr;
    double nearest = 0;
    for (const engine::Ref<InventionPart>& entry : _dispenserList) {
        InventionPart* part = entry.Get();
        if (!part) continue;
        const double distance = glm::distance(gate->Position(), part->transform().Position());
        if (!closest || distance < nearest) {
            closest = part;
            nearest = distance;
        }
    }
    if (closest) LetPass(*closest, true);
}

void Dispenser::Reset() {
    // Collision has to come back before the list is cleared, since the list is the only record
    // here of which parts may have been let through.
    for (const engine::Ref<InventionPart>& entry : _dispenserList)
        if (InventionPart* part = entry.Get(); part && part->object().IsActiveInHierarchy()) LetPass(*part, false);
    _dispenserList.clear();
    _removalList.clear();
}

} // namespace game
