#pragma once
/// Turns an engine value into the mirror that the preferences keep (see `SerializableVector3`).

#include "game/app/serializable_vector3.h"

namespace game {

class Vector3Extensions {
public:
    static SerializableVector3 ConvertToSerializableVector3(const engine::Vec3& value) {
        return SerializableVector3(value);
    }
};

} // namespace game
