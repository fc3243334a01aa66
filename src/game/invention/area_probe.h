#pragma once
/// What lies at a point of the play plane: a ball of `radius` swept through the point along the view axis,
/// from 10 units in front of the picture to 10 behind it, against the layers that invention parts collide
/// on. Only solid colliders are answered (triggers are left out), in the order the physics finds them.
/// Parts use it to ask "is anything of another part here?" (a button's cap, a cannon's mouth) and "who is
/// near me?" (a ringing clock waking the heroes beside it).

#include "engine/core/math.h"

#include <vector>

namespace engine {
struct RaycastHit;
}

namespace game {

/// Half the length of the sweep, units: deeper than any part, so the whole depth of the picture is seen.
inline constexpr double AREA_PROBE_HALF_DEPTH = 10;

std::vector<engine::RaycastHit> AreaProbe(const engine::Vec3& point, double radius);

} // namespace game
