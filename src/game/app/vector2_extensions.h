#pragma once
/// Turns an engine value into the mirror that the preferences keep (see `SerializableVector2`).

#include "game/app/serializable_vector2.h"

namespace game {

class Vector2Extensions {
public:
    static SerializableVector2 ConvertToSerializableVector2(const engine::Vec2& value) {
        return SerializableVector2(value);
    }
};

} // namespace game
