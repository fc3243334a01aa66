#pragma once
/// Turns an engine value into the mirror that the preferences keep (see `SerializableQuaternion`).

#include "game/app/serializable_quaternion.h"

namespace game {

class QuaternionExtensions {
public:
    static SerializableQuaternion ConvertToSerializableQuaternion(const engine::Quat& value) {
        return SerializableQuaternion(value);
    }
};

} // namespace game
