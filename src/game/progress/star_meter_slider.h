#pragma once
/// A meter that shows a value in a range: its child "Fill" is stretched along x from its left edge,
/// from nothing at `minValue` to its full width at `maxValue`.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class StarMeterSlider : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float Value() const { return value; }
    /// Sets the value, kept within the range, and redraws the fill.
    void SetValue(float newValue);
    /// The filled part, from 0 to 1.
    float Fraction() const;

    float minValue = 0;
    float maxValue = 1;

private:
    void Awake() override;

    float value = 0;
    engine::Ref<engine::SceneObject> fill;
};

} // namespace game
