// The logo's light follows a moving part of the logo and is given back as it was.
#include "game/app/gradient_lock.h"

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The material is shared between this test and the light's renderer, so what GradientLock writes
// into it can be read here directly, even after the light is gone.
TEST(GradientLockTest, TheBandMovesWithTheJointAndIsGivenBackAtTheEnd) {
    testing_support::TempAssets temp;
    engine::Engine engine(temp.Options());
    auto material = std::make_shared<engine::Material>("Logo/Gradient");
    material->SetFloat("_Start", 10);
    material->SetFloat("_End", 40);
    engine::SceneObject& joint = engine::SceneObject::Create("Cog");
    joint.transform().SetPosition({5, 2, 0});
    engine::SceneObject& light = engine::SceneObject::Create("Glow");
    // Both numbers live in the shared material rather than in the light, so a shift that is not
    // undone would outlast the light.
    light.AddComponent<engine::SpriteRenderer>().sharedMaterial = material;
    light.AddComponent<GradientLock>().joint = &joint;
    engine.RunFrame();
    EXPECT_EQ(material->GetFloat("_Start"), 10) << "unchanged while the joint rests";

    joint.transform().SetPosition({-30, 52, 0}); // up 50; sideways changes nothing
    engine.RunFrame();
    // The joint's height goes from 2 to 52, so both edges rise by 50: 10 becomes 60 and 40 becomes
    // 90, and the band keeps its width of 30.
    EXPECT_EQ(material->GetFloat("_Start"), 60);
    EXPECT_EQ(material->GetFloat("_End"), 90);

    engine::SceneObject::Destroy(&light);
    engine.RunFrame();
    EXPECT_EQ(material->GetFloat("_Start"), 10);
    EXPECT_EQ(material->GetFloat("_End"), 40);
}

} // namespace
} // namespace game
