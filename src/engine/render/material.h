#pragma once
/// How a surface is drawn: a shader by name, a main texture with offset and scale, a tint, a tiled
/// overlay texture, and named numbers for shaders of their own.
///
/// Renderers share one material until something asks for their own instance: changing a shared material
/// changes every renderer that uses it, changing an instance only its own renderer.

#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    /// A copy that can change on its own; its name gets " (Instance)".
    std::shared_ptr<Material> Clone() const;

    std::string name;
    /// Looked up among the shaders at draw time, so it can be swapped at any moment.
    std::string shader = "Sprite";
    /// None draws plain white (so the tint alone shows).
    std::shared_ptr<Texture> mainTexture;
    /// Added to texture coordinates, in whole textures: 0.5 scrolls half a picture.
    Vec2 textureOffset{0, 0};
    /// Repeats of the texture across the surface.
    Vec2 textureScale{1, 1};
    /// Multiplies every pixel; alpha above 1 counts as 1.
    Color color = Color::White();
    /// Multiplied over the surface and repeated across the world (wood grain, paint wear); none for none.
    std::shared_ptr<Texture> overlayTexture;
    /// Repeats of the overlay per world unit.
    Vec2 overlayScale{1, 1};

    /// Named numbers that a shader reads as uniforms of the same name with a "u" before it: the value of
    /// "_Start" is `uniform float u_Start;`. A shader that does not declare one ignores it. In a data
    /// file: `floats: {_Start: 120, _End: 40}`.
    using Floats = std::map<std::string, float, std::less<>>;
    Floats floats;

    void SetFloat(std::string_view property, float value) { floats.insert_or_assign(std::string(property), value); }
    /// The number, or `fallback` when the material has none of that name.
    float GetFloat(std::string_view property, float fallback = 0) const {
        const auto it = floats.find(property);
        return it == floats.end() ? fallback : it->second;
    }
    bool HasFloat(std::string_view property) const { return floats.contains(property); }
};

} // namespace engine
