#pragma once
/// The plus/minus setter of a part that is set in steps (a clock, timed dynamite), on the part's child
/// "BalloonInflator": each press of plus is one step up (`Increase`), each press of minus one step down
/// (`Decrease`), and holding a button takes one step only. The part is the `SteppedPart` component on the
/// setter's parent; it owns the setting, its limits and its sounds.

#include "engine/core/object.h"
#include "engine/scene/scene_object.h"
#include "game/editor/plus_minus_setter.h"

namespace game {

template <class SteppedPart>
class StepSetter : public PlusMinusSetter {
public:
    void Describe(engine::Fields&) override {}
    SteppedPart* Part() const { return _part.Get(); }

protected:
    void FindPart() override {
        engine::SceneObject* owner = object().Parent();
        _part = owner ? owner->GetComponent<SteppedPart>() : nullptr;
    }
    void Plus() override {
        if (SteppedPart* part = _part.Get()) part->Increase(true);
    }
    void Minus() override {
        if (SteppedPart* part = _part.Get()) part->Decrease(true);
    }
    void Released() override {
        if (SteppedPart* part = _part.Get()) part->StopInflateAndDeflate();
    }
    void Hide() override {
        if (SteppedPart* part = _part.Get()) part->SetShowInflatorGUI(false);
    }

private:
    engine::Ref<SteppedPart> _part;
};

} // namespace game
