#pragma once
/// Rays and sweeps against the scene's colliders. They see the live transforms (an object moved a moment
/// ago is hit where it is now) and exact shapes with no margin; a disabled collider, or one on an inactive
/// object, is never hit.
///
///     if (auto hit = Physics::Raycast(camera.ScreenPointToRay(p), 1000, Layers::Mask({"UI"})))
///         hit->collider->object() ...

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the body the collider is part of, or null
    Vec3 point{0};
    Vec3 normal{0};
    double distance = 0;
};

class Physics {
public:
    static constexpr uint32_t ALL_LAYERS = 0xffffffffu;

    /// The nearest collider on the ray. A collider the ray starts inside is passed through.
    static std::optional<RaycastHit> Raycast(const Ray& ray, double maxDistance, uint32_t layerMask = ALL_LAYERS,
                                             bool includeTriggers = true);
    /// Every collider on the ray, nearest first, one hit each.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, double maxDistance, uint32_t layerMask = ALL_LAYERS,
                                              bool includeTriggers = true);
    /// A ball of `radius` moved along the ray; colliders it starts in are hit at distance 0.
    static std::optional<RaycastHit> SphereCast(const Ray& ray, double radius, double maxDistance,
                                                uint32_t layerMask = ALL_LAYERS, bool includeTriggers = true);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, double radius, double maxDistance,
                                                 uint32_t layerMask = ALL_LAYERS, bool includeTriggers = true);

    /// Switches contacts between two colliders off or on, at once; it lasts while both exist, across runs.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    /// Whether contacts between the two are switched off.
    static bool IsIgnoringCollision(const Collider& a, const Collider& b);
    /// Whether two layers meet, as the layer table says.
    static bool LayersCollide(int a, int b);
};

} // namespace engine
