#pragma once
// One hidden window for every drawing test, with shaders read from the source tree.

#include "engine/core/resources.h"
#include "engine/render/graphics_device.h"
#include "engine/render/shader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::test {

// Kept open until the process ends, never closed: closing unloads the GL driver, whose own small
// allocations the leak checker would then blame on us.
inline GraphicsDevice* SharedDevice() {
    static GraphicsDevice* device = [] {
        Shader::SetSourceProvider([](std::string_view name) -> std::optional<std::string> {
            std::ifstream file(std::string(COGWRIGHTS_SOURCE_DIR) + "/assets/" + std::string(name) + ".glsl");
            if (!file) return std::nullopt;
            std::stringstream text;
            text << file.rdbuf();
            return text.str();
        });
        DisplaySettings settings;
        settings.visible = false;
        return GraphicsDevice::Open(settings).release();
    }();
    return device;
}

/// Tests with no engine read the built assets (for the fonts).
inline void MountBuiltAssets() { Resources::Mount(COGWRIGHTS_ASSET_DIR); }

/// Puts the built fonts into a test's own assets folder, as links.
inline void LinkFonts(const std::filesystem::path& assets) {
    std::filesystem::create_directories(assets / "Fonts");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(COGWRIGHTS_ASSET_DIR) / "Fonts"))
        std::filesystem::create_symlink(entry.path(), assets / "Fonts" / entry.path().filename());
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SharedDevice()) GTEST_SKIP() << "no graphics device";
        MountBuiltAssets();
    }
};

} // namespace engine::test
