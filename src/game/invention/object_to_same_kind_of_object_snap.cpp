/*
 * Looks around each of the part's own snapping points for one of another part, and returns the
 * position that would lay the two on each other; moving the part there is left to the caller. A
 * hit must pass the kind test, then the test for a free pose, then the look at what lies
 * underneath. The last two may move the part for a moment, and put it back before they return.
 * `isSnapping` tells a snap from the unchanged position, as both come back as a plain vector.
 */
#include "game/invention/object_to_same_kind_of_object_snap.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/editor/item_rotation.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_type.h"

#include <cmath>
#include <limits>

namespace game {

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

REGISTER_COMPONENT(ObjectToSameKindOfObjectSnap);

namespace {

/// The part that the registry finds for the object, or none (asking never makes one).
InventionPart* PartOf(const Transform& t) { return InventionController::GetInventionPart(t.object().GetHandle()); }

// Walks the whole tree depth first, starting object included, and goes on below a point it has
// found.
void CollectSnappingPoints(Transform& t, std::vector<engine::Ref<SceneObject>>& into) {
    if (t.object().Name() == ObjectToSameKindOfObjectSnap::SNAPPING_POINT_NAME) into.emplace_back(&t.object());
    for (Transform* child : t.Children()) CollectSnappingPoints(*child, into);
}

/// An angle just above 0 is 0.
double NearZeroIsZero(double angle) {
    // 1.5 becomes 0, while 2, 359 and -1 stay as they are.
    return angle > 0 && angle < ObjectToSameKindOfObjectSnap::NEAR_ZERO_ANGLE ? 0 : angle;
}

/// Zero, as single-precision approximate equality judges it.
bool IsApproximatelyZero(double difference) {
    const double d = std::abs(float(difference));
    // The relative term is always smaller than a positive `d`, so the fixed one decides: about
    // 1.1e-44. In effect the difference must be zero, and even 0.001 fails.
    return d < std::max(1e-6 * d, 8.0 * std::numeric_limits<float>::denorm_min());
}

} // namespace

void ObjectToSameKindOfObjectSnap::Start() {
    // The points are collected once, so one added to the tree later is neither searched nor
    // switched.
    CollectSnappingPoints(transform(), snappingPoints);
    for (const auto& point : snappingPoints) point->SetLayer(InventionController::objectToObjectSnappingLayer);
    GameEventManager::startInventionEvent.Subscribe(this, &ObjectToSameKindOfObjectSnap::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &ObjectToSameKindOfObjectSnap::OnStopInvention);
    // A part made during a run waits for the stop before it can be snapped to.
    if (InventionController::isInventionRunning) SetSnappingPointEnablingTo(false);
}

void ObjectToSameKindOfObjectSnap::SetSnappingPointEnablingTo(bool enabled) {
    for (const auto& point : snappingPoints)
        if (SceneObject* o = point.Get())
            for (engine::Collider* collider : o->GetComponents<engine::Collider>()) collider->SetEnabled(enabled);
}

// ---- the search

Vec3 ObjectToSameKindOfObjectSnap::GetSnappingPointsFirstIsMine(CollisionIndicator& ci) {
    // Cleared first, so that a search without a result also ends the previous snap.
    isSnapping = false;
    // The pair found last is kept, whatever later casts report: a part snapped at one end must not be
    // dropped unsnapped because its other end passes near something.
    Transform* mine = nullptr;
    Transform* theirs = nullptr;
    std::vector<Transform*> candidates;
    for (const auto& pointObject : snappingPoints) {
        SceneObject* pointObj = pointObject.Get();
        // The hidden side of a two-sided part has its own points, mirrored: they are not where it is.
        if (!pointObj || !pointObj->IsActiveInHierarchy()) continue;
        Transform& p = pointObj->transform();
        const Vec3 at = p.Position();
        // A point at z 5 is cast from z -35 to z 45, so a difference in depth of up to 40 either
        // way does not matter.
        const engine::Ray cast{{at.x, at.y, at.z - CAST_HALF_LENGTH}, {0, 0, 1}};
        for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(
                 cast, SNAP_RADIUS, 2 * CAST_HALF_LENGTH, InventionController::objectToObjectSnappingMask, true)) {
            Transform& o = hit.collider->transform();
            // Its own points, also those of a short part's other end, are never a place to snap to.
            if (o.IsChildOf(transform()) || !HasSameRotationOrMirroredRotationAndType(p, o)) continue;
            // Added before the pose test, since the part being joined touches this one and must
            // not count as an overlap. The list also grows across own points, so a plank that fits
            // between two others is not blocked at its second end by the part matched at its
            // first.
            candidates.push_back(&o);
            if (!TrySnappWithCollision(p, o, ci, candidates)) continue;
            // Something underneath ends the whole search, even when an earlier own point had
            // already found a pair.
            if (IsIntersectingWithSomethingUnderneathMySelf(p, o, ci)) {
                isSnapping = false;
                return GetSnapPosition(nullptr, nullptr);
            }
            mine = &p, theirs = &o;
            isSnapping = true;
            break; // on with the next own point
        }
    }
    return GetSnapPosition(mine, theirs);
}

Vec3 ObjectToSameKindOfObjectSnap::GetSnapPosition(const Transform* m, const Transform* o) const {
    if (!m || !o || o->IsChildOf(transform())) return transform().Position();
    const InventionPart* part = PartOf(*m);
    const Transform& moved = part ? part->transform() : transform();
    // With the part at (10, 0, 0), its point at (12, 0, 0) and the other point at (15, 1, 0), the
    // part goes to (13, 1, 0). The depth is carried over in the same way.
    return moved.Position() - m->Position() + o->Position();
}

// ---- the kind test

