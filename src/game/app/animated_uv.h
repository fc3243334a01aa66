#pragma once
/// Scrolls the texture of this object's renderer: running water, a moving belt's surface. The offset
/// stays within one texture either way (between -1 and 0 for a negative speed).

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class AnimatedUV : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("animationVector", animationVector); }

    /// Textures per second, in x and y.
    engine::Vec2 animationVector{1, 0};

    const engine::Vec2& TextureOffset() const { return _textureOffset; }

protected:
    void Update() override;

private:
    engine::Vec2 _textureOffset{0, 0};
};

} // namespace game
