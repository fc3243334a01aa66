/*
 * Narrows a 3D vector to floats for storage and converts it back, so precision beyond a float is
 * lost.
 */
#pragma once
/// A 3D vector as the preferences keep it: three 32-bit floats.

#include "engine/core/math.h"

#include <string_view>

namespace game {

struct SerializableVector3 {
    static constexpr std::string_view NRBF_CLASS = "SerializableVector3";

    float x = 0, y = 0, z = 0;

    SerializableVector3() = default;
    SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit SerializableVector3(const engine::Vec3& vector)
        : x(float(vector.x)), y(float(vector.y)), z(float(vector.z)) {}

    engine::Vec3 ConvertToVector3() const { return {x, y, z}; }

    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("x", x)("y", y)("z", z);
    }
    // Compares the stored floats exactly: vectors that differ only beyond float precision become
    // equal once converted, and a NaN equals nothing.
    bool operator==(const SerializableVector3&) const = default;
};

} // namespace game
