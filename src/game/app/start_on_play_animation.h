#pragma once
/// Fires the state machine's trigger "Animate" when a run starts and "Reset" when it stops: a flag that
/// unfurls, a wheel that spins while the invention runs.

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class StartOnPlayAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("_animator", _animator); }

    engine::Ref<engine::Animator> _animator;

protected:
    void Start() override;

private:
    void OnStartInvention();
    void OnStopInvention();
};

} // namespace game
