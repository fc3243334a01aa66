/*
 * Each frame of a run, a ball swept along z picks one collider as ground, reports it to the hero
 * and remembers it; a remembered collider that is no longer the pick is then reported as lost.
 * `Init` must have supplied the hero, or `Update` does nothing, and `Start` finds the part whose
 * own colliders are passed over.
 */
#include "game/heroes/hero_run_foot.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/heroes/hero_run.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(HeroRunFoot);

namespace {
// Farther than any hit can be, units: the first hit is taken over by any nearer one.
constexpr double NO_HIT_YET = 7777;
} // namespace

void HeroRunFoot::Init(HeroRun& hero) { heroRun = &hero; }

void HeroRunFoot::Start() {
    mem.clear();
    iPart = InventionController::GetInventionPart(object().GetHandle());
    if (InventionPart* part = iPart.Get()) _iPartTransform = &part->transform();
}

void HeroRunFoot::Update() {
    HeroRun* hero = heroRun.Get();
    if (!InventionController::isInventionRunning || !hero) return;
    p = transform().Position();
    const engine::Ray sweep{{p.x, p.y - SWEEP_DROP, p.z - SWEEP_BACK}, {0, 0, 1}};
    const std::vector<engine::RaycastHit> hits = engine::Physics::SphereCastAll(
        sweep, SWEEP_RADIUS, 2 * SWEEP_BACK, InventionController::normalInventionPartMask);
    const engine::Transform* part = _iPartTransform;
    engine::Collider* chosen = nullptr;
    double best = NO_HIT_YET;
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        // The first collider met is only a fallback and leaves `best` alone, so a foreign hit at
        // any distance below 7777 still replaces it, even if the hero's own collider lies nearer.
        if (!chosen) chosen = hit.collider;
        const double d = glm::length(engine::Vec2(hit.point.x - p.x, hit.point.y - p.y));
        if (best > d && !(part && hit.collider->transform().IsChildOf(*part))) {
            chosen = hit.collider;
            best = d;
        }
    }
    if (chosen) {
        hero->FootTriggerCollision(*chosen);
        if (std::find(mem.begin(), mem.end(), engine::Ref<engine::Collider>(chosen)) == mem.end())
            mem.emplace_back(chosen);
    }
    // Erasing invalidates the iterator, so the loop must end right after it; further stale entries
    // wait for later frames. An entry whose collider is gone is dropped without a report.
    for (auto it = mem.begin(); it != mem.end(); ++it) {
        if (it->Get() == chosen) continue;
        engine::Collider* lost = it->Get();
        mem.erase(it);
        if (lost) hero->FootTriggerCollisionExit(*lost);
        break;
    }
}

} // namespace game
