#pragma once
/// Pictures of the game as the player sees it.

#include "engine/render/image.h"

#include <filesystem>

namespace engine {

class Screenshot {
public:
    /// Draws the current frame (opening a hidden context when there is no window) and returns it.
    static Image Take();
    /// Draws the current frame and writes it as a PNG file; false, with a warning, if that fails.
    static bool Save(const std::filesystem::path& file);
};

} // namespace engine
