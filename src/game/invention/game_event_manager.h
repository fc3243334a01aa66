#pragma once
/// The hub through which parts, heroes, characters, goals and the editor tell each other what happened in
/// an invention. It is static, lives as long as the game and outlasts every scene.
///
///     GameEventManager::stopInventionEvent.Subscribe(this, &Bell::Reset);   // when the bell starts
///     GameEventManager::ThrowStopInventionEvent();                          // everyone hears it now
///
/// Handlers run at once, inside the raiser, in the order they subscribed, over a snapshot taken when the
/// raise begins: one that unsubscribes during the raise still hears it, one that subscribes hears the next.
/// A part's own `InventionPart` subscribes when the part is created, its behaviours when they start, so
/// at every start and stop a part is recorded or put back before its behaviours act on it.
///
/// A subscription made with a member function ends when its owner is destroyed, and unsubscribing the
/// same owner and function removes its latest subscription. The hub catches nothing: a handler that throws
/// ends the raise.

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/invention/freeze_state.h"
#include "game/invention/ignition_type.h"

namespace engine {
class Collider;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class AttachPoint;
class InventionPart;
class Rope;

class GameEventManager {
public:
    GameEventManager() = delete;

    // ---- the handler types
    using OnStartInventionEvent = engine::Event<>;
    using OnStopInventionEvent = engine::Event<>;
    using GoalAchivedEvent = engine::Event<InventionPart*>;
    using UnactivateConseQuenceBubblesEvent = engine::Event<>;
    using ActivateHeroPowerEvent = engine::Event<InventionPart*>;
    using InventionPartExplodedEvent = engine::Event<InventionPart*>;
    using InventionPartTeleportedEvent = engine::Event<InventionPart*>;
    using InventionPartBrokenEvent = engine::Event<InventionPart*>;
    using IgniteFireEvent = engine::Event<engine::Transform*, IgnitionType>;
    using StayIgniteFireEvent = engine::Event<engine::Transform*>;
    using StopIgniteFireEvent = engine::Event<engine::Transform*>;
    /// A rope and the attach points at its start and end.
    using AttachingRopeEvent = engine::Event<Rope*, AttachPoint*, AttachPoint*>;
    using DetachingRopeEvent = AttachingRopeEvent;
    using AddedRopePhysicsEvent = AttachingRopeEvent;
    using RemovedRopePhysicsEvent = AttachingRopeEvent;
    using RopeWasCutEvent = AttachingRopeEvent;
    /// The part hit and the collider the beam met (the freeze beam's may be none).
    using HitByLazerEvent = engine::Event<InventionPart*, engine::Collider*>;
    using HitByFreezeBeamEvent = HitByLazerEvent;
    using FreezeEvent = engine::Event<FreezeState, InventionPart*>;
    /// The horn's x and y, and whether the horn is flipped.
    using HornBlownEvent = engine::Event<engine::Vec2, bool>;
    /// The part to look at, and for how long in seconds (-1 while it is held).
    using LookAtEvent = engine::Event<InventionPart*, float>;
    using StopLookingAtEvent = engine::Event<InventionPart*>;
    using OnCompletedTutorialStepEvent = engine::Event<int>;
    /// False when the part left play, true when it came back.
    using ActiveStatusEvent = engine::Event<bool, InventionPart*>;
    using CutRopeEvent = engine::Event<engine::SceneObject*>;
    /// The object cut, and the object that cut it.
    using CutObjectEvent = engine::Event<engine::SceneObject*, engine::SceneObject*>;
    using PierceObjectEvent = engine::Event<engine::SceneObject*>;

    // ---- the events, in the order of their numbers (0 to 26)

    /// A run has started; `InventionController::isInventionRunning` is already true.
    static inline OnStartInventionEvent startInventionEvent;
    /// The run has stopped; the flag is already false.
    static inline OnStopInventionEvent stopInventionEvent;
    /// The level's goal was reached, by the part given (or none).
    static inline GoalAchivedEvent goalAchivedEvent;
    /// Every consequence bubble should close.
    static inline UnactivateConseQuenceBubblesEvent unactivateConseQuenceBubblesEvent;
    /// This hero should use its power.
    static inline ActivateHeroPowerEvent activateHeroPowerEvent;
    static inline InventionPartExplodedEvent inventionPartExplodedEvent;
    static inline InventionPartTeleportedEvent inventionPartTeleportedEvent;
    static inline InventionPartBrokenEvent inventionPartBrokenEvent;
    /// Something below this transform is being set alight (or wetted, or blown on).
    static inline IgniteFireEvent igniteFireEvent;
    static inline StayIgniteFireEvent stayIgniteFireEvent;
    static inline StopIgniteFireEvent stopIgniteFireEvent;
    static inline AttachingRopeEvent attachingRopeEvent;
    static inline DetachingRopeEvent detachingRopeEvent;
    /// A rope became a physical link as a run started.
    static inline AddedRopePhysicsEvent addedRopePhysicsEvent;
    /// A rope's physical link went away as a run stopped.
    static inline RemovedRopePhysicsEvent removedRopePhysicsEvent;
    static inline RopeWasCutEvent ropeWasCutEvent;
    static inline HitByLazerEvent hitByLazerEvent;
    static inline HitByFreezeBeamEvent hitByFreezeBeamEvent;
    static inline FreezeEvent freezeEvent;
    static inline HornBlownEvent hornBlownEvent;
    /// Characters should look at this part.
    static inline LookAtEvent lookAtEvent;
    static inline StopLookingAtEvent stopLookingAtEvent;
    /// The running tutorial finished the step with this number.
    static inline OnCompletedTutorialStepEvent completedTutorialStepEvent;
    /// A part left play or came back.
    static inline ActiveStatusEvent activeStatusEvent;
    /// Scissors cut in this area.
    static inline CutRopeEvent cutRopeEvent;
    static inline CutObjectEvent cutObjectEvent;
    static inline PierceObjectEvent pierceObjectEvent;

