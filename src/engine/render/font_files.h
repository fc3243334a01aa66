#pragma once
/// Where the font files are: the build copies the game's fonts into the assets under Fonts/.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// The file of a font by family name ("Comfortaa", "Comfortaa-Bold", "NotoSansCJK") or by resource
/// name ("Fonts/Comfortaa-Regular"); nothing for an unknown one.
std::optional<std::filesystem::path> FindFontFile(std::string_view name);

} // namespace engine
