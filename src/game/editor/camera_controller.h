#pragma once
/// The level camera: it looks along +z at the play plane from far away, and eases once a frame, after
/// all other work, toward a target position kept inside a fixed world rectangle.
///
/// The player pans by dragging the background with one finger and switches between two depths by
/// spreading or pinching two fingers, or with the zoom button (`ZoomButtonGui`). While a part is dragged
/// near the screen's edges, the part's drag asks the camera to follow it (`ScrollToObjectX` and Y).
///
/// When the level opens and when a run starts, it frames the placed parts
/// (`ZoomOnStartDependingOnObjectsInScene`); when the run stops it goes back to the zoom the player last
/// chose with two fingers.
///
/// Zoom states: 1 is zoomed in (the camera's z is `maxZoom`), 2 is the normal view from the scene's
/// camera position. Limits (`minX` ... `maxY`) bound what the view shows, not where the camera stands:
/// the camera keeps half the visible width and height away from them.

#include "engine/core/math.h"
#include "game/app/generic_touch.h"
#include "game/app/touch_handler.h"

#include <vector>

namespace engine {
struct CameraView;
class BoxCollider;
class Camera;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class CameraController : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// Back on after the function menu closed.
    void On() { logicOff = false; }
    /// Off while the function menu is open: no touches, no movement.
    void Off() { logicOff = true; }

    /// Zooms in (true) or back to the normal view (false), with a sound; only the current state changes,
    /// not the one the player chose by pinching. Ignored while off or after a goal.
    void ZoomButtonZoomIn(bool zoomIn);
    /// 1 zoomed in, 2 normal (0 before the controller is initialised).
    int GetCurrentZoomState() const { return currentSelectedCameraLerp; }

    /// Whether a dragged part is being followed.
    bool IsScrollingWithObject() const { return lastScrolledObject.Get() != nullptr; }
    void ReleaseCurrentScrollingObject() { lastScrolledObject = {}; }
    /// Follows a dragged part sideways (or up and down) at the slow following speed.
    void ScrollToObjectX(engine::Transform& part);
    void ScrollToObjectY(engine::Transform& part);
    /// Stops following: the view stays where the camera is now.
    void StopScrollToObjectX();
    void StopScrollToObjectY();
    /// The edge zones, in screen pixels: a finger outside [min, max] makes the view follow its part.
    float GetMinObjectScrollX() const;
    float GetMaxObjectScrollX() const;
    float GetMinObjectScrollY() const;
    float GetMaxObjectScrollY() const;

    /// Blocks touches and zoom requests until the next run starts or stops.
    void OnGoalAchivedEvent() { logicOffFromGoalAchived = true; }

    /// Chooses a framing that brings the placed parts into view: nothing when all are seen, a re-centred
    /// view at the same depth when they fit, the zoomed-in view when that fits them, and otherwise the
    /// normal view centred on them. On the first framing of a scene an invention wider than even the
    /// normal view gets a slow pan from the right to the left.
    void ZoomOnStartDependingOnObjectsInScene(bool firstTimeInScene);
    /// A run starting frames the parts again (without the pan) and lifts the block of a reached goal.
    void OnStartInventionEvent();
    /// A run stopping returns to the zoom the player last chose by pinching, where it was left.
    void OnStopInventionEvent();

    /// Records the camera's position as the normal view's and adds the backdrop that every touch ray
    /// meets; runs once, at the end of the controller's first frame.
    void Init();
    bool IsInited() const { return inited; }

    /// Width and height of the world seen at the depth of the play plane, in world units.
    engine::Vec2 GetWorldFocalWidthAndHeight() const;
    /// 1 for 16:9 and wider (from 1.67), 2 from 1.56, 3 for narrower screens such as 4:3.
    int CameraAspectRatio() const { return cameraAspectRatio; }
    /// Where the camera is heading.
    const engine::Vec3& TargetPosition() const { return cameraLerpingPosition; }
    const engine::Vec3& OriginalPosition() const { return cameraOriginalPosition; }

    /// Sentinel of `currentFingerId`: no finger drags the view.
    static constexpr int NO_FINGER = -7;
    /// Sentinel of `lastPinchDistance`: no pinch measured yet.
    static constexpr float NO_PINCH_DISTANCE = -7777.7f;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnTouchEvent(const std::vector<GenericTouch>& touches) override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::Routine LateStart();
    engine::Routine WaitThenFoWest();

    /// The camera's view as it would be from `position`, with its orientation and projection.
    engine::CameraView ViewFrom(const engine::Vec3& position) const;
    /// Viewport points (0 to 1 across the view) of the framed parts, seen from `position`.
    std::vector<engine::Vec3> FramedPartsInViewport(const engine::Vec3& position) const;
    bool IsInventionPartOutsideViewport(const engine::Vec3& position) const;
    bool HasObjectOutsideViewportWidthOrHeight(const engine::Vec3& position) const;
    bool HasObjectOutsideViewportWidth(const engine::Vec3& position) const;
    /// `from` with its x moved to the middle of the framed parts' x range, kept inside the x limits.
    engine::Vec3 GetMiddlePointOfTransformsOutside(const engine::Vec3& from) const;
    /// Remembers the camera's position for the zoom states when going from state `from` to `to`.
    void SaveLastUserSelectedPositions(int from, int to);
    /// Goes to zoom state `state`, to where the player left it (`useRemembered`) and centred on the
    /// framed parts (`frame`).
    void Zoom(int state, bool useRemembered, bool frame);
    /// Whether this edition on this screen opens levels with no automatic framing.
    bool SkipsAutomaticFraming() const;

