#pragma once
// A throwaway assets folder for tests that need their own templates, scenes or data files.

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
        std::filesystem::create_directories(_root);
    }
    ~TempAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    /// Writes `contents` to `relativePath` (with its extension) below the folder.
    void Write(std::string_view relativePath, std::string_view contents) const {
        const std::filesystem::path file = _root / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

} // namespace testing_support
