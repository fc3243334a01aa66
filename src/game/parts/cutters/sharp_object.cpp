/*
 * Announces pierces and cuts on the hub from two sources: solid contacts, which name the pieces
 * that touched, and the trigger, which only tells which collider is in it. Both act in a run;
 * while editing, TriggerLogic can instead note the ropes already lying in the trigger, and
 * OnTriggerExited takes them off the list. Stay reports take the same path as the first one, so an
 * announcement is repeated for as long as the touch is reported.
 */
#include "game/parts/cutters/sharp_object.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/collision_extension.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/parts/ropes/attach_point.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(SharpObject);

using engine::SceneObject;

void SharpObject::Describe(engine::Fields& fields) {
    fields("piercingObjects", piercingObjects)("cuttingObjects", cuttingObjects)("forceWakeup", forceWakeup)(
        "cutAtInitilIntersectionOfTriggers", cutAtInitilIntersectionOfTriggers);
}

bool SharpObject::Contains(const std::vector<engine::Ref<SceneObject>>& list, const SceneObject* o) {
    return o && std::any_of(list.begin(), list.end(), [o](const engine::Ref<SceneObject>& r) { return r.Get() == o; });
}

void SharpObject::Start() {
    _transform = &transform();
    piercingList = piercingObjects;
    cuttingList = cuttingObjects;
    initiallyIntersectingObjects.clear();
}

void SharpObject::Update() {
    // While editing, the bodies are kept awake only when ropes are to be spared, because the list
    // of spared ropes is filled from trigger reports.
    if (!forceWakeup || (!InventionController::isInventionRunning && cutAtInitilIntersectionOfTriggers)) return;
    for (const engine::Ref<SceneObject>& piece : cuttingList) {
        if (!piece) continue;
        if (const engine::Collider* collider = piece->GetComponent<engine::Collider>())
            if (engine::Rigidbody* body = collider->AttachedRigidbody()) body->WakeUp();
    }
}

void SharpObject::CollisionLogic(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning || !_transform) return;
    const bool swapped = CollisionExtension::IsSwapped(contact, *_transform);
    std::vector<SceneObject*> own, other;
    for (const engine::ContactPoint& point : contact.points) {
        SceneObject* mine = point.thisCollider ? &point.thisCollider->object() : nullptr;
        SceneObject* theirs = point.otherCollider ? &point.otherCollider->object() : nullptr;
        if (swapped) std::swap(mine, theirs);
        // Null entries are kept so that the two lists stay paired by index.
        own.push_back(mine);
        other.push_back(theirs);
    }
    ThrowCuttingAndPiercingEventsForCollidedObjects(own, other);
}

void SharpObject::ThrowCuttingAndPiercingEventsForCollidedObjects(const std::vector<SceneObject*>& own,
                                                                  const std::vector<SceneObject*>& other) {
    const size_t n = std::min(own.size(), other.size());
    for (size_t i = 0; i < n; ++i)
        if (Contains(piercingList, own[i])) GameEventManager::ThrowPierceObjectEvent(other[i]);
    // The cuts wait until the pierces of all pairs are out. Pairs are not merged: two points on
    // one cutting piece announce two cuts.
    for (size_t i = 0; i < n; ++i)
        if (Contains(cuttingList, own[i])) GameEventManager::ThrowCutObjectEvent(other[i], own[i]);
}

void SharpObject::TriggerLogic(engine::Collider& other) {
    SceneObject& theirs = other.object();
    if (InventionController::isInventionRunning) {
        if (!cutAtInitilIntersectionOfTriggers && Contains(initiallyIntersectingObjects, &theirs)) return;
        if (theirs.GetComponent<engine::BoxCollider>()) ThrowCuttingAndPiercingEventsForTriggeredObjects(theirs);
        return;
    }
    if (cutAtInitilIntersectionOfTriggers) return;
    // Stay reports can name the same rope again, so the list is checked before adding; an object
    // with an AttachPoint is not noted.
    if (theirs.Layer() == InventionController::ropeLayer && !theirs.GetComponent<AttachPoint>() &&
        !Contains(initiallyIntersectingObjects, &theirs))
        initiallyIntersectingObjects.emplace_back(&theirs);
}

void SharpObject::OnTriggerExited(engine::Collider& other) {
    if (cutAtInitilIntersectionOfTriggers) return;
    const SceneObject* theirs = &other.object();
    std::erase_if(initiallyIntersectingObjects,
                  [theirs](const engine::Ref<SceneObject>& r) { return !r || r.Get() == theirs; });
}

void SharpObject::ThrowCuttingAndPiercingEventsForTriggeredObjects(SceneObject& other) {
    const engine::Collider* theirs = other.GetComponent<engine::Collider>();
    if (!theirs) return;
    const engine::Bounds bounds = theirs->WorldBounds();
    // The trigger does not say which piece was reached, so each piercing piece is tested by its
    // world bounds; a piece without a box collider pierces nothing here.
    for (const engine::Ref<SceneObject>& piece : piercingList) {
        if (!piece) continue;
        const engine::BoxCollider* box = piece->GetComponent<engine::BoxCollider>();
        if (box && box->WorldBounds().Intersects(bounds)) GameEventManager::ThrowPierceObjectEvent(&other);
    }
    // The cut needs no overlap with a cutting piece: being in the trigger is enough, and this
    // object is named as the cutter.
    if (other.Layer() == InventionController::ropeLayer) GameEventManager::ThrowCutObjectEvent(&other, &object());
}

} // namespace game
