// Shader names: short names and names in folders of their own both live under "Shaders/".
#include "engine/render/shader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ShaderName, EveryNameIsFoundUnderTheShadersFolder) {
    EXPECT_EQ(Shader::ResourceName("Sprite"), "Shaders/Sprite");
    EXPECT_EQ(Shader::ResourceName("Unlit/UnlitAlphaWithFade"), "Shaders/Unlit/UnlitAlphaWithFade");
    EXPECT_EQ(Shader::ResourceName("Shaders/Sprite"), "Shaders/Sprite");
}

} // namespace
} // namespace engine
