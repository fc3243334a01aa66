#pragma once
/// A flickering light, during a run: its intensity wavers round its own by `flashAmount`, `flashFrequency`
/// times a second (in radians), with a little randomness; the stop gives it its steady intensity back.
///
///     - Light: {intensity: 1.2}
///     - FlashingLight: {flashFrequency: 15, flashAmount: 0.1}

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Light;
}

namespace game {

class FlashingLight : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float flashFrequency = 15, flashAmount = 0.1f, flashRandomness = 0.2f;
    float _initialIntensity = 0;
    /// The latest change of intensity.
    float intensityAlteration = 0;

    void OnStopInventionEvent();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Light> _light;
};

} // namespace game
