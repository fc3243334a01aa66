#pragma once
/// The tray's belt while a finger carries it: a short loop that trails behind the finger until it comes
/// near a wheel that can take it. That wheel then takes the drag over (`BeltConnector`) and the piece
/// goes. Let go anywhere else, the piece goes back to the tray.
///
/// The tray makes it from "Parts/BeltPart" and names it so; the part dragging hands it each move and the
/// release. Its far end ("BeltPoints2") trails the finger's end ("BeltPoints") by `TRAIL` units.

#include "engine/core/math.h"

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class BeltRenderer;
struct GenericTouch;

class BeltPart : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {}

    static constexpr int NO_FINGER = -7;
    /// How far the piece's far end hangs behind the finger, world units.
    static constexpr double TRAIL = 1.2;
    /// How fast the piece and its far end glide after the finger, per second.
    static constexpr double FOLLOW = 21, TRAIL_FOLLOW = 9;
    /// How wide the search for a wheel round the finger is, world units.
    static constexpr double WHEEL_RAY_RADIUS = 0.5337;
    static constexpr float PICK_PITCH_LOW = 1.0f, PICK_PITCH_HIGH = 1.3f, PICK_VOLUME = 0.2f;
    static constexpr float LAID_PITCH_LOW = 1.1f, LAID_PITCH_HIGH = 1.3f, LAID_VOLUME = 0.3f;

    bool drawBelt = false;
    int currentFingerId = NO_FINGER;
    engine::Vec3 lerpedPointerPosition{0};
    /// The "BeltPoints" objects the loop runs round; the nodes are their transforms.
    engine::Ref<engine::SceneObject> beltPointsMasterTransform, beltPointsSlaveTransform;
    bool inited = false;
    engine::Ref<BeltRenderer> beltRenderer;

    /// A move (or a still finger) over the play area, at the drag depth `menuZ`.
    void OnMovedTouchOverInventionArea(const GenericTouch& touch, int fingerId, double menuZ);
    /// The finger let go or was lost: the piece goes.
    void OnEndedTouch();
    void OnCanceledTouch() { OnEndedTouch(); }
    void Init(const engine::Vec3& initialPosition);
    bool TrySetCurrentFingerId(int fingerId);
    /// Makes the drawer of the loop the piece shows while it is dragged (once).
    void SetupRopeRendererAsABelt();
    /// The loop's outline as points: the two point sets turned toward each other, read, and turned back,
    /// with a straight run of points between them along each side.
    std::vector<engine::Vec3> ReCalcBeltPoints();
    /// The outline of the last `ReCalcBeltPoints`.
    std::vector<engine::Vec3> GetPath() const;

    std::vector<engine::Vec3> startPoints, endPoints;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> _beltRendererObject;
};

} // namespace game
