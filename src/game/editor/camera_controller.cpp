/*
 * Moves the level camera by easing it towards one shared target, `cameraLerpingPosition`. Touches,
 * zoom buttons, run events and the `ScrollToObject` methods write that target, some also the
 * speed; `LateUpdate` then corrects it for the zoom state and takes one step towards it. State 1
 * is the near view at depth `maxZoom`, state 2 the normal view at the position the scene gave the
 * camera. `Init` records that position, so touches, framing and the easing wait for `inited`. View
 * sizes are measured at the depth in `focalDefinition`, which must be current before limits are
 * computed.
 */
#include "game/editor/camera_controller.h"

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/base_components_settings.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/editor/invention_menu.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(CameraController);

namespace {

/// Below `lo` gives `lo`; otherwise above `hi` gives `hi`. With lo > hi every value not below lo gives hi.
double ClampTo(double value, double lo, double hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

/// Snaps to the camera's position grid, halves to the even neighbour.
double Snap(double value, double grid) { return std::nearbyint(value / grid) * grid; }

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

} // namespace

void CameraController::Describe(engine::Fields& fields) {
    fields("minX", minX)("maxX", maxX)("minY", minY)("maxY", maxY)("maxZoom", maxZoom)("scrollSpeed", scrollSpeed)(
        "focalLegacy", focalLegacy)("trailerFollowObject", trailerFollowObject)("trailerLerpingSpeed",
                                                                                trailerLerpingSpeed);
}

void CameraController::Awake() {
    _mainCamera = engine::Camera::Main();
    if (!_mainCamera.Get()) _mainCamera = GetComponent<engine::Camera>();
}

void CameraController::Start() {
    TouchHandler::Start();
    // A second try, for a main camera that could not be found in `Awake`.
    if (!_mainCamera.Get()) Awake();
    StartRoutine("LateStart", LateStart());
    const engine::Camera* camera = _mainCamera.Get();
    const double aspect = camera ? camera->View().Aspect() : 16.0 / 9.0;
    // Class 1 is the widest screen and 3 the narrowest;
    // `LockZoomedOutPositionForDifferentAspectRatios` treats 1 apart from the others.
    cameraAspectRatio = aspect >= WIDE_ASPECT ? 1 : aspect >= MIDDLE_ASPECT ? 2 : 3;
}

// The framing waits for the initialisation, which records the scene's camera position as the normal
// view's: framed before it, a wide invention would move the camera first and that position would be
// taken for the normal view.
engine::Routine CameraController::LateStart() {
    co_await engine::EndOfFrame();
    Init();
    if (!SkipsAutomaticFraming()) ZoomOnStartDependingOnObjectsInScene(true);
}

// Asked only for the framing at the scene's start; the start of a run frames the parts regardless.
bool CameraController::SkipsAutomaticFraming() const {
    const engine::Camera* camera = _mainCamera.Get();
    const double aspect = camera ? camera->View().Aspect() : 16.0 / 9.0;
    return BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::STEAM &&
           aspect <= DESKTOP_NO_FRAMING_ASPECT;
}

void CameraController::Init() {
    // A second pass would add another backdrop, subscribe to the events twice and take a moved
    // camera's position for the normal view.
    if (inited) return;
    cameraLayerDimension = engine::Layers::Mask({"TouchBounds", "Gui", "Rope", "ItemRotator"});

    const engine::Vec3 position = transform().Position();
    // Target and camera start out equal, so the first `LateUpdate` has nowhere to go.
    cameraOriginalPosition = cameraLerpingPosition = lastCameraLerpingPosition = position;
    lastUserSelectedCameraPosition1 = lastUserSelectedCameraPosition2 = position;
    currentSelectedCameraLerp = userSelectedCameraLerp = lastUserSelectedCameraLerp = 2;
    // The way from the camera to the focal point; its z is the depth at which the view's width and
    // height are measured.
    focalDefinition = focalLegacy - position;

    // `OnBeganTouch` ignores a touch whose ray hits nothing, so the background needs a collider
    // before the view can be dragged by it.
    auto& backdrop = object().AddComponent<engine::BoxCollider>();
    backdrop.center = BACKDROP_CENTER;
    backdrop.size = BACKDROP_SIZE;
    _boxCollider = &backdrop;

    pinchTouches.clear();
    inited = true;
    GameEventManager::startInventionEvent.Subscribe(this, &CameraController::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &CameraController::OnStopInventionEvent);
    GameEventManager::goalAchivedEvent.Subscribe(this, [this](InventionPart*) { OnGoalAchivedEvent(); });
}

engine::Vec2 CameraController::ScreenSize() const {
    const engine::Camera* camera = _mainCamera.Get();
    // The fallback must not be zero, because the drag code divides by this size.
    if (!camera) return {1280, 720};
    const engine::Rect area = camera->View().pixelRect;
    return {area.width, area.height};
}

engine::Vec2 CameraController::GetWorldFocalWidthAndHeight() const {
    const engine::Camera* camera = _mainCamera.Get();
    if (!camera) return {0, 0};
    const engine::CameraView view = camera->View();
    const engine::Vec2 screen{view.pixelRect.width, view.pixelRect.height};
    // Uses the depth as it stands: a caller that wants the size at another depth sets
    // `focalDefinition` first, as `ClampPositionDependingOnZoom` does.
    const double d = focalDefinition.z;
    const engine::Vec3 origin = view.ScreenToWorldPoint({view.pixelRect.x, view.pixelRect.y, d});
    const engine::Vec3 right = view.ScreenToWorldPoint({view.pixelRect.x + screen.x, view.pixelRect.y, d});
    const engine::Vec3 top = view.ScreenToWorldPoint({view.pixelRect.x + screen.x, view.pixelRect.y + screen.y, d});
    return {right.x - origin.x, top.y - origin.y};
}

engine::Vec2 CameraController::LimitsX() const {
    // The camera stays half a view inside the rectangle. From -10 to 10 with a view 8 wide it may
    // go from -6 to 6; with a view 24 wide the limits cross and become 2 and -2.
    const double halfWidth = GetWorldFocalWidthAndHeight().x / 2;
    return {minX.x + halfWidth, maxX.x - halfWidth};
}

engine::Vec2 CameraController::LimitsY() const {
    const double halfHeight = GetWorldFocalWidthAndHeight().y / 2;
    return {minY.y + halfHeight, maxY.y - halfHeight};
}

// ---- every frame

void CameraController::LateUpdate() {
    engine::Transform& camera = transform();
    // Following an object this way moves x alone and skips the limits, the zoom states and the
    // wait for `Init`.
    if (const engine::SceneObject* followed = trailerFollowObject.Get()) {
        engine::Vec3 position = camera.Position();
        // Held to 1, so a long frame lands on the object instead of passing it.
        const double t = Clamp01(engine::Time::SmoothDelta() * trailerLerpingSpeed);
        position.x += (followed->transform().Position().x - position.x) * t;
        camera.SetPosition(position);
        return;
    }
    if (!inited || logicOff) return;

    // The order matters: the limits need the depth of this frame, and the lock comes last so that
    // it overrules the clamp in state 2.
    focalDefinition = focalLegacy - camera.Position();
    ClampPositionDependingOnZoom();
    LockZoomedOutPositionForDifferentAspectRatios();

    const engine::Vec3 position = camera.Position();
    const engine::Vec3 away = glm::abs(cameraLerpingPosition - position);
    if (away.x <= ARRIVAL_DISTANCE && away.y <= ARRIVAL_DISTANCE && away.z <= ARRIVAL_DISTANCE) return;
    const double t = Clamp01(engine::Time::SmoothDelta() * scrollSpeed);
    // A step is a share of the remaining way: from 0 to a target of 10 with t = 0.1 it is 1, then
    // 0.9. The movement slows near its end, and the arrival test above closes it.
    engine::Vec3 next = position + (cameraLerpingPosition - position) * t;
    next = {Snap(next.x, POSITION_GRID), Snap(next.y, POSITION_GRID), Snap(next.z, POSITION_GRID)};
    camera.SetPosition(next);
    // Updated only when a step is taken, so the next clamp can tell from the depths whether the
    // target has moved back since.
    lastCameraLerpingPosition = cameraLerpingPosition;
}

void CameraController::ClampPositionDependingOnZoom() {
    // The near view is not corrected here; drags and follows clamp their target as they set it.
    if (currentSelectedCameraLerp == 1) return;
    const engine::Vec3 position = transform().Position();
    if (cameraLerpingPosition.z < lastCameraLerpingPosition.z) {
        // Backing away from the scene: measure the view from where it will be.
        focalDefinition = focalLegacy - cameraLerpingPosition;
        // When this is the zoom state the user chose, the view backs away from where the camera
        // now stands, not from an earlier target's x.
        if (currentSelectedCameraLerp == userSelectedCameraLerp) {
            const engine::Vec2 x = LimitsX();
            cameraLerpingPosition.x = ClampTo(position.x, x[0], x[1]);
        }
    }
    const engine::Vec2 x = LimitsX(), y = LimitsY();
    if (y[1] < y[0]) cameraLerpingPosition.y = position.y; // the view is taller than the rectangle
    if (x[0] > x[1]) cameraLerpingPosition.x = position.x;
    cameraLerpingPosition.x = ClampTo(cameraLerpingPosition.x, x[0], x[1]);
    cameraLerpingPosition.y = ClampTo(cameraLerpingPosition.y, y[0], y[1]);
}

void CameraController::LockZoomedOutPositionForDifferentAspectRatios() {
    if (currentSelectedCameraLerp != 2) return;
    if (cameraAspectRatio == 1)
        cameraLerpingPosition = cameraOriginalPosition; // a wide screen shows the whole level
    else
        cameraLerpingPosition.y = cameraOriginalPosition.y; // narrower ones pan sideways only
}

// ---- zoom

void CameraController::ZoomIn(bool userChosen) {
    currentSelectedCameraLerp = 1;
    // `OnStopInventionEvent` returns to the state stored here, so automatic zooms pass false and
    // leave it alone.
    if (userChosen) userSelectedCameraLerp = lastUserSelectedCameraLerp = 1;
    // Only the depth changes, so the camera goes straight in; `ZoomOut` replaces the whole target.
    cameraLerpingPosition.z = maxZoom;
}

void CameraController::ZoomOut(bool userChosen) {
    currentSelectedCameraLerp = 2;
    if (userChosen) userSelectedCameraLerp = lastUserSelectedCameraLerp = 2;
    cameraLerpingPosition = cameraOriginalPosition;
}

void CameraController::ZoomButtonZoomIn(bool zoomIn) {
    if (logicOff || logicOffFromGoalAchived) return;
    SoundManager* sound = SoundManager::Instance();
    if (zoomIn && currentSelectedCameraLerp != 1) {
        // A button's zoom is not stored as the user's choice, so the stop of a run may replace it.
        ZoomIn(false);
        if (sound) sound->PlaySound(SFX::popup);
    } else if (!zoomIn && currentSelectedCameraLerp != 2) {
        ZoomOut(false);
        if (sound) sound->PlaySound(SFX::popupBackwards);
    }
}

// ---- framing the placed parts

engine::CameraView CameraController::ViewFrom(const engine::Vec3& position) const {
    // A copy of the view, moved to `position`: the framing tests can ask what would be seen from
    // there while the camera stays put.
    engine::CameraView view = _mainCamera.Get() ? _mainCamera.Get()->View() : engine::CameraView{};
    view.position = position;
    return view;
}

// The parts the player places and moves are those with a collision indicator.
std::vector<engine::Vec3> CameraController::FramedPartsInViewport(const engine::Vec3& position) const {
    const engine::CameraView view = ViewFrom(position);
    std::vector<engine::Vec3> points;
    for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts())
        if (const InventionPart* part = ref.Get(); part && part->GetCollisionIndicator())
            points.push_back(view.WorldToViewportPoint(part->transform().Position()));
    return points;
}

