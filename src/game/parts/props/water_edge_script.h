#pragma once
/// A water surface that flows: its texture scrolls sideways by `texture1Speed` textures a second,
/// wrapping round after each whole texture.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class waterEdgeScript : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("texture1Speed", texture1Speed); }

    engine::Vec2 offset1{0, 0};
    /// Textures a second.
    float texture1Speed = 1;

protected:
    void Update() override;
};

} // namespace game
