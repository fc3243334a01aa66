/*
 * Switches an attach point between its two looks and turns its collider off for the length of a
 * run. Init finds the graphics and sets the free look; Start calls it and subscribes to the run
 * events. Knot and free look are switched independently, so code that ties or frees a point must
 * set both.
 */
#include "game/parts/ropes/attach_point.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/vantro_util.h"
#include "game/invention/game_event_manager.h"

namespace game {

REGISTER_COMPONENT(AttachPoint);

namespace {

constexpr const char* KNOT = "Knot";
constexpr const char* DETACHED_GRAPHICS = "DetachedGraphics";

void SetAllActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const engine::Ref<engine::SceneObject>& o : objects)
        if (engine::SceneObject* object = o.Get()) object->SetActive(active);
}

} // namespace

void AttachPoint::Describe(engine::Fields& fields) {
    fields("attachPointType", attachPointType)("attachedRigidbody", attachedRigidbody)("identifier", identifier)(
        "knotGraphics", knotGraphics)("detachedGraphics", detachedGraphics);
}

void AttachPoint::Init() {
    // Init can be called before Start, which calls it again. Without this guard the second call
    // would put the free look back on a point that a rope has taken meanwhile.
    if (initialized) return;
    initialized = true;
    // If there is no such child either, the list stays empty and switching that look does nothing.
    if (knotGraphics.empty())
        if (engine::SceneObject* knot = VantroUtil::GetChildByName(object(), KNOT)) knotGraphics.emplace_back(knot);
    if (detachedGraphics.empty())
        if (engine::SceneObject* free = VantroUtil::GetChildByName(object(), DETACHED_GRAPHICS))
            detachedGraphics.emplace_back(free);
    SetShowKnot(false);
    ShowDetachedGraphics(true);
}

void AttachPoint::Start() {
    Init();
    // Keeps a repeated Start from subscribing the handlers twice.
    if (_subscribed) return;
    _subscribed = true;
    GameEventManager::startInventionEvent.Subscribe(this, &AttachPoint::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &AttachPoint::OnStopInventionEvent);
}

void AttachPoint::SetShowKnot(bool show) { SetAllActive(knotGraphics, show); }
void AttachPoint::ShowDetachedGraphics(bool show) { SetAllActive(detachedGraphics, show); }
engine::Vec3 AttachPoint::PointPosition() const { return transform().Position(); }

void AttachPoint::SetColliderEnabled(bool enabled) {
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void AttachPoint::OnStartInventionEvent() { SetColliderEnabled(false); }
void AttachPoint::OnStopInventionEvent() { SetColliderEnabled(true); }

} // namespace game
