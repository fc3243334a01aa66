#pragma once
// One hidden window for every drawing test, with shaders read from the source tree.

#include "engine/render/graphics_device.h"
#include "engine/render/shader.h"

#include <gtest/gtest.h>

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

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SharedDevice()) GTEST_SKIP() << "no graphics device";
    }
};

} // namespace engine::test
