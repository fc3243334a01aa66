#pragma once
/// A spring pad. During a run every loose part that touches the space above its pad is thrown up along the
/// pad's own up direction at `bouncyNess` units/s (10: about 5 units high), and the pad pops up on its
/// spring and eases back. A part is thrown at most once every half second, so one lying on the pad is
/// thrown again and again. The component sits on the pad's object, whose trigger is that space; its
/// children "SpringPivot" (the spring, scaled) and "Top" (the pad, moved) make the pop.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <map>

namespace engine {
class Rigidbody;
class SceneObject;
class Transform;
class Tween;
} // namespace engine

namespace game {

class Bouncer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// How long a thrown part waits before it can be thrown again, s.
    static constexpr float MEMORY_SECONDS = 0.5f;
    /// The pop: the spring's scale and the pad's height at its top, and how long it takes to get there.
    static constexpr double POP_SCALE = 1.15, POP_TOP_Y = 0.8754423, POP_SECONDS = 0.1;
    /// How fast the pad eases back after the pop: the share of the way left per second.
    static constexpr double RETURN_RATE = 7;

    /// Speed given to a thrown body, units/s.
    float bouncyNess = 10;

    void BounceMecanism(engine::Collider& other);
    /// The pad pops and throws `rb`, as a bounce does.
    void Bounce(engine::Rigidbody& rb) {
        AnimationLogic();
        PhysicalPowerManipulation(rb);
    }
    /// Whether the part's object waits out its half second.
    bool Remembers(const engine::SceneObject& partObject) const;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEntered(engine::Collider& other) override { BounceMecanism(other); }
    void OnTriggerStayed(engine::Collider& other) override { BounceMecanism(other); }

private:
    void OnStopInvention();
    void AnimationLogic();
    void PhysicalPowerManipulation(engine::Rigidbody& rb);
    void CompletedTween() { returnToOriginal = true; }
    void PutAtRest();

    engine::Ref<engine::SceneObject> springPivot, top;
    engine::Ref<engine::Tween> topPopupTweener, springPopupTweener;
    engine::Vec3 originalScaleSpringPivot{1}, originalPositionTop{0};
    bool returnToOriginal = false;
    std::map<engine::Handle, float> memory;
};

} // namespace game
