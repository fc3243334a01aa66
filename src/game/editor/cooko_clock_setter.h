#pragma once
/// The plus/minus setter of a cuckoo clock ("BalloonInflator" under the clock): each press of plus makes
/// the clock one step faster, each press of minus one step slower. Holding a button takes one step only.

#include "engine/core/object.h"
#include "game/editor/plus_minus_setter.h"

namespace game {

class CookooClock;

class CookoClockSetter : public PlusMinusSetter {
public:
    void Describe(engine::Fields&) override {}
    CookooClock* Part() const;

protected:
    void FindPart() override;
    void Plus() override;
    void Minus() override;
    void Released() override;
    void Hide() override;

private:
    engine::Ref<CookooClock> _balloon;
};

} // namespace game
