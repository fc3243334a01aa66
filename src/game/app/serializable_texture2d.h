#pragma once
/// A picture as the preferences keep it: its PNG bytes, its size and its name.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace game {

struct SerializableTexture2D {
    static constexpr std::string_view NRBF_CLASS = "SerializableTexture2D";

    std::vector<uint8_t> pngData;
    int32_t width = 0;
    int32_t height = 0;
    std::string name;

    SerializableTexture2D() = default;
    /// Encodes the texture's pixels as PNG.
    explicit SerializableTexture2D(const engine::Texture& texture);

    /// A new texture decoded from the PNG bytes (so of the picture's own size), named `name`. Bytes that
    /// do not decode give the placeholder picture, as every broken picture does.
    std::shared_ptr<engine::Texture> ConvertToTexture2D() const;

    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("pngData", pngData)("width", width)("height", height)("name", name);
    }
    bool operator==(const SerializableTexture2D&) const = default;
};

} // namespace game