bool CameraController::IsInventionPartOutsideViewport(const engine::Vec3& position) const {
    // The view spans 0 to 1 both ways, edges included. A part counts by its position, not its
    // extent, and with no parts the answer is false.
    return std::ranges::any_of(FramedPartsInViewport(position), [](const engine::Vec3& point) {
        return point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1;
    });
}

namespace {

/// How far apart the outermost points lie, in x and y.
engine::Vec2 Spread(const std::vector<engine::Vec3>& points) {
    // `front()` needs at least one point; a single point has a spread of 0.
    if (points.empty()) return {0, 0};
    engine::Vec2 lo(points.front()), hi(points.front());
    for (const engine::Vec3& point : points) {
        lo = glm::min(lo, engine::Vec2(point));
        hi = glm::max(hi, engine::Vec2(point));
    }
    return hi - lo;
}

} // namespace

bool CameraController::HasObjectOutsideViewportWidthOrHeight(const engine::Vec3& position) const {
    // Asks whether the parts would fit if centred, not whether they are in view. Positions of -0.2
    // and 0.7 have a spread of 0.9 and fit once the camera moves; -0.2 and 0.9 have 1.1 and do
    // not.
    const engine::Vec2 spread = Spread(FramedPartsInViewport(position));
    return spread.x >= 1 || spread.y >= 1;
}

