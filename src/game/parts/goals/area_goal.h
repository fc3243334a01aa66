#pragma once
/// A goal area: a trigger box inside a part (a basket, a nest, a plate) that wins the level when one of its
/// goal objects has rested inside for `goalTimerLimit` seconds, or at once when a part named like the first
/// goal object comes in. Placed in a template beside a box collider marked as a trigger:
///
///     - name: GoalArea
///       components:
///         - BoxCollider: {isTrigger: true, size: [1.6, 0.8, 1]}
///         - AreaGoal: {goalTimerLimit: 2.5}
///
/// Its goal objects are usually set from the part's chosen consequence (`SetGoalObjectItem`). Two modes
/// change the rules: in burning mode anything but the goal object wins, once the area has caught fire;
/// in leave mode the goal object must leave the box instead. An area raises its goal at most once per run
/// and is armed again when the run stops.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"

#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class Collider;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class AreaGoal : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // ---- set by the template
    /// How long a goal object has to stay inside, s: long enough that a ball that bounces straight out
    /// again does not count.
    float goalTimerLimit = 2.5f;
    /// The goal objects; an empty entry is skipped by every rule.
    std::vector<engine::Ref<engine::SceneObject>> goalObjects;
    /// When the goal is raised, hide the part that reached it (it comes back at the stop).
    bool hideGoalObjectOnGoalAchieved = false;
    /// Leave mode: the goal is reached when a goal object has left the box.
    bool goalAchivedWhenLeavingGoalArea = false;
    /// Burning mode: once the area has caught fire, anything else inside reaches the goal at once.
    bool goalObjectNeedsToBeBurning = false;
    /// How often leave mode tests whether a goal object is still inside, s.
    float goalExitCheckIntervalLegacy = 0.2f;

    // ---- set while it runs
    /// The `characterPrefix` of the character on the holding part; "crocodileBaby" delays the goal.
    std::string consequenceCharacterPrefix;

    /// Makes `g` the one and only goal object (`g` may be none). Nothing else changes.
    void SetGoalObjectItem(engine::SceneObject* g);
    /// Whether this area raised the goal in this run by one of its stay rules (never in leave mode).
    bool IsGoalFulfilled() const { return sentEvent; }
    bool SentEvent() const { return sentEvent; }
    /// Set once the area has raised or scheduled its goal in this run.
    bool InteriorGoalLogicLock() const { return interiorGoalLogicLock; }
    /// Stay time still needed, s.
    float GoalTimer() const { return goalTimer; }
    bool IsIgnited() const { return isIgnited; }
    InventionPart* IPart() const { return iPart.Get(); }

    /// How long a crocodile baby takes to swallow before its goal counts, s.
    static constexpr float CROCODILE_BABY_DELAY = 2.337f;
    static constexpr const char* CROCODILE_BABY_PREFIX = "crocodileBaby";

    void OnTriggerStayed(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    /// The goal object is an egg that broke in this run.
    static bool IsBrokenEgg(engine::SceneObject& goal);
    void OnIgniteFire(engine::Transform* t, IgnitionType type);
    void OnStartInvention() {}
    void OnStopInvention();
    /// Every frame of a run in leave mode: the goal comes when a goal object's box no longer overlaps ours.
    void GoalAreaExitLogic();
    /// Sets the lock and the sent flag, raises the goal and hides the part of `collider` if asked.
    void RaiseFromInside(engine::Collider& collider);
    void HideGoalObject(engine::Collider& collider);
    engine::Routine ThrowGoalEventWithDelayForCrocodileBaby();

    bool interiorGoalLogicLock = false;
    float goalTimer = 0;
    bool sentEvent = false;
    engine::Ref<InventionPart> iPart;
    engine::Ref<engine::SceneObject> objectHiddwenByMe;
    bool isIgnited = false;
    engine::Ref<engine::BoxCollider> myCurrentBoxCollider;
    float goalExitCheckIntervalTimer = 0.2f;
};

} // namespace game