    engine::Vec2 ScreenSize() const;
    void ClampPositionDependingOnZoom();
    void LockZoomedOutPositionForDifferentAspectRatios();
    void ZoomIn(bool userChosen);
    void ZoomOut(bool userChosen);
    void RecordPinchTouch(const GenericTouch& touch);
    void SetDraggingSequence(const GenericTouch& touch, int fingerId);
    void ClampedScrollingLogicX(const GenericTouch& touch);
    void ClampedScrollingLogicY(const GenericTouch& touch);
    bool TryClampX(double& x);
    bool TryClampY(double& y);
    bool IsSameAsLastDirectionX(const GenericTouch& touch);
    bool IsSameAsLastDirectionY(const GenericTouch& touch);
    bool IsCurrentObject(engine::Transform& part);
    /// Whether the finger drags a part out of the tray or around the play area.
    static bool HoldsPart(int fingerId);
    /// The target's limits for the visible size now: x in (lower, upper), then y likewise.
    engine::Vec2 LimitsX() const;
    engine::Vec2 LimitsY() const;

    // Easing speeds, in the fraction of the way covered per second of smoothed frame time.
    static constexpr float DRAG_SCROLL_SPEED = 7;   // a dragged view keeps up with the finger
    static constexpr float FOLLOW_SCROLL_SPEED = 2; // a followed part leads the view gently
    /// How near the camera must be to its target to stop moving, in world units on each axis.
    static constexpr double ARRIVAL_DISTANCE = 0.1;
    /// Camera positions are snapped to this grid, in world units, so that a resting view never shimmers.
    static constexpr double POSITION_GRID = 0.01;
    /// Touch rays reach this far, past the backdrop and the far clip, in world units.
    static constexpr double CAMERA_RAY_LENGTH = 3000;
    /// A pinch must change the finger distance by this part of the screen width to switch zoom.
    static constexpr float PINCH_THRESHOLD = 0.05f;
    /// Aspect (width / height) from which the screen counts as wide (class 1), and as middling (class 2).
    static constexpr double WIDE_ASPECT = 1.67;
    static constexpr double MIDDLE_ASPECT = 1.56;
    // The edge zones that make the view follow a dragged part, as parts of the screen's width and height.
    static constexpr float FOLLOW_ZONE_MIN_X = 0.1f;
    static constexpr float FOLLOW_ZONE_MAX_X = 0.9f;
    static constexpr float FOLLOW_ZONE_MIN_Y = 0.3f;
    static constexpr float FOLLOW_ZONE_MAX_Y = 0.9f;
    // The backdrop, in the camera's space: a wall behind the scene that every touch ray meets.
    static inline const engine::Vec3 BACKDROP_CENTER{0, 0, 1900};
    static inline const engine::Vec3 BACKDROP_SIZE{70, 40, 1};
    // The first-entry pan over an invention wider than the view: it opens at x PAN_FROM_X, rests for
    // PAN_DELAY seconds so that the child sees where it begins, then glides to x PAN_TO_X, slowly.
    static constexpr double PAN_FROM_X = 4;
    static constexpr double PAN_TO_X = -3.92;
    static constexpr double PAN_DELAY = 1;          // seconds
    static constexpr float PAN_SCROLL_SPEED = 0.5f; // as the easing speeds above
    /// The desktop edition keeps the scene's own view on screens this narrow (5:4) or narrower.
    static constexpr double DESKTOP_NO_FRAMING_ASPECT = 1.27;

    engine::Ref<engine::Camera> _mainCamera;

    engine::Vec3 minX{-16.2, 0, 0};
    engine::Vec3 maxX{16.2, 0, 0};
    engine::Vec3 minY{0, -6.3, 0};
    engine::Vec3 maxY{0, 10.9, 0};
    float maxZoom = -650;
    float scrollSpeed = DRAG_SCROLL_SPEED;
    engine::Vec3 focalLegacy{0};
    engine::Vec3 focalDefinition{0};
    engine::Vec3 cameraOriginalPosition{0};
    engine::Vec3 cameraLerpingPosition{0};
    engine::Vec3 lastCameraLerpingPosition{0};
    int currentSelectedCameraLerp = 0;
    int userSelectedCameraLerp = 0;
    int lastUserSelectedCameraLerp = 0;
    engine::Vec3 lastUserSelectedCameraPosition1{0};
    engine::Vec3 lastUserSelectedCameraPosition2{0};
    int cameraAspectRatio = 1;
    uint32_t cameraLayerDimension = 0;

    int currentFingerId = NO_FINGER;
    bool draggingState = false;
    engine::Vec2 initialScreenDraggingPoint{0};
    engine::Vec3 initialWorldDraggingPoint{0};
    float lastScreenDeltaX = 0, lastScreenDeltaY = 0;
    float lastClampedDeltaX = 0, lastClampedDeltaY = 0;
    bool doClampedClaculationX = false, doClampedClaculationY = false;
    bool reachedLimitLeft = false, reachedLimitRight = false;
    bool reachedLimitBottom = false, reachedLimitTop = false;
    engine::Vec3 lastMouseValue{0};
    int currentMouseDirectionX = 0, currentMouseDirectionY = 0;
    bool overidedFromParticularHeuristicalCameraLogic = false;
    std::vector<GenericTouch> pinchTouches;
    float lastPinchDistance = NO_PINCH_DISTANCE;

    engine::Ref<engine::SceneObject> lastScrolledObject;
    engine::Vec2 initialObjectScroll{0};

    bool logicOff = false;
    bool logicOffFromGoalAchived = false;
    bool inited = false;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<engine::SceneObject> trailerFollowObject;
    float trailerLerpingSpeed = 10;

    /// The touches of the event being handled, as the device reported them this frame.
    std::vector<GenericTouch> _currentTouches;
};

} // namespace game
