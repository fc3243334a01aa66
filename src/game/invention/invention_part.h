#pragma once
/// The one component on the root of every part and level object: what makes an object a part of the
/// invention.
///
/// It carries the part's identity (kind, logic kind, saved id, capabilities, chosen consequence), registers
/// the part and every object of its tree with `InventionController`, and keeps the part's bodies frozen in
/// place (kinematic, without gravity) while no run is on. When a run starts it records the part's pose and
/// gives the bodies back the flags the template gave them; when the run stops it puts everything back:
/// the part's pose, the inner bodies' local poses, and kinematic, gravity-free, still bodies.
///
/// During a run it also serves the part: freezing, taking it out of play when it flies too far, sampling
/// its velocity over the last five frames, and holding teleportable parts to their speed limit.
///
/// The part initializes when it is first enabled, which for a template is as soon as the whole tree is
/// built, before any behaviour on it starts: so it subscribes to the hub before its behaviours do and
/// always handles a start or stop first.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/app/limited_queue.h"
#include "game/invention/invention_part_type.h"

#include <string_view>
#include <vector>

namespace engine {
class Collider;
class Renderer;
class Rigidbody;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class BeltConnector;
class CollisionIndicator;
class ConsequenceBubble;
class HeroRun;
class InventionMenu;
class InventionPartCapabilities;
class ItemFlipper;
class ItemRotation;
class ObjectToSameKindOfObjectSnap;
class Portal;
struct GenericTouch;

class InventionPart : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // ---- set by the template
    /// Speed limit of teleportable parts, units/s: fast enough for a cannon ball, slow enough that nothing
    /// tunnels through a thin plank.
    float maxVelocity = 23.5f;
    InventionPartType type = InventionPartType::undefined;
    InventionPartLogicType logicType = InventionPartLogicType::general;
    /// The first belt wheel in the tree; a part with one is a `beltConnection`.
    engine::Ref<BeltConnector> beltConnetor;
    /// The running hero on this part, set by the hero itself when it starts; none on every other part.
    engine::Ref<HeroRun> heroRun;
    InventionGoalType goalType = InventionGoalType::none;
    SnappingType snappingType = SnappingType::none;
    bool isTriggerable = false;
    bool isDestroyedBySharpThings = false;
    /// A consequence character: it shows a bubble with what it will set off.
    bool isConsequenceCharacter = false;
    /// Its consequence is fixed and is not saved.
    bool isUnpickChooseAbleConsequenceCharacter = false;
    /// Its goal area keeps the goal object that the template gave it.
    bool useGoalAreaFromTemplate = false;
    /// A consequence fixed by the template.
    engine::Ref<engine::SceneObject> prePickedConsequence;

    // ---- identity
    /// Saved id; 0 means none yet.
    int id = 0;
    /// The flipped variant is shown (or a hero is mirrored).
    bool isFlipped = false;
    /// The workbench was cleared with this part on it (see `ClearCallFromStorageButton`).
    bool clearedFromWorkbench = false;
    /// The part has come out of the tray (set by the tray when the finger first moves it into play).
    bool isVisuallySpawned = true;
    /// The tray took one from its stock for this part.
    bool isValidated = true;
    /// The camera does not follow this part yet.
    bool scrollLocking = false;
    /// The part has been dropped in play at least once.
    bool hasBeenPlaced = false;
    /// Offset from the finger to the part while it is dragged.
    engine::Vec3 grabOffsetVector{0};
    /// Where the part was when it was last picked up.
    engine::Vec2 lastPickupVector{0};
    /// The grab id while a finger holds the part, -1 when none.
    int grabID = -1;
    engine::Ref<engine::SceneObject> pickedConsequence;
    /// Saved id of the chosen consequence, from loading.
    int storedPickedConsequenceId = 0;
    /// The last ground-snapped drag position.
    engine::Vec3 lastSnappedPosition{-3.4028235e38};
    /// Grabbing hid the bubble of this part's fixed consequence, so its release does not reopen it.
    bool interiorHideConsequenceBubble = false;
    /// The portal this part last went into, while it is on its way through; none otherwise.
    engine::Ref<Portal> lastUsedTeleportationPortal;

