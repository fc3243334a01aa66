/*
 * Finds what lies around a point with a sphere swept along the depth axis, then pushes, ignites or
 * removes it. The three operations share CameraSweep for the ray and PushAway for the impulse, and
 * keep no state between calls. A sweep reports colliders, while forces and removal apply to a
 * whole body or part, so each operation keeps a list of those it has dealt with.
 */
#include "game/parts/fire/explosion_control.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/parts/fire/ignition_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

REGISTER_COMPONENT(ExplosionControl);

using engine::Physics;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::Vec3;

namespace {

// A scene with no camera (a test's bare invention) is looked at from where the level camera stands.
constexpr double LEVEL_CAMERA_Z = -985;
constexpr double LEVEL_CAMERA_FAR = 3000;
// The puff's sweep has no end: far past anything in a level.
constexpr double UNBOUNDED = 1e6;

/// The sweep from the camera's depth into the picture through (x, y), and how far it goes.
engine::Ray CameraSweep(const Vec3& centre, double& length) {
    // The ray starts at the camera's z but at the centre's x and y, so the camera's own sideways
    // position plays no role.
    const engine::Camera* camera = engine::Camera::Main();
    const double z = camera ? camera->transform().Position().z : LEVEL_CAMERA_Z;
    length = camera ? camera->farClip : LEVEL_CAMERA_FAR;
    return engine::Ray{Vec3(centre.x, centre.y, z), Vec3(0, 0, 1)};
}

bool Contains(const std::vector<const void*>& list, const void* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

// The vector is taken in all three axes, so depth counts although the sweep ignores it: a body 3
// units across and 4 deep is at distance 5 and gets 50 / 5 = 10 from a blast.
Vec3 ExplosionControl::PushAway(const Vec3& centre, const Vec3& at, double strength) {
    const Vec3 away = at - centre;
    const double distance = glm::length(away);
    // Without this return, a body exactly at the centre would lead to a division by zero.
    if (distance <= MIN_PUSH_DISTANCE) return Vec3(0);
    // The direction uses the real distance, the strength the raised one. With strength 50, a body
    // 2 units away gets 25, and one at 0.1 gets 50 / 0.5 = 100, which is the most a blast gives.
    return away / distance * (strength / std::max(distance, CLOSEST_PUSH_DISTANCE));
}

void ExplosionControl::GrabSurroundingObjectsAndExplodeForceThem(const Vec3& position, double explosionRadius) {
    double length = 0;
    const engine::Ray ray = CameraSweep(position, length);
    const std::vector<RaycastHit> hits =
        Physics::SphereCastAll(ray, explosionRadius, length, InventionController::normalInventionPartMask, false);
    // Local to this call: an ignition below may set off another blast, which keeps its own list
    // and may push the same bodies again.
    std::vector<const void*> handled;
    for (const RaycastHit& hit : hits) {
        engine::Collider* collider = hit.collider;
        if (!collider || collider->object().Layer() == InventionController::collisionIndicatorLayer) continue;
        Rigidbody* body = hit.rigidbody;
        // Nothing to push here, so the collider's own transform is announced as ignited, once for
        // each such collider.
        if (!body) {
            GameEventManager::ThrowIgniteFireEvent(&collider->transform(), IgnitionType::explosion);
            continue;
        }
        // A body with several colliders comes up once per collider, and would otherwise be pushed
        // and ignited each time.
        if (Contains(handled, body)) continue;
        if (InventionPart* part = InventionController::GetInventionPart(body->object().GetHandle()))
            if (IgnitionArea* sensor = part->object().GetComponentInChildren<IgnitionArea>())
                GameEventManager::ThrowIgniteFireEvent(&sensor->transform(), IgnitionType::explosion);
        // The ignition above may have set off a chain that destroyed this body's part.
        if (body->object().IsActiveInHierarchy())
            body->AddForce(PushAway(position, body->transform().Position(), EXPLOSION_IMPULSE),
                           engine::ForceMode::Impulse);
        handled.push_back(body);
    }
}

void ExplosionControl::GrabSurroundingObjectsAndMagicalyDestroyThem(InventionPart* magicalInventionPart,
                                                                    const Vec3& position, double explosionRadius) {
    double length = 0;
    const engine::Ray ray = CameraSweep(position, length);
    const std::vector<RaycastHit> hits =
        Physics::SphereCastAll(ray, explosionRadius, length, InventionController::normalInventionPartMask, false);
    std::vector<const void*> removed;
    for (const RaycastHit& hit : hits) {
        // Goes from the collider straight to its part, so a part without a rigidbody is removed as
        // well.
        if (!hit.collider) continue;
        InventionPart* part = InventionController::GetInventionPart(hit.collider->object().GetHandle());
        if (!part || part == magicalInventionPart || Contains(removed, part)) continue;
        part->RemoveObject(true);
        removed.push_back(part);
    }
}

void ExplosionControl::GrabSurroundingObjectsAndCombustionForceThem(engine::Transform& t) {
    const Vec3 p = t.Position();
    double farClip = 0;
    const engine::Ray ray = CameraSweep(p, farClip);
    const uint32_t everyLayerButIgnoreRaycast = ~engine::Layers::Mask({"Ignore Raycast"});
    const std::vector<RaycastHit> hits =
        Physics::SphereCastAll(ray, COMBUSTION_RADIUS, UNBOUNDED, everyLayerButIgnoreRaycast, false);
    std::vector<const void*> handled;
    for (const RaycastHit& hit : hits) {
        // Unlike the blast, the puff ignites nothing, so a collider without a body is of no use to
        // it.
        if (!hit.collider || !hit.rigidbody) continue;
        engine::Transform& hitTransform = hit.collider->transform();
        if (&hitTransform == &t || hitTransform.IsChildOf(t)) continue;
        Rigidbody* body = hit.rigidbody;
        if (Contains(handled, body)) continue;
        body->AddForce(PushAway(p, body->transform().Position(), COMBUSTION_IMPULSE), engine::ForceMode::Impulse);
        if (InventionPart* part = InventionController::GetInventionPart(body->object().GetHandle())) {
            const InventionPartCapabilities* caps = part->GetInventionPartCapabilitys();
            if (caps && caps->isRotatedByWind && caps->isAffectedByWind) {
                const Vec3 at = part->transform().Position();
                // Unless the flip decides, the sign depends on which quarter around the part the
                // puff is in. A puff at (2, 1) from the part gives 1 and a turn of 7; at (-2, 1)
                // it gives -1, at (2, -1) also -1, and at (-2, -1) 1 again.
                double s;
                if (caps->flipDecidesRotation)
                    s = part->isFlipped ? 1 : -1;
                else if (p.x >= at.x)
                    s = p.y > at.y ? 1 : -1;
                else
                    s = p.y <= at.y ? 1 : -1;
                body->AddTorque(Vec3(0, 0, COMBUSTION_TURN * s), engine::ForceMode::Impulse);
            }
        }
        handled.push_back(body);
    }
}

} // namespace game
