/*
 * Tests a held outline against its surroundings in every frame and keeps a short history of good
 * poses. `Init` must come first, as it collects the colliders and the resting depth. `Pickup` then
 * adds the body that the overlap tests need, `Update` tests, records for the gestures whose flags
 * are set and switches the red circle, and `Release` takes the body away again. All overlap
 * questions end in `FirstBlocker`, and all histories are written through `Record`.
 */
#include "game/invention/collision_indicator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/invention/color_indicator_rotator.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(CollisionIndicator);

using engine::Quat;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {
constexpr const char* CIRCLE_TEMPLATE = "GUI/CollisionIndicatorCircle";
constexpr const char* GRAPHICS_POINT = "GraphicsPoint";
constexpr const char* CIRCLE_ROUTINE = "RotateCircle";
} // namespace

void CollisionIndicator::Describe(engine::Fields& fields) {
    fields("includeGroundInCollisionChecks", includeGroundInCollisionChecks);
}

CollisionIndicator& CollisionIndicator::Init(InventionPart& ip) {
    // A second call changes nothing, even when it names another part.
    if (initialized) return *this;
    initialized = true;
    inventionPart = &ip;
    // The layer numbers must be known before `SetLayerOnChildren` below puts the colliders on one.
    InventionController::LookUpLayers();

    Transform* point = transform().Find(GRAPHICS_POINT);
    if (!point)
        engine::Log::Error("Quillomar: No GraphicsPoint indicator (sceneObject) in CollisionIndicator for {}",
                           ip.object().Name());
    if (SceneObject* circle = engine::Templates::Instantiate(CIRCLE_TEMPLATE, Vec3(0), Quat(1, 0, 0, 0), point)) {
        // Places the circle exactly on its parent point but keeps the scale that the template gave
        // it.
        circle->transform().SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), circle->transform().LocalScale());
        collisionIndicatorCircle = circle;
        collisionIndicatorRenderer = circle->GetComponentInChildren<engine::SpriteRenderer>(true);
        if (collisionIndicatorRenderer) {
            collisionIndicatorRenderer->SetEnabled(false);
            collisionIndicatorRenderer->sortingOrder = InventionController::ON_TOP_SORT_ORDER_COLLISION_INDICATOR;
            collisionIndicatorRenderer->color = CIRCLE_COLOR;
        }
        circle->AddComponent<ColorIndicatorRotator>();
    }

    // The list has to be filled before `SetLayerOnChildren`, which walks it. Inactive children are
    // asked for too.
    for (engine::Collider* c : object().GetComponentsInChildren<engine::Collider>(true)) _myColliders.emplace_back(c);
    SetLayerOnChildren();
    _rigidbody = GetComponent<engine::Rigidbody>();
    // The resting depth that `Release` and `Reset` return to, so it must be read before any lift.
    _originalLocalZ = transform().LocalPosition().z;
    // Only the distance is checked for this first entry, not overlap; the getters below name a
    // pose only from the second entry on.
    if (IsCloseToInventionArea()) AddToPossiblePositionHistory();
    return *this;
}

// ---- holding

void CollisionIndicator::Pickup(Transform* affectedTransform) {
    // Without a transform the object of an earlier call stays in place.
    if (affectedTransform) _affectedObject = &affectedTransform->object();
    // Created only when missing, so repeated calls while held do not stack up bodies. It is
    // kinematic, without gravity and frozen, because it serves the sweep and must not move the
    // outline.
    if (!_rigidbody) {
        engine::Rigidbody& body = object().AddComponent<engine::Rigidbody>();
        object().SetLayer(InventionController::collisionIndicatorLayer);
        body.isKinematic = true;
        body.useGravity = false;
        body.constraints = engine::FREEZE_ALL;
        _rigidbody = &body;
    }
    // Lifts once per hold: a resting depth of 0 becomes -5, and a second call leaves it there
    // instead of going on to -10.
    if (!_pickedUp) {
        Vec3 p = transform().LocalPosition();
        p.z -= PICKUP_LIFT;
        transform().SetLocalPosition(p);
    }
    _pickedUp = true;
}

void CollisionIndicator::Release(bool) {
    if (_rigidbody) SceneObject::Destroy(_rigidbody.Get()); // gone at the end of the frame
    // Destruction waits for the end of the frame, but the reference is dropped now, so the
    // validity tests answer false from here on.
    _rigidbody = nullptr;
    if (_pickedUp) {
        _affectedObject = nullptr;
        Vec3 p = transform().LocalPosition();
        p.z = _originalLocalZ;
        transform().SetLocalPosition(p);
    }
    _pickedUp = false;
}

