#pragma once
/// A sand bag that the player fills with the plus/minus setter: the fuller it is, the heavier it falls.
/// Its body's mass is set from its size when a run starts (`_baseMass` + 5^size - 2: 3 kg more than its
/// base at size 1, about 11 kg more at 1.6) and stays so until the next start.

#include "game/parts/balloons/inflatable_part.h"

namespace game {

class Bag : public InflatablePart {
public:
    void Describe(engine::Fields& fields) override;

    /// The empty bag's mass, kg.
    float _baseMass = 0.5f;

    /// The mass a run gives the bag at its size.
    double MassForSize() const;

    /// Hides the plus and minus setter.
    void ResetBag() { SetShowInflatorGUI(false); }

protected:
    const char* PivotPath() const override { return "BagPivot"; }
    const char* InflatorPath() const override { return "BagInflator"; }
    std::vector<const char*> NotSizedPaths() const override { return {"BagPivot/CollisionIndicator/GraphicsPoint"}; }
    const char* InflateSound() const override;
    const char* DeflateSound() const override;
    void Subscribe() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent() { SetShowInflatorGUI(false); }
};

} // namespace game
