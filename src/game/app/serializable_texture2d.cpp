/*
 * Turns a texture into PNG bytes and back; the way back uses only the bytes and the name, while
 * width and height merely record the size at encoding.
 */
#include "game/app/serializable_texture2d.h"

#include "engine/render/texture.h"

namespace game {

SerializableTexture2D::SerializableTexture2D(const engine::Texture& texture)
    : width(texture.Width()), height(texture.Height()), name(texture.Name()) {
    const std::string png = texture.ReadPixels().EncodePng();
    pngData.assign(png.begin(), png.end());
}

std::shared_ptr<engine::Texture> SerializableTexture2D::ConvertToTexture2D() const {
    return engine::Texture::FromBytes(std::string_view(reinterpret_cast<const char*>(pngData.data()), pngData.size()),
                                      name);
}

} // namespace game
