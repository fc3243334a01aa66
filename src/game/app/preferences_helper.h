#pragma once
/// Small records kept in one preference text each.
///
///     PreferencesHelper::SaveObject(SerializableColor(color), "LocalUserAvatarColor");
///     if (auto stored = PreferencesHelper::LoadObject<SerializableColor>("LocalUserAvatarColor")) ...
///
/// The text is the Base64 of the record's binary serialization stream in the MS-NRBF format (a header,
/// the library, one class record with its members, the end), followed by zero bytes up to the size of
/// the buffer it was written into: 256 bytes, doubled as often as the stream needs. A reader stops at
/// the end record and ignores the zeros. It checks every length and type it reads and builds only the
/// records it knows, so a damaged or foreign value is nothing, never a crash.
///
/// So far the store knows one record, `SerializableColor`.

#include "game/app/serializable_color.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class PreferencesHelper {
public:
    /// Stores the record under the key and saves the preferences at once. Nothing for an empty key.
    static void SaveObject(const SerializableColor& color, std::string_view preferencesKey);

    /// The record stored under the key; nothing when the key is missing (silently) or its value is
    /// empty, not Base64, or not a stream of that record (with a log line).
    template <typename T>
    static std::optional<T> LoadObject(std::string_view preferencesKey);

    /// The stored text of a record, and back: for the tests of the format.
    static std::string Encode(const SerializableColor& color);
    static std::optional<SerializableColor> DecodeColor(std::string_view text);
};

template <>
std::optional<SerializableColor> PreferencesHelper::LoadObject<SerializableColor>(std::string_view preferencesKey);

} // namespace game
