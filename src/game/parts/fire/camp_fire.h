#pragma once
/// A camp fire of logs in a ring of stones. It catches from a flame or a blast near its logs, or from the
/// laser on its logs, and then burns with a flame that lights whatever else is near; the freeze beam puts
/// it out, and it can be lit again in the same run. One that is laid burning (`isLitInitially`) shows a
/// still flame while the player builds and burns from the start of every run.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"
#include "game/parts/fire/fire_sounds.h"

namespace engine {
class Animator;
class Collider;
class Light;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;
class ObjectAnimator;

class CampFire : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Burns from the start of each run, and shows a still flame while editing.
    bool isLitInitially = false;

    /// Lights (true) or puts out (false) the fire. A fire whose part has left play does not light.
    void TryEnableLit(bool isToLight);
    bool IsLit() const { return _isLit; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnIgniteFire(engine::Transform* t, IgnitionType type);
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void OnHitByLazer(InventionPart* part, engine::Collider* collider);
    void OnHitByFreezeBeam(InventionPart* part, engine::Collider* collider);
    void OnActiveStatus(bool active, InventionPart* part);
    bool Removed() const;
    void SetLight(bool on);

    engine::Transform* _transform = nullptr;
    engine::SceneObject* _sceneObject = nullptr;
    engine::Ref<engine::Animator> _animator;
    bool _isLit = false;
    engine::Ref<engine::Collider> fire;
    engine::Ref<ObjectAnimator> _fireAnimator;
    engine::Ref<InventionPart> _myInventionPart;
    engine::Ref<engine::Light> _light;
    engine::Ref<engine::SceneObject> fireTran;
    FireSounds _sounds;
    bool _subscribed = false;
};

} // namespace game
