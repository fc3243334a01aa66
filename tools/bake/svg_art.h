#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// The size of a drawing and how finely it is baked.
struct SvgArt {
    double width = 0, height = 0; ///< in the drawing's own user units (its viewBox)
    double pixelsPerUnit = 0;     ///< from the file's `data-pixels-per-unit`, or 0 for the default

    /// Reads the root element of an SVG file. Throws BakeError naming the file.
    static SvgArt Read(const std::filesystem::path& file);

    /// Texture width and height in whole pixels, rounded up so that no edge is lost.
    /// Throws BakeError when a side would exceed MAX_TEXTURE_SIDE.
    std::pair<int, int> Pixels(double defaultPixelsPerUnit, const std::string& name) const;
};

/// The largest texture side that every OpenGL ES 3 device must accept is 2048; desktops and
/// phones of today take 4096, and nothing in the game needs more.
inline constexpr int MAX_TEXTURE_SIDE = 4096;

} // namespace bake
