/*
 * Ties two attach points with a drawn line and, during a run, with a spring between their bodies.
 * AddAttachPoint takes one end per call; the second completes the rope and builds two trigger
 * boxes, which Update keeps stretched between the ends. The run start measures the rope and makes
 * the spring, events such as a break or a laser hit disable it, and the run stop restores it.
 * SetEnabled switches spring, line and cut box together. Destroy releases the points and leaves
 * the manager, whichever way the rope goes.
 */
#include "game/parts/ropes/rope.h"

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/editor/invention_menu.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/rope_manager.h"
#include "game/parts/ropes/rope_renderer.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(Rope);

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr const char* TOUCH = "Touch";
constexpr const char* CUT_COLLIDER = "RopeCollider";

// A reference can still resolve to a point whose object already counts as destroyed; such an end
// is treated as gone.
AttachPoint* Alive(const engine::Ref<AttachPoint>& ap) {
    AttachPoint* p = ap.Get();
    return p && !p->object().IsDestroyed() ? p : nullptr;
}

InventionPart* OwnerOf(const AttachPoint& ap) { return InventionController::GetInventionPart(ap.object().GetHandle()); }

} // namespace

void Rope::Describe(engine::Fields& fields) {
    fields("savedAttachPointIdA", savedAttachPointIdA)("savedAttachPointIdB", savedAttachPointIdB)(
        "savedAttachPointIdIdentifierA", savedAttachPointIdIdentifierA)(
        "savedAttachPointIdIdentifierB", savedAttachPointIdIdentifierB)("maxHitPoints", maxHitPoints);
}

void Rope::Init() {
    // A second pass would empty attachPoints and refill the hit points of a rope that is already
    // tied.
    if (initialized) return;
    initialized = true;
    attachPoints.clear();
    _hitPoints = maxHitPoints;
    InventionPart* part = GetComponent<InventionPart>();
    if (!part) part = &object().AddComponent<InventionPart>();
    part->type = InventionPartType::placeable;
    part->logicType = InventionPartLogicType::rope;
    _myInventionPart = part;
}

InventionPart* Rope::MyInventionPart() const { return _myInventionPart.Get(); }
RopeRenderer* Rope::Renderer() const { return _ropeRenderer.Get(); }
SceneObject* Rope::TouchTrigger() const { return _touchTriggerObject.Get(); }
SceneObject* Rope::CutCollider() const { return _ropeColliderObject.Get(); }

// ---- tying

bool Rope::AddAttachPoint(AttachPoint* ap, bool isManualRope) {
    // The result is true only when this call completes the rope. A refused point and an accepted
    // first end both give false, so a caller has to look at attachPoints to tell them apart.
    if (!ap || ap->isUsed || ap->attachPointType != AttachPointType::staticPoint) return false;
    InventionPart* part = OwnerOf(*ap);
    if (attachPoints.empty()) {
        if (!_ropeRenderer) {
            RopeRenderer* renderer = GetComponent<RopeRenderer>();
            if (!renderer) renderer = &object().AddComponent<RopeRenderer>();
            renderer->ropeZ = ROPE_Z;
            renderer->Init();
            _ropeRenderer = renderer;
        }
        _ownerPart = part;
    } else {
        // A second end on the same part is refused for a drawn rope and accepted for a manual one.
        // A point without a part counts as lying on another part.
        const bool otherPart = !part || !_ownerPart || &part->object() != &_ownerPart->object();
        if (!(isManualRope || otherPart || attachPoints.size() != 1)) return false;
        // Must be set before CreateColliders, because UpdateColliders returns at once for an
        // incomplete rope and the new boxes would stay unplaced.
        isRopeComplete = true;
    }
    ap->isUsed = true;
    (attachPoints.empty() ? startAttachPoint : endAttachPoint) = ap;
    // Appended only after empty() has chosen between start and end; the other way round the first
    // point would land in endAttachPoint.
    attachPoints.emplace_back(ap);
    ap->ShowDetachedGraphics(false);
    ap->SetShowKnot(true);
    if (!isRopeComplete) return false;
    CreateColliders();
    GameEventManager::ThrowAttachingRopeEvent(this, startAttachPoint.Get(), endAttachPoint.Get());
    return true;
}

void Rope::AddPotentialPoint(AttachPoint* ap) {
    // Null only forgets the candidate. Giving the old candidate its free look back is the work of
    // RemovePotentialPoint, which needs the reference still in place.
    potentialPoint = ap;
    if (!ap) return;
    ap->SetShowKnot(true);
    ap->ShowDetachedGraphics(false);
}

