#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

void Premultiply(Image& image) {
    // Most pixels of a painted picture are opaque or empty: those need no sums.
    uint8_t* p = image.Pixels().data();
    for (uint8_t* end = p + image.Pixels().size(); p != end; p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        if (a == 0) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) p[c] = uint8_t((p[c] * a + 127) / 255);
    }
}

/// The longest run of rows whose every pixel is fully covered, as [first, end).
std::pair<int, int> LongestOpaqueRun(const Image& image) {
    const auto& p = image.Pixels();
    const size_t row = size_t(image.Width()) * 4;
    std::pair<int, int> longest{0, 0};
    int first = 0;
    for (int y = 0; y < image.Height(); ++y) {
        bool opaque = true;
        for (size_t i = size_t(y) * row + 3; i < size_t(y + 1) * row && opaque; i += 4) opaque = p[i] == 255;
        if (!opaque) {
            first = y + 1;
        } else if (y + 1 - first > longest.second - longest.first) {
            longest = {first, y + 1};
        }
    }
    return longest;
}

void Unpremultiply(Image& image) {
    auto& p = image.Pixels();
    for (size_t i = 0; i < p.size(); i += 4) {
        const unsigned a = p[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) p[i + c] = uint8_t(std::min(255u, (p[i + c] * 255 + a / 2) / a));
    }
}

/// The pixels of a file's bytes, premultiplied; nothing if they do not decode. Safe on any thread.
std::optional<Image> DecodePremultiplied(const std::string& bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    if (image) Premultiply(*image);
    return image;
}

/// Textures alive now; they may be made and dropped off the main thread (a decoded thumbnail).
std::atomic<size_t> liveTextures{0};

// The pictures on the card that can be decoded again, for the budget. Only the drawing thread
// uploads, so only it changes these.
uint64_t frameNumber = 1;
std::vector<const Texture*> onCard;
size_t bytesOnCard = 0;

/// What the card holds for a picture: its pixels, and a third more for the mipmaps.
size_t CardBytes(int width, int height, bool mipmaps) {
    const size_t bytes = size_t(width) * size_t(height) * 4;
    return mipmaps ? bytes + bytes / 3 : bytes;
}

} // namespace

Texture::Texture() { ++liveTextures; }

size_t Texture::LiveCount() { return liveTextures.load(); }

size_t Texture::DecodableBytesOnCard() { return bytesOnCard; }

void Texture::StartFrame() { ++frameNumber; }

void Texture::CountOnCard() const {
    if (_bytesOnCard) return;
    _bytesOnCard = CardBytes(_width, _height, _settings.mipmaps);
    bytesOnCard += _bytesOnCard;
    onCard.push_back(this);
}

void Texture::StopCountingOnCard() const {
    if (!_bytesOnCard) return;
    bytesOnCard -= _bytesOnCard;
    _bytesOnCard = 0;
    std::erase(onCard, this);
}

void Texture::KeepToBudget() {
    if (bytesOnCard <= CARD_BUDGET_BYTES) return;
    std::vector<const Texture*> idle;
    for (const Texture* texture : onCard)
        if (texture->_drawnInFrame != frameNumber) idle.push_back(texture);
    std::stable_sort(idle.begin(), idle.end(),
                     [](const Texture* a, const Texture* b) { return a->_drawnInFrame < b->_drawnInFrame; });
    for (const Texture* texture : idle) {
        if (bytesOnCard <= CARD_BUDGET_BYTES) break;
        texture->Release(); // decoded again from its bytes when next drawn
    }
}

std::shared_ptr<Texture> Texture::FromImage(Image image, const TextureSettings& settings, std::string name) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->_name = std::move(name);
    texture->_settings = settings;
    texture->SetPixels(std::move(image));
    return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes, std::string name, const TextureSettings& settings) {
    if (const auto size = Image::DeclaredSize(bytes)) {
        std::shared_ptr<Texture> texture(new Texture());
        texture->_name = std::move(name);
        texture->_settings = settings;
        texture->_width = size->first;
        texture->_height = size->second;
        texture->_encoded = std::make_shared<const std::string>(bytes);
        return texture;
    }
    std::optional<Image> image = Image::Decode(bytes);
    if (!image) {
        Log::WarnOnce(fmt::format("Picture '{}' could not be decoded; drawing a placeholder", name));
        image = Image::Placeholder();
    }
    return FromImage(std::move(*image), settings, std::move(name));
}

