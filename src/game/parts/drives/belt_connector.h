#pragma once
/// The wheel of a part that takes belts: a plain wheel, a mill wheel, an engine, a conveyor... A part may
/// carry several, told apart by `interiorId`.
///
/// While editing, the tray's belt piece hands its drag over to the first wheel it reaches
/// (`TryActivateFromBeltPart`): the wheel draws a loop from itself to the finger, snaps it onto a wheel
/// of another part that has room, and lays a `Belt` between the two when the finger lets go there. A link
/// is kept on both wheels, each in one of its `CONNECTION_SLOTS` slots.
///
/// During a run every second physics step each wheel hands its spin to the wheels it is belted to: the
/// faster one wins unless their `strenght` differs. A wheel with a drive direction (an engine, a piston)
/// spins its body at `beltConnectorAngularDirection` x `beltConnectorForce` every step. Two drives of one group
/// that turn opposite ways jam the whole group: it jiggles back and forth instead of turning.
///
/// The wheel sits on the object that carries its rigid body; its child "BeltPoints" is where the loop
/// runs round, and the children "0", "1", ... under it are hidden guide points.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/app/touch_handler.h"

#include <array>
#include <vector>

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class BeltConnectorSoundPlayer;
class BeltRenderer;
class RopeRenderer;

class BeltConnector : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// Links a wheel can hold.
    static constexpr int CONNECTION_SLOTS = 100;
    /// The finger id of no finger.
    static constexpr int NO_FINGER = -7;
    /// The spin of a jammed group, rad/s, and how long each way, s.
    static constexpr double BROKEN_TWIST_SPEED = 7, BROKEN_TWIST_TIME = 0.1;
    /// Below this a body sleeps; low, so that a slowly turning wheel keeps turning.
    static constexpr double WHEEL_SLEEP_THRESHOLD = 0.01;
    /// How far a candidate wheel may be looked for around the finger while dragging, and at the release,
    /// world units: the release is a little more forgiving.
    static constexpr double DRAG_RAY_RADIUS = 0.5337, RELEASE_RAY_RADIUS = 0.7;
    static constexpr double PICK_RAY_LENGTH = 3000;
    /// How fast the loop's ends glide to where they belong, per second.
    static constexpr double MASTER_GLIDE = 14, POINTER_GLIDE = 25;
    /// A drive direction shorter than this is none.
    static constexpr double NO_DIRECTION = 1e-10;
    /// Sounds of a laid or returned belt: pitch ranges and volume.
    static constexpr float COMPLETED_PITCH_LOW = 1.3f, COMPLETED_PITCH_HIGH = 1.5f, COMPLETED_VOLUME = 0.3f;
    static constexpr float REMOVED_PITCH_LOW = 1.0f, REMOVED_PITCH_HIGH = 1.2f, REMOVED_VOLUME = 0.2337f;

    /// Tells the wheels of one part apart in a saved belt.
    int interiorId = 1;
    /// The item index of the wheel's part in the invention text it was loaded from.
    int storageId = 0;
    int currentFingerId = NO_FINGER;
    std::array<engine::Ref<engine::SceneObject>, CONNECTION_SLOTS> connectedBeltConnectors;
    /// The group as of the latest transmission pass.
    std::vector<engine::Ref<BeltConnector>> oldRecursiveList;
    /// The "BeltPoints" objects the loop runs round; the nodes are their transforms.
    engine::Ref<engine::SceneObject> beltPointsMasterTransform, beltPointsSlaveTransform;
    engine::Vec3 lerpedPointerPosition{0}, lerpedPointerScale{1};
    bool drawBelt = false;
    /// The wheel hands its spin on and may drive.
    bool transmitter = true;
    /// The drive speed, rad/s, and the drive direction ((0, 0, +-1), or zero for a wheel that does not drive).
    float beltConnectorForce = 0;
    engine::Vec3 beltConnectorAngularDirection{0};
    /// The group has drives that turn against each other.
    bool broken = false;
    float brokenTwistTimer = float(BROKEN_TWIST_TIME);
    bool brokenTwistDirection = false;
    /// Priority in the hand-over: a stronger wheel is not overruled by a faster weaker one.
    int strenght = 0;
    float beltLengthMax = 4;
    /// Least time between two knock sounds, s, and the time left until the next.
    float allowReplayInterval = 0.1f;
    float _secondsUntilReplayAllowed = -1;
    /// How near the finger a wheel must be on the screen to be taken as a belt end, pixels.
    float maximalAllowedDistanceFromFingerToBeltConnection = 41.337f;
    engine::Ref<BeltConnectorSoundPlayer> bcsp;
    engine::Vec3 lerpedMasterBeltPointPosition{0};
    bool lerpMasterBeltPoints = false;
    engine::Ref<BeltRenderer> beltRenderer;
    /// Flips every physics step of a run; the hand-over runs on the steps where it is true.
    bool varrannan = false;
    /// The wheel's group, as it was when the run started.
    std::vector<engine::Ref<BeltConnector>> recursiveListHistory;
    bool hasRecursiveListHistory = false;

    // ---- links
    /// Takes a drag over from the tray's belt piece, whose far end is at `masterbeltConnectorPosition`.
    bool TryActivateFromBeltPart(const GenericTouch& touch, int fingerId,
                                 const engine::Vec3& masterbeltConnectorPosition);
    /// Links this wheel with the wheel on `otherBeltConnector`, both ways; false, with nothing changed,
    /// when either is full or they are linked already.
    bool TrySetAsConnectedBeltConnector(engine::SceneObject& otherBeltConnector);
    /// Empties every slot that holds `beltConnector`.
    void RemoveBeltConnectorFromList(const engine::SceneObject* beltConnector);
    bool HasEmptyConnectionSlot() const;
    /// The highest empty slot, -1 when all are taken.
    int GetEmptyConnectionSlotIndex() const;
    void AddBeltConnectorToIndex(engine::SceneObject* beltConnector, int index);
    bool ContainsBeltConnector(const engine::SceneObject* beltConnector) const;
    bool HasAtleastOneConnection() const;
    /// The wheels of the filled slots, in slot order.
    std::vector<BeltConnector*> GetConnectionList() const;
    /// Every wheel reachable from `bcList`, each once, depth first, leaving out those in `oldAllreadyChecked`.
    std::vector<BeltConnector*> GetRecursiveConnectionList(const std::vector<BeltConnector*>& bcList,
                                                           std::vector<BeltConnector*>& oldAllreadyChecked);
    /// Every wheel reachable over belts, this one left out.
    std::vector<BeltConnector*> Group();

    // ---- the drag's loop
    void DrawBelt(engine::Transform& s, engine::Transform& e);
    void SetToDraggingState(bool dragging);
    void DontRenderBeltPoints();
    /// The wheel of another part under the finger, within `rayRadius`; none when there is none.
    engine::SceneObject* TryRaycastGetOtherBeltConnector(const GenericTouch& touch, double rayRadius);

    // ---- small accessors
    float GetMaxAllowedDistanceFromFinger() const { return maximalAllowedDistanceFromFingerToBeltConnection; }
    float GetBeltLengtMax() const { return beltLengthMax; }
    void SetBeltLengthMax(float length) { beltLengthMax = length; }
    int GetStrength() const { return strenght; }
    /// Points the drive clockwise (0, 0, -1), or the other way for a flipped part: the drives' rule.
    void SetDriveDirection(bool flipped) { beltConnectorAngularDirection = {0, 0, flipped ? 1 : -1}; }
    void SetStorageId(int id) { storageId = id; }
    int GetStorageId() const { return storageId; }
    void SetBrokenTo(bool isBroken) { broken = isBroken; }
    engine::Vec3 GetMasterBeltTransformPosition() const;
    /// The world positions of the children "0", "1", ... of `t`.
    static std::vector<engine::Vec3> GetPointsFrom(const engine::Transform& t);
    /// Turns a belt's two point sets to face each other across the gap, as a belt being laid shows them.
    static void TurnBeltPointsTowardEachOther(engine::Transform& near, engine::Transform& far);
    /// The node of a kept object; none once the object is gone (or going at the end of this frame).
    static engine::Transform* NodeOf(const engine::Ref<engine::SceneObject>& ref);
    /// Whether a knock sound may play now; restarts the wait when it may.
    bool CheckReplayTime();
    bool TrySetCurrentFingerId(int fingerId);
    /// Copies this body's spin onto `bc`'s; false when `bc` has no body.
    bool TryTransmitRotation(BeltConnector& bc);
    /// One transmission pass.
    void TransmitAngularVelocityLogic();
    /// A pass that finds the group afresh: a clash of drives breaks the whole group, else the group is
    /// whole again and every wheel of it that drives nothing itself gets `angularVelocity`. Wheels that have
    /// left the group since the last pass stop.
    void TransmitAngularVelocityLogicyToRecursiveConnectionList(const engine::Vec3& angularVelocity);
    /// Unbreaks and stops each wheel of the last pass's group that is not in `list`.
    void StopAngularVelocityOnObjectsNotLongerInList(const std::vector<engine::Ref<BeltConnector>>& list);
    /// Whether the drives of this wheel and of a wheel in `list` turn against each other.
    bool HasConflict(const std::vector<engine::Ref<BeltConnector>>& list) const;
    /// Whether the drive direction is set.
    bool IsDrive() const;

    engine::Rigidbody* Body() const;

    /// The rotation-sound choice of a frame of a run.
    void SoundLogic();

protected:
    void Start() override;
    void Step() override;
    void Update() override;
    void OnContactBegan(const engine::Contact& contact) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override { OnEndedTouch(touch, fingerId); }
    void OnDestroy() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void BrokenTwist();
    /// The group as it is now, kept for the run.
    void RememberGroup();
    engine::Routine HandOver(engine::Ref<BeltConnector> to);
    engine::Routine HookUpSound();
    engine::Vec3 TouchAtBeltPointsDepth(const GenericTouch& touch) const;

    engine::Ref<engine::Collider> _thisCollider, _otherCollider;
    engine::Ref<engine::SceneObject> _beltRendererObject;
};

} // namespace game
