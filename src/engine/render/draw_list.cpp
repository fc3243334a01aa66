/*
 * Gathers one camera's shapes as flat vertex and index arrays, then sorts, merges and draws them
 * through OpenGL. Begin empties the arrays and sets the view; BeginShape opens a shape, and the
 * vertex and triangle calls append to the newest one. Draw sorts the shapes, copies their indices
 * into that order, joins alike neighbours into batches, and decides lights, mipmaps and hidden
 * rows per batch before it issues any call. Shapes and batches hold plain texture pointers, so
 * those textures have to live until Draw has finished. BindTarget has to run before anything that
 * measures in pixels, as it sets the viewport size that those sums use.
 */
#include "engine/render/draw_list.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace engine {

namespace {

// Clamps first, so that colours above 1 or below 0 cannot wrap around in the byte, then rounds to
// nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
uint8_t ToByte(float channel) { return uint8_t(math::Clamp01(channel) * 255.0f + 0.5f); }

// Every mode other than Opaque and Additive blends as premultiplied. Half-transparent red, stored
// as (0.5, 0, 0, 0.5), over white gives 0.5 + 1 * 0.5 = 1 in red and 0.5 in green and blue.
void SetBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (mode == BlendMode::Additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // colours are premultiplied
}

/// Whether a light at `light` (relative to the camera) reaches into the box from `low` to `high`. Past its
/// range a light adds exactly nothing; the margin covers the rounding of positions interpolated in
/// single floats a thousand units from the camera.
bool Reaches(const glm::vec3& light, float range, const glm::vec3& low, const glm::vec3& high) {
    constexpr float MARGIN = 0.01f; // world units
    // The gap between light and box on each axis, 0 where the light lies within the box's span, so
    // its length is the distance to the nearest point of the box. With range 5, a gap of 5.005 on
    // one axis still counts, as the reach is 5.01.
    const glm::vec3 outside = glm::max(glm::max(low - light, light - high), glm::vec3(0));
    const float reach = range + MARGIN;
    return glm::dot(outside, outside) < reach * reach;
}

} // namespace

DrawList::DrawList() = default;

// Projects each triangle to pixels and compares its edges there with its edges in texels. A
// picture 200 texels wide drawn 100 pixels wide gives 2. The result is exact only up to `enough`;
// above it, it means no more than "too many".
float DrawList::TexelsPerPixel(const glm::mat4& viewProjection, const Texture& texture, uint32_t firstIndex,
                               uint32_t indexCount, const std::vector<uint32_t>& indices, float enough) const {
    const glm::vec2 texels(float(texture.Width()), float(texture.Height()));
    float most = 0;
    // `i + 2` keeps a trailing incomplete triangle from being read.
    for (uint32_t i = firstIndex; i + 2 < firstIndex + indexCount && most <= enough; i += 3) {
        glm::vec2 screen[3], picture[3];
        bool behind = false;
        for (int k = 0; k < 3; ++k) {
            const Vertex& v = _vertices[indices[i + k]];
            const glm::vec4 clip = viewProjection * glm::vec4(v.position[0], v.position[1], v.position[2], 1);
            // A corner at or behind the camera has no place on the screen, and the division by w
            // below would give a meaningless one.
            behind = behind || clip.w <= 0;
            screen[k] = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * _viewportPixels;
            picture[k] = glm::vec2(v.uv[0], v.uv[1]) * texels;
        }
        // The largest float exceeds any limit, so the caller falls back to the mipmaps.
        if (behind) return std::numeric_limits<float>::max();
        // How the picture's texels move with a step of one pixel across and one up: the triangle's
        // texel edges over its screen edges.
        const glm::mat2 onScreen(screen[1] - screen[0], screen[2] - screen[0]);
        // Twice the triangle's signed area in pixels. Near 0 the matrix cannot be inverted, so
        // such a triangle is passed over before the inverse is taken.
        const float area = glm::determinant(onScreen);
        if (std::abs(area) < 1e-6f) continue; // covers no pixel
        const glm::mat2 perPixel = glm::mat2(picture[1] - picture[0], picture[2] - picture[0]) * glm::inverse(onScreen);
        most = std::max({most, glm::length(perPixel[0]), glm::length(perPixel[1])});
    }
    return most;
}

