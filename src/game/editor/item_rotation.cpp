/*
 * Turns a placed part by finger and settles it in a valid pose when the finger lifts. `Init`
 * detaches the ring from the part and `SetActive(true)` opens it to touches; `Deactivate` undoes
 * both. Between them, a touch that begins on the band records its angle and the ring's pose, moves
 * become an angle plus that starting offset, and `SetInstantRotation` carries the part along.
 * `currentFingerId` says whose turn it is, while `clicklean` says whether the ring is still open
 * for that finger. Two-sided parts turn an inner pivot instead of the whole object, and the hidden
 * side is rewritten after each change.
 */
#include "game/editor/item_rotation.h"

#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/editor/invention_function_menu.h"
#include "game/editor/invention_menu.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/screens/message_popup.h"
#include "game/screens/tutorial_popup.h"

#include <cmath>

namespace game {

using engine::Quat;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

REGISTER_COMPONENT(ItemRotation);

namespace {

constexpr const char* GRAPHICS_POINT = "GraphicsPoint";
constexpr const char* ARROWS_TEMPLATE = "GUI/RotateArrows";
// Compared by exact name with the direct children of each side, so the objects in the templates
// must keep this spelling.
constexpr const char* CENTREPIECE_PIVOT = "CenterpiecePivot";
/// The limit of a quarter-circle turn on the normal side, degrees.
constexpr double QUARTER = 90;
/// A turn read back this close above the limit, degrees, is at the limit: an angle set to exactly 90
/// reads back a hair off it, and must not throw the part back to level.
constexpr double EDGE_TOLERANCE = 1e-4;
/// A finger this close to the centre, in pixels, has no direction.
constexpr double MIN_FINGER_VECTOR = 1e-15;

Quat AboutDepth(double degrees) { return engine::math::FromEuler({0, 0, degrees}); }

/// Gives `child` to `parent` keeping its world pose, unless it is there already (a needless move would
/// put it last among its siblings).
void Reparent(Transform& child, Transform* parent) {
    if (child.Parent() != parent) child.SetParent(parent, true);
}

} // namespace

void ItemRotation::Describe(engine::Fields& fields) {
    fields("inventionPart", inventionPart)("graphicsObject", graphicsObject)("isToClampRotationFlip",
                                                                             isToClampRotationFlip);
}

void ItemRotation::Start() {
    TouchHandler::Start();
    GameEventManager::startInventionEvent.Subscribe(this, &ItemRotation::OnStartInventionEvent);
}

// The ring may be destroyed while still open, without a `Deactivate`; the tray's other trigger
// colliders, switched off by `Init`, would then stay off.
void ItemRotation::OnDestroy() {
    if (InventionMenu* tray = InventionMenu::instance) tray->TurnOnTriggerCollidersOnAll();
}

// ---- set-up

void ItemRotation::Init(InventionPart& iPart) {
    // Runs once per ring, though `Init` itself runs after each drop: the arrows are made and the
    // part is bound here, and what depends on the current state follows below.
    if (!inited) {
        inited = true;
        // Must come before the `IsFlippable` test, which reads the part's capabilities through
        // this reference.
        myConnectedInventionPart = &iPart;
        if (auto* capsule = GetComponentInChildren<engine::CapsuleCollider>(true))
            capsule->radius = ROTATOR_GUI_MAX_RADIUS;
        if (IsFlippable())
            SetFlippAbleTransforms();
        else if (!inventionPart)
            inventionPart = &iPart.object();
        iPart.SetItemRotator(this);
        if (!graphicsObject) {
            Transform* point = transform().Find(GRAPHICS_POINT);
            SceneObject* arrows = engine::Templates::Instantiate(ARROWS_TEMPLATE, point ? point : &transform());
            if (arrows) {
                arrows->transform().SetLocalPosition({0, 0, 0});
                arrows->transform().SetLocalRotation({1, 0, 0, 0});
                // This green does not last: `UpdateGuiColors(true)` at the end of the same call
                // paints the arrows white.
                if (auto* sprite = arrows->GetComponentInChildren<engine::SpriteRenderer>(true))
                    sprite->color = {0, 1, 0, 1};
                arrows->transform().Translate({0, 0, -ARROWS_LIFT});
                graphicsObject = arrows;
                // Called once the arrows hang under the ring, so that they receive the layer too.
                SetLayerOnAll();
            }
        }
    }
    // The part may have been flipped since the last drop, so the shown pivot is chosen again each
    // time.
    if (IsFlippable()) SetFlippAbleTransforms();
    SetColliderEnabled(true);
    if (InventionMenu* tray = InventionMenu::instance) tray->TurnOffTriggerCollidersOnAllButThisOne(iPart);
    lastRotation = transform().Rotation();
    // Free of the part, the ring can serve as a fixed centre: as a child it would be carried along
    // by the very part it turns. `Deactivate` hangs it back.
    Reparent(transform(), nullptr);
    if (engine::SpriteRenderer* sprite = ArrowsRenderer()) sprite->SetEnabled(true);
    // The part has just been put down where it may lie; its placement check knows nothing until the
    // next turn (its outline has no body now), and must not paint a good pose red.
    UpdateGuiColors(true);
    isActivated = false;
}

void ItemRotation::SetActive(bool activate) {
    isActivated = activate;
    // A ring that has no part yet looks it up by its own object in the controller's registry.
    if (!inventionPart)
        if (InventionPart* part = InventionController::GetInventionPart(object())) inventionPart = &part->object();
    if (SceneObject* part = inventionPart.Get()) transform().SetPosition(part->transform().Position());
}

void ItemRotation::Deactivate() {
    if (InventionMenu* tray = InventionMenu::instance) tray->TurnOnTriggerCollidersOnAll();
    isActivated = false;
    // The part returns to its own parent before the ring goes under the part. `Reparent` does
    // nothing when the parent already fits, so closing a closed ring is harmless.
    if (SceneObject* part = inventionPart.Get()) {
        Reparent(part->transform(), GetOriginalParent());
        Reparent(transform(), &part->transform());
        transform().SetLocalPosition({0, 0, 0});
    }
    if (engine::SpriteRenderer* sprite = ArrowsRenderer()) sprite->SetEnabled(false);
    // `currentFingerId` is left alone on purpose of the flow: moves of that finger are now
    // ignored, but its lift still reaches `OnEndedTouch`, which settles the pose and frees the
    // finger.
    clicklean = false;
}

void ItemRotation::SetLayerOnAll() {
    const int layer = InventionController::itemRotatorLayer;
    // Walks the tree with an explicit stack. An object that is switched off is skipped together
    // with everything below it and keeps its old layer.
    std::vector<Transform*> open{&transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (!t->object().IsActiveSelf()) continue;
        t->object().SetLayer(layer);
        for (Transform* child : t->Children()) open.push_back(child);
    }
}

void ItemRotation::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

Transform* ItemRotation::GetOriginalParent() const {
    if (IsFlippable()) {
        // The side is told by which pivot the ring currently holds, not by the part's flip flag,
        // so the pivot goes back to the side it was taken from even if the flag has changed
        // meanwhile.
        SceneObject* side = inventionPart.Get() == flippedPart.Get() ? flippedParent.Get() : normalParent.Get();
        return side ? &side->transform() : nullptr;
    }
    return InventionController::inventionPartsParent();
}

// ---- flippable parts

bool ItemRotation::IsFlippable() const {
    const InventionPart* part = myConnectedInventionPart.Get();
    const InventionPartCapabilities* caps = part ? part->GetInventionPartCapabilitys() : nullptr;
    return caps && caps->isFlippable && !caps->isHero && caps->normalParent && caps->flippedParent;
}

bool ItemRotation::ShowsFlippedSide() const { return myConnectedInventionPart && myConnectedInventionPart->isFlipped; }

void ItemRotation::SetFlippAbleTransforms() {
    // Dereferences the part and its capabilities unchecked: call this only after `IsFlippable` has
    // returned true.
    const InventionPartCapabilities& caps = *myConnectedInventionPart->GetInventionPartCapabilitys();
    normalParent = caps.normalParent;
    flippedParent = caps.flippedParent;
    auto pivot = [](SceneObject& side) -> SceneObject* {
        for (Transform* child : side.transform().Children())
            if (child->object().Name() == CENTREPIECE_PIVOT) return &child->object();
        return nullptr;
    };
    normalPart = pivot(*normalParent);
    flippedPart = pivot(*flippedParent);
    inventionPart = ShowsFlippedSide() ? flippedPart : normalPart;
}

void ItemRotation::SetThisToPossibleMirrorVersionsOfThisTransform() {
    if (!IsFlippable() || !normalPart || !flippedPart) return;
    const bool flipped = ShowsFlippedSide();
    const Transform& shown = (flipped ? flippedPart : normalPart)->transform();
    Transform& hidden = (flipped ? normalPart : flippedPart)->transform();
    // With the normal side shown at 45 degrees the hidden one gets -(45 - 2) = -43; with the
    // flipped side shown at 300 the hidden one gets -(300 + 2) = -302, which is 58. The hidden
    // side's own x and y angles are kept.
    const double z = shown.Euler().z;
    const Vec3 own = hidden.Euler();
    hidden.SetEuler({own.x, own.y, flipped ? -(z + MIRROR_OFFSET) : -(z - MIRROR_OFFSET)});
}

void ItemRotation::RotateAroundVectors(const Vec3& centre, const Vec3& finger) {
    const Vec3 euler = engine::math::ToEuler(AboutDepth(FingerAngle(centre, finger))) + rotationOffset;
    // At 60 frames per second this is 9 / 60 = 0.15 of the remaining gap per call. The cap at 1
    // keeps a frame longer than a ninth of a second from overshooting the finger.
    const double follow = std::min(1.0, CLAMPED_FOLLOW_RATE * engine::Time::SmoothDelta());
    SetInstantRotation(glm::slerp(transform().Rotation(), engine::math::FromEuler(euler), follow));
}

Vec3 ItemRotation::GetInteriorRotation() {
    if (!IsFlippable()) return Vec3(0);
    SetFlippAbleTransforms();
    return inventionPart ? inventionPart->transform().Euler() : Vec3(0);
}

void ItemRotation::SetLoadInteriorRotationFromStorage(const engine::Quat& interiorRotation) {
    // A part just read from a text has not been dropped yet: its ring learns its part from the registry.
    if (!myConnectedInventionPart) myConnectedInventionPart = InventionController::GetInventionPart(object());
    if (!IsFlippable()) return;
    SetFlippAbleTransforms();
    if (!inventionPart) return;
    inventionPart->transform().SetRotation(interiorRotation);
    SetThisToPossibleMirrorVersionsOfThisTransform();
}

// The ring first follows the finger softly, then the pivot's resulting angle decides: inside the
// side's quarter the turn is snapped to fine steps, outside it the pivot alone is put back. On the
// normal side a pivot at 350 goes to level here, while one at 100 is left for `EulerClamp`, which
// sets it to 90.
void ItemRotation::ClampRotationFlip(const Vec3& finger) {
    SceneObject* pivot = inventionPart.Get();
    if (!pivot) return;
    RotateAroundVectors(ScreenCentre(), finger);

    const double z = pivot->transform().Euler().z;
    if (!ShowsFlippedSide()) {
        if (z > 0 && z <= QUARTER + EDGE_TOLERANCE)
            RotateAroundVectorsInClampedFashion(ScreenCentre(), finger, CLAMPED_ROTATION_STEPS);
        else if (!(z > QUARTER && z < 180) && z != 0)
            pivot->transform().SetRotation({1, 0, 0, 0});
    } else {
        if (z > 270 && z < 360)
            RotateAroundVectorsInClampedFashion(ScreenCentre(), finger, CLAMPED_ROTATION_STEPS);
        else if (!(z > 180 && z < 270))
            pivot->transform().SetRotation(AboutDepth(359));
    }
    EulerClamp();
}

void ItemRotation::EulerClamp() {
    SceneObject* pivot = inventionPart.Get();
    if (!pivot) return;
    Transform& t = pivot->transform();
    const double z = t.Euler().z;
    if (!ShowsFlippedSide()) {
        if (z > QUARTER + EDGE_TOLERANCE && z < 180)
            t.SetRotation(AboutDepth(QUARTER));
        else if (!(z > 0 && z <= QUARTER + EDGE_TOLERANCE) && z != 0)
            t.SetRotation({1, 0, 0, 0});
    } else {
        if (z > 180 && z < 270)
            t.SetRotation(AboutDepth(269));
        else if (!(z > 270 && z < 360))
            t.SetRotation(AboutDepth(z == 0 || z == 270 ? 270 : 359));
    }
    // The limits above write the pivot directly, bypassing `SetInstantRotation`, so the hidden
    // side has to be brought into line here.
    SetThisToPossibleMirrorVersionsOfThisTransform();
}

// ---- every frame

void ItemRotation::Update() {
    // A second finger that is not turning the ring means a pinch or a second grab: the ring gets out of
    // the way.
    if (_touchesOnScreen > 1 && !IsTurning() && (isActivated || clicklean)) Deactivate();
}

void ItemRotation::LateUpdate() {
    // A detached ring has no parent to go down with, so it removes itself once its reference holds
    // no part. Before the first `Init` an empty reference is normal, hence the `inited` test.
    if (inited && !inventionPart) SceneObject::Destroy(&object());
}

// ---- touches

void ItemRotation::OnTouchEvent(const std::vector<GenericTouch>& touches) {
    // Counted anew from each event, leaving out fingers that have just lifted; `Update` reads the
    // result to detect a second finger.
    _touchesOnScreen = 0;
    for (const GenericTouch& touch : touches)
        if (touch.phase != GenericTouchPhase::Ended && touch.phase != GenericTouchPhase::Canceled) ++_touchesOnScreen;
    TouchHandler::OnTouchEvent(touches);
}

void ItemRotation::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // The order of the tests matters: open windows and touches on the interface close the ring
    // even during a turn, whereas other touches during a turn are ignored by the `IsTurning` test
    // further down.
    if (InventionFunctionMenu::IsOpen() || InventionController::cogwrightIntroduction || TutorialPopup::IsOpen() ||
        MessagePopup::IsOpen()) {
        Deactivate();
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
    if (engine::Physics::Raycast(ray, RAY_LENGTH, InventionController::guiMask, true)) {
        Deactivate();
        return;
    }
    if (!inited || !isActivated || IsTurning()) return;
    const InventionMenu* tray = InventionMenu::instance;
    if (IsOnRotatorGUI(touch) && !(tray && tray->MouseIsOverMenuRightNow(touch))) {
        // A touch carrying the `NO_FINGER` id cannot start a turn, because `IsTurning` would still
        // answer no.
        if (fingerId != NO_FINGER) {
            currentFingerId = fingerId;
            SetInitial(touch);
            clicklean = true;
        }
        return;
    }
    Deactivate();
}

void ItemRotation::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    // The second test stops a finger that is still down from turning a part whose ring was closed
    // during the turn.
    if (fingerId != currentFingerId || !clicklean) return;
    if (CollisionIndicator* indicator =
            myConnectedInventionPart ? myConnectedInventionPart->GetCollisionIndicator() : nullptr) {
        indicator->Pickup(&transform());
        indicator->SetRotatingObject(true);
    }
    if (isToClampRotationFlip && IsFlippable())
        ClampRotationFlip(touch.position);
    else
        RotateAroundVectorsInClampedFashion(ScreenCentre(), touch.position, ROTATION_STEPS);
    // Passing false lets the placement check decide the colour while the part is moving.
    UpdateGuiColors(false);
}

