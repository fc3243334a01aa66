#pragma once
/// The plus/minus setter of timed dynamite, on its child "BalloonInflator": each press of plus adds a
/// second to the countdown, each press of minus takes one away. Holding a button does not repeat.

#include "game/editor/plus_minus_setter.h"

namespace engine {
class SceneObject;
}

namespace game {

class DynamiteTimer;

class DynamiteTimerSetter : public PlusMinusSetter {
public:
    void Describe(engine::Fields&) override {}
    DynamiteTimer* Part() const { return _balloon.Get(); }

protected:
    void FindPart() override;
    void Plus() override;
    void Minus() override;
    void Released() override;
    void Hide() override;

private:
    engine::Ref<DynamiteTimer> _balloon;
    engine::Ref<engine::SceneObject> _ballonTrans;
};

} // namespace game