// Accepts only what it can prove, since rows reported here are not drawn for the batches below;
// any doubt returns none, which costs time but no pixels. Reads exactly six indices from
// `firstIndex`, so the caller has to check that they are there.
std::optional<glm::ivec2> DrawList::CoveredRows(const glm::mat4& viewProjection, const Texture& texture,
                                                uint32_t firstIndex, const std::vector<uint32_t>& indices) const {
    const auto [bandFirst, bandEnd] = texture.OpaqueRows();
    const float height = float(texture.Height());
    // The band is drawn in by a texel at either end further down, so two rows or fewer would leave
    // nothing between.
    if (bandEnd - bandFirst < 3) return std::nullopt;
    glm::vec2 screen[6];
    float v[6];
    for (int k = 0; k < 6; ++k) {
        const Vertex& vertex = _vertices[indices[firstIndex + k]];
        const glm::vec4 clip =
            viewProjection * glm::vec4(vertex.position[0], vertex.position[1], vertex.position[2], 1);
        if (clip.w <= 0 || std::abs(clip.z) > clip.w) return std::nullopt; // cut by the near or far plane
        screen[k] = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * _viewportPixels;
        v[k] = vertex.uv[1];
    }
    // An upright rectangle on the screen, split along a diagonal, whose picture runs up with the screen.
    glm::vec2 low = screen[0], high = screen[0];
    for (const glm::vec2& corner : screen) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // The tolerance absorbs the rounding of projected corners that ought to share an edge.
    constexpr float SAME = 1e-3f; // pixels
    // -1 marks an edge whose v is not known yet; real values are held to 0 to 1 in the loop, so
    // the two cannot be confused.
    float vLow = -1, vHigh = -1;  // the picture's v along the rectangle's bottom and top
    // One set of four bits per triangle, for the corners it has not touched: bit 0 bottom left,
    // bit 1 bottom right, bit 2 top left, bit 3 top right.
    int missing[2] = {0b1111, 0b1111};
    for (int k = 0; k < 6; ++k) {
        const bool left = std::abs(screen[k].x - low.x) < SAME, right = std::abs(screen[k].x - high.x) < SAME;
        const bool bottom = std::abs(screen[k].y - low.y) < SAME, top = std::abs(screen[k].y - high.y) < SAME;
        // Each corner has to lie on exactly one vertical and one horizontal side. Both at once
        // means a rectangle with no width or height, neither means a turned or skewed shape. A v
        // outside 0 to 1 would wrap or clamp, which the band does not describe.
        if (left == right || bottom == top || v[k] < 0 || v[k] > 1) return std::nullopt;
        float& edge = bottom ? vLow : vHigh;
        // Both ends of an edge need the same v, or the picture's rows would not run level with the
        // screen's.
        if (edge >= 0 && std::abs(edge - v[k]) > 1e-6f) return std::nullopt;
        edge = v[k];
        // AddQuad's first triangle touches bottom left, bottom right and top right, leaving
        // 0b0100; its second leaves 0b0010. Together they make 0b0110, one of the two accepted
        // pairs.
        missing[k / 3] &= ~(1 << ((right ? 1 : 0) + (top ? 2 : 0)));
    }
    // Each triangle leaves out one corner; together they cover the rectangle when those are opposite.
    if ((missing[0] | missing[1]) != 0b1001 && (missing[0] | missing[1]) != 0b0110) return std::nullopt;
    // Exactly one missing corner means that a triangle has three different corners and so a real
    // area. Equal v at bottom and top would divide by zero in `yAt`.
    if (std::popcount(unsigned(missing[0])) != 1 || std::popcount(unsigned(missing[1])) != 1 || vLow == vHigh)
        return std::nullopt;

    // Samples at least a texel inside the band filter opaque texels alone (one level, bilinear); at an edge
    // of a clamped picture, so do those right up to the edge.
    constexpr float EDGE = 0.01f; // pixels
    // The centres of the first and last pixel columns, at 0.5 and width - 0.5, have to lie inside;
    // otherwise a column at the side would show what is behind.
    if (low.x > 0.5f - EDGE || high.x < _viewportPixels.x - 0.5f + EDGE) return std::nullopt;
    const bool clamped = texture.Settings().wrap == TextureWrap::Clamp;
    // With 100 texel rows, of which 20 to 80 are opaque, the usable v runs from 0.21 to 0.79.
    const float bandLow = clamped && bandFirst == 0 ? 0 : (float(bandFirst) + 1) / height;
    const float bandHigh = clamped && bandEnd == texture.Height() ? 1 : (float(bandEnd) - 1) / height;
    // Turns a v into a screen height along the rectangle. It also holds for a picture drawn upside
    // down, where v falls as y rises; the min and max below put the two results in order.
    auto yAt = [&](float at) { return low.y + (at - vLow) / (vHigh - vLow) * (high.y - low.y); };
    const float y0 = yAt(bandLow), y1 = yAt(bandHigh);
    const float bottom = std::max(std::min(y0, y1), low.y), top = std::min(std::max(y0, y1), high.y);
    // Rows whose pixel centres lie inside.
    const int first = std::max(int(std::ceil(bottom + EDGE - 0.5f)), 0);
    // With the band from y = 42 to 158, the first row is ceil(41.51) = 42 and the end is
    // floor(157.49) + 1 = 158, so rows 42 to 157 count as covered.
    const int end = std::min(int(std::floor(top - EDGE - 0.5f)) + 1, int(_viewportPixels.y));
    if (end <= first) return std::nullopt;
    return glm::ivec2(first, end);
}

