/*
 * Answers scene queries by passing them to the current physics system's world and turning the ids
 * that come back into components. The ray and sweep calls share one helper, which syncs the scene
 * into the world first so that objects moved a moment ago are hit where they stand. With no
 * current system, queries find nothing, ignoring a pair does nothing and layers count as
 * colliding.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace engine {

namespace {

// An empty `radius` asks for a thin ray, a set one for a ball. `nearestOnly` picks the world's
// single-hit query, so the result then holds one entry at most.
std::vector<RaycastHit> Cast(const Ray& ray, std::optional<double> radius, double maxDistance, uint32_t layerMask,
                             bool includeTriggers, bool nearestOnly) {
    std::vector<RaycastHit> hits;
    auto* system = PhysicsSystem::Current();
    if (!system) return hits;
    system->Sync();
    const QueryFilter filter{layerMask, includeTriggers};
    PhysicsWorld& world = system->world();
    std::vector<QueryHit> found;
    if (radius) {
        if (nearestOnly) {
            if (auto hit = world.SphereCast(ray, *radius, maxDistance, filter)) found.push_back(*hit);
        } else {
            found = world.SphereCastAll(ray, *radius, maxDistance, filter);
        }
    } else if (nearestOnly) {
        if (auto hit = world.Raycast(ray, maxDistance, filter)) found.push_back(*hit);
    } else {
        found = world.RaycastAll(ray, maxDistance, filter);
    }
    // The world's order is kept. A hit whose collider component is gone is dropped, while a hit
    // without a rigidbody stays, with null for the body.
    for (const QueryHit& hit : found)
        if (Collider* c = system->ColliderOf(hit.collider))
            hits.push_back({c, system->BodyOf(hit.body), hit.point, hit.normal, hit.distance});
    return hits;
}

std::optional<RaycastHit> First(std::vector<RaycastHit> hits) {
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, double maxDistance, uint32_t layerMask,
                                           bool includeTriggers) {
    return First(Cast(ray, std::nullopt, maxDistance, layerMask, includeTriggers, true));
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, double maxDistance, uint32_t layerMask,
                                            bool includeTriggers) {
    return Cast(ray, std::nullopt, maxDistance, layerMask, includeTriggers, false);
}
std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, double radius, double maxDistance, uint32_t layerMask,
                                              bool includeTriggers) {
    return First(Cast(ray, radius, maxDistance, layerMask, includeTriggers, true));
}
std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, double radius, double maxDistance, uint32_t layerMask,
                                               bool includeTriggers) {
    return Cast(ray, radius, maxDistance, layerMask, includeTriggers, false);
}

bool Physics::IsIgnoringCollision(const Collider& a, const Collider& b) {
    auto* system = PhysicsSystem::Current();
    return system && system->IsIgnoringCollision(a, b);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (auto* system = PhysicsSystem::Current()) system->IgnoreCollision(a, b, ignore);
}

bool Physics::LayersCollide(int a, int b) {
    auto* system = PhysicsSystem::Current();
    // With no system there is no table to keep layers apart, so the answer is yes.
    return !system || system->world().LayersCollide(a, b);
}

} // namespace engine
