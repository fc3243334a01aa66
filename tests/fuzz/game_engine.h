#pragma once
// The real engine for a fuzz harness: the game's baked assets, a virtual clock, a data folder of its
// own, and no window or sound device, made once for a whole fuzzing run.

#include "engine/engine.h"

#include <filesystem>
#include <memory>

namespace fuzzing {

class GameEngine {
public:
    GameEngine();
    ~GameEngine();
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    engine::Engine& operator*() { return *_engine; }
    engine::Engine* operator->() { return _engine.get(); }
    const std::filesystem::path& DataFolder() const { return _folder; }
    /// Empties the data folder, for an input that must start from nothing.
    void ClearDataFolder();

private:
    std::filesystem::path _folder;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace fuzzing
