/*
 * Copies the named settings into members at construction; `Value` and `Language` ask the kept
 * `Environment` again at each call.
 */
#include "engine/platform/platform_settings.h"

#include "engine/platform/system_language.h"

namespace engine {

PlatformSettings::PlatformSettings(const Environment& environment) : _environment(environment) {
    _edition = Value("EDITION").value_or(std::string(DEFAULT_EDITION));
    _server = Value("SERVER").value_or("");
    _key = Value("KEY").value_or("");
    // Exactly "1" turns this on; "true" does not, nor does an unset variable.
    _development = Value("DEV") == "1";
    _oldDataFolder = Value("OLD_DATA_FOLDER").value_or("");
    // "/old" becomes "/old/", while empty stays empty because it means no folder.
    if (!_oldDataFolder.empty() && _oldDataFolder.back() != '/') _oldDataFolder += '/';
}

std::optional<std::string> PlatformSettings::Value(std::string_view name) const {
    std::string variable(PREFIX);
    variable += name;
    return _environment.Get(variable);
}

std::string PlatformSettings::Language() const { return SystemLanguage(_environment); }

} // namespace engine
