/*
 * Follows a beam cast by cast, each starting where the last one ended, until something stops it,
 * nothing is met or the casts are used up. Start and end go in twice because BeamRenderer::Draw
 * drops one point at either end.
 */
#include "game/heroes/beam_tracer.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace game {

using engine::Vec3;

BeamTracer::Trace BeamTracer::Run(const Vec3& origin, Vec3 direction) const {
    Trace trace;
    Vec3 p = origin;
    trace.path = {p, p};
    for (int cast = 0; cast < beamLimit; ++cast) {
        const std::vector<engine::RaycastHit> hits =
            engine::Physics::RaycastAll({p, direction}, segmentMaxLength, ~excludeMask);
        const engine::RaycastHit* first = nullptr;
        for (const engine::RaycastHit& hit : hits) { // nearest first
            if (!hit.collider) continue;
            if (!hit.collider->isTrigger || (stopsAtTrigger && stopsAtTrigger(*hit.collider))) {
                first = &hit;
                break;
            }
        }
        if (!first) break;
        p = first->point;
        trace.path.push_back(p);
        trace.effectPoints.push_back(p);
        if (first->collider->object().CompareTag(REFLECTIVE_TAG)) {
            const Vec3 n = first->collider->transform().Right();
            // Mirrors the direction: (1, 0) on n = (-0.707, 0.707) has a dot product of -0.707 and
            // becomes (0, 1). The sign of n makes no difference.
            direction -= 2 * glm::dot(direction, n) * n;
            continue;
        }
        trace.hit = first->collider;
        trace.path.push_back(p);
        return trace;
    }
    // Also reached when every allowed cast met a mirror; hit stays null either way.
    const Vec3 end = p + segmentMaxLength * direction;
    trace.path.push_back(end);
    trace.path.push_back(end);
    return trace;
}

} // namespace game
