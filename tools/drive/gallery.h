#pragma once
// `drive gallery DIR`: labelled sheets of every part (and the same with their colliders outlined) and a
// picture of every scene and popup, for looking at the whole game's art side by side.

#include <filesystem>

namespace drive {

/// Writes the pictures into `folder`; false if nothing could be drawn.
bool RunGallery(const std::filesystem::path& folder);

} // namespace drive