    // ---- the raisers

    static void ThrowStartInventionEvent() { startInventionEvent.Raise(); }
    static void ThrowStopInventionEvent() { stopInventionEvent.Raise(); }
    /// Announces a reached goal (the part may be none).
    static void ThrowGoalAchivedEvent(InventionPart* iPart);
    static void ThrowUnactivateConseQuenceBubblesEvent() { unactivateConseQuenceBubblesEvent.Raise(); }
    static void ThrowActivateHeroPowerEvent(InventionPart* iPart) { activateHeroPowerEvent.Raise(iPart); }
    static void ThrowInventionPartExplodedEvent(InventionPart* iPart) { inventionPartExplodedEvent.Raise(iPart); }
    static void ThrowInventionPartTeleportedEvent(InventionPart* iPart) { inventionPartTeleportedEvent.Raise(iPart); }
    static void ThrowInventionPartBrokenEvent(InventionPart* iPart) { inventionPartBrokenEvent.Raise(iPart); }
    static void ThrowIgniteFireEvent(engine::Transform* t, IgnitionType iType) { igniteFireEvent.Raise(t, iType); }
    static void ThrowStayIgniteFireEvent(engine::Transform* t) { stayIgniteFireEvent.Raise(t); }
    static void ThrowStopIgniteFireEvent(engine::Transform* t) { stopIgniteFireEvent.Raise(t); }
    static void ThrowAttachingRopeEvent(Rope* rope, AttachPoint* start, AttachPoint* end) {
        attachingRopeEvent.Raise(rope, start, end);
    }
    static void ThrowDetachingRopeEvent(Rope* rope, AttachPoint* start, AttachPoint* end) {
        detachingRopeEvent.Raise(rope, start, end);
    }
    static void ThrowAddedRopePhysicsEvent(Rope* rope, AttachPoint* start, AttachPoint* end) {
        addedRopePhysicsEvent.Raise(rope, start, end);
    }
    static void ThrowRemovedRopePhysicsEvent(Rope* rope, AttachPoint* start, AttachPoint* end) {
        removedRopePhysicsEvent.Raise(rope, start, end);
    }
    static void ThrowRopeWasCutEvent(Rope* rope, AttachPoint* start, AttachPoint* end) {
        ropeWasCutEvent.Raise(rope, start, end);
    }
    static void ThrowHitByLazerEvent(InventionPart* iPart, engine::Collider* hitCollider) {
        hitByLazerEvent.Raise(iPart, hitCollider);
    }
    static void ThrowHitByFreezeBeamEvent(InventionPart* iPart, engine::Collider* hitCollider) {
        hitByFreezeBeamEvent.Raise(iPart, hitCollider);
    }
    static void ThrowFreezeEvent(FreezeState state, InventionPart* iPart) { freezeEvent.Raise(state, iPart); }
    static void ThrowHornBlownEvent(engine::Vec2 position, bool isFlipped) {
        hornBlownEvent.Raise(position, isFlipped);
    }
    static void ThrowLookAtEvent(InventionPart* targetIPart, float timeOut) { lookAtEvent.Raise(targetIPart, timeOut); }
    static void ThrowStopLookingAtEvent(InventionPart* targetIPart) { stopLookingAtEvent.Raise(targetIPart); }
    static void ThrowCompletedTutorialStepEvent(int step) { completedTutorialStepEvent.Raise(step); }
    static void ThrowActiveStatusEvent(bool isActivate, InventionPart* iPart) {
        activeStatusEvent.Raise(isActivate, iPart);
    }
    static void ThrowCutRopeEvent(engine::SceneObject* cuttingArea) { cutRopeEvent.Raise(cuttingArea); }
    static void ThrowCutObjectEvent(engine::SceneObject* cuttedObject, engine::SceneObject* cuttpreformingObject) {
        cutObjectEvent.Raise(cuttedObject, cuttpreformingObject);
    }
    static void ThrowPierceObjectEvent(engine::SceneObject* piercedObject) { pierceObjectEvent.Raise(piercedObject); }
};

} // namespace game
