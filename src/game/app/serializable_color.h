/*
 * Converts a colour to and from four plain floats and lists them by name for a serializer.
 */
#pragma once
/// A colour as the preferences keep it (see `PreferencesHelper`): four 32-bit floats.

#include "engine/core/math.h"

#include <string_view>

namespace game {

struct SerializableColor {
    static constexpr std::string_view NRBF_CLASS = "SerializableColor";

    float r = 0, g = 0, b = 0, a = 0;

    SerializableColor() = default;
    SerializableColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit SerializableColor(const engine::Color& color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

    engine::Color ConvertToColor() const { return {r, g, b, a}; }

    // Passes the members themselves, not copies, so a visitor taking references can fill them as
    // well as read them. Equality below is exact, with no tolerance.
    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("r", r)("g", g)("b", b)("a", a);
    }
    bool operator==(const SerializableColor&) const = default;
};

} // namespace game