// Ends the gesture and puts the depth back, but leaves the body, the histories and the circle as
// they are.
void CollisionIndicator::Reset() {
    _affectedObject = nullptr;
    isMovingObject = isRotatingObject = isScalingObject = false;
    Vec3 p = transform().LocalPosition();
    p.z = _originalLocalZ;
    transform().SetLocalPosition(p);
    _pickedUp = false;
}

engine::Rigidbody* CollisionIndicator::GetRigidbody() const { return _rigidbody.Get(); }

void CollisionIndicator::SetCollidersEnabled(bool enabled) {
    for (const Ref<engine::Collider>& c : _myColliders)
        if (c) c->SetEnabled(enabled);
}

// ---- the overlap test

Transform* CollisionIndicator::FirstBlocker(uint32_t mask, const std::vector<Transform*>& excluded) const {
    // Returns the first thing in the sweep that is neither part of this outline nor inside an
    // excluded transform. Null can also mean that there is no body to sweep with, so callers that
    // need a yes or no check the body first.
    const engine::Rigidbody* body = _rigidbody.Get();
    if (!body) return nullptr;
    for (const engine::RaycastHit& hit : body->SweepTestAll({0, 0, 1}, SWEEP_LENGTH, mask, true)) {
        Transform& other = hit.collider->transform();
        if (&other == &transform() || other.IsChildOf(transform())) continue; // its own outline
        if (!IsChildOfSomethingInThis(other, excluded)) return &other;
    }
    return nullptr;
}

bool CollisionIndicator::IsChildOfSomethingInThis(const Transform& t, const std::vector<Transform*>& objects) {
    // Null entries in the list are skipped, so callers need not filter it.
    return std::any_of(objects.begin(), objects.end(),
                       [&](const Transform* o) { return o && (&t == o || t.IsChildOf(*o)); });
}

void CollisionIndicator::SetLayerOnChildren() {
    for (const Ref<engine::Collider>& ref : _myColliders)
        if (engine::Collider* c = ref.Get()) {
            c->object().SetLayer(InventionController::collisionIndicatorLayer);
            c->isTrigger = false;
        }
}

bool CollisionIndicator::IsAtValidPosition() const {
    // Needed because `FirstBlocker` gives null without a body, which the next line would take for
    // a free position.
    if (!_rigidbody) return false;
    return !FirstBlocker(InventionController::collisionIndicatorMask | InventionController::groundMask, {});
}

bool CollisionIndicator::IsAtValidPositionWithExcludedGround() const {
    if (!_rigidbody) return false;
    return !FirstBlocker(InventionController::collisionIndicatorMask, {});
}

bool CollisionIndicator::IsAtValidPositionWithExcludedObjects(const std::vector<Transform*>& excludedObjects) const {
    if (!_rigidbody) return false;
    return !GetPossibleTransformMakingPositionInvalid(excludedObjects);
}

Transform*
CollisionIndicator::GetPossibleTransformMakingPositionInvalid(const std::vector<Transform*>& excludedObjects) const {
    // Null stands for "nothing in the way" and for "no body" alike.
    return FirstBlocker(InventionController::collisionIndicatorMask | InventionController::groundMask, excludedObjects);
}

// ---- the valid poses

template <typename T>
void CollisionIndicator::Record(std::vector<T>& history, const T& value) {
    // Makes room by dropping the oldest: the ninth value pushes out the first and eight remain.
    // Nothing is stored before `Init` has set the part.
    if (history.size() >= HISTORY_LENGTH) history.erase(history.begin());
    if (inventionPart) history.push_back(value);
}

void CollisionIndicator::AddToPossiblePositionHistory() {
    if (inventionPart) Record(possiblePositionHistory, inventionPart->transform().Position());
}
void CollisionIndicator::SafelyAddToPossiblePositionHistory() {
    if (IsCloseToInventionArea()) AddToPossiblePositionHistory();
}
void CollisionIndicator::AddToPossibleScaleHistory(const Transform& trans) {
    Record(possibleScaleHistory, trans.LocalScale());
}
// Unlike `AddToPossibleScaleHistory`, this runs the overlap test first, so it records nothing
// while the outline has no body.
void CollisionIndicator::SafelyAddToPossibleScaleHistory() {
    if (inventionPart && IsAtValidPosition()) AddToPossibleScaleHistory(inventionPart->transform());
}
void CollisionIndicator::SafelyAddToPossibleScaleHistory(const Transform& target) {
    if (IsAtValidPosition()) AddToPossibleScaleHistory(target);
}
void CollisionIndicator::SetLatestValidRotation(const Quat& rotation) { Record(possibleRotationHistory, rotation); }
void CollisionIndicator::SetLatestValidScale(const Vec3& scale) { Record(possibleScaleHistory, scale); }

