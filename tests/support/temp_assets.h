#pragma once
// A throwaway folder for tests: assets of their own (templates, scenes, data files) and a data folder,
// so that no test reads or writes the player's real one.

#include "engine/engine.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace testing_support {

class TempAssets {
public:
    TempAssets() {
        std::random_device seed;
        _root = std::filesystem::temp_directory_path() / ("cogwrights-assets-" + std::to_string(seed()));
        std::filesystem::create_directories(_root / "assets");
        std::filesystem::create_directories(_root / "data");
    }
    ~TempAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    /// Writes `contents` to `relativePath` (with its extension) below the assets folder. What was there
    /// goes first, so that a link into the baked folder is replaced, never written through.
    void Write(std::string_view relativePath, std::string_view contents) const {
        const std::filesystem::path file = _root / "assets" / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        std::ofstream(file, std::ios::binary) << contents;
    }
    std::filesystem::path Root() const { return _root / "assets"; }
    std::filesystem::path DataFolder() const { return _root / "data"; }
    /// An engine that reads these assets and writes into this data folder.
    engine::EngineOptions Options() const {
        engine::EngineOptions options;
        options.assets = Root();
        options.dataFolder = DataFolder();
        return options;
    }

#ifdef COGWRIGHTS_ASSET_DIR
    /// An engine that reads the game's own baked assets and writes into this data folder.
    engine::EngineOptions ShippedAssetsOptions() const {
        engine::EngineOptions options;
        options.assets = COGWRIGHTS_ASSET_DIR;
        options.dataFolder = DataFolder();
        return options;
    }
#endif

private:
    std::filesystem::path _root;
};

} // namespace testing_support
