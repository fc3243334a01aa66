/*
 * Builds an engine that reads scripted input and keeps a pointer through which callers steer it.
 */
#include "drive_engine.h"

#include "engine/input/scripted_input_source.h"

namespace drive {

DriveEngine::DriveEngine(std::filesystem::path dataFolder) {
    auto input = std::make_unique<engine::ScriptedInputSource>();
    // Taken before the move below leaves `input` null.
    _input = input.get();
    engine::EngineOptions options;
    options.input = std::move(input);
    options.dataFolder = std::move(dataFolder);
    _engine = std::make_unique<engine::Engine>(std::move(options));
}

} // namespace drive