bool CameraController::HasObjectOutsideViewportWidth(const engine::Vec3& position) const {
    return Spread(FramedPartsInViewport(position)).x >= 1;
}

engine::Vec3 CameraController::GetMiddlePointOfTransformsOutside(const engine::Vec3& from) const {
    bool any = false;
    double lo = 0, hi = 0;
    for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts()) {
        const InventionPart* part = ref.Get();
        if (!part || !part->GetCollisionIndicator()) continue;
        const double x = part->transform().Position().x;
        // The first part sets both ends, so the initial zeros do not count as a position. Parts at
        // 2, 3 and 10 give the middle of the outermost, 6, not the average.
        lo = any ? std::min(lo, x) : x;
        hi = any ? std::max(hi, x) : x;
        any = true;
    }
    if (!any) return from;
    const engine::Vec2 limits = LimitsX();
    // Only x is centred and clamped; height and depth are the caller's.
    return {ClampTo(lo + (hi - lo) / 2, limits[0], limits[1]), from.y, from.z};
}

void CameraController::SaveLastUserSelectedPositions(int from, int to) {
    const engine::Vec3 position = transform().Position();
    // Leaving the near view stores where it was, so that `Zoom` can return to it. Equal states
    // store the position for both views, and going from 2 to 1 stores nothing.
    if (from == 1 && to == 2) lastUserSelectedCameraPosition1 = position;
    if (from == to) lastUserSelectedCameraPosition1 = lastUserSelectedCameraPosition2 = position;
}

