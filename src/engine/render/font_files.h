#pragma once
/// Where the font files are. The game's fonts come from the system's font packages.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// The file of a font family by its name ("Comfortaa", "NotoSansCJK"); nothing for an unknown name.
std::optional<std::filesystem::path> FindFontFile(std::string_view name);

} // namespace engine
