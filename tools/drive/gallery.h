#pragma once
// `drive gallery DIR [LANGUAGE]`: labelled sheets of every part (and the same with their colliders
// outlined) and a picture of every scene and popup, for looking at the whole game's art side by side;
// with a language ("German", "Japanese"), every text in that language.

#include "engine/core/math.h"

#include <filesystem>
#include <string>

namespace drive {

/// Writes the pictures into `folder`; false if nothing could be drawn. A language other than the
/// player's is chosen in a data folder of the gallery's own (`dataFolder`), so the player's stays as it is.
/// With a `windowSize` (pixels) the pictures are of a window that size, the screen letterboxed into it.
bool RunGallery(const std::filesystem::path& folder, const std::string& language = {},
                const std::filesystem::path& dataFolder = {}, const glm::ivec2& windowSize = glm::ivec2(0));

} // namespace drive
