#pragma once
/// Tells whether a part being dragged, turned or resized in the editor overlaps another part (or the
/// ground), shows a slowly turning red circle while it does, and remembers the last poses that were
/// valid, so that a release at a bad pose can fall back to a good one.
///
/// It sits on a child of the part (the template's "Outline") whose colliders are the part's outline,
/// on the "CollisionIndicatorBounds" layer, a little inside the art. While the part is held, the outline
/// gets a kinematic body of its own and is swept along the view axis against the other outlines.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class CollisionIndicator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Whether the ground makes a dragged pose invalid (set per template).
    bool includeGroundInCollisionChecks = false;
    bool isMovingObject = false, isRotatingObject = false, isScalingObject = false;

    /// Where no valid position is known.
    static constexpr engine::Vec3 NOT_A_VALID_POSITION{0, 0, 1337};
    /// Valid poses kept, oldest first.
    static constexpr size_t HISTORY_LENGTH = 8;
    /// How far toward the camera a held outline moves, so that its sweep starts in front of every part.
    static constexpr double PICKUP_LIFT = 5;
    /// Length of the overlap sweep along the view axis.
    static constexpr double SWEEP_LENGTH = 50;
    /// Squared distance from the origin within which a pose counts as near the play area.
    static constexpr double INVENTION_AREA_DISTANCE_SQUARED = 1337;
    /// Turning speed of the red circle, degrees per second.
    static constexpr double CIRCLE_TURN_SPEED = 5;
    /// The red circle's tint.
    static constexpr engine::Color CIRCLE_COLOR{1, 0, 0, 0.65f};

    /// Once: remembers the part, makes the red circle and readies the outline.
    CollisionIndicator& Init(InventionPart& ip);
    /// The part is being held: the outline gets its body and moves toward the camera.
    void Pickup(engine::Transform* affectedTransform = nullptr);
    /// The body goes (at the end of the frame), whatever the flag says, and the outline moves back.
    void Release(bool destroyRigidbody);
    void Reset();
    void SetMovingObject(bool flag) { isMovingObject = flag; }
    void SetRotatingObject(bool flag) { isRotatingObject = flag; }
    void SetScalingObject(bool isScaling) { isScalingObject = isScaling; }
    engine::Rigidbody* GetRigidbody() const;
    bool IsAboveOtherObject() const { return isRed; }
    void SetCollidersEnabled(bool enabled);

    /// No other outline and no ground in the way; false while the outline has no body.
    bool IsAtValidPosition() const;
    /// No other outline in the way.
    bool IsAtValidPositionWithExcludedGround() const;
    /// Neither in the way, apart from what lies inside the excluded transforms.
    bool IsAtValidPositionWithExcludedObjects(const std::vector<engine::Transform*>& excludedObjects) const;
    engine::Transform*
    GetPossibleTransformMakingPositionInvalid(const std::vector<engine::Transform*>& excludedObjects) const;

    void AddToPossiblePositionHistory();
    void SafelyAddToPossiblePositionHistory();
    void AddToPossibleScaleHistory(const engine::Transform& trans);
    void SafelyAddToPossibleScaleHistory();
    void SafelyAddToPossibleScaleHistory(const engine::Transform& target);
    void SetLatestValidRotation(const engine::Quat& latestRotationFromItemRotation);
    void SetLatestValidScale(const engine::Vec3& latestScaleFromScalingScript);
    /// The newest valid pose once two are known; before that, none (position), identity, scale 1.
    engine::Vec3 GetLatestValidPosition();
    engine::Quat GetLatestValidRotation();
    /// Whether two valid rotations are known, so that `GetLatestValidRotation` names one.
    bool HasLatestValidRotation() const { return possibleRotationHistory.size() >= 2; }
    engine::Vec3 GetLatestValidScale();
    bool IsCloseToInventionArea() const;
    bool IsLatestValidPositionCloseToInventionArea();

    void Show();
    void Hide();
    bool IsPickedUp() const { return _pickedUp; }
    engine::SceneObject* Circle() const;
    const std::vector<engine::Vec3>& PositionHistory() const { return possiblePositionHistory; }

protected:
    void Update() override;

private:
    void UpdateGUI(bool isAtValidPosition);
    engine::Transform* FirstBlocker(uint32_t mask, const std::vector<engine::Transform*>& excluded) const;
    /// Whether `t` is one of `objects` or lies inside one.
    static bool IsChildOfSomethingInThis(const engine::Transform& t, const std::vector<engine::Transform*>& objects);
    /// Puts the outline's colliders on the outline layer, as solid shapes for the overlap sweep.
    void SetLayerOnChildren();
    template <typename T>
    void Record(std::vector<T>& history, const T& value);
    engine::Routine RotateCircle();

    engine::Ref<InventionPart> inventionPart;
    engine::Ref<engine::SceneObject> collisionIndicatorCircle;
    engine::Ref<engine::SpriteRenderer> collisionIndicatorRenderer;
    std::vector<engine::Ref<engine::Collider>> _myColliders;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::SceneObject> _affectedObject; // whose rotation or scale the gesture changes
    double _originalLocalZ = 0;
    bool _pickedUp = false, initialized = false, isRed = false, rotateCircle = false;
    std::vector<engine::Vec3> possiblePositionHistory, possibleScaleHistory;
    std::vector<engine::Quat> possibleRotationHistory;
    engine::Vec3 latestValidPosition = NOT_A_VALID_POSITION, latestValidScale{1};
    engine::Quat latestValidRotation{1, 0, 0, 0};
};

} // namespace game
