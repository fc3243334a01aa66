#pragma once
/// A camp fire of logs in a ring of stones. It catches from a flame or a blast near its logs, or from the
/// laser on its logs, and then burns with a flame that lights whatever else is near; the freeze beam puts
/// it out, and it can be lit again in the same run. One that is laid burning (`isLitInitially`) shows a
/// still flame while the player builds and burns from the start of every run.

#include "engine/core/object.h"
#include "game/parts/fire/burning_part.h"

namespace engine {
class Animator;
class Collider;
class Light;
class SceneObject;
} // namespace engine

namespace game {

class ObjectAnimator;

class CampFire : public BurningPart {
public:
    void Describe(engine::Fields& fields) override;

    /// Burns from the start of each run, and shows a still flame while editing.
    bool isLitInitially = false;

    /// Lights (true) or puts out (false) the fire. A fire whose part has left play does not light.
    void TryEnableLit(bool isToLight) override;
    bool IsLit() const override { return _isLit; }

protected:
    /// Looked up by its object's id: none for a camp fire outside an invention.
    InventionPart* FindPart() override;
    void Prepare() override;
    void OnStartInventionEvent() override;
    void OnStopInventionEvent() override;

private:
    void SetLight(bool on);

    engine::Ref<engine::Animator> _animator;
    bool _isLit = false;
    engine::Ref<engine::Collider> fire;
    engine::Ref<ObjectAnimator> _fireAnimator;
    engine::Ref<engine::Light> _light;
    engine::Ref<engine::SceneObject> fireTran;
};

} // namespace game
