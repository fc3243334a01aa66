#pragma once
/// The plus/minus setter of a part whose size the player sets (`InflatablePart`: the balloon, the bag):
/// holding plus grows the part, holding minus shrinks it, and letting go keeps the last size that fits.
/// The part is the nearest `InflatablePart` above the setter's object.

#include "engine/core/object.h"
#include "game/editor/plus_minus_setter.h"

namespace game {

class InflatablePart;

class InflatableSetter : public PlusMinusSetter {
public:
    void Describe(engine::Fields&) override {}
    InflatablePart* Part() const;

protected:
    void FindPart() override;
    void Plus() override;
    void Minus() override;
    void Released() override;
    void Hide() override;

private:
    engine::Ref<InflatablePart> _part;
};

} // namespace game
