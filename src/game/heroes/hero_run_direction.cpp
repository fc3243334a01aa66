/*
 * Colliders that enter the trigger are noted once each, and a countdown in `Update` empties the
 * whole list whenever it runs out.
 */
#include "game/heroes/hero_run_direction.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/heroes/hero_run.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(HeroRunDirection);

void HeroRunDirection::Init(HeroRun& hero) { heroRun = &hero; }

void HeroRunDirection::Update() {
    memTimer -= float(engine::Time::Delta());
    if (memTimer > 0) return;
    // Restarts from the full interval, so any overshoot of the last frame is dropped.
    memTimer = memTimeLegacy;
    mem.clear();
}

void HeroRunDirection::OnTriggerEntered(engine::Collider& other) {
    if (std::find(mem.begin(), mem.end(), engine::Ref<engine::Collider>(&other)) == mem.end()) mem.emplace_back(&other);
}

} // namespace game
