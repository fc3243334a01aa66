#pragma once
/// Fires the state machine's trigger "Animate" when something solid runs into this object's trigger
/// during a run, and "Reset" when the run stops. A contact that goes on frame after frame fires once;
/// only a contact faster than a light touch fires at all.

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Collider;
} // namespace engine

namespace game {

class CollisionAnimatorAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("_animator", _animator); }

    engine::Ref<engine::Animator> _animator;

    /// A speed at or below this, squared, does not animate: units²/s², so about 2.2 units/s.
    static constexpr double MIN_VELOCITY_FOR_ANIMATION = 5;

    void OnTriggerEntered(engine::Collider& other) override { NoteContact(other); }
    void OnTriggerStayed(engine::Collider& other) override { NoteContact(other); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void NoteContact(engine::Collider& other);
    void OnStopInvention();

    bool _collidedLastFrame = false;
    bool _collidedThisFrame = false;
    bool _isToAnimate = false;
};

} // namespace game
