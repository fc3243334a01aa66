#pragma once
/// An older keyed store of values in one text file of the data folder, "<fileName>.txt": one line, the
/// Base64 of the binary stream of a dictionary from text keys to values. Nothing in the game makes one;
/// it is kept so that such a file can still be read.
///
///     FileStorage store("Settings");               // reads Settings.txt when it exists
///     store.AddToStorage("volume", engine::NrbfValue::Of(0.5f), true);
///     store.SaveToFile();
///
/// A damaged file is logged and read as an empty store; the file is left as it is until the next save.

#include "engine/storage/nrbf_value.h"

#include <map>
#include <string>

namespace game {

class FileStorage {
public:
    /// Sets the name, then reads the file.
    explicit FileStorage(std::string fileName);

    /// Adds the pair when the key is new; replaces the value of a stored key only when
    /// `overridePreviousValue` is set. Whether the store changed. It does not write the file.
    bool AddToStorage(const std::string& key, engine::NrbfValue object, bool overridePreviousValue);
    /// The stored value, or none for a key that is not stored.
    const engine::NrbfValue* GetObjectFromStorage(const std::string& key) const;

    /// Replaces the file with the whole store. False, with a warning, when it cannot be written.
    bool SaveToFile() const;
    /// Reads the file into the store; a missing file changes nothing, a damaged one empties it.
    void ReadFromFile();

    const std::string& FileName() const { return fileName; }
    /// The file's name in the data folder.
    const std::string& Path() const { return path; }

private:
    std::map<std::string, engine::NrbfValue> savedObjects;
    std::string fileName;
    std::string path;
};

} // namespace game
