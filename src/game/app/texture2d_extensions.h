#pragma once
/// Turns a texture into the mirror that the preferences keep (see `SerializableTexture2D`).

#include "game/app/serializable_texture2d.h"

namespace game {

class Texture2DExtensions {
public:
    static SerializableTexture2D ConvertToSerializableTexture2D(const engine::Texture& texture) {
        return SerializableTexture2D(texture);
    }
};

} // namespace game
