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

#include "engine/core/resources.h"
#include "engine/render/render_fixture.h"

namespace engine {
namespace {

class ShaderAliases : public test::RenderTest {};

TEST_F(ShaderAliases, ASecondNameSharesTheSourceAndMayChangeTheBlend) {
    Shader::SetSourceProvider([](std::string_view name) -> std::optional<std::string> {
        if (name == "Shaders/Glow") return std::string("// blend: additive\n// same as: Unlit\n");
        if (name == "Shaders/Plain") return std::string("// same as: Unlit\n");
        if (name == "Shaders/Lost") return std::string("// same as: Nowhere\n");
        return Resources::ReadText(name, ResourceKind::Shader);
    });
    const auto glow = Shader::Find("Glow");
    const auto plain = Shader::Find("Plain");
    const auto lost = Shader::Find("Lost");
    Shader::SetSourceProvider(nullptr);
    ASSERT_TRUE(glow);
    ASSERT_TRUE(plain);
    EXPECT_EQ(glow->Blend(), BlendMode::Additive);
    EXPECT_EQ(plain->Blend(), BlendMode::Premultiplied);
    EXPECT_FALSE(lost);
}

} // namespace
} // namespace engine
