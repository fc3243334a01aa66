#pragma once
/// A shader program, found by name among the assets ("Sprite" is "Shaders/Sprite").
///
/// One file holds both stages: the vertex stage between `#ifdef VERTEX` and its `#endif`, the fragment
/// stage under `#ifdef FRAGMENT`. A line `// blend: additive` (or `premultiplied`, the default, or
/// `opaque`) picks how its output meets what is drawn already. A line `// coverage: picture times tint`
/// promises that its alpha is the main texture's times the vertex colour's: an opaque picture under an
/// opaque tint is then drawn without blending, which gives the same pixels and costs far less to fill.
/// Every shader sees the same vertex inputs and may use any of the same uniforms (see the shaders in
/// assets/Shaders/): `uViewPosition` is the camera's world position (vertex positions are relative to
/// it), and a material's named numbers arrive as `u` + their name (`Material::floats`).
///
/// Each shader is compiled in variants: `OVERLAY` is defined when the material has an overlay texture,
/// `POINT_LIGHTS` when a point light reaches the shapes drawn. Work a surface does not need costs nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

enum class BlendMode { Premultiplied, Additive, Opaque };

class Shader {
public:
    /// The shader of that name, compiled on first use; null (with one warning) when it is missing or
    /// does not compile. Needs the current graphics context.
    static std::shared_ptr<Shader> Find(std::string_view name, unsigned variant = 0);
    enum Variant : unsigned { OVERLAY = 1, POINT_LIGHTS = 2 };
    /// Where shader sources come from: a name ("Shaders/Sprite") to its text. By default the resource index.
    using SourceProvider = std::function<std::optional<std::string>(std::string_view resourceName)>;
    static void SetSourceProvider(SourceProvider provider);
    /// The resource name behind a short name: "Sprite" -> "Shaders/Sprite", "Unlit/Texture" ->
    /// "Shaders/Unlit/Texture"; a name that already starts with "Shaders/" stays as it is.
    static std::string ResourceName(std::string_view name);
    /// Forgets every compiled shader (when the context goes away).
    static void ForgetAll();

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return _name; }
    BlendMode Blend() const { return _blend; }
    bool CoverageIsPictureTimesTint() const { return _coverageFromPicture; }

    // ---- for the render module
    uint32_t Program() const { return _program; }
    /// -1 when the shader does not use it.
    int Uniform(const char* name) const;

private:
    Shader() = default;
    static std::shared_ptr<Shader> Compile(const std::string& name, const std::string& source, unsigned variant);

    std::string _name;
    BlendMode _blend = BlendMode::Premultiplied;
    bool _coverageFromPicture = false;
    uint32_t _program = 0;
    uint64_t _generation = 0;
    mutable std::unordered_map<std::string, int> _uniforms;
};

} // namespace engine