    /// Runs once, when first enabled; the loader also calls it before it applies saved values.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    /// The saved id; a part without one first gets one higher than every part in the registry.
    int GetId();
    int GetPossibleZeroLegacyId() const { return id; }
    void SetIdFromStorageControll(int newId) { id = newId; }
    engine::SceneObject* GetPickedConsequence() const { return pickedConsequence.Get(); }
    /// Also makes the consequence the goal object of the part's goal area, unless the template keeps its own.
    void SetPickedConsequence(engine::SceneObject* consequence);
    void SetAreaGoalObject(engine::SceneObject* consequence);
    /// As a scene opens: picks again the part that the saved link (`storedPickedConsequenceId`) names, or for
    /// a gift the icon of the part it holds.
    void GetPossibleStoredConsequence();
    void SetPickedConsequenceFomStorageControl(int consequenceId) { storedPickedConsequenceId = consequenceId; }
    InventionPartCapabilities* GetInventionPartCapabilitys() const;
    bool possibleToRotateWhenSnapped() const { return true; }
    /// The part snaps to a part of its kind right now.
    bool IsSnappingRightNow() const;
    /// The same-kind snapping, or none for a part whose capabilities do not allow it.
    ObjectToSameKindOfObjectSnap* GetObjectSnapping() const;

    /// The flip buttons of a flippable part, or none.
    ItemFlipper* GetItemFlipper() const;
    /// After a drop: the flip buttons show.
    void FlipGraphicsLogic();
    /// After a drop: a balloon's, a bag's, a clock's or a dynamite's plus/minus setter shows.
    void BalloonInflatorLogic();
    void BagInflatorLogic();
    void CookooClockInflatorLogic();
    void TimerClockInflatorLogic();
    void DynamiteTimerInflatorLogic();

    // ---- the rotation ring
    /// The ring found in the part's tree, or none.
    ItemRotation* GetItemRotationScript() const;
    /// The ring that turns the part now; the found one once the part has initialized.
    ItemRotation* GetItemRotator() const;
    void SetItemRotator(ItemRotation* rotator);
    /// A ring exists and reacts to touches.
    bool IsItemRotationActive() const;

    /// After loading: the overlap indicator starts with the loaded pose as its valid one.
    void TrySetLatestValidPositionsForCollisionIndicators();
    /// The overlap indicator of the shown variant, or none.
    CollisionIndicator* GetCollisionIndicator() const;

    /// After loading: shows the variant that `isFlipped` asks for. A part that is not a hero and lacks a
    /// variant can no longer be flipped; a hero mirrors by its saved scale and is left alone.
    void SetFlippingFromStorageControll();

    // ---- state
    bool IsActivated() const { return isActivated; }
    bool IsRemovedFromLevel() const { return isRemovedFromLevel; }
    bool IsGrabbed() const { return _state == InventionPartState::grabbed; }
    bool IsTeleporting() const { return _isTeleporting; }
    void SetTeleporting(bool teleporting) { _isTeleporting = teleporting; }
    bool IsFrozen() const { return isFrozen; }
    /// Seconds until a frozen part thaws.
    float RemainingFrozenTime() const { return _remainingFrozenTime; }
    int GrabID() const { return grabID; }
    void GrabID(int newId) { grabID = newId; }
    /// The pose recorded when the last run started.
    const engine::Vec3& GetOriginalPosition() const { return _originalPosition; }
    const engine::Vec3& GetOriginalLocalScale() const { return _originalLocalScale; }

