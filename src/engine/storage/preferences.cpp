/*
 * Keeps typed values in a map and mirrors them to one JSON file. The constructor loads the file;
 * setters and deletions change the map and mark it dirty through `Changed`; `Poll` and the
 * destructor lead to `Save`, which writes the whole store as `Serialize` renders it. Loading is
 * all or nothing: one entry that does not fit sends the file to `SetAside` and leaves the map
 * empty.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"

#include <cfloat>
#include <chrono>
#include <cmath>
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// The file is one JSON object with a member per kind, each mapping keys to values. Integers and texts
// are plain JSON; a float is written as the double it widens to, which reads back to the same float.
constexpr const char* INTS = "ints";
constexpr const char* FLOATS = "floats";
constexpr const char* TEXTS = "texts";

template <typename T>
T Read(const std::map<std::string, std::variant<int, float, std::string>, std::less<>>& values, std::string_view key,
       T fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}

} // namespace

Preferences::Preferences(Files& files, Clock& clock, std::string fileName)
    : _files(files), _clock(clock), _fileName(std::move(fileName)) {
    Load();
}

Preferences::~Preferences() { Save(); }

int Preferences::GetInt(std::string_view key, int fallback) const { return Read<int>(_values, key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Read<float>(_values, key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Read<std::string>(_values, key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    // Setting the value a key already holds still counts as a change and leads to a write.
    _values.insert_or_assign(std::string(key), value);
    Changed();
}

void Preferences::SetFloat(std::string_view key, float value) {
    _values.insert_or_assign(std::string(key), value);
    Changed();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    Changed();
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::DeleteKey(std::string_view key) {
    // Deleting a missing key leaves the store unmarked, so it causes no write.
    if (auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
        Changed();
    }
}

void Preferences::DeleteAll() {
    _values.clear();
    Changed();
}

void Preferences::Changed() {
    // Only the first change sets the time, so steady changes cannot put the write off. With
    // changes at 10.0, 10.4 and 10.9 seconds, the first `Poll` from 11.0 on saves them all.
    if (!_dirty) _dirtySince = _clock.Seconds();
    _dirty = true;
}

void Preferences::Poll() {
    if (_dirty && _clock.Seconds() - _dirtySince >= FLUSH_DELAY) Save();
}

bool Preferences::Save() {
    if (!_dirty) return true;
    if (!_files.Write(_fileName, Serialize())) {
        // `_dirty` stays set on failure, so `Poll` tries again; the flag keeps those repeated
        // tries from logging each time.
        if (!_saveFailed) Log::Warn("Preferences could not be saved; trying again shortly");
        _saveFailed = true;
        _dirtySince = _clock.Seconds(); // the next try waits a full delay
        return false;
    }
    _saveFailed = false;
    _dirty = false;
    return true;
}

std::string Preferences::Serialize() const {
    // All three members are created up front, so an empty store still gives a file that `Load`
    // accepts.
    Json json = {{INTS, Json::object()}, {FLOATS, Json::object()}, {TEXTS, Json::object()}};
    for (const auto& [key, value] : _values) {
        if (const int* i = std::get_if<int>(&value))
            json[INTS][key] = *i;
        else if (const float* f = std::get_if<float>(&value)) {
            // JSON has no infinity and no NaN: written, one would spoil the whole file for the next load.
            if (std::isfinite(*f))
                json[FLOATS][key] = double(*f);
            else
                Log::WarnOnce(fmt::format("The preference '{}' is not a finite number and is not saved", key));
        } else
            json[TEXTS][key] = std::get<std::string>(value);
    }
    // Text that is not UTF-8 is written with replacement characters rather than not at all.
    return json.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

void Preferences::Load() {
    const std::optional<std::string> text = _files.Read(_fileName);
    // An unreadable or absent file simply means an empty store, with no warning.
    if (!text) return;

    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests.
    const Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return SetAside("it is not a JSON object");

    // Entries gather in a local map that replaces `_values` only after the last one has passed, so
    // a bad entry halfway leaves nothing half loaded.
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [kind, members] : json.items()) {
        if (!members.is_object()) return SetAside(fmt::format("'{}' is not an object", kind));
        for (const auto& [key, value] : members.items()) {
            // Narrowing must not change an integer: 3000000000 would become -1294967296, so it is
            // refused. Floats may be written as whole numbers but must lie within float range. A
            // value under an unknown kind matches no branch and condemns the file.
            if (kind == INTS && value.is_number_integer() && value.get<int64_t>() == value.get<int>())
                values.insert_or_assign(key, value.get<int>());
            else if (kind == FLOATS && value.is_number() && std::abs(value.get<double>()) <= FLT_MAX)
                values.insert_or_assign(key, value.get<float>());
            else if (kind == TEXTS && value.is_string())
                values.insert_or_assign(key, value.get<std::string>());
            else
                return SetAside(fmt::format("the value of '{}' in '{}' does not fit", key, kind));
        }
    }
    _values = std::move(values);
}

// Moves the file out of the way so that the next save, which uses the same name, does not
// overwrite it. The new name is logged only if the move worked.
void Preferences::SetAside(std::string_view reason) {
    // Cut to whole seconds because `%S` would otherwise print any fraction into the file name.
    const auto stamp = std::chrono::floor<std::chrono::seconds>(_clock.Now());
    const std::string aside = fmt::format("{}.damaged-{:%Y%m%d-%H%M%S}", _fileName, stamp);
    const bool moved = _files.Move(_fileName, aside);
    Log::Warn("Preferences in {} are damaged ({}); starting empty{}", _fileName, reason,
              moved ? fmt::format(", the old file is kept as {}", aside) : std::string());
}

} // namespace engine
