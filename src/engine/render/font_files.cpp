#include "engine/render/font_files.h"

#include <array>
#include <utility>

namespace engine {

std::optional<std::filesystem::path> FindFontFile(std::string_view name) {
    // A fixed table: a name never becomes part of a path.
    static const std::array<std::pair<std::string_view, std::string_view>, 4> files = {{
        {"Comfortaa", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"},
        {"Comfortaa-Bold", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
        {"Comfortaa-Light", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Light.ttf"},
        {"NotoSansCJK", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
    }};
    for (const auto& [family, file] : files)
        if (family == name && std::filesystem::exists(file)) return std::filesystem::path(file);
    return std::nullopt;
}

} // namespace engine
