#pragma once
/// Where an older build of the game kept its data, outside today's data folder: the save-folder check
/// (`PersistentDataPathSanityChecker`) looks there for data to recover. It is the platform setting
/// `COGWRIGHTS_OLD_DATA_FOLDER`, ending in "/", or empty when none is set.

#include <string>

namespace game {

class AndroidPathHolder {
public:
    static std::string AndroidLocalDirPath();
    /// Nothing in the game sets or reads it: always empty.
    static std::string AndroidExternalDirPath() { return {}; }
};

} // namespace game
