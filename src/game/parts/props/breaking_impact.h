#pragma once
/// Whether a contact breaks something fragile (an egg, a snowball, a potion) that moves at
/// `averageVelocity` and breaks at `crashVelocity`:
///  - its own landing: its squared speed in the picture's plane, times how straight it meets the surface
///    (|normal · direction|), is above `crashVelocity`; or
///  - a part that hits it: that part's squared speed plus 1.5 per kg of its body is above half of it. A body
///    outside every part is no reason to break.
/// `self` is the fragile thing: its own bodies never break it. Triggers and soft surfaces (tagged "Soft")
/// are left to the caller.

#include "engine/core/math.h"

namespace engine {
struct ContactPoint;
class Transform;
} // namespace engine

namespace game {

bool BreakingImpact(const engine::ContactPoint& point, const engine::Vec3& averageVelocity, float crashVelocity,
                    const engine::Transform& self);

/// The contact point neither side of which is a trigger nor a soft surface.
bool IsHardContact(const engine::ContactPoint& point);

} // namespace game
