/*
 * Puts a sprite into the draw list as one textured quad. Draw takes its rectangle from
 * LocalBounds, so the drawn picture and the reported bounds agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/render_fields.h"
#include "engine/scene/transform.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY);
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite.texture) return {};
    const Vec2 size = sprite.Size();
    // A sprite of 2 by 1 units with pivot (0.5, 0.5) runs from (-1, -0.5) to (1, 0.5).
    const Vec2 lower = -sprite.pivot * size;
    return {{lower, 0}, {lower + size, 0}};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite.texture) return;
    const Bounds local = LocalBounds();
    const Mat4& m = transform().LocalToWorld();
    glm::dvec4 uv = sprite.UvRect();
    // Flipping swaps texture coordinates, not corners, so the rectangle stays in place even with
    // an off-centre pivot.
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    const Vec3 corners[4] = {
        Vec3(m * Vec4(local.min.x, local.min.y, 0, 1)), Vec3(m * Vec4(local.max.x, local.min.y, 0, 1)),
        Vec3(m * Vec4(local.max.x, local.max.y, 0, 1)), Vec3(m * Vec4(local.min.x, local.max.y, 0, 1))};
    list.BeginShape(DrawingMaterial(), sortingOrder, Vec3(m[3]), sprite.texture.get());
    list.AddQuad(corners, uv, color);
}

} // namespace engine
