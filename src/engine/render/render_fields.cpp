/*
 * Turns data nodes into the render module's values, one Load per field type. Pictures, materials
 * and fonts are looked up by name, enums go through LoadNamed, and sprites and bursts accept a
 * short form or a map. Bad input is reported through Fail on the node at hand, so that the message
 * can point to its place. Materials loaded by name are cached and shared, while a map written in
 * place builds a new one.
 */
#include "engine/render/render_fields.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <array>
#include <unordered_map>

namespace engine {

namespace {

/// The fields of a material as a data file writes them.
struct MaterialFields : Describable {
    // A reference, so loading writes straight into the caller's material, which must outlive this
    // wrapper.
    Material& m;
    explicit MaterialFields(Material& material) : m(material) {}
    void Describe(Fields& f) override {
        f("shader", m.shader)("mainTexture", m.mainTexture)("textureOffset", m.textureOffset)("textureScale",
                                                                                              m.textureScale)(
            "color", m.color)("overlayTexture", m.overlayTexture)("overlayScale", m.overlayScale)("floats", m.floats);
    }
};

std::shared_ptr<Material> MaterialFrom(const DataNode& node, std::string name) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    MaterialFields fields(*material);
    LoadFields(node, fields, "material");
    return material;
}

// The position of a name becomes the enum's value, so each array must list its names in the order
// of the enumerators, counting from 0. For a text anchor both "MiddleCenter" and "4" give E(4),
// while "9" and "4x" fail.
template <typename E, size_t N>
void LoadNamed(const DataNode& node, E& value, const std::array<std::string_view, N>& names, const char* what) {
    const std::string text = node.AsString();
    for (size_t i = 0; i < N; ++i)
        if (names[i] == text) {
            value = E(i);
            return;
        }
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // For an empty string strtol returns 0 and leaves end at the terminator, so without the check
    // for empty text a blank value would pass as the first name.
    if (end && *end == '\0' && !text.empty() && number >= 0 && size_t(number) < N) {
        value = E(number);
        return;
    }
    node.Fail(fmt::format("'{}' is not a {}", text, what));
}

} // namespace

std::shared_ptr<Material> LoadMaterial(std::string_view name) {
    // One per name and assets folder, so that a remounted folder is read afresh.
    static std::unordered_map<std::string, std::shared_ptr<Material>> loaded;
    // The line break keeps folder and name apart, so that "a" with "bc" and "ab" with "c" get
    // different keys.
    const std::string key = Resources::Root().string() + '\n' + std::string(name);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    std::shared_ptr<Material> material;
    try {
        material = MaterialFrom(DataNode::Load(name), std::string(name));
    } catch (const DataError& error) { Log::WarnOnce(fmt::format("Material '{}' not loaded: {}", name, error.what())); }
    // A failed load is stored as null too, so later requests return at once without parsing or
    // warning again.
    loaded[key] = material;
    return material;
}

namespace {
/// A picture named in a data file; `settings` say how it is sampled.
void LoadTexture(const DataNode& node, std::shared_ptr<Texture>& value, const TextureSettings& settings) {
    if (node.IsNull()) {
        value = nullptr;
        return;
    }
    const std::string name = node.AsString();
    // Checked while the node is at hand, so that a wrong name is reported where it is written.
    if (!Resources::Exists(name, ResourceKind::Texture)) node.Fail(fmt::format("no picture '{}'", name));
    value = Texture::Load(name, settings);
}

/// A sprite is one picture drawn once: clamped, so that no edge bleeds in from the opposite side.
constexpr TextureSettings SPRITE_SAMPLING{TextureWrap::Clamp, TextureFilter::Smooth, true};
} // namespace

void FieldTraits<std::shared_ptr<Texture>>::Load(const DataNode& node, std::shared_ptr<Texture>& value) {
    // Empty settings leave the sampling at the defaults of TextureSettings, where a sprite passes
    // SPRITE_SAMPLING.
    LoadTexture(node, value, {});
}

void FieldTraits<std::shared_ptr<Material>>::Load(const DataNode& node, std::shared_ptr<Material>& value) {
    if (node.IsNull()) {
        value = nullptr;
    } else if (node.IsMap()) {
        // Not cached: each map read makes its own material, so changing it leaves the materials of
        // other objects alone. It is named after its place in the data.
        value = MaterialFrom(node, node.Where());
    } else {
        const std::string name = node.AsString();
        if (!Resources::Exists(name, ResourceKind::Data)) node.Fail(fmt::format("no material '{}'", name));
        value = LoadMaterial(name);
        // LoadMaterial catches the data error and returns null, so a file that exists but cannot
        // be read is turned into an error of this node here.
        if (!value) node.Fail(fmt::format("material '{}' is broken", name));
    }
}