void CameraController::Zoom(int state, bool useRemembered, bool frame) {
    currentSelectedCameraLerp = state;
    if (state == 2) {
        cameraLerpingPosition = cameraOriginalPosition;
        // Only x is taken from memory, since the normal view keeps its original height.
        if (useRemembered) cameraLerpingPosition.x = lastUserSelectedCameraPosition2.x;
        if (frame) {
            cameraLerpingPosition = GetMiddlePointOfTransformsOutside(cameraLerpingPosition);
            const engine::Vec2 x = LimitsX(), y = LimitsY();
            cameraLerpingPosition.x = ClampTo(cameraLerpingPosition.x, x[0], x[1]);
            cameraLerpingPosition.y = ClampTo(cameraLerpingPosition.y, y[0], y[1]);
        }
    } else if (state == 1) {
        if (useRemembered) {
            cameraLerpingPosition.x = lastUserSelectedCameraPosition1.x;
            cameraLerpingPosition.y = lastUserSelectedCameraPosition1.y;
        }
        cameraLerpingPosition.z = maxZoom;
        if (frame)
            cameraLerpingPosition =
                GetMiddlePointOfTransformsOutside({cameraLerpingPosition.x, cameraLerpingPosition.y, double(maxZoom)});
    }
}

// Tries the smaller changes first: nothing if the parts are in view, then centring at the present
// depth, then the near depth, and last the normal view. Each branch that sets a new target saves
// the user's position beforehand.
void CameraController::ZoomOnStartDependingOnObjectsInScene(bool firstTimeInScene) {
    if (!inited) return; // the normal view is not known yet
    const engine::Vec3 from = transform().Position();
    const int state = currentSelectedCameraLerp;
    if (!IsInventionPartOutsideViewport(from)) {
        // Equal arguments store the present position for both views, whatever the zoom state.
        SaveLastUserSelectedPositions(0, 0);
        return;
    }
    if (!HasObjectOutsideViewportWidthOrHeight(from)) {
        // They fit at this depth: centre on them.
        SaveLastUserSelectedPositions(state, state);
        Zoom(state, false, true);
        return;
    }
    if (!HasObjectOutsideViewportWidthOrHeight({from.x, from.y, double(maxZoom)})) {
        SaveLastUserSelectedPositions(state, 1);
        currentSelectedCameraLerp = 1;
        // The near view is given its x in advance, while the camera is still at its old depth.
        cameraLerpingPosition =
            GetMiddlePointOfTransformsOutside({cameraLerpingPosition.x, cameraLerpingPosition.y, double(maxZoom)});
        return;
    }
    if (HasObjectOutsideViewportWidth(cameraOriginalPosition)) {
        if (state != 2) {
            SaveLastUserSelectedPositions(state, 2);
            Zoom(2, false, true);
        }
        if (firstTimeInScene) {
            // Wider than the whole view: show it by gliding over it from the right to the left.
            engine::Transform& camera = transform();
            camera.SetPosition({PAN_FROM_X, camera.Position().y, cameraLerpingPosition.z});
            // The target moves along with the jump, so that the former one does not pull the
            // camera back during the delay.
            cameraLerpingPosition = camera.Position();
            StartRoutine("WaitThenFoWest", WaitThenFoWest());
        }
        return;
    }
    SaveLastUserSelectedPositions(state, 2);
    Zoom(2, false, true);
}

