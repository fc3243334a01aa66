/*
 * Starts a complete engine on a randomly named scratch folder and clears both away at the end. The
 * drivers and the folder must be ready before the engine is made, and the engine must be gone
 * before its folder is deleted.
 */
#include "fuzz/game_engine.h"

#include "support/game_session.h"

#include <cstdlib>
#include <random>

namespace fuzzing {

GameEngine::GameEngine() {
    // As the test suites run: no display and no sound device needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The final 0 keeps a value that is already set, so the caller's environment can choose
    // another driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::random_device seed;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    _folder = base / ("cogwrights-fuzz-" + std::to_string(seed()));
    std::filesystem::create_directories(_folder);
    engine::EngineOptions options;
    options.assets = COGWRIGHTS_ASSET_DIR;
    options.dataFolder = _folder;
    options.environment = engine::Environment::Fixed({});
    _engine = std::make_unique<engine::Engine>(std::move(options));
}

GameEngine::~GameEngine() {
    _engine.reset();
    testing_support::ForgetGame(); // what the game keeps in statics goes with its engine
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void GameEngine::ClearDataFolder() {
    std::error_code ignored;
    // With an error code given, a folder that cannot be opened yields no entries instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

} // namespace fuzzing