Vec3 CollisionIndicator::GetLatestValidPosition() {
    // One entry is not enough, as the first may be the untested starting position from `Init`.
    // Callers must be ready for the marker value.
    latestValidPosition = possiblePositionHistory.size() >= 2 ? possiblePositionHistory.back() : NOT_A_VALID_POSITION;
    return latestValidPosition;
}
Quat CollisionIndicator::GetLatestValidRotation() {
    latestValidRotation = possibleRotationHistory.size() >= 2 ? possibleRotationHistory.back() : Quat(1, 0, 0, 0);
    return latestValidRotation;
}
Vec3 CollisionIndicator::GetLatestValidScale() {
    latestValidScale = possibleScaleHistory.size() >= 2 ? possibleScaleHistory.back() : Vec3(1);
    return latestValidScale;
}

bool CollisionIndicator::IsCloseToInventionArea() const {
    const Vec3 p = transform().Position();
    // Compares squares to avoid a root; the limit is a radius of about 36.6. A position of (30,
    // 20, 0) gives 1300 and is near, (30, 21, 0) gives 1341 and is not.
    return glm::dot(p, p) < INVENTION_AREA_DISTANCE_SQUARED;
}
bool CollisionIndicator::IsLatestValidPositionCloseToInventionArea() {
    // The marker for "no position" lies 1337 units out, far beyond the limit, so an unknown
    // position answers false.
    const Vec3 p = GetLatestValidPosition();
    return glm::dot(p, p) < INVENTION_AREA_DISTANCE_SQUARED;
}

// ---- every frame

void CollisionIndicator::Update() {
    if (InventionController::isInventionRunning) return;
    bool valid = false;
    if (_pickedUp) {
        // The ground counts only where the template asks for it.
        valid = includeGroundInCollisionChecks ? IsAtValidPosition() : IsAtValidPositionWithExcludedGround();
        if (valid) {
            if (isMovingObject && IsCloseToInventionArea()) AddToPossiblePositionHistory();
            // A rotation is stored only if the ground is clear as well, even for parts whose red
            // circle ignores the ground. `IsAtValidPosition` is therefore asked again here.
            if (isRotatingObject && _affectedObject && IsAtValidPosition())
                Record(possibleRotationHistory, _affectedObject->transform().Rotation());
            if (isScalingObject && _affectedObject) AddToPossibleScaleHistory(_affectedObject->transform());
        }
        UpdateGUI(valid);
    } else if (isRed) {
        Hide();
    }
}

void CollisionIndicator::UpdateGUI(bool isAtValidPosition) {
    // Held without moving, turning or scaling, a part is never shown as overlapping.
    if (!isMovingObject && !isRotatingObject && !isScalingObject) isAtValidPosition = true;
    // Acts only when the state changes, so the turning routine is not started afresh in every
    // frame.
    if (isAtValidPosition && isRed) {
        Hide();
        isRed = false;
    } else if (!isAtValidPosition && !isRed) {
        Show();
        isRed = true;
    }
    // A part that snaps into place is not shown as overlapping; one that its ring turns shows it on the
    // ring's arrows instead.
    if (isRed && inventionPart && (inventionPart->IsSnappingRightNow() || inventionPart->IsItemRotationActive())) {
        Hide();
        isRed = false;
    }
}

void CollisionIndicator::Show() {
    if (collisionIndicatorRenderer) collisionIndicatorRenderer->SetEnabled(true);
    // Stops a routine that may still be running, so that no two of them turn the circle at once.
    StopRoutine(CIRCLE_ROUTINE);
    StartRoutine(CIRCLE_ROUTINE, RotateCircle());
}

void CollisionIndicator::Hide() {
    if (collisionIndicatorRenderer) collisionIndicatorRenderer->SetEnabled(false);
    // The routine is not stopped here; it ends by itself when it next checks this flag.
    rotateCircle = false;
}

engine::Routine CollisionIndicator::RotateCircle() {
    // Set by the routine itself, since the last `Hide` left it false and the loop would not begin.
    rotateCircle = true;
    while (rotateCircle) {
        if (collisionIndicatorCircle)
            collisionIndicatorCircle->transform().Rotate({0, 0, CIRCLE_TURN_SPEED * engine::Time::FRAME});
        co_await engine::NextFrame();
    }
}

SceneObject* CollisionIndicator::Circle() const { return collisionIndicatorCircle.Get(); }

} // namespace game
