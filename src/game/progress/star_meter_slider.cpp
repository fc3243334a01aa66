/*
 * Keeps a value inside its range and shows it as the x scale of the fill. Awake and later callers
 * both go through SetValue, which clamps, stores and then redraws from Fraction.
 */
#include "game/progress/star_meter_slider.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace game {

void StarMeterSlider::Describe(engine::Fields& fields) {
    fields("minValue", minValue)("maxValue", maxValue)("value", value)("fill", fill);
}

void StarMeterSlider::Awake() { SetValue(value); }

void StarMeterSlider::SetValue(float newValue) {
    // An empty or reversed range gives minValue, as std::clamp needs ordered bounds. In a range of
    // 0 to 20, 25 becomes 20.
    value = maxValue > minValue ? std::clamp(newValue, minValue, maxValue) : minValue;
    if (!fill) return;
    const engine::Vec3 scale = fill->transform().LocalScale();
    fill->transform().SetLocalScale({Fraction(), scale.y, scale.z});
}

float StarMeterSlider::Fraction() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

REGISTER_COMPONENT(StarMeterSlider);

} // namespace game
