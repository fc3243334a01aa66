#pragma once
/// The level designers' save button: it writes the invention on screen as the story level's built-in
/// text in the source assets ("Scenes/Level01_04.txt") and photographs the view as the level's picture on
/// its chapter map ("ChapterThumbnails/Level01_04.jpg"), so that the next build ships both. It also writes
/// the selected slot file, as a player's save would.
///
/// It hides itself when it starts; the developer panel (`DevPanelInventionEdit`) shows it while
/// developer level editing is on. Outside the development environment, or with no source assets folder
/// set (`Settings::SourceAssetsFolder`), only the slot file is written.

#include "game/app/touch_handler.h"

#include <string>

namespace game {

class DevSaveButton : public TouchHandler {
public:
    /// The chapter map's picture of a level, pixels.
    static constexpr double MAP_PICTURE_WIDTH = 320, MAP_PICTURE_HEIGHT = 240;
    static constexpr double MAP_PICTURE_NEAR_CLIP = 20;

    /// Stops the run and saves as described above; the text written.
    std::string Save();
    /// Photographs the level on screen, without the editor's buttons, as its picture on the chapter map
    /// ("ChapterThumbnails/" + `level` + ".jpg" in the source assets), written over the next two frames.
    /// False when there is no camera to photograph with.
    static bool PhotographForMap(const std::string& level);

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
};

} // namespace game