void ItemRotation::OnEndedTouch(const GenericTouch&, int fingerId) {
    // Settles the turn in order: the last valid rotation is applied, the arrows go white, the
    // placement check is released, and then the part may snap to a neighbour. Without a part or an
    // indicator, just the finger is freed.
    if (fingerId != currentFingerId) return;
    if (InventionPart* part = myConnectedInventionPart.Get()) {
        part->UpdateSnapPoint();
        if (CollisionIndicator* indicator = part->GetCollisionIndicator()) {
            // A turn that never reached a valid pose (a mere tap) keeps the rotation it started from.
            SetInstantRotation(indicator->HasLatestValidRotation() ? indicator->GetLatestValidRotation()
                                                                   : _rotationAtTurnStart);
            UpdateGuiColors(true);
            indicator->SetRotatingObject(false);
            indicator->Release(false);
            part->TryObjectToObjectSnapFromItemRotator();
            // A ring closed during the turn (a second finger, the interface) stays closed under its part:
            // open but unseen, it would turn the part from wherever the part is later carried.
            if (clicklean)
                SetActive(true);
            else
                Deactivate();
        }
    }
    // Cleared last, so `IsTurning` stays true throughout the settling above.
    currentFingerId = NO_FINGER;
}

// A touch the system takes away is settled like a lifted one; otherwise the finger would remain
// registered and block later turns.
void ItemRotation::OnCanceledTouch(const GenericTouch& touch, int fingerId) { OnEndedTouch(touch, fingerId); }