bool ObjectToSameKindOfObjectSnap::HasSameRotationOrMirroredRotationAndType(const Transform& me,
                                                                            const Transform& other) {
    const InventionPart* a = PartOf(me);
    const InventionPart* b = PartOf(other);
    if (!a || !b) return false;
    auto rotationTest = [&] { return RotationIsSameOrMirrored(me.Euler().z, other.Euler().z); };
    // A snapping type, when set, decides the kind alone, and both parts must have the same one.
    // Only when neither has one are the logic types compared.
    if (a->snappingType != SnappingType::none) {
        if (b->snappingType != a->snappingType) return false;
        // This measures from the part's own origin to the other snapping point, not from point to
        // point: a part whose origin already lies on that point does not snap to it.
        const bool samePlace = IsAtSamePositionAsTheOther(a->transform().Position(), other.Position());
        switch (a->snappingType) {
        case SnappingType::migratedBeltConnection:
        case SnappingType::migratedPlatform:
        case SnappingType::cogPin:
            // These kinds join at any angle; the others must also pass the rotation test.
            return !samePlace;
        default:
            return !samePlace && rotationTest();
        }
    }
    if (b->snappingType != SnappingType::none || a->logicType != b->logicType) return false;
    if (a->logicType == InventionPartLogicType::beltConnection || a->logicType == InventionPartLogicType::platform)
        return true;
    return rotationTest();
}

bool ObjectToSameKindOfObjectSnap::RotationIsSameOrMirrored(double myRot, double otherRot) {
    const double a = NearZeroIsZero(myRot);
    // The half turn is applied before the rounding near zero: 0 matches 181, because 181 - 180 = 1
    // counts as 0, while 90 does not match 271, because 91 is left as it is.
    for (const double b : {otherRot, otherRot - 180, otherRot + 180})
        if (std::abs(a - NearZeroIsZero(b)) < ROTATION_TOLERANCE) return true;
    return false;
}

bool ObjectToSameKindOfObjectSnap::IsAtSamePositionAsTheOther(const Vec3& m, const Vec3& o) {
    const Vec3 d = glm::abs(m - o);
    return d.x <= SAME_POSITION_TOLERANCE && d.y <= SAME_POSITION_TOLERANCE && d.z <= SAME_POSITION_TOLERANCE;
}

// ---- the free pose

bool ObjectToSameKindOfObjectSnap::TrySnappWithCollision(Transform& m, Transform& o, CollisionIndicator& ci,
                                                         const std::vector<Transform*>& ots) {
    InventionPart* part = PartOf(m);
    if (!part) return false;
    std::vector<Transform*> excluded;
    // Whole parts are excluded, not just their points, as it is their bodies that would overlap.
    for (Transform* t : ots)
        if (InventionPart* other = PartOf(*t)) excluded.push_back(&other->transform());

    Transform& moved = part->transform();
    const Vec3 before = moved.Position();
    // The indicator judges the part where it stands, so the part has to be in the joined pose
    // while it is asked.
    moved.SetPosition(before - m.Position() + o.Position());
    bool free = ci.IsAtValidPositionWithExcludedObjects(excluded);
    if (!free) {
        // Resting on the ground at the height it already had is no overlap.
        const Transform* blocker = ci.GetPossibleTransformMakingPositionInvalid(excluded);
        if (blocker && blocker->object().Layer() == InventionController::groundLayer)
            free = IsApproximatelyZero(moved.Position().y - before.y);
    }
    // Put back whatever the outcome, because the search goes on measuring from the original
    // position.
    moved.SetPosition(before);
    if (!free) return false;
    // This happens before the look underneath, so the ring goes off even when that look then
    // rejects the snap.
    if (ItemRotation* ring = part->GetItemRotator()) ring->SetActive(false);
    return true;
}

bool ObjectToSameKindOfObjectSnap::IsIntersectingWithSomethingUnderneathMySelf(Transform& m, Transform& o,
                                                                               CollisionIndicator& ci) {
    InventionPart* a = PartOf(m);
    if (!a || !PartOf(o)) return false;
    Transform& moved = a->transform();
    std::vector<engine::RaycastHit> hits;
    // The whole body is swept unless the part is a platform or belt connection without a snapping
    // type. Those two get a thin ball cast through the place where the part's origin would land.
    const bool sweepOutline =
        a->snappingType != SnappingType::none ||
        (a->logicType != InventionPartLogicType::platform && a->logicType != InventionPartLogicType::beltConnection);
    if (sweepOutline) {
        const Vec3 before = moved.Position();
        moved.SetPosition(GetSnapPosition(&m, &o));
        // Without a body there are no hits, and the pose counts as having nothing underneath.
        if (const engine::Rigidbody* body = ci.GetRigidbody())
            hits = body->SweepTestAll({0, 0, 1}, UNDERNEATH_SWEEP_LENGTH, InventionController::collisionIndicatorMask,
                                      true);
        moved.SetPosition(before);
    } else {
        const Vec3 at = moved.Position() - m.Position() + o.Position();
        const engine::Ray cast{{at.x, at.y, at.z - CAST_HALF_LENGTH}, {0, 0, 1}};
        hits = engine::Physics::SphereCastAll(cast, SNAP_RADIUS, 2 * CAST_HALF_LENGTH,
                                              InventionController::collisionIndicatorMask, true);
    }
    for (const engine::RaycastHit& hit : hits) {
        const Transform& t = hit.collider->transform();
        // Only the part's own tree is left out here, so an indicator of the part being joined
        // counts too when it is hit.
        if (t.object().Layer() == InventionController::collisionIndicatorLayer && !t.IsChildOf(moved)) return true;
    }
    return false;
}

} // namespace game
