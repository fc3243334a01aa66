#pragma once
/// Named layers (0 to 31), from the data asset "Layers". Objects carry a layer number; masks are one bit
/// per layer. The physics engine reads the same file for which layers collide.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int COUNT = 32;
    /// The number of a named layer, or -1 if the table has no such name.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or "" if it has none.
    static const std::string& LayerToName(int layer);
    /// The mask of every named layer in the list.
    static uint32_t Mask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t MaskOf(int layer) { return layer >= 0 ? 1u << (layer % 32) : 0u; }
    /// Reads the table again (after the assets were mounted).
    static void Reload();
};

} // namespace engine
