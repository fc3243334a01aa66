/*
 * Drives a body along x at the speed of a cog's teeth during a run and stops it at the ends of its
 * travel. Start records the local x from which Step measures that travel.
 */
#include "game/parts/drives/cog_rack.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/invention_controller.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(CogRack);

void CogRack::Describe(engine::Fields& fields) {
    fields("cog", cog)("meshOffset", meshOffset)("travel", travel)("catchUpTime", catchUpTime);
}

void CogRack::Start() {
    _body = object().GetComponent<engine::Rigidbody>();
    _homeX = transform().LocalPosition().x;
}

// A spin of 2 with a meshOffset of 0.5 gives -1; without a cog the target is 0, so the body slows
// to rest.
double CogRack::TeethSpeed() const { return cog ? -cog->AngularVelocity().z * meshOffset : 0; }

void CogRack::Step() {
    engine::Rigidbody* body = _body.Get();
    if (!InventionController::isInventionRunning || !body || body->isKinematic) return;
    engine::Vec3 v = body->Velocity();
    v.x += (TeethSpeed() - v.x) * std::min(1.0, engine::Time::STEP / catchUpTime);
    // At either end of its slot the stick stops.
    engine::Transform& t = transform();
    const double x = t.LocalPosition().x - _homeX;
    // Only outward motion is cut, so the cog can still drive the body back from the limit.
    if ((x >= travel && v.x > 0) || (x <= -travel && v.x < 0)) {
        v.x = 0;
        engine::Vec3 local = t.LocalPosition();
        local.x = _homeX + std::clamp(x, -travel, travel);
        t.SetLocalPosition(local);
    }
    body->SetVelocity(v);
}

} // namespace game