void Rope::RemovePotentialPoint(bool showKnot) {
    AttachPoint* ap = potentialPoint.Get();
    if (!ap) return;
    ap->ShowDetachedGraphics(true);
    ap->SetShowKnot(showKnot);
    potentialPoint = nullptr;
}

// Two points without a part both yield null, count as having the same owner and are refused.
bool Rope::IsAllowConnection(const AttachPoint& a1, const AttachPoint& a2) { return OwnerOf(a1) != OwnerOf(a2); }
bool Rope::IsAllowConnection(const AttachPoint& ap) const { return !ap.isUsed; }

bool Rope::IsAlreadyConnectedToItemPart(const InventionPart& part) const {
    return std::any_of(attachPoints.begin(), attachPoints.end(),
                       [&](const engine::Ref<AttachPoint>& ap) { return ap && OwnerOf(*ap) == &part; });
}

bool Rope::HasBothEnds() const {
    return isRopeComplete && attachPoints.size() >= 2 && Alive(attachPoints.front()) && Alive(attachPoints.back());
}

// ---- the two triggers

void Rope::CreateColliders() {
    auto make = [&](const char* name, int layer, engine::Ref<SceneObject>& holder,
                    engine::Ref<engine::BoxCollider>& box) {
        // A box that already exists is kept, so calling this again adds no second one.
        if (holder) return;
        SceneObject& o = SceneObject::Create(name, &transform());
        o.SetLayer(layer);
        engine::BoxCollider& b = o.AddComponent<engine::BoxCollider>();
        b.isTrigger = true;
        holder = &o;
        box = &b;
        // Maps the box to the rope's own part, so that a lookup by either box finds the rope.
        // Destroy removes both entries.
        if (InventionPart* part = _myInventionPart.Get()) InventionController::MapInventionPart(o, *part);
    };
    make(TOUCH, InventionController::touchLayer, _touchTriggerObject, _touchTrigger);
    make(CUT_COLLIDER, InventionController::ropeLayer, _ropeColliderObject, _ropeCollider);
    UpdateColliders();
}

void Rope::PlaceCollider(SceneObject& holder, engine::BoxCollider& box, double depth, double width) {
    const AttachPoint* start = Alive(startAttachPoint);
    const AttachPoint* end = Alive(endAttachPoint);
    if (!start || !end) return;
    const Vec3 s = start->transform().Position(), e = end->transform().Position();
    // The midpoint in x and y: ends at x 2 and 6 give (2 - 6) * 0.5 + 6 = 4. The depth is 0
    // whatever the ends have.
    const Vec3 centre((s.x - e.x) * 0.5 + e.x, (s.y - e.y) * 0.5 + e.y, 0);
    Vec3 d = e - s;
    const double length = glm::length(d);
    // Ends that nearly coincide have no direction. Zero avoids a division by almost nothing, makes
    // up zero as well, and so leaves the box's rotation as it was.
    d = length < MIN_DIRECTION ? Vec3(0) : d / length;
    // A quarter turn of the direction in the xy plane: (1, 0, 0) gives (0, 1, 0).
    const Vec3 up(-d.y, d.x, 0);
    holder.transform().SetPosition(centre);
    const Vec3 towardStart = s - centre;
    if (glm::length(towardStart) >= MIN_DIRECTION && glm::length(up) >= MIN_DIRECTION)
        holder.transform().SetRotation(engine::math::LookRotation(towardStart, up));
    // The rotation points the box's local z along the rope, hence length comes third and width
    // second, across the rope.
    box.size = {depth, width, length};
}

void Rope::UpdateColliders() {
    if (!isRopeComplete) return;
    if (SceneObject* o = _touchTriggerObject.Get(); o && _touchTrigger)
        PlaceCollider(*o, *_touchTrigger, TOUCH_DEPTH, TOUCH_WIDTH);
    // The cut box is as wide as the drawn line, or 0.12 without a renderer; the touch box has a
    // fixed width of its own.
    const double width = _ropeRenderer ? _ropeRenderer->lineWidth : 0.12;
    if (SceneObject* o = _ropeColliderObject.Get(); o && _ropeCollider)
        PlaceCollider(*o, *_ropeCollider, CUT_DEPTH, width);
}

// ---- working or not