engine::Routine CameraController::WaitThenFoWest() {
    co_await engine::Seconds(PAN_DELAY);
    // This speed stays in force until a drag or a follow sets its own.
    scrollSpeed = PAN_SCROLL_SPEED;
    cameraLerpingPosition = {PAN_TO_X, transform().Position().y, cameraLerpingPosition.z};
}

void CameraController::OnStartInventionEvent() {
    logicOffFromGoalAchived = false;
    // Parts may have been moved since the last framing, so they are framed again, but without the
    // opening pan.
    ZoomOnStartDependingOnObjectsInScene(false);
}

void CameraController::OnStopInventionEvent() {
    logicOffFromGoalAchived = false;
    // Goes back to the user's zoom and the position stored for it. If the run left the zoom state
    // as it was, the view stays where it is.
    if (currentSelectedCameraLerp != lastUserSelectedCameraLerp) Zoom(lastUserSelectedCameraLerp, true, false);
}

// ---- touches

void CameraController::OnTouchEvent(const std::vector<GenericTouch>& touches) {
    // Stored before the base class gets the touches, because the handlers read the finger count
    // and the latest positions from this list.
    _currentTouches = touches;
    TouchHandler::OnTouchEvent(touches);
}

void CameraController::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (!inited || logicOff || logicOffFromGoalAchived || _currentTouches.size() > 2) return;
    // The tray takes the touches over it: they scroll its row or draw out a part.
    if (const InventionMenu* tray = InventionMenu::instance; tray && tray->MouseIsOverMenuRightNow(touch)) return;
    // Cleared for each new touch that gets this far and set again only over free background;
    // `OnMovedTouch` uses it to let other fingers drag.
    overidedFromParticularHeuristicalCameraLogic = false;
    const engine::Camera* camera = _mainCamera.Get();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vec2(touch.position));

    if (engine::Physics::Raycast(ray, CAMERA_RAY_LENGTH, cameraLayerDimension)) {
        // Something of the editor's is under the finger: a part's touch area, a rope, a handle or a
        // ring. Only level objects let the view be dragged through them.
        const uint32_t partLayers = engine::Layers::Mask({"TouchBounds", "Rope", "Gui"});
        if (engine::Physics::Raycast(ray, CAMERA_RAY_LENGTH, partLayers)) return;
        const uint32_t ringLayer = engine::Layers::Mask({"ItemRotator"});
        if (engine::Physics::RaycastAll(ray, CAMERA_RAY_LENGTH, ringLayer).empty()) return;
        // A ring admits dragging and pinching, but the flag above stays false, so only the finger
        // recorded as the dragging one moves the view.
        RecordPinchTouch(touch);
        if (_currentTouches.size() <= 1) SetDraggingSequence(touch, fingerId);
        return;
    }

    if (engine::Physics::RaycastAll(ray, CAMERA_RAY_LENGTH, DefaultRaycastLayers()).empty()) return;
    // Free background: any finger may drag the view.
    overidedFromParticularHeuristicalCameraLogic = true;
    RecordPinchTouch(touch);
    // A second finger joins the pinch but does not take over the drag.
    if (_currentTouches.size() <= 1) SetDraggingSequence(touch, fingerId);
}

