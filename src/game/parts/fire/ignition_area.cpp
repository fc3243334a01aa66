/*
 * Sweeps a sphere through the sensor's position in each update of a run and raises an ignition
 * event for the flames it meets. A flame that stays in reach raises the event again every frame,
 * so listeners must expect repeats.
 */
#include "game/parts/fire/ignition_area.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(IgnitionArea);

void IgnitionArea::Start() {
    _transform = &transform();
    inventionPart = InventionController::GetInventionPart(object().GetHandle());
    sc = object().GetComponentInChildren<engine::SphereCollider>(true);
}

void IgnitionArea::Update() {
    if (InventionController::isInventionRunning) SphereCastIgnition();
}

void IgnitionArea::SphereCastIgnition() {
    if (!_transform || !sc) return;
    // Looked up again when Start found no part. Without one, the sweep still runs and no flame
    // counts as its own.
    if (!inventionPart) inventionPart = InventionController::GetInventionPart(object().GetHandle());
    // A sensor at z 0 sweeps from -20 to 40.
    startP = _transform->Position() - engine::Vec3(0, 0, SWEEP_BACK);
    const InventionPart* own = inventionPart.Get();
    for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(
             engine::Ray{startP, engine::Vec3(0, 0, 1)}, sc->radius, SWEEP_LENGTH, InventionController::fireMask)) {
        const engine::Transform& flame = hit.collider->transform();
        // Otherwise a burning part would keep igniting itself with its own flame.
        if (own && flame.IsChildOf(own->transform())) continue;
        GameEventManager::ThrowIgniteFireEvent(_transform, IgnitionType::fire);
    }
}

} // namespace game
