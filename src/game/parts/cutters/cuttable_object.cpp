/*
 * Hides its object when a cut reaches it and shows it again at the stop. Cuts come in two ways: a
 * cutter's collider is tested by overlap against the listed objects' boxes, or an event names the
 * cut or pierced object directly and it is looked up in the lists. Both ways end in CutObject,
 * with isDisabled as the shared state that makes a second cut harmless.
 */
#include "game/parts/cutters/cuttable_object.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(CuttableObject);

using engine::SceneObject;

void CuttableObject::Describe(engine::Fields& fields) {
    fields("pierceAbleObjects", pierceAbleObjects)("cutAbleObjects", cutAbleObjects);
}

bool CuttableObject::Holds(const std::vector<engine::Ref<SceneObject>>& list, const SceneObject* o) {
    // A null object is refused first, as it would otherwise match an empty reference in the list.
    return o && std::any_of(list.begin(), list.end(), [o](const engine::Ref<SceneObject>& r) { return r.Get() == o; });
}

void CuttableObject::Start() {
    _transform = &transform();
    // The event handlers search these copies, while the overlap tests read the public lists. A
    // change to the public lists after this point therefore affects overlap cuts alone.
    pierceAbleList = pierceAbleObjects;
    cutAbleList = cutAbleObjects;
    GameEventManager::stopInventionEvent.Subscribe(this, &CuttableObject::OnStopInvention);
    GameEventManager::startInventionEvent.Subscribe(this, &CuttableObject::OnStartInvention);
    GameEventManager::cutRopeEvent.Subscribe(this, &CuttableObject::OnCutRopeEvent);
    GameEventManager::hitByLazerEvent.Subscribe(this, &CuttableObject::OnHitByLazer);
    GameEventManager::cutObjectEvent.Subscribe(this, &CuttableObject::OnCutObject);
    GameEventManager::pierceObjectEvent.Subscribe(this, &CuttableObject::OnPierceObject);
}

void CuttableObject::CutObject() {
    if (isDisabled || !_transform) return;
    _transform->object().SetActive(false);
    isDisabled = true;
}

void CuttableObject::OnStartInvention() {
    // Shows the object at the start whether or not it was cut; isDisabled is left as it is.
    if (_transform) _transform->object().SetActive(true);
}

void CuttableObject::OnStopInvention() {
    // Restores just what CutObject hid: an object made inactive by something else is left alone at
    // the stop.
    if (!isDisabled || !_transform) return;
    _transform->object().SetActive(true);
    isDisabled = false;
}

void CuttableObject::OnCutRopeEvent(SceneObject* cuttingArea) {
    if (!cuttingArea) return;
    // Scissors sends its temporary cutting area here; an area without a collider has no bounds to
    // test and cuts nothing.
    if (const engine::Collider* area = cuttingArea->GetComponent<engine::Collider>()) CutSharpLogic(*area);
}

void CuttableObject::OnHitByLazer(InventionPart* iPart, engine::Collider*) {
    if (!iPart || !_transform || iPart != InventionController::GetInventionPart(_transform->object().GetHandle()))
        return;
    // The laser brings no cutting shape, so the object's own collider stands in as the cutter. The
    // hit thus cuts when that collider overlaps one of the listed boxes, and a piercable one also
    // needs the sharp tag on this object.
    if (const engine::Collider* own = _transform->object().GetComponent<engine::Collider>()) CutSharpLogic(*own);
}

void CuttableObject::OnCutObject(SceneObject* cuttedObject, SceneObject*) {
    // The event already names what was cut, so neither overlap nor a running invention is checked
    // on this path.
    if (Holds(cutAbleList, cuttedObject)) CutObject();
}

void CuttableObject::OnPierceObject(SceneObject* piercedObject) {
    if (Holds(pierceAbleList, piercedObject)) CutObject();
}

void CuttableObject::CutSharpLogic(const engine::Collider& other) {
    if (isDisabled || !InventionController::isInventionRunning) return;
    if (other.object().CompareTag(InventionController::sharpTag) && !pierceAbleObjects.empty() &&
        IsObjectSliced(other, pierceAbleObjects))
        CutObject();
    // Tested even after a pierce has just cut the object; CutObject then returns at once because
    // isDisabled is set.
    if (!cutAbleObjects.empty() && IsObjectSliced(other, cutAbleObjects)) CutObject();
}

bool CuttableObject::IsObjectSliced(const engine::Collider& other,
                                    const std::vector<engine::Ref<SceneObject>>& colliderList) {
    // World bounds are compared, not exact shapes, so a near miss can count as a cut. An empty
    // list, or one whose objects are all gone, gives false.
    const engine::Bounds bounds = other.WorldBounds();
    for (const engine::Ref<SceneObject>& ref : colliderList) {
        const SceneObject* holder = ref.Get();
        if (!holder) continue;
        for (const engine::BoxCollider* box : holder->GetComponentsInChildren<engine::BoxCollider>())
            if (box->WorldBounds().Intersects(bounds)) return true;
    }
    return false;
}

} // namespace game
