#pragma once
/// The plus/minus setter of a timer clock: each press of plus gives the clock 45 degrees more to turn
/// before it rings, each press of minus takes 45 away. It sits on the clock's child "BalloonInflator".

#include "game/editor/plus_minus_setter.h"

namespace game {

class TimerClock;

class TimerClockSetter : public PlusMinusSetter {
public:
    void Describe(engine::Fields&) override {}
    TimerClock* Part() const { return _clock.Get(); }

protected:
    void FindPart() override;
    void Plus() override;
    void Minus() override;
    void Released() override;
    void Hide() override;

private:
    engine::Ref<TimerClock> _clock;
};

} // namespace game