// ---- geometry

bool ItemRotation::IsOnRotatorGUI(const GenericTouch& touch) const {
    const SceneObject* arrows = graphicsObject.Get();
    return IsOnRotatorGUI(touch, arrows ? arrows->transform().Position() : transform().Position());
}

bool ItemRotation::IsOnRotatorGUI(const GenericTouch& touch, const Vec3& rotatorPosition) const {
    const Vec3 p = InventionPart::TouchOnDragPlane(touch);
    // Depth is left out, so the arrows' lift toward the camera does not count. A touch 1.5 units
    // away is on the band; one at exactly 0.9 or 2.5 is not.
    const double distance = glm::length(engine::Vec2(p.x - rotatorPosition.x, p.y - rotatorPosition.y));
    return distance > ROTATOR_GUI_MIN_RADIUS && distance < ROTATOR_GUI_MAX_RADIUS;
}

double ItemRotation::FingerAngle(const Vec3& centre, const Vec3& finger) {
    // Points from the finger to the centre, so a finger to the left reads 0, below 90, to the
    // right 180 and above -90. With the centre at (400, 300) and the finger at (400, 200), the
    // vector is (0, 100) and the angle 90.
    const engine::Vec2 v(centre.x - finger.x, centre.y - finger.y);
    const double length = glm::length(v);
    if (length < MIN_FINGER_VECTOR) return 0;
    // Rounding can push the quotient slightly past 1, where `acos` would give no number; the clamp
    // prevents that.
    const double angle = glm::degrees(std::acos(std::clamp(v.x / length, -1.0, 1.0)));
    return v.y >= 0 ? angle : -angle;
}

