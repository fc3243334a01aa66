/*
 * Narrows a rotation to four floats for storage and widens it again, so precision beyond a float
 * is lost on the way.
 */
#pragma once
/// A rotation as the preferences keep it: four 32-bit floats.

#include "engine/core/math.h"

#include <string_view>

namespace game {

struct SerializableQuaternion {
    static constexpr std::string_view NRBF_CLASS = "SerializableQuaternion";

    float x = 0, y = 0, z = 0, w = 0;

    SerializableQuaternion() = default;
    explicit SerializableQuaternion(const engine::Quat& rotation)
        : x(float(rotation.x)), y(float(rotation.y)), z(float(rotation.z)), w(float(rotation.w)) {}

    // Quat takes w first, unlike the field order here; passing x first would give another
    // rotation.
    engine::Quat ConvertToQuaternion() const { return engine::Quat(w, x, y, z); }

    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("x", x)("y", y)("z", z)("w", w);
    }
    bool operator==(const SerializableQuaternion&) const = default;
};

} // namespace game
