#include "game/app/preferences_helper.h"

#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace game {
namespace {

using engine::Log;

// Record types of the stream.
constexpr uint8_t HEADER = 0x00;
constexpr uint8_t CLASS_WITH_MEMBERS_AND_TYPES = 0x05;
constexpr uint8_t BINARY_LIBRARY = 0x0C;
constexpr uint8_t MESSAGE_END = 0x0B;
// How a member's type is told.
constexpr uint8_t BINARY_TYPE_PRIMITIVE = 0;
constexpr uint8_t PRIMITIVE_SINGLE = 11;

constexpr int32_t ROOT_ID = 1;
constexpr int32_t HEADER_ID = -1;
constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t LIBRARY_ID = 2;
constexpr std::string_view LIBRARY_NAME = "Cogwrights, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view COLOR_CLASS = "SerializableColor";
/// The buffer a stream is written into starts at this many bytes and doubles when full.
constexpr size_t FIRST_CAPACITY = 256;
/// More members than any record of ours has means the stream is not one of ours.
constexpr int32_t MAX_MEMBERS = 64;
constexpr size_t MAX_NAME = 1024;

class StreamWriter {
public:
    void Byte(uint8_t value) { _bytes.push_back(char(value)); }
    void Int(int32_t value) { Raw(std::bit_cast<std::array<char, 4>>(value)); }
    void Float(float value) { Raw(std::bit_cast<std::array<char, 4>>(value)); }
    /// A length in 7-bit groups, low first, then the UTF-8 bytes.
    void String(std::string_view text) {
        for (size_t length = text.size();; length >>= 7) {
            Byte(uint8_t((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
            if (length <= 0x7f) break;
        }
        _bytes.append(text);
    }
    /// The whole buffer, zeros after the stream included.
    std::string Buffer() const {
        size_t capacity = FIRST_CAPACITY;
        while (capacity < _bytes.size()) capacity *= 2;
        std::string buffer = _bytes;
        buffer.resize(capacity, '\0');
        return buffer;
    }

private:
    template <size_t N>
    void Raw(const std::array<char, N>& bytes) {
        static_assert(std::endian::native == std::endian::little, "the stream is little-endian");
        _bytes.append(bytes.data(), N);
    }
    std::string _bytes;
};

/// Reads a stream without ever reading past its end: any fault makes every later read fail.
class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : _bytes(bytes) {}

    bool Ok() const { return _ok; }
    void Fail() { _ok = false; }

    uint8_t Byte() {
        if (!Has(1)) return 0;
        return uint8_t(_bytes[_at++]);
    }
    int32_t Int() { return Raw<int32_t>(); }
    float Float() { return Raw<float>(); }
    std::string String() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t part = Byte();
            if (!_ok || shift > 28) return Fail(), std::string();
            length |= size_t(part & 0x7f) << shift;
            if (!(part & 0x80)) break;
        }
        if (length > MAX_NAME || !Has(length)) return Fail(), std::string();
        std::string text(_bytes.substr(_at, length));
        _at += length;
        return text;
    }

private:
    bool Has(size_t count) {
        if (_ok && _bytes.size() - _at >= count) return true;
        _ok = false;
        return false;
    }
    template <typename T>
    T Raw() {
        if (!Has(sizeof(T))) return T{};
        std::array<char, sizeof(T)> bytes;
        std::memcpy(bytes.data(), _bytes.data() + _at, sizeof(T));
        _at += sizeof(T);
        return std::bit_cast<T>(bytes);
    }

