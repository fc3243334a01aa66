#pragma once
/// A picture, or a rectangle of one, as a sprite renderer shows it.

#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <memory>

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    /// The part of the texture shown, in pixels from its top left; empty means the whole texture.
    Rect rect;
    /// The point of the rectangle that sits on the object's position: (0, 0) bottom left, (1, 1) top right.
    Vec2 pivot{0.5, 0.5};
    /// Texture pixels per world unit.
    double pixelsPerUnit = 100;

    Rect PixelRect() const {
        if ((rect.width > 0 && rect.height > 0) || !texture) return rect;
        return {0, 0, double(texture->Width()), double(texture->Height())};
    }
    /// Width and height in world units.
    Vec2 Size() const {
        const Rect r = PixelRect();
        return pixelsPerUnit > 0 ? Vec2(r.width, r.height) / pixelsPerUnit : Vec2(0);
    }
    /// (u0, v0, u1, v1), v from the bottom.
    glm::dvec4 UvRect() const {
        if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0, 0, 1, 1};
        const Rect r = PixelRect();
        const double w = texture->Width(), h = texture->Height();
        return {r.x / w, 1 - (r.y + r.height) / h, (r.x + r.width) / w, 1 - r.y / h};
    }
};

} // namespace engine