    // ---- the consequence link and its bubble
    /// Shows the bubble with the picked consequence (made from "GUI/ConsequenceBubble" when there is none),
    /// or lets it go after `destroyTime` s unless it is shown again meanwhile.
    void ShowConsequenceBubble(bool show, float destroyTime);
    bool HasBubbleAndIsShowing() const;
    ConsequenceBubble* GetConsequenceBubble() const;
    /// The tray picked up a trigger part with a fixed consequence: a bubble on show closes and the part
    /// remembers that grabbing hid it.
    void ConsequenceGrabShowPick();
    /// The tray links `consequence` to this part: it is stored and the bubble shows it.
    void SetConsequenceConnectionAndShow(engine::SceneObject* consequence);
    /// The last step of a drop that keeps the part: a trigger part without a fixed consequence starts
    /// picking when it has none yet or was only tapped; one with a fixed consequence shows its bubble.
    void ConsequenceLogic(InventionMenu& iMenu, bool isGonnaBeDestroyed);
    /// A touch on nothing: the bubble of a fixed consequence closes at once.
    void OnUnactivateConseQuenceBubblesEvent();
    /// How long a bubble stays after a run starts or after a tap starts picking, s.
    static constexpr float CONSEQUENCE_BUBBLE_TIME = 1.337f;
    /// A drop closer than this to where the part was picked up is a tap, x-y world units.
    static constexpr double TAP_DISTANCE = 0.1;

    // ---- bodies and colliders (entries that have been destroyed are skipped)
    /// Holds every body: velocities zeroed, gravity off, kinematic. Nothing when already held.
    void DeactivateRigidbody();
    /// Gives every body back the gravity and kinematic flags the template gave it. Nothing when live.
    void ActivateRigidbody();
    void SetKinematic(bool kinematic);
    void UseGravity(bool useGravity);
    /// Gives every body the gravity flag the template gave it.
    void ResetGravity();
    /// Zeroes the velocity (not the spin) of every body that is not kinematic.
    void StopVelocity();
    /// Every solid collider, leaving out triggers and the overlap indicator's.
    void SetCollidersEnabled(bool enabled);
    /// The trigger colliders on "TouchBounds" by which the part is touched and picked.
    void SetTouchTriggerEnabled(bool enabled);
    /// Makes the physics ignore (or again see) contacts between each active solid collider and `other`.
    void SetIgnoreCollision(engine::Collider& other, bool ignore);

    // ---- the run
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void OnStartInvention();
    void OnStopInvention();
    /// Records position, rotation and local scale as the pose to go back to.
    void UpdatePartParentPosition();
    void ResetPartParentPosition();
    /// Gives every inner body the local pose it had when the part initialized.
    void ResetRigidBodiesToOriginalTransforms();
    /// A level object loses its touch trigger at a run's start (it cannot be moved anyway).
    void ReduceStaticCollidersWhenNotEditingInventions();
    void ResetTeleportation();

    // ---- run services
    /// Freezes a freezable part: its bodies are held for `FROZEN_TIME` seconds.
    void Freeze();
    /// Ends a freezing at once (the bodies are left as they are).
    void ResetFreeze();
    /// Takes the part out of play: shifted far away with its bodies held. With the effect it goes
    /// `REMOVAL_DELAY` seconds later, if the run is still on.
    void RemoveObject(bool useParticleEffectsBeforeRemoval);
    /// Brings a part that was taken out of play back to where it was.
    void ReturnObjectIfRemoved();
    /// Sparkles over every drawn piece of the part, each sparkle as wide and high as its piece; they
    /// go by themselves after `REMOVAL_EFFECT_LIFETIME` seconds.
    void SetGlimmeringParticleEffectAllOverObject(std::string_view effectPath);
    /// The mean x-y velocity of the sampled body over the last frames; (0, 0) with no samples.
    engine::Vec2 AverageVelocity() const;
    /// The spin of the normal variant's sampled body, or zero.
    engine::Vec3 GetAngularVelocityFromAvarageRigidbody() const;
    void ResetAverageVelocity();
    /// Keeps every body's velocities, to be given back by `RestorePhysics` (a portal's crossing).
    void StorePhysics();
    /// Adds the kept velocities back to the bodies and wakes them; forgets them in any case.
    void RestorePhysics();

