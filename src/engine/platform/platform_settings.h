#pragma once
/// The settings that the platform hands the game through its environment. The game takes no arguments
/// and has no configuration file; these are read once, when the engine starts.
///
/// | variable              | meaning                                                        |
/// |-----------------------|----------------------------------------------------------------|
/// | `COGWRIGHTS_EDITION`  | which edition this is; `none` when unset                       |
/// | `COGWRIGHTS_SERVER`   | the address of the game server's discovery script              |
/// | `COGWRIGHTS_KEY`      | the key shared with the game server, for signing requests      |
/// | `COGWRIGHTS_DEV=1`    | counts as the development environment                          |
/// | `COGWRIGHTS_OLD_DATA_FOLDER` | a folder where an older build kept its data, to recover |
/// | `COGWRIGHTS_SOURCE_ASSETS` | the source `assets/` folder that developer tools write into |
/// | `COGWRIGHTS_<NAME>`   | any further address or secret, read with `Value("<NAME>")`     |
///
/// Secrets live only here and in memory: never log them, show them or store them.

#include "engine/platform/environment.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PlatformSettings {
public:
    static constexpr std::string_view PREFIX = "COGWRIGHTS_";
    static constexpr std::string_view DEFAULT_EDITION = "none";

    explicit PlatformSettings(const Environment& environment = Environment::System());

    const std::string& Edition() const { return _edition; }
    /// The discovery address, or empty when none is set (then the game stays offline).
    const std::string& ServerAddress() const { return _server; }
    /// The shared request key, or empty when none is set.
    const std::string& Key() const { return _key; }
    bool IsDevelopment() const { return _development; }
    /// The folder, ending in "/", where an older build of the game kept what it wrote, so that the game
    /// can find data left there; empty when none is set.
    const std::string& OldDataFolder() const { return _oldDataFolder; }

    /// The setting `COGWRIGHTS_<name>`, for example `Value("STORE")`; nothing when it is unset or empty.
    /// `name` is written in upper case with underscores, as the variable is.
    std::optional<std::string> Value(std::string_view name) const;

    /// The player's language as the same environment's locale gives it (see `SystemLanguage`).
    std::string Language() const;

private:
    Environment _environment;
    std::string _edition;
    std::string _server;
    std::string _key;
    bool _development = false;
    std::string _oldDataFolder;
};

} // namespace engine