// Names are deleted only in the context that made them. In a newer context the same numbers may
// belong to other objects, and with no device there is nothing to call.
DrawList::~DrawList() {
    if (_generation == GraphicsDevice::ContextGeneration() && GraphicsDevice::Current() && _vao) {
        glDeleteVertexArrays(1, &_vao);
        glDeleteBuffers(1, &_vbo);
        glDeleteBuffers(1, &_ibo);
        for (uint32_t sampler : _samplers)
            if (sampler) glDeleteSamplers(1, &sampler);
    }
}

// Shapes left from an earlier list are dropped. The view and lighting are kept for the whole list
// because vertices are stored relative to this camera.
void DrawList::Begin(const CameraView& view, const Lighting& lighting, const Texture* target, double pixelsPerPoint) {
    _view = view;
    _lighting = lighting;
    _target = target;
    // A texture target counts one pixel per point, whatever density was passed in.
    _pixelsPerPoint = target ? 1.0 : pixelsPerPoint;
    _shapes.clear();
    _vertices.clear();
    _indices.clear();
}

// At 2 pixels per point and 0.01 world units per point, a world unit is 200 pixels.
double DrawList::PixelsPerWorldUnit(double depth) const { return _pixelsPerPoint / _view.WorldUnitsPerPoint(depth); }

// Ends the shape before it simply by adding a new one at the back. The material's offset, scales
// and colour are copied into members for the AddVertex calls that follow, so it has to be called
// before the first vertex.
void DrawList::BeginShape(const Material& material, int sortingOrder, const Vec3& pivot, const Texture* texture,
                          const std::string& shader) {
    _uvOffset = material.textureOffset;
    _uvScale = material.textureScale;
    _overlayScale = material.overlayScale;
    _tint = material.color;
    // The given texture wins, then the material's, then plain white, which keeps the shape's
    // texture pointer from being null when the material has none.
    const Texture* main = texture ? texture : material.mainTexture.get();
    _shapes.push_back({sortingOrder, _view.Depth(pivot), _shapes.size(), shader.empty() ? material.shader : shader,
                       main ? main : Texture::White().get(),
                       material.overlayTexture ? material.overlayTexture.get() : Texture::White().get(),
                       material.floats, uint32_t(_vertices.size()), 0, uint32_t(_indices.size()), 0, true,
                       glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())});
}