// Rounds down rather than to the nearest step: with `n` = 16, 44 gives 22.5 and 50 gives 45. The
// loop stops before the last step, which the final return covers, so 350 gives 337.5. Expects `f`
// from 0 to 360, since anything outside also lands on the last step.
float ItemRotation::RoundToClosestAngle(float f, float n) {
    const float step = 360 / n;
    for (int i = 0; i + 1 < int(n); ++i)
        if (step * i <= f && f <= step * (i + 1)) return step * i;
    return 360 - step;
}

Vec3 ItemRotation::ScreenCentre() const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(transform().Position()) : Vec3(0);
}

void ItemRotation::SetInitial(const GenericTouch& touch) {
    lastRotation = AboutDepth(FingerAngle(ScreenCentre(), touch.position));
    // Keeps the ring from jumping to the finger. A ring at 45 grabbed at 90 gets the offset -45;
    // when the finger reaches 120 the sum is 75, which the sixteen-step turn lowers to 67.5.
    rotationOffset = transform().Euler() - engine::math::ToEuler(lastRotation);
    _rotationAtTurnStart = transform().Rotation();
    _currentStep = float(transform().Euler().z);
}

void ItemRotation::RotateAroundVectorsInClampedFashion(const Vec3& centre, const Vec3& finger, int steps) {
    const Vec3 euler = engine::math::ToEuler(AboutDepth(FingerAngle(centre, finger))) + rotationOffset;
    // Angle plus offset can leave the range of one turn; the trip through a quaternion brings 390
    // back to 30 before it is rounded.
    const float z = float(engine::math::ToEuler(engine::math::FromEuler(euler)).z);
    const float stepped = RoundToClosestAngle(z, float(steps));
    SetInstantRotation(AboutDepth(stepped));
    // An exact comparison works because equal steps come from the same multiplication. The sound
    // therefore plays once per change of step, not on each move.
    if (stepped != _currentStep) {
        _currentStep = stepped;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::ring_ratchet);
    }
}