    // ---- small geometry on the part's plane (x-y distances; z from the part unless said)
    /// A point drawn evenly inside the box; its z is the part's when `useZFromThisTransformPosition`.
    engine::Vec3 GetRandomVector3InsideBounds(const engine::Bounds& bounds, bool useZFromThisTransformPosition);
    /// (x, y) counted from the box's lower left corner, at the part's z.
    engine::Vec3 GetVector3FromInsideBounds(double x, double y, const engine::Bounds& bounds, bool flag) const;
    /// Whether some point of the list lies closer to `v` than `minDistance` (in 3D).
    static bool IsVector3LessThenMinDistanceInVector3List(const engine::Vec3& v, const std::vector<engine::Vec3>& list,
                                                          double minDistance);
    /// The points ordered from farthest to nearest `p`; equal distances keep their order.
    static std::vector<engine::Vec3> SortListAfterDistance(const std::vector<engine::Vec3>& list,
                                                           const engine::Vec3& p);
    static bool IsValidClamp(const engine::Vec3& a, const engine::Vec3& b, double radius);
    /// `a`, pulled in to `radius` from `b` when it lies farther; z stays `a`'s.
    static engine::Vec3 ClampPositionToInsideOfCircle(const engine::Vec3& a, const engine::Vec3& b, double radius);
    engine::Vec3 PreClampvector3(const engine::Vec3& v) const;
    /// The middle of the box around the points, at the part's z; (0, 0) for none.
    engine::Vec3 CreateClampingCenter(const std::vector<engine::Vec3>& list) const;
    void SetLerpedPosition(const engine::Vec3& p);
    /// At the end of the frame, complains when the part's template never said what kind of part it is.
    engine::Routine SanityCheck();

    /// The trash button clears the workbench: the part gives its piece back to its category's amount in the
    /// tray, whichever tab shows. A rope or belt gives its piece back when it is destroyed, so it is only
    /// marked `clearedFromWorkbench`, and its destruction gives the piece back as a clear call too: once,
    /// and never into the Inventory.
    void ClearCallFromStorageButton(InventionMenu& tray);

    // ---- dragging, as the tray asks for it (ropes and belts are dragged by their own managers)
    //
    // Touches become points on the drag plane z = 0. A held part hangs at `grabOffsetVector` from the
    // finger, rests on the highest ground under it when the finger goes lower, draws above every other
    // part, and makes the camera follow it near the screen's edges.

