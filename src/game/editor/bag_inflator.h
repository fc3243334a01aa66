#pragma once
/// The plus/minus setter of a bag: holding plus grows it, holding minus shrinks it. It sits on the
/// parent ("BagInflator" under the bag).

#include "game/editor/plus_minus_setter.h"

namespace engine {
class SceneObject;
}

namespace game {

class Bag;

class BagInflator : public PlusMinusSetter {
public:
    void Describe(engine::Fields&) override {}
    Bag* Part() const { return _bag.Get(); }

protected:
    void FindPart() override;
    void Plus() override;
    void Minus() override;
    void Released() override;
    void Hide() override;

private:
    engine::Ref<Bag> _bag;
    engine::Ref<engine::SceneObject> _bagTrans;
};

} // namespace game
