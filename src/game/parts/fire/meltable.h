#pragma once
/// Ice that melts. A flame or the laser on it melts it after 0.3 s of exposure in all (two flames at once
/// melt it twice as fast), a blast at once; melted, its block is gone and a puddle is left. Only the run's
/// stop freezes it again.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"

#include <vector>

namespace engine {
class Collider;
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;
class ObjectAnimator;

class Meltable : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// S of exposure to flame that melt the ice.
    static constexpr float MELT_TIME = 0.3f;

    engine::Ref<engine::ParticleSystem> meltParticles;
    engine::Ref<ObjectAnimator> objectAnimator;
    /// Hidden while the ice is melted: its block's colliders and drawing.
    std::vector<engine::Ref<engine::SceneObject>> objectsToDisableOnMent;

    /// One frame of flame or laser, or a blast (at once).
    void Melt(IgnitionType type);
    void PerformMelt();
    /// Solid again, with its full exposure to go.
    void Reset();
    bool IsMelted() const { return _isMelted; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnIgniteFire(engine::Transform* t, IgnitionType type);
    void OnStopInventionEvent() { Reset(); }
    void OnHitByLazer(InventionPart* part, engine::Collider* collider);
    void PlayMeltParticles();

    engine::Transform* _transform = nullptr;
    bool _isMelted = false;
    float _timeUntilMelt = MELT_TIME;
};

} // namespace game