// Needs an open shape, as it writes to the last one.
uint32_t DrawList::AddVertex(const Vec3& world, const Vec2& uv, const Color& color) {
    Shape& shape = _shapes.back();
    // Subtracted before the narrowing to float, so the large part of the coordinates is gone
    // before precision is lost.
    const Vec3 relative = world - _view.position;
    const Vec2 texture = uv * _uvScale + _uvOffset;
    // Taken from the world position rather than from `uv`, so an overlay runs on unbroken across
    // neighbouring shapes with the same scale.
    const Vec2 overlay = Vec2(world) * _overlayScale;
    const Color c = color * _tint;
    const uint8_t alpha = ToByte(c.a);
    // Tested on the rounded byte, the value that is actually drawn: an alpha of 0.999 becomes 255
    // and still counts as opaque. One lower vertex settles it for the whole shape.
    shape.opaqueTint = shape.opaqueTint && alpha == 255;
    const glm::vec3 position(relative);
    shape.low = glm::min(shape.low, position);
    shape.high = glm::max(shape.high, position);
    _vertices.push_back({{position.x, position.y, position.z},
                         {float(texture.x), float(texture.y)},
                         {float(overlay.x), float(overlay.y)},
                         {ToByte(c.r), ToByte(c.g), ToByte(c.b), alpha}});
    return shape.vertexCount++;
}

// Takes indices within the shape and stores them as positions in the list's whole vertex array: in
// a shape whose first vertex is 8, (0, 1, 2) becomes 8, 9, 10. A triangle that names a vertex not
// yet added is dropped.
void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    Shape& shape = _shapes.back();
    if (a >= shape.vertexCount || b >= shape.vertexCount || c >= shape.vertexCount) return;
    for (uint32_t i : {a, b, c}) _indices.push_back(shape.firstVertex + i);
    shape.indexCount += 3;
}

// Both triangles share the diagonal from the first corner to the third, one of the two splits that
// CoveredRows recognises.
void DrawList::AddQuad(const Vec3 corners[4], const glm::dvec4& uvRect, const Color& color) {
    const uint32_t a = AddVertex(corners[0], {uvRect.x, uvRect.y}, color);
    const uint32_t b = AddVertex(corners[1], {uvRect.z, uvRect.y}, color);
    const uint32_t c = AddVertex(corners[2], {uvRect.z, uvRect.w}, color);
    const uint32_t d = AddVertex(corners[3], {uvRect.x, uvRect.w}, color);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

std::vector<size_t> DrawList::DrawingOrder() const {
    std::vector<size_t> order(_shapes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Being stable, the sort leaves shapes of equal order and depth as they were added; an
    // unstable one could make them swap from frame to frame.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Shape& x = _shapes[a];
        const Shape& y = _shapes[b];
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        return x.depth > y.depth; // far first
    });
    return order;
}

// Needs a current device when drawing to the screen, which its callers check first.
void DrawList::BindTarget() {
    Rect area = _view.pixelRect;
    if (_target) {
        glBindFramebuffer(GL_FRAMEBUFFER, _target->Framebuffer());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const GraphicsDevice* device = GraphicsDevice::Current();
        const Rect screen = device->ScreenArea();
        // One scale, taken from the widths, serves both axes: a screen area 1600 wide for a
        // logical width of 1280 gives 1.25, so an x of 100 lands 125 pixels from the area's left.
        const double scale = screen.width / device->LogicalSize().x;
        area = {screen.x + area.x * scale, screen.y + area.y * scale, area.width * scale, area.height * scale};
    }
    const GLint x = GLint(std::lround(area.x)), y = GLint(std::lround(area.y));
    const GLsizei w = GLsizei(std::lround(area.width)), h = GLsizei(std::lround(area.height));
    glViewport(x, y, w, h);
    _viewportPixels = {float(w), float(h)};
    _viewportOrigin = {x, y};
    // glClear ignores the viewport but obeys the scissor, so this is what keeps a camera's clear
    // inside its own area.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
}

