/*
 * Moves pictures between memory and files: a folder and a file name are joined into one data
 * folder name, and the bytes are encoded or decoded on the way. The class keeps no state, so calls
 * need no order. Renaming and deleting first ask whether the file exists, and do nothing when the
 * answer does not suit. Thumbnails for the developer bypass the data folder and go to a second
 * file store rooted in the source assets.
 */
#include "game/app/texture_io.h"

#include "game/app/settings.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Log;

namespace {

constexpr int MIN_QUALITY = 1;
constexpr int MAX_QUALITY = 100;

engine::Files& DataFolder() { return engine::Engine::Current().files(); }

// The match is by exact case, so "a.PNG" does not count. The length test comes first because on a
// shorter name size() - 4 would wrap round and substr would throw.
bool IsPng(std::string_view name) { return name.size() >= 4 && name.substr(name.size() - 4) == ".png"; }

} // namespace

std::string TextureIO::NameOf(std::string_view fileName, std::string_view folder) {
    return folder.empty() ? std::string(fileName) : std::string(folder) + "/" + std::string(fileName);
}

// The float is clamped before the cast, since converting a float outside int's range is undefined.
// The cast then drops the fraction: 70.9 gives 70, 0.5 gives 1 and 250 gives 100. NaN and both
// infinities give 100.
int TextureIO::JpegQuality(float quality) {
    if (!std::isfinite(quality)) return MAX_QUALITY;
    return std::clamp(int(std::clamp(quality, float(MIN_QUALITY), float(MAX_QUALITY))), MIN_QUALITY, MAX_QUALITY);
}

bool TextureIO::TextureExists(std::string_view fileName, std::string_view directoryName) {
    const std::string name = NameOf(fileName, directoryName);
    // The name check comes first, so a name that fails it never reaches the file lookup and simply
    // counts as missing.
    return engine::Files::IsValidName(name) && DataFolder().Exists(name);
}

std::shared_ptr<engine::Texture> TextureIO::LoadTexture(std::string_view fileName, std::string_view directoryName,
                                                        int width, int height) {
    const std::string name = NameOf(fileName, directoryName);
    const auto bytes = DataFolder().Read(name);
    if (!bytes) {
        Log::Warn("Picture {} could not be read", name);
        return nullptr;
    }
    auto picture = engine::Image::Decode(*bytes);
    if (!picture) {
        Log::Warn("Picture {} is not a PNG or JPEG picture", name);
        return nullptr;
    }
    engine::TextureSettings settings;
    // Decided by the name alone, not by the decoded content: JPEG data stored under a ".png" name
    // gets mipmaps too.
    settings.mipmaps = IsPng(fileName);
    return engine::Texture::FromImage(std::move(*picture), settings, std::string(fileName));
}

std::optional<std::string> TextureIO::SaveTexture(const engine::Image& picture, std::string_view fileName,
                                                  std::string_view directoryName, float quality) {
    std::string bytes = picture.EncodeJpeg(JpegQuality(quality));
    const std::string name = NameOf(fileName, directoryName);
    if (!DataFolder().Write(name, bytes)) {
        Log::Warn("Picture {} could not be written", name);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> TextureIO::SaveTexture(const engine::Texture& texture, std::string_view fileName,
                                                  std::string_view directoryName, float quality) {
    // Reads the pixels back from the texture, then takes the same path as an image in memory.
    return SaveTexture(texture.ReadPixels(), fileName, directoryName, quality);
}

void TextureIO::RenameTexture(std::string_view oldName, std::string_view newName, std::string_view folder) {
    if (TextureExists(oldName, folder) && !TextureExists(newName, folder))
        DataFolder().Move(NameOf(oldName, folder), NameOf(newName, folder));
}

void TextureIO::DeleteTexture(std::string_view fileName, std::string_view folder) {
    if (TextureExists(fileName, folder)) DataFolder().Delete(NameOf(fileName, folder));
}

std::optional<std::string> TextureIO::SaveThumbnailEDITOR(const engine::Image& picture, std::string_view fileName,
                                                          float quality) {
    // The name must be a plain file name: "a/b.png" is refused, so the picture lands directly in
    // the thumbnail folder.
    if (!engine::Files::IsValidName(fileName) || fileName.find('/') != std::string_view::npos) {
        Log::Warn("A thumbnail cannot be called {}", fileName);
        return std::nullopt;
    }
    // Into the game's source pictures, so that the next build bakes it; only where a developer set them.
    const std::optional<std::filesystem::path> source = Settings::SourceAssetsFolder();
    if (!source) {
        Log::Warn("No source assets folder is set: the map picture {} is not written", fileName);
        return std::nullopt;
    }
    std::string bytes = IsPng(fileName) ? picture.EncodePng() : picture.EncodeJpeg(JpegQuality(quality));
    engine::Files pictures(*source / THUMBNAIL_RESOURCES);
    if (!pictures.Write(fileName, bytes)) return std::nullopt;
    return bytes;
}

} // namespace game