void Rope::SetEnabled(bool enabled) {
    if (enabled) {
        // The check for an existing spring keeps repeated calls from stacking joints. Outside a
        // run none is made, since the run start does that after measuring the rope.
        if (!ropeSpring && InventionController::isInventionRunning) CreateSpring();
    } else {
        DestroySpring();
    }
    if (RopeRenderer* renderer = _ropeRenderer.Get()) renderer->_enabled = enabled;
    if (engine::BoxCollider* cut = _ropeCollider.Get()) cut->SetEnabled(enabled);
    // Read by Draw and by the run start. The touch box is not switched, so it stays as it is on a
    // disabled rope.
    isRopeEnabled = enabled;
}

void Rope::Cut() {
    // Sent before the rope is disabled, so listeners still find it in the state it had when it was
    // cut.
    GameEventManager::ThrowRopeWasCutEvent(this, startAttachPoint.Get(), endAttachPoint.Get());
    SetEnabled(false);
}

void Rope::CheckForCuts(SceneObject& cuttingObject) {
    const AttachPoint* start = Alive(startAttachPoint);
    const AttachPoint* end = Alive(endAttachPoint);
    if (!start || !end) return;
    const Vec3 s = start->transform().Position(), e = end->transform().Position();
    const double length = glm::length(e - s);
    if (length < MIN_DIRECTION) return;
    const auto hit =
        engine::Physics::Raycast({s, (e - s) / length}, length, InventionController::ropeCutAreaMask, true);
    if (!hit || !hit->collider) return;
    const Transform& at = hit->collider->transform();
    // The ray runs from the start to the end point and gives one hit. The rope is cut only if that
    // hit belongs to the cutting object or something below it.
    if (&at == &cuttingObject.transform() || at.IsChildOf(cuttingObject.transform())) Cut();
}

// ---- the spring

void Rope::CreateSpring() {
    if (!HasBothEnds()) return;
    AttachPoint& start = *startAttachPoint;
    AttachPoint& end = *endAttachPoint;
    engine::Rigidbody* a = start.attachedRigidbody.Get();
    engine::Rigidbody* b = end.attachedRigidbody.Get();
    // Two points may share one body, for example on a manual rope within one part. Then there is
    // nothing to pull together and the rope is only drawn.
    if (!a || !b || a == b) return;
    engine::SpringJoint& spring = a->object().AddComponent<engine::SpringJoint>();
    spring.autoConfigureConnectedAnchor = false;
    spring.connectedBody = b;
    // The anchors are given in each body's own space. The point may sit on a different object than
    // its body, so its world position is converted.
    spring.anchor = a->transform().InverseTransformPoint(start.transform().Position());
    spring.connectedAnchor = b->transform().InverseTransformPoint(end.transform().Position());
    spring.spring = SPRING;
    spring.damper = DAMPER;
    spring.maxDistance = _startSegmentLength;
    spring.enableCollision = true;
    ropeSpring = &spring;
    ropeSpringRigidBody = a;
}

void Rope::DestroySpring() {
    // Off at once: the component goes only at the end of the frame, and a part that leaves play in a
    // step before then would drag the rope's other end after it.
    if (engine::SpringJoint* spring = ropeSpring.Get()) {
        spring->SetEnabled(false);
        SceneObject::Destroy(spring);
    }
    // Cleared at once, so that SetEnabled(true) can make a new spring while the old one still
    // awaits its removal.
    ropeSpring = nullptr;
}

void Rope::OnStartInventionEvent() {
    // A rope still being drawn, or one a damaged text left with a single end, holds nothing.
    if (!HasBothEnds()) return;
    // Measured before CreateSpring, which takes it as the spring's maxDistance. SaggingPath later
    // compares it with the current distance to find the slack.
    _startSegmentLength =
        float(glm::length(attachPoints[0]->transform().Position() - attachPoints[1]->transform().Position()));
    if (isRopeEnabled) CreateSpring();
    GameEventManager::ThrowAddedRopePhysicsEvent(this, startAttachPoint.Get(), endAttachPoint.Get());
}

void Rope::OnStopInventionEvent() {
    if (!HasBothEnds()) return;
    _hitPoints = maxHitPoints;
    // If the run flag is still up at this moment, this creates a spring, so DestroySpring has to
    // come after it.
    SetEnabled(true);
    GameEventManager::ThrowRemovedRopePhysicsEvent(this, startAttachPoint.Get(), endAttachPoint.Get());
    DestroySpring();
    ropeSpringRigidBody = nullptr;
}

// ---- what stops a rope in a run

