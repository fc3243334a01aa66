/*
 * Works on pairs of colliders: entering the zone makes one collider and the platform ignore each
 * other and notes it in `_passing`, and leaving or a stop undoes both through Restore. Colliders
 * that have not entered still meet the platform.
 */
#include "game/parts/props/one_way_platform.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(OneWayPlatform);

void OneWayPlatform::Start() {
    _transform = &transform();
    _myTriggerCollider = object().GetComponent<engine::Collider>();
    GameEventManager::stopInventionEvent.Subscribe(this, &OneWayPlatform::OnStopInvention);
    if (!colliderToToggle)
        engine::Log::Error("Quillomar: No toggle collider set for OneWayPlatform");
    else if (!_myTriggerCollider)
        engine::Log::Error("Quillomar: No trigger collider for OneWayPlatform");
    else if (!_myTriggerCollider->isTrigger)
        engine::Log::Error("Quillomar: Collider is not set to trigger for OneWayPlatform");
}

// Triggers and colliders without a body are left out, and outside a run nothing passes.
bool OneWayPlatform::Passes(const engine::Collider& other) {
    return InventionController::isInventionRunning && !other.isTrigger && other.AttachedRigidbody();
}

void OneWayPlatform::OnTriggerEntered(engine::Collider& other) {
    engine::Collider* platform = colliderToToggle.Get();
    if (!platform || !Passes(other)) return;
    engine::Physics::IgnoreCollision(other, *platform, true);
    if (std::none_of(_passing.begin(), _passing.end(), [&](const auto& c) { return c.Get() == &other; }))
        _passing.emplace_back(&other);
}

// An exit while no run is on is passed over; OnStopInvention restores the pairs still noted.
void OneWayPlatform::OnTriggerExited(engine::Collider& other) {
    if (Passes(other)) Restore(other);
}

void OneWayPlatform::Restore(engine::Collider& other) {
    if (engine::Collider* platform = colliderToToggle.Get()) engine::Physics::IgnoreCollision(other, *platform, false);
    // Also drops entries whose collider no longer exists.
    std::erase_if(_passing, [&](const auto& c) { return !c || c.Get() == &other; });
}

void OneWayPlatform::OnStopInvention() {
    // A body still in the zone at the stop would otherwise fall through the platform in the next run.
    const std::vector<engine::Ref<engine::Collider>> passing = std::move(_passing);
    // Restore erases from `_passing`, so the loop goes over the moved-out list instead; the clear
    // makes sure the old one is empty.
    _passing.clear();
    for (const engine::Ref<engine::Collider>& other : passing)
        if (engine::Collider* c = other.Get()) Restore(*c);
}

} // namespace game