void ItemRotation::SetInstantRotation(const Quat& rotation) {
    // The part turns about the ring's centre and keeps its pose relative to the ring, as if it hung from
    // it; worked out here rather than by re-parenting, which would change the part's place among its
    // siblings.
    const Quat before = transform().Rotation();
    Reparent(transform(), nullptr);
    transform().SetRotation(rotation);
    SceneObject* part = inventionPart.Get();
    if (!part) return;
    // The turn from the old rotation to the new one in world space, which is why `before` is read
    // ahead of the write. From 45 to 90 it is 45 degrees, and a part 1 unit to the right of the
    // centre moves to about (0.71, 0.71) from it.
    const Quat delta = rotation * glm::inverse(before);
    const Vec3 centre = transform().Position();
    Transform& t = part->transform();
    // Normalized each time, since rounding errors would otherwise build up over the many small
    // turns of a drag.
    t.SetPositionAndRotation(centre + delta * (t.Position() - centre), glm::normalize(delta * t.Rotation()));
    SetThisToPossibleMirrorVersionsOfThisTransform();
}

// ---- colours

engine::SpriteRenderer* ItemRotation::ArrowsRenderer() const {
    SceneObject* arrows = graphicsObject.Get();
    return arrows ? arrows->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

void ItemRotation::UpdateGuiColors(bool overideByRotation) {
    engine::SpriteRenderer* sprite = ArrowsRenderer();
    if (!sprite) return;
    const CollisionIndicator* indicator =
        myConnectedInventionPart ? myConnectedInventionPart->GetCollisionIndicator() : nullptr;
    // A part without a placement check counts as valid, and `overideByRotation` forces white
    // whatever the check says.
    const bool valid = !indicator || overideByRotation || indicator->IsAtValidPosition();
    const float v = valid ? 1.f : 0.f;
    sprite->color = {1, v, v, ARROWS_ALPHA};
}

} // namespace game
