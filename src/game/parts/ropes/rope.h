#pragma once
/// A rope between two attach points on two different parts.
///
/// While editing, the rope is a strip between its two ends with two triggers: a wide one ("Touch") by
/// which a finger picks it up again, and a thin one ("RopeCollider") that cutting things cut. When a run
/// starts it becomes a slack spring between the bodies of its two ends, as long as the ends are apart at
/// that moment: it holds them when they would part further and hangs loose when they come closer. It
/// stops working (no spring, no strip, no cut trigger) when it is cut, burnt by the laser, or when a part
/// that holds one of its ends explodes, breaks, teleports or leaves play. A stop makes it whole again.
///
/// A rope hangs under the parts root as a part of its own (logic type `rope`). A rope that lacks an end
/// (one being drawn, or one whose second end a text did not name) takes no part in a run and is not
/// saved. The rope manager lists the complete ropes and draws them every frame.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class BoxCollider;
class Collider;
class Rigidbody;
class SceneObject;
class SpringJoint;
} // namespace engine

namespace game {

class AttachPoint;
class InventionPart;
class RopeRenderer;

class Rope : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The depth at which rope strips are drawn, just behind the parts.
    static constexpr float ROPE_Z = 0.5f;
    /// The spring of a working rope, N per unit beyond its length and N s per unit: stiff enough to hold
    /// a full bag still, damped enough not to bounce it.
    static constexpr double SPRING = 5000, DAMPER = 50;
    /// The pick-up trigger's depth and width, and the cut trigger's depth, world units.
    static constexpr double TOUCH_DEPTH = 2.5, TOUCH_WIDTH = 1.6, CUT_DEPTH = 2;
    /// A direction shorter than this has none.
    static constexpr double MIN_DIRECTION = 0.00001;
    /// Points of a slack rope's drawn curve between its ends.
    static constexpr int SAG_POINTS = 14;

    std::vector<engine::Ref<AttachPoint>> attachPoints;
    bool isRopeComplete = false;
    engine::Ref<AttachPoint> potentialPoint;
    engine::Ref<AttachPoint> startAttachPoint, endAttachPoint;
    engine::Ref<engine::SpringJoint> ropeSpring;
    engine::Ref<engine::Rigidbody> ropeSpringRigidBody;
    bool isRopeEnabled = true;
    /// The ends as a saved text names them: item index and attach point identifier of each.
    int savedAttachPointIdA = 0, savedAttachPointIdB = 0;
    int savedAttachPointIdIdentifierA = 0, savedAttachPointIdIdentifierB = 0;
    /// Seconds of laser the rope withstands.
    float maxHitPoints = 0.178f;

    /// Once: empty ends, full hit points, and the rope's own part component (placeable, logic `rope`).
    void Init();
    /// Ties one end; true once the rope is complete. A used point, or a second end on the first end's
    /// part (unless laid by hand), is refused.
    bool AddAttachPoint(AttachPoint* ap, bool isManualRope);
    /// The free point under a drawing finger, where the rope would end: it shows its knot.
    void AddPotentialPoint(AttachPoint* ap);
    void RemovePotentialPoint(bool showKnot);
    /// Whether the two points lie on different parts.
    static bool IsAllowConnection(const AttachPoint& a1, const AttachPoint& a2);
    /// Whether the point is free.
    bool IsAllowConnection(const AttachPoint& ap) const;
    /// Whether one of the rope's ends lies on the part.
    bool IsAlreadyConnectedToItemPart(const InventionPart& part) const;
    /// The rope works (spring during a run, strip, cut trigger) or does not.
    void SetEnabled(bool enabled);
    /// Cuts the rope: announces the cut, then stops it working until the run stops.
    void Cut();
    /// The scissors' test: cuts the rope when the cutting area lies across it.
    void CheckForCuts(engine::SceneObject& cuttingObject);
    /// Hands the strip its path: the ends, or the ends and then a finger's point.
    void Draw();
    void Draw(const engine::Vec3& endTouchPoint);
    /// The first end, every end, the last end again; none for fewer than two ends.
    std::vector<engine::Vec3> GetPath() const;
    /// The ends, then the finger's point twice; none for no end.
    std::vector<engine::Vec3> GetPath(const engine::Vec3& endTouchPoint) const;
    /// The length along the ends; 0 for an incomplete rope.
    float CalculateRopeLength() const;
    /// A complete rope whose first or last end has gone with its part.
    bool IsPartiallyDestroyed() const;
    /// A partially destroyed rope goes back to the tray as one rope piece and destroys itself.
    bool IsBeingDestroyed();
    /// The tear-down, at once rather than at the frame's end: frees the ends (showing their free look
    /// unless another listed rope holds them), leaves the manager's list and destroys the rope's object.
    /// Runs once; destroying the rope runs it too.
    void Destroy();
    /// Both ends are tied and still there.
    bool HasBothEnds() const;
    /// The rope's length when the run started: the spring's reach.
    float StartSegmentLength() const { return _startSegmentLength; }
    InventionPart* MyInventionPart() const;
    RopeRenderer* Renderer() const;
    engine::SceneObject* TouchTrigger() const;
    engine::SceneObject* CutCollider() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateColliders();
    void UpdateColliders();
    void PlaceCollider(engine::SceneObject& holder, engine::BoxCollider& box, double depth, double width);
    void CreateSpring();
    void DestroySpring();
    bool LiesOn(const InventionPart* part) const;
    std::vector<engine::Vec3> SaggingPath() const;

    void OnStartInventionEvent();
    void OnStopInventionEvent();
    /// A rope one of whose ends goes with a part that breaks, explodes or teleports stops working.
    void OnInventionPartBrokenEvent(InventionPart* part);
    void OnInventionPartExplodedEvent(InventionPart* part);
    void OnInventionPartTeleportedEvent(InventionPart* part);
    void StopIfAnEndIsOn(InventionPart* part);
    void OnActiveStatusEvent(bool active, InventionPart* part);
    void OnHitByLazer(InventionPart* part, engine::Collider* collider);
    void OnCutObject(engine::SceneObject* cut, engine::SceneObject* cutter);

    engine::Ref<RopeRenderer> _ropeRenderer;
    engine::Ref<InventionPart> _ownerPart, _myInventionPart;
    float _startSegmentLength = 0;
    engine::Ref<engine::SceneObject> _ropeColliderObject, _touchTriggerObject;
    engine::Ref<engine::BoxCollider> _ropeCollider, _touchTrigger;
    float _hitPoints = 0;
    bool initialized = false, _subscribed = false, _destroying = false;
};

} // namespace game
