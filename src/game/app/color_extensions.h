#pragma once
/// Turns an engine value into the mirror that the preferences keep (see `SerializableColor`).

#include "game/app/serializable_color.h"

namespace game {

class ColorExtensions {
public:
    static SerializableColor ConvertToSerializableColor(const engine::Color& value) { return SerializableColor(value); }
};

} // namespace game
