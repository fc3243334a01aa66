#pragma once
/// Squashes a cushion's picture as its sprung top is pressed toward its base: the picture keeps its full
/// height while the top is at rest or above it, and flattens to `MIN_HEIGHT` of it, a little wider, as
/// the top comes down onto the base.
///
/// The cushion's children: "Base" (what the top rests on), "MovingPart" (the sprung top, with its own
/// body and spring) and "CushionPivot" (the picture).

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class Cushion : public engine::Component {
public:
    /// The lowest height of the picture, as a share of its own: a cushion pressed flat.
    static constexpr float MIN_HEIGHT = 0.8f;
    /// How much wider the picture grows for each unit of height it loses.
    static constexpr double WIDENING = 0.3;

    float _scaleModifier = 1;
    float _currentDistance = 1;
    float _maxDistance = 0;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform* _transform = nullptr;
    engine::Transform* _base = nullptr;
    engine::Transform* _movingPart = nullptr;
    engine::Transform* _graphics = nullptr;
    engine::Vec3 _initialGraphicsScale{1};
};

} // namespace game