bool Rope::LiesOn(const InventionPart* part) const {
    const AttachPoint* start = Alive(startAttachPoint);
    const AttachPoint* end = Alive(endAttachPoint);
    if (!part || !start || !end) return false;
    const Transform& node = part->transform();
    // The part's own node and everything beneath it count, so an end on a nested object is found
    // too.
    auto below = [&](const Transform& t) { return &t == &node || t.IsChildOf(node); };
    return below(start->transform()) || below(end->transform());
}

void Rope::StopIfAnEndIsOn(InventionPart* part) {
    if (LiesOn(part)) SetEnabled(false);
}

void Rope::OnInventionPartBrokenEvent(InventionPart* part) { StopIfAnEndIsOn(part); }
void Rope::OnInventionPartExplodedEvent(InventionPart* part) { StopIfAnEndIsOn(part); }
void Rope::OnInventionPartTeleportedEvent(InventionPart* part) { StopIfAnEndIsOn(part); }

void Rope::OnActiveStatusEvent(bool active, InventionPart* part) {
    // A part that becomes active again does not bring the rope back here; the run stop does.
    if (!active) StopIfAnEndIsOn(part);
}

void Rope::OnHitByLazer(InventionPart* part, engine::Collider*) {
    // The event names the part that was hit, and only the rope that owns this part reacts. A rope
    // with no hit points left ignores further hits.
    if (_hitPoints <= 0 || !part || part != _myInventionPart.Get()) return;
    // Hit points are seconds under the beam: with 0.5 of them and a delta of 0.02 s, about 25
    // events disable the rope.
    _hitPoints -= float(engine::Time::Delta());
    if (_hitPoints <= 0) SetEnabled(false);
}

void Rope::OnCutObject(SceneObject* cut, SceneObject*) {
    if (cut && cut == _ropeColliderObject.Get()) SetEnabled(false);
}

// ---- drawing

std::vector<Vec3> Rope::GetPath() const {
    if (attachPoints.size() < 2) return {};
    std::vector<Vec3> path;
    for (const engine::Ref<AttachPoint>& ap : attachPoints)
        if (const AttachPoint* p = Alive(ap)) path.push_back(p->transform().Position());
    if (path.size() < 2) return {};
    // Both ends are doubled, so points A and B give A, A, B, B. SaggingPath relies on these four
    // entries and reads the real ends at 1 and 2.
    path.insert(path.begin(), path.front());
    path.push_back(path.back());
    return path;
}

std::vector<Vec3> Rope::GetPath(const Vec3& endTouchPoint) const {
    std::vector<Vec3> path;
    for (const engine::Ref<AttachPoint>& ap : attachPoints)
        if (const AttachPoint* p = Alive(ap)) path.push_back(p->transform().Position());
    if (path.empty()) return {};
    path.insert(path.begin(), path.front());
    path.push_back(endTouchPoint);
    // Doubled like the ends in the other GetPath: one tied point A and a finger at T give A, A, T,
    // T.
    path.push_back(endTouchPoint);
    return path;
}

std::vector<Vec3> Rope::SaggingPath() const {
    std::vector<Vec3> path = GetPath();
    // Only a working rope in a run can be slack; while editing its length is the distance of its ends.
    if (path.size() != 4 || !InventionController::isInventionRunning || !ropeSpring || _startSegmentLength <= 0)
        return path;
    const Vec3 s = path[1], e = path[2];
    const double d = glm::length(Vec3(e.x - s.x, e.y - s.y, 0));
    // With a starting length of 5 and the ends now 4 apart the slack is 1, and the sag below
    // becomes sqrt(3 * 4 * 1 / 8), about 1.22, under its cap of 2.5.
    const double slack = double(_startSegmentLength) - d;
    if (slack <= MIN_DIRECTION) return path;
    // A hanging rope as a parabola of the rope's length: its arc is about d + 8 h² / (3 d).
    const double sag = d < MIN_DIRECTION ? double(_startSegmentLength) * 0.5
                                         : std::min(std::sqrt(3 * d * slack / 8), double(_startSegmentLength) * 0.5);
    std::vector<Vec3> curve{s, s};
    for (int i = 1; i <= SAG_POINTS; ++i) {
        // Runs strictly between 0 and 1, because the ends are added separately. Three points would
        // lie at 0.25, 0.5 and 0.75.
        const double t = double(i) / (SAG_POINTS + 1);
        Vec3 p = s + (e - s) * t;
        // The drop is 0 at both ends and greatest in the middle, where 4 * 0.5 * 0.5 = 1 gives
        // exactly sag.
        p.y -= 4 * sag * t * (1 - t);
        curve.push_back(p);
    }
    curve.push_back(e);
    curve.push_back(e);
    return curve;
}

