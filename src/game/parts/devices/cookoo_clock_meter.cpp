/*
 * Stretches a bar along x to match the clock's meterVolumes: Start finds the clock on this object
 * or an ancestor and sets the width outright, then Update closes later gaps at a bounded rate.
 */
#include "game/parts/devices/cookoo_clock_meter.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/parts/devices/cookoo_clock.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(CookooClockMeter);

void CookooClockMeter::Start() {
    for (engine::SceneObject* o = &object(); o && !cookoClock; o = o->Parent())
        cookoClock = o->GetComponent<CookooClock>();
    if (!cookoClock) return;
    engine::Vec3 scale = transform().LocalScale();
    scale.x = cookoClock->meterVolumes;
    transform().SetLocalScale(scale);
}

void CookooClockMeter::Update() {
    if (!cookoClock) return;
    engine::Vec3 scale = transform().LocalScale();
    const double step = FOLLOW_SPEED * engine::Time::SmoothDelta();
    // With a step of 0.04, a gap of 0.1 moves the bar by 0.04, while a gap of 0.03 closes exactly
    // without overshooting.
    scale.x += std::clamp(double(cookoClock->meterVolumes) - scale.x, -step, step);
    transform().SetLocalScale(scale);
}

} // namespace game
