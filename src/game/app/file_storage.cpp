/*
 * Keeps a map of values in memory and moves it to and from its text file as a whole. The
 * constructor reads the file; AddToStorage changes only the map, so SaveToFile must follow for a
 * change to last. Saving turns the map into a value graph and then into text, and reading undoes
 * these steps in reverse order.
 */
#include "game/app/file_storage.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "game/app/nrbf_codec.h"
#include "game/app/preferences_helper.h"

#include <string_view>

namespace game {

namespace {

// The text is written as UTF-8 with a byte-order mark, as the older build wrote it.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
using Store = std::map<std::string, engine::NrbfValue>;

} // namespace

// `path` is built from the member, since `name` has been moved from by then; this needs `fileName`
// to be declared before `path`.
FileStorage::FileStorage(std::string name) : fileName(std::move(name)), path(fileName + ".txt") { ReadFromFile(); }

bool FileStorage::AddToStorage(const std::string& key, engine::NrbfValue object, bool overridePreviousValue) {
    const auto found = savedObjects.find(key);
    if (found == savedObjects.end()) {
        savedObjects.emplace(key, std::move(object));
        return true;
    }
    if (!overridePreviousValue) return false;
    found->second = std::move(object);
    return true;
}

// The pointer leads into the map: adding other keys leaves it valid, but ReadFromFile replaces the
// entries and ends its life.
const engine::NrbfValue* FileStorage::GetObjectFromStorage(const std::string& key) const {
    const auto found = savedObjects.find(key);
    return found == savedObjects.end() ? nullptr : &found->second;
}

bool FileStorage::SaveToFile() const {
    const std::string text = PreferencesHelper::Encode(NrbfCodec<Store>::Write(savedObjects));
    // The name is checked first, so an invalid one is never passed to Write and counts as a failed
    // save.
    if (!engine::Files::IsValidName(path) ||
        !engine::Engine::Current().files().Write(path, std::string(BYTE_ORDER_MARK) + text + "\n")) {
        engine::Log::Warn("FileStorage: could not write {}", path);
        return false;
    }
    return true;
}

void FileStorage::ReadFromFile() {
    if (!engine::Files::IsValidName(path)) return;
    const std::optional<std::string> bytes = engine::Engine::Current().files().Read(path);
    if (!bytes) return;
    std::string_view line(*bytes);
    if (line.starts_with(BYTE_ORDER_MARK)) line.remove_prefix(BYTE_ORDER_MARK.size());
    // Text after the first line break is ignored; with no break, the whole text is the line.
    line = line.substr(0, line.find_first_of("\r\n"));
    Store read;
    const std::optional<engine::NrbfValue> graph = PreferencesHelper::Decode(line);
    if (!graph || !NrbfCodec<Store>::Read(*graph, read)) {
        engine::Log::Warn("FileStorage: {} does not hold a store; it reads as empty", path);
        // Drops whatever a failed Read may already have put into the local map.
        read.clear();
    }
    savedObjects = std::move(read);
}

} // namespace game