    /// Takes hold of the part: a grab id, no solid colliders, held bodies, drawn on top, its placement
    /// check started when it was placed before. False, changing nothing, when it is already held.
    /// `playSound` is not used.
    bool Grab(const engine::Vec3& offsetVector, bool playSound);
    /// The holding finger moved over the play area: the part follows it.
    void OnMoveOverInventionArea(InventionMenu& iMenu, const GenericTouch& touch, int fingerId);
    /// The holding finger rests over the play area: the part keeps up with a view that follows it.
    void OnStationaryOverInventionArea(InventionMenu& iMenu, const GenericTouch& touch, int fingerId);
    /// The holding finger moved over the tray: the part goes back into it and vanishes. Nothing for a
    /// part whose piece was never taken.
    void OnMoveOverMenu(InventionMenu& iMenu, const GenericTouch& touch, int fingerId);
    /// The finger let go: the part stays where it is if nothing is in the way, goes back to its latest
    /// valid place when that is near, or else returns to the tray.
    void Release(InventionMenu& iMenu, int fingerId);
    /// Turns a flippable part or a hero to its flipped side for a negative sign, to its normal side for a
    /// positive one; nothing for zero or the side it is on.
    void SetFlip(double sign);
    /// A part that snaps to parts of its kind moves to where the snapping puts it (where it is when
    /// nothing snaps).
    void DoObjectToObjectSnapToTransformIfPossible();
    /// After a turn with the ring: snaps the part to a part of its kind within reach.
    void TryObjectToObjectSnapFromItemRotator();
    /// Remembers where the part is now as where it was picked up.
    void SetPickupVector();
    /// The finger's point plus the grab offset, lifted so that the part's lowest point rests on the highest
    /// ground under it (the point itself when there is no ground).
    engine::Vec3 GetSnappedGroundPosition(const GenericTouch& touch) const;
    /// Makes the camera follow the part while the finger is near the screen's edges.
    void AutoScrollInventionAreaIfOnLeftOrRightSideOfScreen(const GenericTouch& touch, int fingerId);
    /// Every renderer draws at its own order plus `InventionController::ON_TOP_SORT_ORDER` plus the grab
    /// id; nothing for a part that snaps to the ground.
    void ForceRenderQueuesToTop();
    void RevertRenderQueues();
    /// The touch's point on the drag plane.
    static engine::Vec3 TouchOnDragPlane(const GenericTouch& touch);
    /// The drag plane's distance from the main camera.
    static double DragPlaneDepth();
    /// How far above the finger the ground ray starts, and how far down it reaches, world units.
    static constexpr double GROUND_RAY_START = 77.7;
    static constexpr double GROUND_RAY_LENGTH = 1000.7;
    /// The ground height with no ground under the finger.
    static constexpr double NO_GROUND = -3.4028235e38;

    // ---- snap point
    /// Re-measures the snap point after a turn; a template's own snap point never moves.
    void UpdateSnapPoint();
    /// The lowest edge of the part's visible art on the "Default" and "TouchBounds" layers.
    double GetLowestYOfRenderers() const;
    engine::Transform* SnapPoint() const;
    /// Height of the part's origin above its snap point.
    float SnapYOffset() const { return _snapYOffset; }

    // ---- what the part collected when it initialized, in tree order
    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }
    const std::vector<engine::Ref<engine::Collider>>& TouchTrigger() const { return _touchTrigger; }
    const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return _renderers; }

    /// Samples kept for `AverageVelocity`.
    static constexpr int NR_OF_SAMPLE_FRAMES_FOR_AVERAGE_VELOCITY = 5;
    /// How long the freeze beam holds a part, s.
    static constexpr float FROZEN_TIME = 8;
    /// The last part of a freezing in which the frost fades and the thaw sound plays, s.
    static constexpr float THAW_TIME = 0.5f;
    /// Squared distance from the world's origin beyond which a part is out of play: about 63.2 units,
    /// well past any level's edge.
    static constexpr double OFF_SCREEN_DISTANCE_SQUARED = 4000;
    /// How long a part glimmers before it is taken out of play, s.
    static constexpr float REMOVAL_DELAY = 0.3337f;
    /// The sparkles of a part taken out of play by magic.
    static constexpr const char* REMOVAL_EFFECT = "Effects/DisapearParticles";
    /// How long those sparkles stay, s.
    static constexpr double REMOVAL_EFFECT_LIFETIME = 2;
    /// Sparkles a second for each square unit of a piece's outline box (its width by its height,
    /// each taken twice).
    static constexpr float REMOVAL_EFFECT_DENSITY = 20;
    /// Where a part out of play is parked, added to its position (x is 7777, not 7777.7).
    static constexpr double REMOVED_OFF_SCREEN_X = 7777, REMOVED_OFF_SCREEN_YZ = 7777.7;
    /// A velocity this short has no direction, units/s.
    static constexpr double MIN_DIRECTION_LENGTH = 1e-5;
    /// The name of a part's snap point.
    static constexpr const char* SNAP_POINT_NAME = "__SnapPoint";

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void Step() override;
    void OnDestroy() override;

