#pragma once
/// The light that lit shaders see: an ambient colour over everything plus a few point lights.

#include "engine/core/math.h"

#include <vector>

namespace engine {

struct PointLight {
    Vec3 position{0};
    Color color = Color::White();
    float intensity = 1;
    /// World units at which the light has faded to nothing.
    float range = 10;
};

struct Lighting {
    /// Lit shaders start from this; white leaves surfaces as painted.
    Color ambient = Color::White();
    std::vector<PointLight> lights;

    /// More lights than this are ignored (the nearest are not chosen: a scene has only a handful).
    static constexpr size_t MAX_LIGHTS = 8;
};

} // namespace engine
