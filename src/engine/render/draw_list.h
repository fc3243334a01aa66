#pragma once
/// Collects what one camera draws in a frame, puts it in drawing order and draws it in as few calls as
/// it can.
///
/// Order: sorting order first (low first), then far to near by each shape's pivot, then the order in
/// which shapes were added. Consecutive shapes with the same shader and textures become one draw call,
/// so 300 sprites of one sheet cost one call. There is no depth buffer: the order is the whole truth,
/// and the camera's near and far planes clip.
///
/// Positions are turned into camera-relative single floats here, from doubles: a camera 985 units out
/// still places pieces 0.0001 apart correctly.
///
/// It spares the software rasteriser needless work: shapes that no point light reaches are drawn unlit
/// and rows of the view that a later picture covers whole with opaque pixels are left out of what lies
/// behind it (both give the very same pixels), and pictures drawn near their own size read their
/// full-size level alone rather than their mipmaps (a shade crisper).

#include "engine/core/math.h"
#include "engine/render/camera_view.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Material;
class Texture;
struct TextureSettings;
class GraphicsDevice;

class DrawList {
public:
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    /// Starts a camera's list. `target` is a texture made with `Texture::CreateTarget`, or null for the
    /// screen. `pixelsPerPoint` is the real pixel density of the target (the device's for the screen).
    void Begin(const CameraView& view, const Lighting& lighting, const Texture* target = nullptr,
               double pixelsPerPoint = 1);
    const CameraView& View() const { return _view; }
    /// Real pixels per world unit at a depth in front of the camera (text uses it to rasterise crisply).
    double PixelsPerWorldUnit(double depth) const;

    /// Starts a shape drawn with a material. `texture` replaces its main texture (sprites and glyphs);
    /// `shader`, when not empty, its shader. `pivot` places the shape in the far-to-near order.
    void BeginShape(const Material& material, int sortingOrder, const Vec3& pivot, const Texture* texture = nullptr,
                    const std::string& shader = {});
    /// Adds a vertex of the current shape and gives its index within the shape. `uv` is before the
    /// material's offset and scale; the colour is multiplied by the material's.
    uint32_t AddVertex(const Vec3& world, const Vec2& uv, const Color& color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Four corners counter-clockwise from the bottom left, with the texture's rectangle (u0, v0, u1, v1).
    void AddQuad(const Vec3 corners[4], const glm::dvec4& uvRect, const Color& color);

    size_t ShapeCount() const { return _shapes.size(); }
    /// The shapes' indices in drawing order (what `Draw` would draw).
    std::vector<size_t> DrawingOrder() const;

    /// Clears the camera's area of the target to a colour.
    void Clear(const Color& color);
    /// Draws every shape in order and empties the list. Needs the current graphics context.
    void Draw();
    /// Draw calls made by the last `Draw`.
    size_t LastDrawCalls() const { return _lastDrawCalls; }

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float overlayUv[2];
        uint8_t color[4];
    };
    struct Shape {
        int sortingOrder;
        double depth;
        size_t sequence;
        std::string shader;
        const Texture* texture;
        const Texture* overlay;
        Material::Floats floats;
        uint32_t firstVertex, vertexCount;
        uint32_t firstIndex, indexCount;
        bool opaqueTint;     // every vertex colour, material's included, has alpha 1
        glm::vec3 low, high; // the corners of the box around its vertices, relative to the camera
    };
    void BindTarget();
    /// The most texels that one pixel steps over, across or up, in the triangles of `indices` from
    /// `firstIndex` on (after `enough`, it stops looking).
    float TexelsPerPixel(const glm::mat4& viewProjection, const Texture& texture, uint32_t firstIndex,
                         uint32_t indexCount, const std::vector<uint32_t>& indices, float enough) const;
    /// The rows of the view, [first, end), that the fully opaque rows of `texture` cover across the view's
    /// whole width when drawn on the upright rectangle of the two triangles of `indices` from `firstIndex`,
    /// sampled from its full-size level; none for any other shape.
    std::optional<glm::ivec2> CoveredRows(const glm::mat4& viewProjection, const Texture& texture, uint32_t firstIndex,
                                          const std::vector<uint32_t>& indices) const;
    /// A sampler that reads only a picture's full-size level, filtered and wrapped as its settings say.
    uint32_t Sampler(const TextureSettings& settings);
    /// Up to this many texels a pixel, a mipmapped picture is sampled from its full-size level alone, which
    /// shows no shimmer below about 2. Background layers are drawn at up to 1.5 in the widest view, parts
    /// and thumbnails at 2 or more.
    static constexpr float ONE_LEVEL_UP_TO = 1.6f;

    CameraView _view;
    Lighting _lighting;
    const Texture* _target = nullptr;
    double _pixelsPerPoint = 1;

    // The current shape's material values
    Vec2 _uvOffset{0}, _uvScale{1}, _overlayScale{1};
    Color _tint;
    std::vector<Shape> _shapes;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    size_t _lastDrawCalls = 0;

    glm::vec2 _viewportPixels{1};
    glm::ivec2 _viewportOrigin{0};
    uint32_t _vao = 0, _vbo = 0, _ibo = 0;
    std::array<uint32_t, 4> _samplers{}; // made when first needed: clamped or repeated, smooth or pixel
    uint64_t _generation = 0;
};

} // namespace engine
