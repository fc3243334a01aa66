#pragma once
/// The plunger box. Push its handle down far enough during a run and it clicks; a second later the box
/// blows up in its own blast and takes everything within 5 units with it. It fires once per run and is
/// back, whole, when the run stops.
///
/// The handle is the body that carries the box's spring ("Trigger"): the spring holds it up, a weight or
/// a knock pushes it down.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/freeze_state.h"
#include "game/parts/fire/explosion_picture.h"

namespace engine {
class Rigidbody;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class DynamiteDetonator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Units: the blast's reach.
    static constexpr double EXPLOSION_RADIUS = 5;
    /// S from the handle going down to the click, and from the click to the blast.
    static constexpr float CLICK_DELAY = 0.01f, EXPLODE_DELAY = 1;

    /// Local height of the handle below which the box fires.
    float minYLocalPos = -0.27f;

    bool IsTicking() const { return ticking; }
    /// The click: plays the plunger and starts the second before the blast.
    void Explode();
    void GrabSurroundingObjectsAndExplodeForceThem();
    /// Armed and whole again: no wait runs, the box is shown.
    void Reset();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent() { Reset(); }
    void OnFreezeEvent(FreezeState freezeState, InventionPart* iPart);
    engine::Routine WaitForItThenExplode(float it);
    engine::Routine ExplodeIn(float time);

    engine::Transform* _transform = nullptr;
    engine::SceneObject* _sceneObject = nullptr;
    bool ticking = false;
    bool logicLock = false;
    engine::Ref<engine::SceneObject> _stick;
    ExplosionPicture _explosion;
    engine::Ref<engine::SceneObject> triggerTransform;
    engine::Vec3 ogLocalPosition{0};
    engine::Ref<InventionPart> _inventionPart;
    engine::Ref<engine::Rigidbody> _triggerRigidbody;
};

} // namespace game
