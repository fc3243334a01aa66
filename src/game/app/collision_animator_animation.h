#pragma once
/// Fires the state machine's trigger "Animate" when something solid runs into this object's trigger
/// during a run, and "Reset" when the run stops (see `ContactAnimation`).

#include "game/app/contact_animation.h"

namespace engine {
class Animator;
} // namespace engine

namespace game {

class CollisionAnimatorAnimation : public ContactAnimation {
public:
    void Describe(engine::Fields& fields) override { fields("_animator", _animator); }

    engine::Ref<engine::Animator> _animator;

protected:
    void Animate() override;
    void ResetAnimation() override;
};

} // namespace game