std::shared_ptr<Texture> Texture::Load(std::string_view name, const TextureSettings& settings) {
    // One per name, sampling and assets folder, so that a remounted folder is read afresh and a picture
    // that is both tiled and drawn once gets a texture for each.
    static std::unordered_map<std::string, std::weak_ptr<Texture>> loaded;
    const std::string key = Resources::Root().string() + '\n' + std::string(name) + '\n' +
                            char('0' + int(settings.wrap)) + char('0' + int(settings.filter)) +
                            char('0' + int(settings.mipmaps));
    if (auto it = loaded.find(key); it != loaded.end())
        if (auto texture = it->second.lock()) return texture;
    std::shared_ptr<Texture> texture;
    if (auto bytes = Resources::ReadText(name, ResourceKind::Texture)) {
        texture = FromBytes(*bytes, std::string(name), settings);
    } else {
        Log::WarnOnce(fmt::format("Picture '{}' not found; drawing a placeholder", name));
        texture = FromImage(Image::Placeholder(), settings, std::string(name));
    }
    loaded[key] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height, std::string name) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->_name = std::move(name);
    texture->_settings = {TextureWrap::Clamp, TextureFilter::Smooth, false};
    texture->_isTarget = true;
    texture->_width = std::max(1, width);
    texture->_height = std::max(1, height);
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        Image image(1, 1);
        image.Fill(Color::White());
        return FromImage(std::move(image), {TextureWrap::Repeat, TextureFilter::Pixel, false}, "White");
    }();
    return white;
}

Texture::~Texture() {
    Release();
    --liveTextures;
}

void Texture::Release() const {
    if (_generation == GraphicsDevice::ContextGeneration() && GraphicsDevice::Current()) {
        if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
        if (_handle) glDeleteTextures(1, &_handle);
    }
    _handle = _framebuffer = 0;
    _dirty = true;
    StopCountingOnCard();
}

bool Texture::IsOnCard() const {
    return _handle && !_dirty && _changedBottom <= _changedTop && _generation == GraphicsDevice::ContextGeneration() &&
           GraphicsDevice::Current();
}

bool Texture::WaitsForPixels() const {
    return _encoded && _pending.IsEmpty() && (_dirty || _generation != GraphicsDevice::ContextGeneration());
}

void Texture::TakeDecoded(std::optional<Image> image) const {
    if (!image || image->Width() != _width || image->Height() != _height) {
        Log::WarnOnce(fmt::format("Picture '{}' could not be decoded; drawing a placeholder", _name));
        image = Image::Placeholder();
        Premultiply(*image);
        _width = image->Width();
        _height = image->Height();
        _encoded.reset(); // the placeholder stays
    }
    _pending = std::move(*image);
}

const Image& Texture::Pixels() const {
    if (_encoded && _pending.IsEmpty()) TakeDecoded(DecodePremultiplied(*_encoded));
    return _pending;
}

void Texture::DecodeAll(std::vector<const Texture*> textures) {
    // Decoded pixels in memory at once, bytes: a scene's pictures come in rounds of about this much, each
    // uploaded (and let go) before the next round is decoded.
    constexpr size_t ROUND_BYTES = size_t(48) << 20;
    std::erase_if(textures, [](const Texture* texture) { return !texture || !texture->WaitsForPixels(); });
    std::sort(textures.begin(), textures.end());
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    if (textures.size() < 2) return; // one is decoded when it is uploaded
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    for (size_t first = 0; first < textures.size();) {
        size_t end = first, bytes = 0;
        while (end < textures.size() && (end == first || bytes < ROUND_BYTES)) {
            bytes += size_t(textures[end]->_width) * size_t(textures[end]->_height) * 4;
            ++end;
        }
        std::vector<std::optional<Image>> decoded(end - first);
        std::atomic<size_t> next = 0;
        const auto work = [&] {
            for (size_t i = next++; i < decoded.size(); i = next++)
                decoded[i] = DecodePremultiplied(*textures[first + i]->_encoded);
        };
        {
            std::vector<std::jthread> helpers;
            for (size_t i = 1; i < std::min(cores, decoded.size()); ++i) helpers.emplace_back(work);
            work();
        } // the helpers are joined here
        for (size_t i = 0; i < decoded.size(); ++i) {
            const Texture& texture = *textures[first + i];
            texture.TakeDecoded(std::move(decoded[i]));
            if (GraphicsDevice::Current()) texture.Handle();
        }
        first = end;
    }
}

