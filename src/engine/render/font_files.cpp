/*
 * Turns a font family name into a resource name through a fixed table and asks the resource system
 * for that font file.
 */
#include "engine/render/font_files.h"

#include "engine/core/resources.h"

#include <array>
#include <utility>

namespace engine {

std::optional<std::filesystem::path> FindFontFile(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> families = {{
        {"Comfortaa", "Fonts/Comfortaa-Regular"},
        {"Comfortaa-Bold", "Fonts/Comfortaa-Bold"},
        {"NotoSansCJK", "Fonts/NotoSansCJK-Regular"},
        {"NotoSansCJK-Bold", "Fonts/NotoSansCJK-Bold"},
    }};
    for (const auto& [family, resource] : families)
        if (family == name) return Resources::Find(resource, ResourceKind::Font);
    // A name outside the table is tried as a resource name itself.
    return Resources::Find(name, ResourceKind::Font);
}

} // namespace engine
