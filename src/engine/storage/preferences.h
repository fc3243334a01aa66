#pragma once
/// The game's small key-value store: integers, floats and texts under text keys.
///
///     prefs.SetInt("BOOT_BootCount", prefs.GetInt("BOOT_BootCount") + 1);
///     if (prefs.GetString("Config_CurrentLanguage").empty()) ...
///
/// A missing key reads as 0, 0.0 or "" (or the fallback given), and so does a key that holds another
/// kind of value. Nobody has to call `Save`: a change is written by itself about `FLUSH_DELAY` after it
/// was made (the engine calls `Poll` once a frame), and whatever is left when the store goes away. A
/// store file that cannot be read back is logged, kept aside under a new name, and the store starts
/// empty. A float that is not a finite number is kept while the game runs but not saved (the file cannot
/// hold one), so after a restart its key is missing.

#include "engine/platform/clock.h"
#include "engine/storage/files.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
public:
    /// Seconds from the first unsaved change to its writing: changes made together cost one write,
    /// and nothing waits long enough to be lost by a crash.
    static constexpr double FLUSH_DELAY = 1.0;
    static constexpr std::string_view DEFAULT_FILE = "preferences.json";

    /// Loads the store from `fileName` in `files`. Both `files` and `clock` must outlive the store.
    Preferences(Files& files, Clock& clock, std::string fileName = std::string(DEFAULT_FILE));
    /// Writes what is not saved yet.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    /// Each replaces whatever the key held, of any kind.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store now if anything changed. False when the write failed; it is tried again later.
    bool Save();
    /// Writes the store when its oldest unsaved change is `FLUSH_DELAY` old. Once a frame.
    void Poll();
    bool HasUnsavedChanges() const { return _dirty; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Changed();
    void SetAside(std::string_view reason);
    std::string Serialize() const;

    Files& _files;
    Clock& _clock;
    std::string _fileName;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
    double _dirtySince = 0;   // clock seconds of the oldest unsaved change
    bool _saveFailed = false; // the last write failed: warn once until one succeeds
};

} // namespace engine
