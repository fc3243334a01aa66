#pragma once
/// The path of a hero's beam through the world, traced afresh every frame: straight ahead from its
/// origin, off every mirror (an object tagged "Reflective", whose reflecting face is the plane across its
/// right axis), to the first solid thing or star it meets, or on into the distance. The freeze hero and
/// the laser hero trace alike; what passes a beam and what a hit does is theirs.

#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Collider;
} // namespace engine

namespace game {

class BeamTracer {
public:
    struct Trace {
        /// Start and end twice, every bounce once between: what `BeamRenderer::Draw` takes.
        std::vector<engine::Vec3> path;
        /// Where a sparkle shows: every bounce and a hit end; none at a free end.
        std::vector<engine::Vec3> effectPoints;
        /// What the beam ended on (never a mirror); none at a free end.
        engine::Collider* hit = nullptr;
    };

    /// The most casts of one trace.
    int beamLimit = 50;
    /// The length of each cast, and of the free end, units.
    double segmentMaxLength = 35;
    /// Layers the beam passes through.
    uint32_t excludeMask = 0;
    /// Which trigger colliders stop the beam as well as every solid one; none stops it without this.
    std::function<bool(const engine::Collider&)> stopsAtTrigger;

    Trace Run(const engine::Vec3& origin, engine::Vec3 direction) const;

    static constexpr const char* REFLECTIVE_TAG = "Reflective";
    static constexpr const char* STAR_TAG = "Star";
};

} // namespace game
