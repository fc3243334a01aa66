#pragma once
/// Joins a part to a part of the same kind: planks end to end, wheels and pins on each other's pins.
///
/// The part adds this component to itself when its capabilities allow snapping. Every object named
/// "__SnappingPoint" in the part's tree is one of its snapping points: a tiny trigger on the
/// "ObjectToObjectSnapping" layer. While the part is dragged, turned or dropped in the editor, the search
/// looks along the view axis around each own point for another part's point; when the two parts are of one
/// kind and the joined pose is free, it gives the position that lays the own point on the other one.
/// During a run the points have no colliders, so nothing snaps.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class CollisionIndicator;
class InventionPart;

class ObjectToSameKindOfObjectSnap : public engine::Component {
public:
    /// The part this component snaps, set by the part when it adds the component.
    engine::Ref<InventionPart> inventionPart;

    /// Whether the last search found a snap.
    bool IsSnapping() const { return isSnapping; }
    /// The search: where the part should go to lie on a snapping point of its kind, or its current position
    /// when nothing snaps. `ci` is the part's overlap indicator, which must be held (it has its body).
    engine::Vec3 GetSnappingPointsFirstIsMine(CollisionIndicator& ci);
    /// Switches the colliders of the snapping points on or off.
    void SetSnappingPointEnablingTo(bool enabled);

    /// Whether the parts of `me` and `other` are of one kind and may snap at these points.
    static bool HasSameRotationOrMirroredRotationAndType(const engine::Transform& me, const engine::Transform& other);
    /// Z angles (degrees) equal, or half a turn apart; angles just above 0 count as 0.
    static bool RotationIsSameOrMirrored(double myRot, double otherRot);
    /// Within `SAME_POSITION_TOLERANCE` on every axis.
    static bool IsAtSamePositionAsTheOther(const engine::Vec3& m, const engine::Vec3& o);

    /// Radius of the ball cast around each snapping point, world units: how near two points must come.
    static constexpr double SNAP_RADIUS = 0.1337;
    /// The cast starts this far in front of the point and runs twice as far, world units: it meets points
    /// at any depth a part may have.
    static constexpr double CAST_HALF_LENGTH = 40;
    /// How far the outline is swept to find what lies under a snapped pose, world units: past any depth.
    static constexpr double UNDERNEATH_SWEEP_LENGTH = 10000;
    /// Points closer than this on each axis lie at the same place, world units.
    static constexpr double SAME_POSITION_TOLERANCE = 0.01;
    /// Z angles within this of each other are equal, degrees.
    static constexpr double ROTATION_TOLERANCE = 0.1;
    /// Z angles strictly between 0 and this count as 0, degrees: a turn read back just above 0.
    static constexpr double NEAR_ZERO_ANGLE = 2;
    /// The name of a snapping point.
    static constexpr const char* SNAPPING_POINT_NAME = "__SnappingPoint";

    const std::vector<engine::Ref<engine::SceneObject>>& SnappingPoints() const { return snappingPoints; }

protected:
    void Start() override;

private:
    void OnStartInvention() { SetSnappingPointEnablingTo(false); }
    void OnStopInvention() { SetSnappingPointEnablingTo(true); }

    bool TrySnappWithCollision(engine::Transform& m, engine::Transform& o, CollisionIndicator& ci,
                               const std::vector<engine::Transform*>& ots);
    bool IsIntersectingWithSomethingUnderneathMySelf(engine::Transform& m, engine::Transform& o,
                                                     CollisionIndicator& ci);
    /// Where the part of `m` goes so that `m` lies on `o`; the part's current position when either is
    /// missing or `o` is the part's own.
    engine::Vec3 GetSnapPosition(const engine::Transform* m, const engine::Transform* o) const;

    std::vector<engine::Ref<engine::SceneObject>> snappingPoints;
    bool isSnapping = false;
};

} // namespace game
