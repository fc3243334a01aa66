#pragma once
/// For the developer: when it starts, writes the data folder's path and what it holds to the log.

#include "engine/scene/component.h"

#include <string>

namespace game {

class PrintSaveFiles : public engine::Component {
public:
    /// "----CONTENTS AT " + path, the number and paths of its folders, then of its files, a line each.
    static std::string FilesAt(const std::string& path);

private:
    void Start() override;
};

} // namespace game