void CameraController::RecordPinchTouch(const GenericTouch& touch) {
    // A pinch is measured between two fingers; further ones are not recorded.
    if (pinchTouches.size() < 2) pinchTouches.push_back(touch);
}

void CameraController::SetDraggingSequence(const GenericTouch& touch, int fingerId) {
    // The first finger keeps the drag until it is lifted; a restart by another would shift the
    // starting point under it.
    if (currentFingerId != NO_FINGER) return;
    const engine::Camera* camera = _mainCamera.Get();
    if (!camera) return;
    currentFingerId = fingerId;
    scrollSpeed = DRAG_SCROLL_SPEED;
    draggingState = true;
    initialScreenDraggingPoint = engine::Vec2(touch.position);
    // Taken at the near plane, so the point lies close to the camera itself; the drag adds its
    // offset to it to get the camera's target.
    initialWorldDraggingPoint = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, camera->nearClip});
    reachedLimitLeft = reachedLimitRight = reachedLimitBottom = reachedLimitTop = false;
    // The drag's sums refer to the starting point above and have to begin at zero with it.
    lastScreenDeltaX = lastScreenDeltaY = lastClampedDeltaX = lastClampedDeltaY = 0;
    doClampedClaculationX = doClampedClaculationY = false;
    currentMouseDirectionX = currentMouseDirectionY = 0;
}

void CameraController::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    if (!inited || logicOff) return;
    // Two recorded fingers zoom and do not pan.
    if (pinchTouches.size() == 2) {
        const float screenWidth = float(ScreenSize().x);
        const float distance =
            float(glm::distance(engine::Vec2(pinchTouches[0].position), engine::Vec2(pinchTouches[1].position)));
        // The first movement of a pinch only sets the distance to compare with.
        if (lastPinchDistance == NO_PINCH_DISTANCE) lastPinchDistance = distance;
        if (distance < lastPinchDistance - PINCH_THRESHOLD * screenWidth) {
            // The reference moves only when the threshold is passed, so a slow pinch adds up until
            // it counts. The threshold is a share of the screen's width and so works alike at
            // different resolutions.
            lastPinchDistance = distance;
            if (currentSelectedCameraLerp != 2) ZoomOut(true);
        } else if (distance > lastPinchDistance + PINCH_THRESHOLD * screenWidth) {
            lastPinchDistance = distance;
            if (currentSelectedCameraLerp != 1) ZoomIn(true);
        }
    } else if (fingerId == currentFingerId) {
        ClampedScrollingLogicX(touch);
        ClampedScrollingLogicY(touch);
    } else if (overidedFromParticularHeuristicalCameraLogic && !HoldsPart(fingerId)) {
        // A finger other than the dragging one may pan too, unless it is carrying a part from the
        // tray.
        ClampedScrollingLogicX(touch);
        ClampedScrollingLogicY(touch);
    }
    // Refreshed after the distance was taken, so a pinch is measured with the positions stored at
    // the previous movement.
    for (GenericTouch& pinch : pinchTouches)
        for (const GenericTouch& now : _currentTouches)
            if (now.fingerId == pinch.fingerId) pinch = now;
}

