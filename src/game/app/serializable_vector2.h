#pragma once
/// A 2D vector as the preferences keep it: two 32-bit floats.

#include "engine/core/math.h"

#include <string_view>

namespace game {

struct SerializableVector2 {
    static constexpr std::string_view NRBF_CLASS = "SerializableVector2";

    float x = 0, y = 0;

    SerializableVector2() = default;
    explicit SerializableVector2(const engine::Vec2& vector) : x(float(vector.x)), y(float(vector.y)) {}

    engine::Vec2 ConvertToVector2() const { return {x, y}; }

    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("x", x)("y", y);
    }
    bool operator==(const SerializableVector2&) const = default;
};

} // namespace game