void Rope::Draw() {
    if (isRopeEnabled && _ropeRenderer) _ropeRenderer->DrawSimple(SaggingPath());
}

void Rope::Draw(const Vec3& endTouchPoint) {
    if (isRopeEnabled && _ropeRenderer) _ropeRenderer->DrawSimple(GetPath(endTouchPoint));
}

float Rope::CalculateRopeLength() const {
    if (!isRopeComplete) return 0;
    double length = 0;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < attachPoints.size(); ++i) {
        const AttachPoint* a = Alive(attachPoints[i]);
        const AttachPoint* b = Alive(attachPoints[i + 1]);
        if (a && b) length += glm::length(a->transform().Position() - b->transform().Position());
    }
    return float(length);
}

bool Rope::IsPartiallyDestroyed() const {
    // A rope still being drawn is never reported here, even if its only point is gone.
    if (!isRopeComplete || attachPoints.empty()) return false;
    return !Alive(attachPoints.front()) || !Alive(attachPoints.back());
}

bool Rope::IsBeingDestroyed() {
    if (!IsPartiallyDestroyed()) return false;
    // More than a query: a rope that lost an end is returned to the tray and destroyed here. Once
    // its object counts as destroyed, a repeated call still answers true but returns no second
    // rope.
    if (!object().IsDestroyed()) {
        const InventionPart* part = GetComponent<InventionPart>();
        const bool givenBack = part && part->clearedFromWorkbench; // the trash gave it back already
        if (InventionMenu* tray = InventionMenu::instance; tray && !givenBack)
            tray->ValidateAndUpdateItemAmount(RopeManager::ROPE_ITEM, 1, false);
        SceneObject::Destroy(&object());
    }
    return true;
}

// ---- lifecycle

void Rope::Start() {
    Init();
    if (_subscribed) return;
    _subscribed = true;
    GameEventManager::startInventionEvent.Subscribe(this, &Rope::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Rope::OnStopInventionEvent);
    GameEventManager::inventionPartExplodedEvent.Subscribe(this, &Rope::OnInventionPartExplodedEvent);
    GameEventManager::inventionPartTeleportedEvent.Subscribe(this, &Rope::OnInventionPartTeleportedEvent);
    GameEventManager::inventionPartBrokenEvent.Subscribe(this, &Rope::OnInventionPartBrokenEvent);
    GameEventManager::activeStatusEvent.Subscribe(this, &Rope::OnActiveStatusEvent);
    GameEventManager::hitByLazerEvent.Subscribe(this, &Rope::OnHitByLazer);
    GameEventManager::cutObjectEvent.Subscribe(this, &Rope::OnCutObject);
}

void Rope::Update() {
    // The ends move with their parts, so the boxes are placed afresh in each frame.
    if (isRopeComplete) UpdateColliders();
}

void Rope::OnDestroy() {
    // Does nothing if Destroy has already run. Either way the points are released before the
    // detaching event goes out.
    Destroy();
    GameEventManager::ThrowDetachingRopeEvent(this, startAttachPoint.Get(), endAttachPoint.Get());
}

void Rope::Destroy() {
    // Destroy ends by destroying the object, and OnDestroy calls Destroy again; the flag breaks
    // that circle.
    if (_destroying) return;
    _destroying = true;
    RemovePotentialPoint(false);
    RopeManager* manager = InventionController::ropeManager.Get();
    for (const engine::Ref<AttachPoint>& ref : attachPoints) {
        AttachPoint* ap = ref.Get();
        if (!ap) continue;
        ap->isUsed = false;
        // This rope leaves the manager only after the loop and so is still counted. A count of 1
        // means it alone held the point, which gets its free look back; at 2 another rope keeps
        // the knot.
        if (!manager || manager->CountRopesCurrentlyAttached(*ap) <= 1) {
            ap->SetShowKnot(false);
            ap->ShowDetachedGraphics(true);
        }
    }
    if (manager) manager->RemoveRope(*this);
    InventionController::UnmapInventionPart(_touchTriggerObject.Get());
    InventionController::UnmapInventionPart(_ropeColliderObject.Get());
    DestroySpring();
    // When called from OnDestroy the object may already be on its way out and is not destroyed
    // again.
    if (!object().IsDestroyed()) SceneObject::Destroy(&object());
}

} // namespace game
