#pragma once
/// The plus/minus setter of a balloon: holding plus grows it, holding minus shrinks it. It sits on the
/// parent of its parent ("Fix/BalloonInflator" under the balloon).

#include "game/editor/plus_minus_setter.h"

namespace engine {
class SceneObject;
}

namespace game {

class Balloon;

class BalloonInflator : public PlusMinusSetter {
public:
    void Describe(engine::Fields&) override {}
    Balloon* Part() const { return _balloon.Get(); }

protected:
    void FindPart() override;
    void Plus() override;
    void Minus() override;
    void Released() override;
    void Hide() override;

private:
    engine::Ref<Balloon> _balloon;
    engine::Ref<engine::SceneObject> _ballonTrans;
};

} // namespace game
