#pragma once
/// Draws a sprite as a flat rectangle in its object's x-y plane, tinted by `color`.

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    Sprite sprite;
    /// Multiplies the picture and the material's colour; alpha above 1 draws opaque.
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    /// Flat (zero deep) around the sprite's rectangle; empty without a picture.
    Bounds LocalBounds() const override;
    bool DrawsWithinBounds() const override { return true; }
    void Draw(DrawList& list) override;
};

} // namespace engine
