#pragma once
/// Picture files in the data folder: the thumbnails of saved inventions ("Thumbnails/3.jpg") and the
/// pictures of friends' inventions.
///
///     if (TextureIO::TextureExists("3.jpg", "Thumbnails")) card.texture = TextureIO::LoadTexture("3.jpg",
///     "Thumbnails", 640, 480);
///
/// A folder of "" means the data folder itself. Names go through the data folder's name check, so a
/// friend's id in a name cannot reach a file outside it; a write replaces the file in one step. Nothing
/// here throws: a failure is logged and answered with nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Texture;
} // namespace engine

namespace game {

class TextureIO {
public:
    static bool TextureExists(std::string_view fileName) { return TextureExists(fileName, ""); }
    static bool TextureExists(std::string_view fileName, std::string_view directoryName);

    /// Decodes a PNG or JPEG file into a new texture of the picture's own size (the size asked for is
    /// only what a caller expects). A ".png" gets mipmaps; others do not. Nothing, with a warning, when
    /// the file is missing or does not decode.
    static std::shared_ptr<engine::Texture> LoadTexture(std::string_view fileName, std::string_view directoryName,
                                                        int width, int height);

    /// Writes the picture as a baseline JPEG at `quality` (1 to 100; the standard tables scaled as
    /// usual, 60 percent of them at 70), making the folder when needed. The bytes written, or nothing
    /// (with a warning) when the file could not be written.
    static std::optional<std::string> SaveTexture(const engine::Image& picture, std::string_view fileName,
                                                  std::string_view directoryName, float quality);
    static std::optional<std::string> SaveTexture(const engine::Texture& texture, std::string_view fileName,
                                                  std::string_view directoryName, float quality);

    /// Gives a picture a new name in the same folder, only when the old name exists and the new one does not.
    static void RenameTexture(std::string_view oldName, std::string_view newName, std::string_view folder);
    static void DeleteTexture(std::string_view fileName, std::string_view folder);
    static void DeleteTexture(std::string_view fileName) { DeleteTexture(fileName, ""); }

    /// For the developer: writes a chapter map's thumbnail into the source pictures
    /// (`Settings::SourceAssetsFolder`), "ChapterThumbnails/" and the name, as PNG for a ".png" name, else
    /// as JPEG at `quality`. The bytes written, or nothing (also when no source folder is set).
    static std::optional<std::string> SaveThumbnailEDITOR(const engine::Image& picture, std::string_view fileName,
                                                          float quality);

    static constexpr std::string_view THUMBNAIL_RESOURCES = "ChapterThumbnails";

    /// The data folder's name of a file in a folder: "folder/fileName", or the file name alone.
    static std::string NameOf(std::string_view fileName, std::string_view folder);
    /// The JPEG quality of a float quality: cut to a whole number within 1 to 100.
    static int JpegQuality(float quality);
};

} // namespace game
