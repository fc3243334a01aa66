#pragma once
/// The rotation ring around a placed part: a brass ring with two arrow handles that a finger drags
/// around the part's centre to turn it, in steps of 22.5 degrees.
///
/// The ring is a child of the part (template "GUI/RotationRing"). After each drop the part calls `Init`,
/// which shows the arrows and leaves the ring where it is while the part lies still, and then `SetActive`.
/// A touch on the ring's band (between `ROTATOR_GUI_MIN_RADIUS` and `ROTATOR_GUI_MAX_RADIUS` from its
/// centre, on the play plane) starts a turn; a touch anywhere else, a touch on the interface, a second
/// finger or a run hides the ring, which then rides along under its part again.
///
/// While the part turns, its placement check watches the ring: the arrows are white while the pose is
/// valid and red while it is not, and at the end of the turn the part takes the last valid rotation.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <vector>

namespace engine {
class Collider;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class ItemRotation : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// The object the ring turns; the part's own object when the template leaves it unset.
    engine::Ref<engine::SceneObject> inventionPart;
    /// The arrows, made from "GUI/RotateArrows" on the first `Init` unless the template gives them.
    engine::Ref<engine::SceneObject> graphicsObject;
    /// A flippable part that turns only within a quarter circle on each side, in finer steps.
    bool isToClampRotationFlip = false;

    /// No finger turns the ring.
    static constexpr int NO_FINGER = -7;
    /// The band a finger must land on to turn the part, world units from the ring's centre on the play
    /// plane: inside it lies the part itself, outside it the rest of the level.
    static constexpr double ROTATOR_GUI_MIN_RADIUS = 0.9, ROTATOR_GUI_MAX_RADIUS = 2.5;
    /// Steps in a whole turn: 22.5 degrees each, so a plank lies level, at a gentle ramp or upright.
    static constexpr int ROTATION_STEPS = 16;
    /// Finer steps of the quarter-circle turn: 11.25 degrees.
    static constexpr int CLAMPED_ROTATION_STEPS = 32;
    /// How quickly the quarter-circle turn follows the finger, per second (a share of the gap).
    static constexpr double CLAMPED_FOLLOW_RATE = 9;
    /// The hidden side of a flippable part lies this many degrees off the mirror of the shown side, as the
    /// two drawings were made.
    static constexpr double MIRROR_OFFSET = 2;
    /// How far in front of their point the arrows sit, toward the camera, world units.
    static constexpr double ARROWS_LIFT = 2;
    /// The arrows' tint while the pose is valid (white) and while it is not (red); slightly see-through so
    /// the part shows under them.
    static constexpr float ARROWS_ALPHA = 0.7f;
    /// The touch ray's reach, world units: past everything in a level.
    static constexpr double RAY_LENGTH = 3000;

    /// After a drop: shows the arrows around the part, not yet reacting to touches.
    void Init(InventionPart& iPart);
    /// Lets the ring react to touches (or not) and moves it to the part's centre.
    void SetActive(bool activate);
    /// Hides the ring and puts it back under its part.
    void Deactivate();
    bool IsActivated() const { return isActivated; }
    /// Whether a turn is in progress.
    bool IsTurning() const { return currentFingerId != NO_FINGER; }

    /// Whether the touch lies on the ring's band around the arrows.
    bool IsOnRotatorGUI(const GenericTouch& touch) const;
    bool IsOnRotatorGUI(const GenericTouch& touch, const engine::Vec3& rotatorPosition) const;

    /// Puts the ring and everything under it on the "ItemRotator" layer.
    void SetLayerOnAll();
    /// Switches the ring object's own collider.
    void SetColliderEnabled(bool enabled);

    /// The first of `n` equal steps of a whole turn at or below `f` degrees; a value exactly on a step
    /// above 0 gives the step below it.
    static float RoundToClosestAngle(float f, float n);
    /// The finger's angle about the centre, in degrees: 0 to 180 while the finger is not above the centre,
    /// 0 to -180 while it is.
    static double FingerAngle(const engine::Vec3& centre, const engine::Vec3& finger);
    /// Turns the ring, and with it the part about the ring's centre, to `rotation`.
    void SetInstantRotation(const engine::Quat& rotation);
    /// Keeps the hidden side of a flippable part turned as the mirror of the shown side.
    void SetThisToPossibleMirrorVersionsOfThisTransform();
    /// Where the part goes back to after a turn: the shown side of a flippable part, else the parts root.
    engine::Transform* GetOriginalParent() const;
    /// The turn of the shown side of a two-sided part, as Euler angles in degrees; none for any other
    /// part. An invention text keeps it, as the part's own pose does not hold it.
    engine::Vec3 GetInteriorRotation();
    /// Turns the shown side of a two-sided part as an invention text says, and its hidden side with it.
    void SetLoadInteriorRotationFromStorage(const engine::Quat& interiorRotation);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTouchEvent(const std::vector<GenericTouch>& touches) override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override;

private:
    void SetInitial(const GenericTouch& touch);
    void RotateAroundVectorsInClampedFashion(const engine::Vec3& centre, const engine::Vec3& finger, int steps);
    /// The soft, unrounded follow of the finger, a share of the gap each frame.
    void RotateAroundVectors(const engine::Vec3& centre, const engine::Vec3& finger);
    void UpdateGuiColors(bool overideByRotation);
    bool IsFlippable() const;
    /// The pivots of a flippable part's two sides; the ring turns the shown one.
    void SetFlippAbleTransforms();
    void ClampRotationFlip(const engine::Vec3& finger);
    void EulerClamp();
    bool ShowsFlippedSide() const;
    engine::SpriteRenderer* ArrowsRenderer() const;
    engine::Vec3 ScreenCentre() const;
    void OnStartInventionEvent() { Deactivate(); }

    int currentFingerId = NO_FINGER;
    /// A turn began on the ring and the ring was not hidden since.
    bool clicklean = false;
    bool inited = false;
    bool isActivated = false;
    /// The finger's angle at the start of the turn, and the ring's angles minus it.
    engine::Quat lastRotation{1, 0, 0, 0};
    engine::Vec3 rotationOffset{0};
    /// The ring's rotation when the turn began: where a turn that found no valid pose ends.
    engine::Quat _rotationAtTurnStart{1, 0, 0, 0};
    /// The step the part is turned to now, for the ratchet's click.
    float _currentStep = 0;
    size_t _touchesOnScreen = 0;
    engine::Ref<InventionPart> myConnectedInventionPart;
    engine::Ref<engine::SceneObject> normalPart, flippedPart, normalParent, flippedParent;
};

} // namespace game