void FieldTraits<std::shared_ptr<Font>>::Load(const DataNode& node, std::shared_ptr<Font>& value) {
    const std::string name = node.AsString();
    value = Font::Load(name);
    if (!value) node.Fail(fmt::format("no font '{}'", name));
}

void FieldTraits<Sprite>::Load(const DataNode& node, Sprite& value) {
    if (node.IsNull()) {
        value = {};
    } else if (node.IsScalar()) {
        // Reset first, so that a rect or pivot set earlier does not carry over to the new picture.
        // The map form below instead changes just the keys it lists.
        value = {};
        LoadTexture(node, value.texture, SPRITE_SAMPLING);
    } else {
        for (const std::string& key : node.Keys()) {
            const DataNode item = node[key];
            if (key == "texture")
                LoadTexture(item, value.texture, SPRITE_SAMPLING);
            else if (key == "rect")
                FieldTraits<Rect>::Load(item, value.rect);
            else if (key == "pivot")
                value.pivot = item.AsVec2();
            else if (key == "pixelsPerUnit")
                value.pixelsPerUnit = item.AsDouble();
            else
                item.Fail(fmt::format("a sprite has no field '{}'", key));
        }
    }
}

void FieldTraits<std::shared_ptr<Mesh>>::Load(const DataNode& node, std::shared_ptr<Mesh>&) {
    node.Fail("a mesh is built at run time and cannot be written in a data file");
}

void FieldTraits<Rect>::Load(const DataNode& node, Rect& value) {
    // The length is checked first because the next line indexes four items.
    if (!node.IsSequence() || node.Size() != 4) node.Fail("expected [x, y, width, height]");
    value = {node[0].AsDouble(), node[1].AsDouble(), node[2].AsDouble(), node[3].AsDouble()};
}

void FieldTraits<TextAnchor>::Load(const DataNode& node, TextAnchor& value) {
    static constexpr std::array<std::string_view, 9> names = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                              "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                              "LowerLeft",  "LowerCenter",  "LowerRight"};
    LoadNamed(node, value, names, "text anchor");
}

void FieldTraits<TextAlignment>::Load(const DataNode& node, TextAlignment& value) {
    static constexpr std::array<std::string_view, 3> names = {"Left", "Center", "Right"};
    LoadNamed(node, value, names, "text alignment");
}

void FieldTraits<ProjectionKind>::Load(const DataNode& node, ProjectionKind& value) {
    static constexpr std::array<std::string_view, 2> names = {"Perspective", "Orthographic"};
    LoadNamed(node, value, names, "projection");
}

void FieldTraits<CameraClear>::Load(const DataNode& node, CameraClear& value) {
    static constexpr std::array<std::string_view, 2> names = {"SolidColor", "Nothing"};
    LoadNamed(node, value, names, "camera clear");
}

void FieldTraits<RandomRange>::Load(const DataNode& node, RandomRange& value) {
    if (node.IsSequence()) {
        if (node.Size() != 2) node.Fail("expected a number or [min, max]");
        value = {node[0].AsFloat(), node[1].AsFloat()};
    } else {
        value = RandomRange(node.AsFloat());
    }
}

void FieldTraits<ParticleBurst>::Load(const DataNode& node, ParticleBurst& value) {
    // [0.5, 20] gives time 0.5 and count 20. A sequence of another length falls through to the
    // error at the end, and a map leaves the fields it does not name as they were.
    if (node.IsSequence() && node.Size() == 2) {
        value = {node[0].AsFloat(), node[1].AsInt()};
    } else if (node.IsMap()) {
        for (const std::string& key : node.Keys()) {
            if (key == "time")
                value.time = node[key].AsFloat();
            else if (key == "count")
                value.count = node[key].AsInt();
            else
                node[key].Fail(fmt::format("a burst has no field '{}'", key));
        }
    } else {
        node.Fail("expected [time, count]");
    }
}

void FieldTraits<EmitterShape>::Load(const DataNode& node, EmitterShape& value) {
    // The order matters: LoadNamed turns "Sphere" into the value 2.
    static constexpr std::array<std::string_view, 4> names = {"Point", "Cone", "Sphere", "Circle"};
    LoadNamed(node, value, names, "particle shape");
}

void FieldTraits<SimulationSpace>::Load(const DataNode& node, SimulationSpace& value) {
    static constexpr std::array<std::string_view, 2> names = {"Local", "World"};
    LoadNamed(node, value, names, "simulation space");
}

} // namespace engine