uint32_t DrawList::Sampler(const TextureSettings& settings) {
    const bool repeat = settings.wrap == TextureWrap::Repeat, pixel = settings.filter == TextureFilter::Pixel;
    // Four slots: 0 clamped and smooth, 1 clamped and pixel, 2 repeated and smooth, 3 repeated and
    // pixel. The reference lets the new name be stored in its slot.
    uint32_t& sampler = _samplers[(repeat ? 2 : 0) + (pixel ? 1 : 0)];
    if (!sampler) {
        glGenSamplers(1, &sampler);
        const GLint filter = pixel ? GL_NEAREST : GL_LINEAR, wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // Neither filter names a mipmap mode, and that is what limits the sampler to the full-size
        // level.
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }
    return sampler;
}

// Touches only the target, not the collected shapes, so it can come before or after they are
// added, as long as it precedes Draw.
void DrawList::Clear(const Color& color) {
    if (!GraphicsDevice::Current()) return;
    BindTarget();
    // Cleared to premultiplied colour, as everything drawn on top blends that way.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Without a device the shapes stay in the list until the next Begin.
void DrawList::Draw() {
    _lastDrawCalls = 0;
    if (!GraphicsDevice::Current()) {
        Log::WarnOnce("Drawing with no graphics device");
        return;
    }
    // A new context knows none of the old names, so they are forgotten rather than deleted, and
    // made again when needed.
    if (_generation != GraphicsDevice::ContextGeneration()) {
        _vao = _vbo = _ibo = 0;
        _samplers = {};
        _generation = GraphicsDevice::ContextGeneration();
    }
    if (!_vao) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        // The vertex array records the attribute layout and the index buffer bound while it is
        // active, so both are set up once and come back with a single bind.
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        const auto stride = GLsizei(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, overlayUv)));
        glEnableVertexAttribArray(3);
        // GL_TRUE scales the bytes from 0 to 255 into 0 to 1 for the shader.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
    }
    BindTarget();
    if (_shapes.empty()) return;
    // Pictures that this list shows for the first time are decoded together before it draws.
    std::vector<const Texture*> textures;
    textures.reserve(_shapes.size() * 2);
    for (const Shape& shape : _shapes) {
        textures.push_back(shape.texture);
        textures.push_back(shape.overlay);
    }
    Texture::DecodeAll(std::move(textures));

    // Lay the indices out in drawing order so that each run of alike shapes is one range.
    const std::vector<size_t> order = DrawingOrder();
    // Indices already point into the whole vertex array, so they can be reordered while the
    // vertices stay where they are.
    std::vector<uint32_t> sorted;
    sorted.reserve(_indices.size());
    struct Batch {
        // Points into `_shapes`, which must not grow or be cleared before the last batch is drawn.
        const Shape* first;
        uint32_t start, count;
        bool opaque;         // an opaque picture under an opaque tint: covers all behind it
        glm::vec3 low, high; // the corners of the box around its vertices, relative to the camera
        bool lit = false;    // reached by a point light
        std::shared_ptr<Shader> shader = nullptr;
        bool oneLevel = true; // sampled from the picture's full-size level alone
        glm::ivec2 open{0};   // the rows of the view, [first, end), that it may draw on
    };
    std::vector<Batch> batches;
    for (size_t index : order) {
        const Shape& shape = _shapes[index];
        // A shape without triangles is passed over here so that it cannot split a run of alike
        // ones.
        if (!shape.indexCount) continue;
        const bool opaque = shape.opaqueTint && shape.texture->IsOpaque();
        // Compared with the last batch only, since joining across another would change the order:
        // shapes A, B, A make three batches. Opacity is part of the match because an opaque batch
        // may be drawn with blending off.
        const bool same = !batches.empty() && batches.back().first->shader == shape.shader &&
                          batches.back().first->texture == shape.texture &&
                          batches.back().first->overlay == shape.overlay &&
                          batches.back().first->floats == shape.floats && batches.back().opaque == opaque;
        if (!same) batches.push_back({&shape, uint32_t(sorted.size()), 0, opaque, shape.low, shape.high});
        sorted.insert(sorted.end(), _indices.begin() + shape.firstIndex,
                      _indices.begin() + shape.firstIndex + shape.indexCount);
        Batch& batch = batches.back();
        batch.count += shape.indexCount;
        batch.low = glm::min(batch.low, shape.low);
        batch.high = glm::max(batch.high, shape.high);
    }

    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sorted.size() * sizeof(uint32_t)), sorted.data(), GL_STREAM_DRAW);

    // Rotation without the camera's position, which AddVertex has already subtracted.
    const glm::mat4 viewProjection = glm::mat4(_view.Projection() * _view.Rotation());
    glm::vec3 lightPositions[Lighting::MAX_LIGHTS] = {};
    float lightColors[Lighting::MAX_LIGHTS * 3] = {};
    float lightRanges[Lighting::MAX_LIGHTS] = {};
    // Lights past the limit are left out, in the order of the list.
    const int lightCount = int(std::min(_lighting.lights.size(), Lighting::MAX_LIGHTS));
    for (int i = 0; i < lightCount; ++i) {
        const PointLight& light = _lighting.lights[i];
        const Vec3 relative = light.position - _view.position;
        lightPositions[i] = glm::vec3(relative);
        lightColors[i * 3 + 0] = light.color.r * light.intensity;
        lightColors[i * 3 + 1] = light.color.g * light.intensity;
        lightColors[i * 3 + 2] = light.color.b * light.intensity;
        lightRanges[i] = std::max(light.range, 1e-4f);
    }

    for (Batch& batch : batches) {
        // What no light reaches is drawn without them: the same pixels, and a background layer that fills
        // the screen skips the lights' sums on every one of its pixels.
        bool lit = false;
        for (int i = 0; i < lightCount && !lit; ++i)
            lit = Reaches(lightPositions[i], lightRanges[i], batch.low, batch.high);
        // Decided for the batch's joined box, so one shape within reach makes the whole batch lit.
        batch.lit = lit;
        const unsigned variant = (batch.first->overlay != Texture::White().get() ? unsigned(Shader::OVERLAY) : 0u) |
                                 (lit ? unsigned(Shader::POINT_LIGHTS) : 0u);
        batch.shader = Shader::Find(batch.first->shader, variant);
        // A picture drawn at about its own size or larger is sampled from its full-size level alone: the
        // mipmaps would add little to it and cost the software rasteriser a good share of every pixel.
        const Texture& texture = *batch.first->texture;
        // The cheap tests come first; only a mipmapped picture that is not a target has its
        // triangles measured.
        batch.oneLevel = !texture.Settings().mipmaps || texture.IsTarget() ||
                         TexelsPerPixel(viewProjection, texture, batch.start, batch.count, sorted, ONE_LEVEL_UP_TO) <=
                             ONE_LEVEL_UP_TO;
    }
    // Rows of the view that a later picture covers whole with fully opaque pixels (a background's ground)
    // are left out of what is drawn before it: they come out the same whatever lies below.
    glm::ivec2 open(0, int(_viewportPixels.y));
    // Runs from the front picture to the back, so `open` holds what the later batches leave
    // visible.
    for (size_t b = batches.size(); b-- > 0;) {
        Batch& batch = batches[b];
        // Taken before this batch's own cover is counted, or it would hide itself.
        batch.open = open;
        // Only a lone quad from a single shape qualifies, since CoveredRows looks at just six
        // indices.
        if (batch.count != 6 || batch.first->indexCount != 6 || !batch.first->opaqueTint || !batch.oneLevel) continue;
        const Shader* shader = batch.shader.get();
        if (!shader || shader->Blend() != BlendMode::Premultiplied || !shader->CoverageIsPictureTimesTint()) continue;
        const std::optional<glm::ivec2> covered =
            CoveredRows(viewProjection, *batch.first->texture, batch.start, sorted);
        if (!covered) continue;
        // The open rows stay one unbroken range, so cover counts only when it reaches an end. With
        // 0 to 720 open, cover over 0 to 300 leaves 300 to 720, while cover over 200 to 400
        // changes nothing.
        if (covered->x <= open.x && covered->y > open.x)
            open.x = covered->y;
        else if (covered->y >= open.y && covered->x < open.y)
            open.y = covered->x;
    }

    const Shader* bound = nullptr;
    std::optional<BlendMode> blend;
    Material::Floats programFloats;
    // Matches the scissor that BindTarget set, so a batch with every row open needs no call.
    glm::ivec2 scissor(0, int(_viewportPixels.y));
    for (const Batch& batch : batches) {
        if (batch.open.y <= batch.open.x) continue; // hidden whole
        if (batch.open != scissor) {
            scissor = batch.open;
            glScissor(_viewportOrigin.x, _viewportOrigin.y + scissor.x, GLsizei(_viewportPixels.x),
                      scissor.y - scissor.x);
        }
        const std::shared_ptr<Shader>& shader = batch.shader;
        if (!shader) continue;
        if (shader.get() != bound) {
            bound = shader.get();
            programFloats.clear();
            glUseProgram(shader->Program());
            glUniformMatrix4fv(shader->Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
            glUniform1i(shader->Uniform("uMainTex"), 0);
            glUniform1i(shader->Uniform("uOverlayTex"), 1);
            const Color& ambient = _lighting.ambient;
            glUniform3f(shader->Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
            glUniform1i(shader->Uniform("uLightCount"), lightCount);
            glUniform3f(shader->Uniform("uViewPosition"), float(_view.position.x), float(_view.position.y),
                        float(_view.position.z));
            // A lit batch was reached by some light, so the count is at least 1 here.
            if (batch.lit) {
                glUniform3fv(shader->Uniform("uLightPosition"), lightCount, &lightPositions[0].x);
                glUniform3fv(shader->Uniform("uLightColor"), lightCount, lightColors);
                glUniform1fv(shader->Uniform("uLightRange"), lightCount, lightRanges);
            }
        }
        // Blending an opaque picture changes no pixel; the software rasteriser fills far faster without it.
        const bool unblended =
            batch.opaque && shader->Blend() == BlendMode::Premultiplied && shader->CoverageIsPictureTimesTint();
        // `blend` starts empty and so differs from any mode, which makes the first batch set the
        // state whatever was left by earlier drawing.
        if (const BlendMode wanted = unblended ? BlendMode::Opaque : shader->Blend(); blend != wanted) {
            blend = wanted;
            SetBlend(wanted);
        }
        // A material's numbers; one that the last batch of this program set and this one lacks reads 0.
        for (auto& [property, value] : programFloats)
            if (!batch.first->floats.contains(property)) value = 0;
        for (const auto& [property, value] : batch.first->floats) programFloats[property] = value;
        // A property "Glow" goes to the uniform "uGlow"; one that the program does not have gives
        // a negative location and is skipped.
        for (const auto& [property, value] : programFloats)
            if (const int at = shader->Uniform(("u" + property).c_str()); at >= 0) glUniform1f(at, value);
        // Unit 1 comes first so that unit 0 is the active one afterwards.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, batch.first->overlay->Handle());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batch.first->texture->Handle());
        const Texture& texture = *batch.first->texture;
        const bool mipmapped = texture.Settings().mipmaps && !texture.IsTarget();
        // A bound sampler overrides the texture's own filter and wrap; 0 hands control back to
        // them. It has to be set for each batch, or the previous batch's choice would carry over.
        glBindSampler(0, mipmapped && batch.oneLevel ? Sampler(texture.Settings()) : 0);
        // With an index buffer bound, the last argument is a byte offset: a start of 12 becomes
        // 48.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(batch.start) * sizeof(uint32_t)));
        ++_lastDrawCalls;
    }
    // Unbound so that an index buffer bound later by other code is not recorded in this vertex
    // array.
    glBindVertexArray(0);
    glBindSampler(0, 0);
    // Opens the whole view again after batches that were cut to some of its rows.
    glScissor(_viewportOrigin.x, _viewportOrigin.y, GLsizei(_viewportPixels.x), GLsizei(_viewportPixels.y));
    // Drops the texture pointers with the shapes; clearing keeps the vectors' memory for the next
    // list.
    _shapes.clear();
    _vertices.clear();
    _indices.clear();
}

} // namespace engine
