#pragma once
/// Puts laid-out text into a draw list, with glyphs rasterised at the size they will have on screen.

#include "engine/core/math.h"

namespace engine {

class DrawList;
class Font;
class Material;
class TextLayout;

/// `emToWorld` takes layout space (em, y up) to the world. The material's shader draws the glyphs
/// with the atlas as main texture.
void DrawText(DrawList& list, Font& font, const TextLayout& layout, const Mat4& emToWorld, const Material& material,
              const Color& color, int sortingOrder);

} // namespace engine