private:
    /// What happened to a part that a tutorial waits for.
    enum class TutorialMoment { Snapped, Dropped, BackToTray };
    /// Tells the running tutorial, if it waits for this part, that the part was put in its marked place,
    /// put down, or taken back to the tray.
    void RaiseTutorialStep(TutorialMoment moment);
    /// The part that the create-level tutorial asks the player to choose as the old woman's wish.
    static constexpr std::string_view TUTORIAL_WISH = "BathingBall";

    /// Follows the finger: freely above the ground, along it below.
    void PlaceWhileMoving(const GenericTouch& touch);
    /// Gives the piece back to the tray and destroys the part.
    void ReturnToMenu(InventionMenu& iMenu);
    void SetupCollsionIndicators();
    void SetupRigidbodyForAverageVelocityCalculation();
    engine::Rigidbody* FindValidRigidbodyForVelocityCalculation(const engine::SceneObject& root) const;
    void CollectDataForAverageVelocityCalculation();
    void ThawIfFrozen();
    void DisableObjectsThatAreOffScreen();
    void LimitToMaxVelocity();
    void RemoveAtOnce();
    engine::Routine DelayBeforeShowingEffect(float seconds);
    void InitSnapPoint();
    void ClearInstanceIdMappingForChildren();
    void StoreInstanceIdMappingForChildren();
    bool IsFlippableWithBothVariants() const;
    /// Finds the rotation ring; a level object, which never turns, loses it.
    void SetupItemRotator();
    void DetermineIfBeltConnectorType();
    /// The same as `DetermineIfBeltConnectorType`.
    void DetermineType() { DetermineIfBeltConnectorType(); }
    /// Records each body's local pose, by which a stop puts the part's bodies back.
    void StoreRigidBodiesOriginalTransforms();
    /// The colliders by which a finger picks the part up: its triggers on the touch layer.
    void GetTouchTrigger();
    /// After a drop: the ring shows around the part.
    void ItemRotationLogic();
    static void CollectTree(engine::SceneObject& object, std::vector<engine::SceneObject*>& into);

    static constexpr const char* REMOVAL_ROUTINE = "DelayBeforeShowingEffect";

    bool initialized = false;
    float _maxVelocitySquared = 0;
    engine::Ref<InventionPartCapabilities> capabilities;
    bool isActivated = true;
    bool _counted = false; // added to the registry's body count
    InventionPartState _state = InventionPartState::undefined;

    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    std::vector<bool> _useGravitys, _isKinematics;
    std::vector<engine::Vec3> _rigidBodyOriginalPositions;
    std::vector<engine::Quat> _rigidBodyOriginalRotations;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Ref<engine::Collider>> _touchTrigger;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    std::vector<int> _rendererOriginalRenderQueues;
    bool _collected = false;

    engine::Vec3 _originalPosition{0};
    engine::Quat _originalRotation{1, 0, 0, 0};
    engine::Vec3 _originalLocalScale{1};

    engine::Ref<CollisionIndicator> collisionIndicator;
    engine::Ref<ObjectToSameKindOfObjectSnap> objectSnapping;
    engine::Ref<engine::SceneObject> _snapPoint;
    float _snapYOffset = 0;
    bool hasPredefinedSnapPoint = false;

    bool isRemovedFromLevel = false;
    bool _isTeleporting = false;
    std::vector<engine::Vec3> storedVelocities, storedAngularVelocities;

    engine::Ref<engine::Rigidbody> _rigidbodyUsedForAverageVelocity, _rigidbodyUsedForFlippedAverageVelocity;
    bool _samplesVelocity = false;
    LimitedQueue<engine::Vec3> _velocitySampleFrames{NR_OF_SAMPLE_FRAMES_FOR_AVERAGE_VELOCITY};

    bool isFrozen = false;
    float _remainingFrozenTime = 0;
    bool _hasPlayedThawSound = false;

    engine::Ref<ConsequenceBubble> consequenceBubble;

    engine::Ref<ItemRotation> itemRotator;
    engine::Ref<ItemFlipper> _itemFlipper;
    engine::Ref<ItemRotation> myCurrentItemRotator;
};

} // namespace game