bool CameraController::HoldsPart(int fingerId) {
    const InventionMenu* tray = InventionMenu::instance;
    return tray && tray->FingerToInventionPartMapping().contains(fingerId);
}

void CameraController::OnEndedTouch(const GenericTouch& touch, int fingerId) {
    if (!inited || logicOff) return;
    std::erase_if(pinchTouches, [fingerId](const GenericTouch& pinch) { return pinch.fingerId == fingerId; });
    // The next pinch starts with its own distance; the old one could trigger a zoom at its first
    // movement.
    lastPinchDistance = NO_PINCH_DISTANCE;
    if (fingerId == currentFingerId) {
        draggingState = false;
        scrollSpeed = DRAG_SCROLL_SPEED;
        // Frees the drag for the next touch that begins.
        currentFingerId = NO_FINGER;
    }
}

void CameraController::OnCanceledTouch(const GenericTouch& touch, int fingerId) {
    if (inited) OnEndedTouch(touch, fingerId);
}

// ---- dragging the view against its limits

void CameraController::ClampedScrollingLogicX(const GenericTouch& touch) {
    const float d = float(initialScreenDraggingPoint.x - touch.position.x);
    // The finger's way d is split into a part that moves the view and a part pushed against a
    // limit. Say the limit is met at 100 and the finger goes on to 150: 50 is stored. Back at 140
    // the store becomes 40 and the flag goes off; at 120 the view's part is 120 - 40 = 80, so the
    // view already returns.
    if (doClampedClaculationX)
        lastClampedDeltaX = d - lastScreenDeltaX;
    else
        lastScreenDeltaX = d - lastClampedDeltaX;
    // Turns pixels into world units at the focal depth: with a view 16 wide on 1280 pixels, a way
    // of 80 moves the target by 1.
    double x = initialWorldDraggingPoint.x + GetWorldFocalWidthAndHeight().x * lastScreenDeltaX / ScreenSize().x;
    const bool atLimit = TryClampX(x);
    // `TryClampX` has to run first, as it sets the limit flags read here. Away from a limit the
    // direction is not followed at all, because && skips the call.
    doClampedClaculationX = atLimit && IsSameAsLastDirectionX(touch);
    cameraLerpingPosition.x = x;
}

void CameraController::ClampedScrollingLogicY(const GenericTouch& touch) {
    // The same split as for x; a finger moving down pushes the view up.
    const float d = float(initialScreenDraggingPoint.y - touch.position.y);
    if (doClampedClaculationY)
        lastClampedDeltaY = d - lastScreenDeltaY;
    else
        lastScreenDeltaY = d - lastClampedDeltaY;
    double y = initialWorldDraggingPoint.y + GetWorldFocalWidthAndHeight().y * lastScreenDeltaY / ScreenSize().y;
    const bool atLimit = TryClampY(y);
    doClampedClaculationY = atLimit && IsSameAsLastDirectionY(touch);
    cameraLerpingPosition.y = y;
}

bool CameraController::TryClampX(double& x) {
    const engine::Vec2 limits = LimitsX();
    x = ClampTo(x, limits[0], limits[1]);
    // The exact comparison works because `ClampTo` returns the limit itself; a target that lies on
    // a limit without being clamped counts too.
    const bool atLower = x == limits[0], atUpper = x == limits[1];
    if (atLower) reachedLimitLeft = true;
    if (atUpper) reachedLimitRight = true;
    // A flag stays set until the target is clear of both limits.
    if (!atLower && !atUpper) reachedLimitLeft = reachedLimitRight = false;
    return atLower || atUpper;
}

bool CameraController::TryClampY(double& y) {
    const engine::Vec2 limits = LimitsY();
    y = ClampTo(y, limits[0], limits[1]);
    const bool atLower = y == limits[0], atUpper = y == limits[1];
    if (atLower) reachedLimitBottom = true;
    if (atUpper) reachedLimitTop = true;
    if (!atLower && !atUpper) reachedLimitBottom = reachedLimitTop = false;
    return atLower || atUpper;
}

