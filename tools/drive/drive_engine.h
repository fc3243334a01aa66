#pragma once
// The real game without a window: a virtual clock, a scripted pointer, the player's data folder rule.

#include "engine/engine.h"

#include <filesystem>
#include <memory>

namespace engine {
class ScriptedInputSource;
}

namespace drive {

class DriveEngine {
public:
    /// With the player's data folder, or with `dataFolder` when one is given.
    explicit DriveEngine(std::filesystem::path dataFolder = {});
    engine::Engine& Engine() { return *_engine; }
    engine::ScriptedInputSource& Pointer() { return *_input; }

private:
    engine::ScriptedInputSource* _input = nullptr; // owned by the engine
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace drive
