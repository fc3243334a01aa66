#pragma once
/// A picture on the graphics card.
///
/// Colours are stored with premultiplied alpha, so that scaled and mipmapped edges blend without dark
/// fringes. A texture knows its size at once and is uploaded when first drawn, so layout and bounds work
/// with no graphics device (drive runs without one until a picture is asked for).
///
/// A texture made from a file's bytes reads only the size from them at first, and decodes the pixels when
/// they are first needed: a scene pays for the pictures it shows, not for every picture that its templates
/// name (a hidden popup, another language's sign). Once uploaded it lets its pixels go and keeps the bytes,
/// from which it decodes them again if the graphics context is lost or someone asks for them.
///
/// The card holds such pictures up to a budget: past it, the ones drawn longest ago (never one drawn in
/// the frame being drawn) give their card memory back, and are decoded again from their bytes when they
/// are next drawn. A game that walks through every scene so holds about one scene's pictures, not all.

#include "engine/render/image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    /// PNG or JPEG bytes. Bytes that do not decode give the 8 x 8 placeholder and a warning: a broken
    /// picture must never stop the game. (When only the pixels after a readable header are broken, that is
    /// found, and the texture becomes the placeholder, when they are first decoded.)
    static std::shared_ptr<Texture> FromBytes(std::string_view bytes, std::string name = {},
                                              const TextureSettings& settings = {});
    /// The picture resource of that name ("Parts/Cog/Wheel"), shared while anyone holds it. A missing or
    /// broken picture gives the placeholder and one warning.
    static std::shared_ptr<Texture> Load(std::string_view name, const TextureSettings& settings = {});
    /// A texture that a camera draws into (no mipmaps, clamped).
    static std::shared_ptr<Texture> CreateTarget(int width, int height, std::string name = {});
    /// Decodes, side by side on the machine's cores, the pixels of those of `textures` (null ones skipped)
    /// that wait for them before their upload, so that a scene's first picture costs its longest decode
    /// rather than the sum of them. With a graphics device they are uploaded here too, in rounds, so that
    /// only a round's pixels are in memory at once. Warnings for broken ones are given on the calling thread.
    static void DecodeAll(std::vector<const Texture*> textures);
    /// Plain white, 1 x 1: what untextured drawing samples.
    static const std::shared_ptr<Texture>& White();
    /// Textures alive now, shared or not, for leak checks.
    static size_t LiveCount();
    /// Bytes on the graphics card of the pictures that can be decoded again from their files' bytes,
    /// mipmaps included, and the budget they are held to.
    static size_t DecodableBytesOnCard();
    static constexpr size_t CARD_BUDGET_BYTES = size_t(96) << 20;
    /// Starts a frame: what is drawn from now on is what the frame needs, and stays on the card.
    static void StartFrame();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Whether the pixels are in memory now (a texture from a file's bytes has none until first needed).
    bool HasPixelsInMemory() const { return !_pending.IsEmpty(); }
    bool IsTarget() const { return _isTarget; }
    /// Every pixel fully covered. Known once the picture is on the card; false before that, for a picture
    /// whose rows were edited there, and for a target.
    bool IsOpaque() const { return _height > 0 && _opaqueRows == std::pair{0, _height}; }
    /// The longest run of rows in which every pixel is fully covered, as [first, end), counted from the
    /// bottom as texture coordinates are; known when `IsOpaque` is.
    std::pair<int, int> OpaqueRows() const { return _opaqueRows; }
    /// Whether the graphics card holds the pixels as they are now.
    bool IsOnCard() const;
    const TextureSettings& Settings() const { return _settings; }

    /// Replaces the pixels (straight alpha); uploaded at the next draw.
    void SetPixels(Image image);
    /// The pixels as they will be uploaded (premultiplied), to change in place; uploaded at the next draw.
    Image& EditPixels();
    /// The same, for a change to rows `top` up to `bottom` only (counted from the top, `bottom` not
    /// included): a picture already on the card has just those rows uploaded again, as a glyph atlas
    /// needs, whose page is megabytes and whose new glyphs take a strip of it.
    Image& EditRows(int top, int bottom);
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
    /// The pixels to upload, decoded from the bytes first when they are not in memory.
    const Image& Pixels() const;
    /// Whether the pixels must be decoded from the bytes before the next upload.
    bool WaitsForPixels() const;
    /// Takes pixels decoded from the bytes (premultiplied), or the placeholder when they did not decode.
    void TakeDecoded(std::optional<Image> image) const;
    /// Uploads the rows changed since the last upload of a picture already on the card.
    void UploadChangedRows() const;
    /// Counts an upload that can be decoded again against the budget, or stops counting it.
    void CountOnCard() const;
    void StopCountingOnCard() const;
    /// Gives back the card memory of the pictures drawn longest ago while the budget is exceeded.
    static void KeepToBudget();

    std::string _name;
    mutable int _width = 0, _height = 0; // a broken file's become the placeholder's when it is decoded
    TextureSettings _settings;
    bool _isTarget = false;
    /// The file's bytes, for a texture that was made from them and not changed since.
    mutable std::shared_ptr<const std::string> _encoded;
    mutable Image _pending; // premultiplied; of a texture with bytes, only from decoding until uploaded
    mutable bool _dirty = true;
    mutable std::pair<int, int> _opaqueRows{0, 0};
    mutable int _changedTop = 0, _changedBottom = 0; // rows to upload again, when not all are
    mutable uint32_t _handle = 0;
    mutable uint32_t _framebuffer = 0;
    mutable uint64_t _generation = 0;
    mutable uint64_t _drawnInFrame = 0;
    mutable size_t _bytesOnCard = 0; // counted against the budget while non-zero
};

} // namespace engine
