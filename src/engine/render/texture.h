#pragma once
/// A picture on the graphics card.
///
/// Colours are stored with premultiplied alpha, so that scaled and mipmapped edges blend without dark
/// fringes. A texture knows its size at once and is uploaded when first drawn, so layout and bounds work
/// with no graphics device (drive runs without one until a picture is asked for).

#include "engine/render/image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Smooth, Pixel };

struct TextureSettings {
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Smooth;
    bool mipmaps = true;
};

class Texture {
public:
    /// Takes a straight-alpha image and premultiplies it.
    static std::shared_ptr<Texture> FromImage(Image image, const TextureSettings& settings = {}, std::string name = {});
    /// Decodes PNG or JPEG bytes. Bytes that do not decode give the 8 x 8 placeholder and a warning: a
    /// broken picture must never stop the game.
    static std::shared_ptr<Texture> FromBytes(std::string_view bytes, std::string name = {},
                                              const TextureSettings& settings = {});
    /// The picture resource of that name ("Parts/Cog/Wheel"), shared while anyone holds it. A missing or
    /// broken picture gives the placeholder and one warning.
    static std::shared_ptr<Texture> Load(std::string_view name, const TextureSettings& settings = {});
    /// A texture that a camera draws into (no mipmaps, clamped).
    static std::shared_ptr<Texture> CreateTarget(int width, int height, std::string name = {});
    /// Plain white, 1 x 1: what untextured drawing samples.
    static const std::shared_ptr<Texture>& White();
    /// Textures alive now, shared or not, for leak checks.
    static size_t LiveCount();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsTarget() const { return _isTarget; }
    const TextureSettings& Settings() const { return _settings; }

    /// Replaces the pixels (straight alpha); uploaded at the next draw.
    void SetPixels(Image image);
    /// The pixels as they will be uploaded (premultiplied), to change in place; uploaded at the next draw.
    Image& EditPixels() {
        _dirty = true;
        return _pending;
    }
    /// Reads the pixels back from the graphics card (straight alpha, rows from the top). Needs a device;
    /// without one, gives what was last set.
    Image ReadPixels() const;

    // ---- for the render module: these need the current graphics context
    /// The GL name, uploading first if needed.
    uint32_t Handle() const;
    /// The framebuffer of a target texture.
    uint32_t Framebuffer() const;

private:
    Texture();
    void Release() const;

    std::string _name;
    int _width = 0, _height = 0;
    TextureSettings _settings;
    bool _isTarget = false;
    Image _pending; // straight alpha, kept until uploaded
    mutable bool _dirty = true;
    mutable uint32_t _handle = 0;
    mutable uint32_t _framebuffer = 0;
    mutable uint64_t _generation = 0;
};

} // namespace engine