// The finger moving left pushes the view right: pushing on against the right limit is stored apart,
// and the first movement back counts at once.
bool CameraController::IsSameAsLastDirectionX(const GenericTouch& touch) {
    // True from the second movement in a row towards a reached limit: the first records the
    // direction, 1 for left or 2 for right. A finger at rest records 0 and starts the count again.
    bool same = false;
    if (touch.position.x < lastMouseValue.x) {
        same = currentMouseDirectionX == 1 && reachedLimitRight;
        currentMouseDirectionX = 1;
    } else if (touch.position.x > lastMouseValue.x && reachedLimitLeft) {
        same = currentMouseDirectionX == 2;
        currentMouseDirectionX = 2;
    } else {
        currentMouseDirectionX = 0;
    }
    lastMouseValue.x = touch.position.x;
    return same;
}

bool CameraController::IsSameAsLastDirectionY(const GenericTouch& touch) {
    // Here 1 stands for down and 2 for up, tested against the top and bottom limits.
    bool same = false;
    if (touch.position.y < lastMouseValue.y) {
        same = currentMouseDirectionY == 1 && reachedLimitTop;
        currentMouseDirectionY = 1;
    } else if (touch.position.y > lastMouseValue.y && reachedLimitBottom) {
        same = currentMouseDirectionY == 2;
        currentMouseDirectionY = 2;
    } else {
        currentMouseDirectionY = 0;
    }
    lastMouseValue.y = touch.position.y;
    return same;
}

// ---- following a dragged part

float CameraController::GetMinObjectScrollX() const { return float(ScreenSize().x) * FOLLOW_ZONE_MIN_X; }
// These bounds are in pixels and follow the current screen size, since they are computed on each
// call.
float CameraController::GetMaxObjectScrollX() const { return float(ScreenSize().x) * FOLLOW_ZONE_MAX_X; }
float CameraController::GetMinObjectScrollY() const { return float(ScreenSize().y) * FOLLOW_ZONE_MIN_Y; }
float CameraController::GetMaxObjectScrollY() const { return float(ScreenSize().y) * FOLLOW_ZONE_MAX_Y; }

bool CameraController::IsCurrentObject(engine::Transform& part) {
    // While one part is being followed, a different one is refused. With none, the part asked
    // about becomes the followed one and its screen position is recorded, so this question also
    // changes state.
    if (const engine::SceneObject* followed = lastScrolledObject.Get()) return followed == &part.object();
    lastScrolledObject = &part.object();
    if (const engine::Camera* camera = _mainCamera.Get())
        initialObjectScroll = engine::Vec2(camera->WorldToScreenPoint(part.Position()));
    return true;
}

void CameraController::ScrollToObjectX(engine::Transform& part) {
    if (!IsCurrentObject(part)) return;
    scrollSpeed = FOLLOW_SCROLL_SPEED;
    const engine::Vec2 limits = LimitsX();
    // Aims to centre the part, as far as the limits let the view go.
    cameraLerpingPosition.x = ClampTo(part.Position().x, limits[0], limits[1]);
}

void CameraController::ScrollToObjectY(engine::Transform& part) {
    if (!IsCurrentObject(part)) return;
    scrollSpeed = FOLLOW_SCROLL_SPEED;
    const engine::Vec2 limits = LimitsY();
    cameraLerpingPosition.y = ClampTo(part.Position().y, limits[0], limits[1]);
}

void CameraController::StopScrollToObjectX() {
    scrollSpeed = FOLLOW_SCROLL_SPEED;
    // Making the present position the target ends the glide at once on this axis; the other one
    // goes on.
    cameraLerpingPosition.x = transform().Position().x;
}

void CameraController::StopScrollToObjectY() {
    scrollSpeed = FOLLOW_SCROLL_SPEED;
    cameraLerpingPosition.y = transform().Position().y;
}

} // namespace game