    std::string_view _bytes;
    size_t _at = 0;
    bool _ok = true;
};

/// One object of a class whose members are all 32-bit floats.
struct FloatObject {
    std::string className;
    std::map<std::string, float, std::less<>> members;
};

std::string WriteStream(std::string_view className, const std::vector<std::pair<std::string_view, float>>& members) {
    StreamWriter out;
    out.Byte(HEADER);
    out.Int(ROOT_ID);
    out.Int(HEADER_ID);
    out.Int(MAJOR_VERSION);
    out.Int(0);

    out.Byte(BINARY_LIBRARY);
    out.Int(LIBRARY_ID);
    out.String(LIBRARY_NAME);

    out.Byte(CLASS_WITH_MEMBERS_AND_TYPES);
    out.Int(ROOT_ID);
    out.String(className);
    out.Int(int32_t(members.size()));
    for (const auto& member : members) out.String(member.first);
    for (size_t i = 0; i < members.size(); ++i) out.Byte(BINARY_TYPE_PRIMITIVE);
    for (size_t i = 0; i < members.size(); ++i) out.Byte(PRIMITIVE_SINGLE);
    out.Int(LIBRARY_ID);
    for (const auto& member : members) out.Float(member.second);

    out.Byte(MESSAGE_END);
    return out.Buffer();
}

/// The root object of a stream, when it is an object of floats; nothing for anything else.
std::optional<FloatObject> ReadStream(std::string_view bytes) {
    StreamReader in(bytes);
    if (in.Byte() != HEADER) return std::nullopt;
    const int32_t rootId = in.Int();
    in.Int(); // header id
    if (in.Int() != MAJOR_VERSION) return std::nullopt;
    in.Int(); // minor version

    std::optional<FloatObject> root;
    while (in.Ok()) {
        switch (in.Byte()) {
        case BINARY_LIBRARY:
            in.Int();
            in.String();
            break;
        case CLASS_WITH_MEMBERS_AND_TYPES: {
            FloatObject object;
            const int32_t objectId = in.Int();
            object.className = in.String();
            const int32_t count = in.Int();
            if (!in.Ok() || count < 0 || count > MAX_MEMBERS) return std::nullopt;
            std::vector<std::string> names(static_cast<size_t>(count));
            for (auto& name : names) name = in.String();
            for (int32_t i = 0; i < count; ++i)
                if (in.Byte() != BINARY_TYPE_PRIMITIVE) return std::nullopt;
            for (int32_t i = 0; i < count; ++i)
                if (in.Byte() != PRIMITIVE_SINGLE) return std::nullopt;
            in.Int(); // library id
            for (const auto& name : names) object.members.insert_or_assign(name, in.Float());
            if (!in.Ok() || root) return std::nullopt; // one object per stream
            if (objectId != rootId) return std::nullopt;
            root = std::move(object);
            break;
        }
        case MESSAGE_END:
            if (in.Ok()) return root;
            return std::nullopt;
        default:
            return std::nullopt; // a record we do not build
        }
    }
    return std::nullopt;
}

void LogUnreadable(std::string_view key) { Log::Warn("Could not load object. String matching key {} was empty", key); }

} // namespace

std::string PreferencesHelper::Encode(const SerializableColor& color) {
    return engine::Base64::Encode(
        WriteStream(COLOR_CLASS, {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}));
}

std::optional<SerializableColor> PreferencesHelper::DecodeColor(std::string_view text) {
    const auto bytes = engine::Base64::Decode(text);
    if (!bytes) return std::nullopt;
    const auto object = ReadStream(*bytes);
    if (!object || object->className != COLOR_CLASS) return std::nullopt;
    SerializableColor color;
    for (auto [name, field] : {std::pair{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}}) {
        const auto member = object->members.find(std::string_view(name));
        if (member == object->members.end()) return std::nullopt;
        *field = member->second;
    }
    return color;
}

void PreferencesHelper::SaveObject(const SerializableColor& color, std::string_view preferencesKey) {
    if (preferencesKey.empty()) {
        Log::Warn("Could not save object. Keystring was empty.");
        return;
    }
    auto& prefs = engine::Engine::Current().preferences();
    prefs.SetString(preferencesKey, Encode(color));
    prefs.Save();
}

template <>
std::optional<SerializableColor> PreferencesHelper::LoadObject<SerializableColor>(std::string_view preferencesKey) {
    const auto& prefs = engine::Engine::Current().preferences();
    if (!prefs.HasKey(preferencesKey)) return std::nullopt;
    auto color = DecodeColor(prefs.GetString(preferencesKey));
    if (!color) LogUnreadable(preferencesKey);
    return color;
}

} // namespace game
