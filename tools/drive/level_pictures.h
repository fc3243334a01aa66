#pragma once
// `drive thumbnails [NAME...]`: photographs story levels for their chapter maps.

#include <filesystem>
#include <string>
#include <vector>

namespace drive {

class DriveEngine;

/// Opens each named level (every level of the catalogue when `names` is empty) as a player finds it and
/// writes its picture on the chapter map, 320 x 240, into `sourceAssets`/ChapterThumbnails/NAME.jpg, as the
/// level designers' save button does; the drive engine must have been made with the development settings
/// pointing there. False when a level cannot be opened or photographed.
bool PhotographLevels(DriveEngine& drive, const std::vector<std::string>& names);

} // namespace drive
