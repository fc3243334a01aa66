/*
 * Decides when a run has reached its goal at this area, and raises the goal event for the part
 * that holds it. Physics reports drive the stay, burning and name rules, while Update drives leave
 * mode by polling; goalAchivedWhenLeavingGoalArea keeps the two apart. Both paths share
 * interiorGoalLogicLock, which is set before the event goes out and silences further checks until
 * the stop handler clears it.
 */
#include "game/parts/goals/area_goal.h"

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "game/characters/general_character.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/props/egg.h"

namespace game {

REGISTER_COMPONENT(AreaGoal);

using engine::SceneObject;
using engine::Transform;

namespace {

constexpr const char* CROCODILE_ROUTINE = "ThrowGoalEventWithDelayForCrocodileBaby";

// A goal object's collider may sit on the object itself or on a child, so both count.
bool IsAtOrBelow(const Transform& t, const Transform& ancestor) { return &t == &ancestor || t.IsChildOf(ancestor); }

} // namespace

void AreaGoal::Describe(engine::Fields& fields) {
    fields("goalTimerLimit", goalTimerLimit)("goalObjects", goalObjects)(
        "hideGoalObjectOnGoalAchieved", hideGoalObjectOnGoalAchieved)("goalAchivedWhenLeavingGoalArea",
                                                                      goalAchivedWhenLeavingGoalArea)(
        "goalObjectNeedsToBeBurning", goalObjectNeedsToBeBurning)("goalExitCheckIntervalLegacy",
                                                                  goalExitCheckIntervalLegacy);
}

void AreaGoal::SetGoalObjectItem(SceneObject* g) { goalObjects = {engine::Ref<SceneObject>(g)}; }

void AreaGoal::Start() {
    iPart = InventionController::GetInventionPart(object().GetHandle());
    if (iPart)
        if (const GeneralCharacter* character = iPart->object().GetComponentInChildren<GeneralCharacter>(true))
            consequenceCharacterPrefix = character->characterPrefix;
    goalTimer = goalTimerLimit;
    // The list gets one empty entry rather than none; the loops skip it.
    if (goalObjects.empty()) goalObjects = {engine::Ref<SceneObject>()};
    myCurrentBoxCollider = GetComponent<engine::BoxCollider>();
    goalExitCheckIntervalTimer = goalExitCheckIntervalLegacy;
    InventionController::LookUpLayers();
    object().SetLayer(InventionController::goalAreaLayer);

    GameEventManager::igniteFireEvent.Subscribe(this, &AreaGoal::OnIgniteFire);
    GameEventManager::startInventionEvent.Subscribe(this, &AreaGoal::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &AreaGoal::OnStopInvention);
}

bool AreaGoal::IsBrokenEgg(SceneObject& goal) {
    const InventionPart* part = InventionController::GetInventionPart(goal.GetHandle());
    if (!part || part->logicType != InventionPartLogicType::egg) return false;
    const Egg* egg = goal.GetComponentInChildren<Egg>(true);
    return egg && egg->HasCrashed();
}

void AreaGoal::OnIgniteFire(Transform* t, IgnitionType) {
    // The ignition type is not looked at. The flag holds until the stop, so the fire may come
    // before the object that it lets win.
    if (goalObjectNeedsToBeBurning && t && IsAtOrBelow(*t, transform())) isIgnited = true;
}

void AreaGoal::OnTriggerStayed(engine::Collider& other) {
    if (!InventionController::isInventionRunning || goalAchivedWhenLeavingGoalArea || interiorGoalLogicLock) return;
    // A collider is settled by the first rule that applies to it and then returns, so goal objects
    // listed twice do not cut the timer twice for one report.
    for (const engine::Ref<SceneObject>& entry : goalObjects) {
        SceneObject* goal = entry.Get();
        if (!goal) continue;
        if (IsAtOrBelow(other.transform(), goal->transform())) {
            if (IsBrokenEgg(*goal)) continue; // a broken egg is no goal object any more
            // The test comes before the cut and zero is not enough. With a limit of 1 s and steps
            // of 0.25 s, four reports bring the timer to 0, the fifth to -0.25, and the sixth
            // raises the goal.
            if (goalTimer < 0) {
                interiorGoalLogicLock = true;
                sentEvent = true;
                // The lock is already set here, so further reports cannot start a second routine
                // during the delay. This path returns before the hiding step, so the goal object
                // stays visible.
                if (consequenceCharacterPrefix == CROCODILE_BABY_PREFIX) {
                    StartRoutine(CROCODILE_ROUTINE, ThrowGoalEventWithDelayForCrocodileBaby());
                    return;
                }
                GameEventManager::ThrowGoalAchivedEvent(iPart.Get());
                if (hideGoalObjectOnGoalAchieved) HideGoalObject(other);
            } else {
                // Shared by all goal objects and cut once per collider and step: a goal object with two
                // colliders inside counts down twice as fast.
                goalTimer -= float(engine::Time::STEP);
            }
            return;
        }
        // Returns whether or not the area burns, so in burning mode the name rule below is not
        // reached.
        if (goalObjectNeedsToBeBurning) {
            if (isIgnited) RaiseFromInside(other);
            return;
        }
        // The name rule compares with the first entry; when that one is empty nothing matches by name.
        const SceneObject* first = goalObjects.front().Get();
        const InventionPart* part = InventionController::GetInventionPart(other.object().GetHandle());
        // Wins without any stay time: if the first goal object is named "Ball", another part named
        // "Ball" raises the goal on its first report.
        if (first && part && part->object().Name() == first->Name()) {
            RaiseFromInside(other);
            return;
        }
    }
}

void AreaGoal::RaiseFromInside(engine::Collider& collider) {
    interiorGoalLogicLock = true;
    sentEvent = true;
    GameEventManager::ThrowGoalAchivedEvent(iPart.Get());
    if (hideGoalObjectOnGoalAchieved) HideGoalObject(collider);
}

void AreaGoal::OnTriggerExited(engine::Collider& other) {
    for (const engine::Ref<SceneObject>& entry : goalObjects) {
        if (!entry) continue;
        // Refills the shared timer when the collider that left sits on a goal object itself.
        if (entry.Get() == &other.object()) {
            goalTimer = goalTimerLimit;
            return;
        }
    }
}

void AreaGoal::Update() {
    if (InventionController::isInventionRunning && goalAchivedWhenLeavingGoalArea && !interiorGoalLogicLock)
        GoalAreaExitLogic();
}

// Looks only at the present overlap of the boxes, and one goal object outside is enough. With the
// interval at 0.2 s and frames of 0.125 s the timer runs 0.075, -0.05, so every second frame
// tests. Entries without a box collider are passed over.
void AreaGoal::GoalAreaExitLogic() {
    goalExitCheckIntervalTimer -= float(engine::Time::Delta());
    if (goalExitCheckIntervalTimer >= 0) return;
    goalExitCheckIntervalTimer = goalExitCheckIntervalLegacy;
    engine::BoxCollider* own = myCurrentBoxCollider.Get();
    for (const engine::Ref<SceneObject>& entry : goalObjects) {
        if (!entry) continue;
        engine::BoxCollider* box = entry->GetComponent<engine::BoxCollider>();
        if (!box || !own) continue;
        if (box->WorldBounds().Intersects(own->WorldBounds())) continue;
        interiorGoalLogicLock = true;
        GameEventManager::ThrowGoalAchivedEvent(iPart.Get());
        if (hideGoalObjectOnGoalAchieved) HideGoalObject(*box);
        return;
    }
}

engine::Routine AreaGoal::ThrowGoalEventWithDelayForCrocodileBaby() {
    co_await engine::Seconds(CROCODILE_BABY_DELAY);
    // The lock is checked again after the wait, since a stop in the meantime clears it.
    if (interiorGoalLogicLock) GameEventManager::ThrowGoalAchivedEvent(iPart.Get());
}

// A collider whose object belongs to no part hides nothing. The hidden object is remembered,
// because the stop handler needs it to switch the part on again.
void AreaGoal::HideGoalObject(engine::Collider& collider) {
    InventionPart* part = InventionController::GetInventionPart(collider.object().GetHandle());
    if (!part) return;
    objectHiddwenByMe = &part->object();
    part->DeactivateRigidbody();
    part->object().SetActive(false);
}

void AreaGoal::OnStopInvention() {
    sentEvent = false;
    isIgnited = false;
    interiorGoalLogicLock = false;
    goalTimer = goalTimerLimit;
    // Ends a swallow still in progress, so its goal cannot arrive after the stop.
    StopRoutine(CROCODILE_ROUTINE);
    if (SceneObject* hidden = objectHiddwenByMe.Get()) hidden->SetActive(true);
    goalExitCheckIntervalTimer = goalExitCheckIntervalLegacy;
}

} // namespace game
