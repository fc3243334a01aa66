#pragma once
/// Small records kept in one preference text each.
///
///     PreferencesHelper::SaveObject(SerializableColor(color), "LocalUserAvatarColor");
///     if (auto stored = PreferencesHelper::LoadObject<SerializableColor>("LocalUserAvatarColor")) ...
///
/// The text is the Base64 of the record's MS-NRBF binary serialization stream (see `nrbf_codec.h` for
/// what a record may hold), followed by zero bytes up to the size of the growable buffer it was written
/// into: 256 bytes or more. A reader stops at the end record and ignores the zeros. It checks every
/// length and type it reads and builds only the records it knows, so a damaged or foreign value is
/// nothing, never a crash.

#include "engine/storage/nrbf_value.h"
#include "game/app/nrbf_codec.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class PreferencesHelper {
public:
    /// Stores the record under the key and saves the preferences at once. Nothing, with a log line, for
    /// no record or an empty key.
    template <typename T>
    static void SaveObject(const T* object, std::string_view preferencesKey) {
        if (!object) return LogNoObject();
        if (preferencesKey.empty()) return LogNoKey();
        Store(Encode(NrbfCodec<T>::Write(*object)), preferencesKey);
    }
    template <typename T>
    static void SaveObject(const T& object, std::string_view preferencesKey) {
        SaveObject(&object, preferencesKey);
    }

    /// The record stored under the key; nothing when the key is missing (silently) or its value is
    /// empty, not Base64, or not a stream of that record (with a log line). The stored text is left as it is.
    template <typename T>
    static std::optional<T> LoadObject(std::string_view preferencesKey) {
        if (!HasKey(preferencesKey)) return std::nullopt;
        T record;
        if (const auto graph = Decode(StoredText(preferencesKey)); graph && NrbfCodec<T>::Read(*graph, record))
            return record;
        LogUnreadable(preferencesKey);
        return std::nullopt;
    }

    /// The stored text of a graph: the Base64 of its stream and the buffer's zeros.
    static std::string Encode(const engine::NrbfValue& graph);
    /// The graph behind a stored text; nothing (with a warning) when it is not Base64 or not a stream.
    static std::optional<engine::NrbfValue> Decode(std::string_view text);

private:
    static void Store(const std::string& text, std::string_view preferencesKey);
    static bool HasKey(std::string_view preferencesKey);
    static std::string StoredText(std::string_view preferencesKey);
    static void LogNoObject();
    static void LogNoKey();
    static void LogUnreadable(std::string_view preferencesKey);
};

} // namespace game
