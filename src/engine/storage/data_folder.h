#pragma once
/// Where the game keeps what it writes: `$XDG_DATA_HOME/cogwrights`, or `~/.local/share/cogwrights` when
/// that is unset (or, as the rule for that variable says, not an absolute path).

#include "engine/platform/environment.h"

#include <filesystem>

namespace engine {

class DataFolder {
public:
    static constexpr const char* NAME = "cogwrights";

    /// The folder by the rule above. It is not created here: `Files` makes it on its first write.
    static std::filesystem::path Default(const Environment& environment = Environment::System());
};

} // namespace engine