Image& Texture::EditPixels() {
    Pixels();
    _encoded.reset(); // no longer the file's picture: these pixels are the only copy
    StopCountingOnCard();
    _dirty = true;
    _opaqueRows = {}; // until the new pixels are on the card and looked at
    return _pending;
}

Image& Texture::EditRows(int top, int bottom) {
    top = std::clamp(top, 0, _height);
    bottom = std::clamp(bottom, top, _height);
    if (_encoded || _dirty || _isTarget) return EditPixels();
    _opaqueRows = {};
    if (_changedBottom > _changedTop) {
        top = std::min(top, _changedTop);
        bottom = std::max(bottom, _changedBottom);
    }
    _changedTop = top;
    _changedBottom = bottom;
    return _pending;
}

void Texture::SetPixels(Image image) {
    _encoded.reset();
    StopCountingOnCard();
    _opaqueRows = {};
    Premultiply(image);
    _width = image.Width();
    _height = image.Height();
    _pending = std::move(image);
    _dirty = true;
}

uint32_t Texture::Handle() const {
    if (_generation != GraphicsDevice::ContextGeneration()) { // made in a context that is gone
        _handle = _framebuffer = 0;
        _dirty = true;
        _generation = GraphicsDevice::ContextGeneration();
        StopCountingOnCard();
    }
    _drawnInFrame = frameNumber;
    const bool mipmaps = _settings.mipmaps && !_isTarget;
    if (!_dirty && _changedBottom > _changedTop) {
        UploadChangedRows(); // still not opaque: a few changed rows are not worth a look at every pixel
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    if (!_dirty) return _handle;
    if (!_handle) glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _changedTop = _changedBottom = 0;
    if (_isTarget) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        _opaqueRows = {};
    } else {
        // Bottom row first, as GL expects: texture coordinates have v = 0 at the bottom of the picture, the
        // same as for a target that a camera drew. Pixels that can be decoded again are not kept; the
        // others are turned over in place and back, rather than copied.
        Pixels();
        Image flipped = _encoded ? std::exchange(_pending, Image()) : std::move(_pending);
        flipped.FlipVertically();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.Pixels().data());
        _opaqueRows = LongestOpaqueRun(flipped);
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        if (!_encoded) {
            flipped.FlipVertically();
            _pending = std::move(flipped);
        }
    }
    const bool pixel = _settings.filter == TextureFilter::Pixel;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? (pixel ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR)
                            : (pixel ? GL_NEAREST : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, pixel ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = _settings.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    _dirty = false;
    if (_encoded) {
        CountOnCard();
        KeepToBudget();
    }
    return _handle;
}

void Texture::UploadChangedRows() const {
    // The rows in GL's order, bottom first, and where they sit counted from the bottom.
    const int rows = _changedBottom - _changedTop;
    const size_t row = size_t(_width) * 4;
    std::vector<uint8_t> strip(row * size_t(rows));
    for (int y = 0; y < rows; ++y)
        std::memcpy(strip.data() + size_t(rows - 1 - y) * row, _pending.At(0, _changedTop + y), row);
    glBindTexture(GL_TEXTURE_2D, _handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _height - _changedBottom, _width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    strip.data());
    _changedTop = _changedBottom = 0;
}

uint32_t Texture::Framebuffer() const {
    const uint32_t texture = Handle();
    if (!_isTarget) return 0;
    if (!_framebuffer) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("Render target '{}' is incomplete", _name);
    }
    return _framebuffer;
}

Image Texture::ReadPixels() const {
    if (!GraphicsDevice::Current()) {
        Image copy = Pixels();
        Unpremultiply(copy);
        return copy;
    }
    if (!_isTarget) Handle(); // uploaded first: a picture that turns out broken is read at the placeholder's size
    Image image(_width, _height);
    GLuint framebuffer = 0;
    if (_isTarget) {
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    } else {
        // ES 3 cannot read a texture directly: attach it to a framebuffer of its own for the read.
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    image.FlipVertically(); // GL gives the bottom row first

    Unpremultiply(image);
    return image;
}

} // namespace engine
