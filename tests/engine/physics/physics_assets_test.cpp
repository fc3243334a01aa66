// The layer table and physics materials, as written in data files.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Boots an engine on data files the test has just written and collects the errors it logs. The
// layer names are the same for every test; anything else has to be written before Boot(), since
// the engine reads the layer table while it starts.
class PhysicsAssets : public testing::Test {
protected:
    void SetUp() override {
        assets.Write("Layers.yaml", "names: [Default, Parts, CharacterSense, Goal]\n");
        // Replaces the log's sink and keeps the old one for TearDown. Messages below Error are
        // dropped.
        sink = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The engine goes first, while the sink that points into this fixture is still in place.
        // The error count is reset at the end because some tests provoke errors on purpose.
        engine.reset();
        Log::SetSink(sink);
        Log::ResetErrorCount();
    }
    void Boot() { engine = std::make_unique<Engine>(assets.Options()); }

    testing_support::TempAssets assets;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;
    Log::Sink sink;
};

} // namespace

TEST_F(PhysicsAssets, TheLayerTableKeepsListedPairsApart) {
    assets.Write("Physics/LayerCollisions.yaml", "apart:\n  - [CharacterSense, Goal]\n  - [Parts, Parts]\n");
    Boot();
    const int sense = Layers::NameToLayer("CharacterSense"), goal = Layers::NameToLayer("Goal");
    const int parts = Layers::NameToLayer("Parts");
    EXPECT_FALSE(Physics::LayersCollide(sense, goal));
    // The pair is listed in one order only but holds in both.
    EXPECT_FALSE(Physics::LayersCollide(goal, sense));
    // A layer can be kept apart from itself, and a pair that is not listed, as below, still
    // collides.
    EXPECT_FALSE(Physics::LayersCollide(parts, parts));
    EXPECT_TRUE(Physics::LayersCollide(parts, goal));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PhysicsAssets, AnUnknownLayerInTheTableNamesItsLine) {
    assets.Write("Physics/LayerCollisions.yaml", "apart:\n  - [CharacterSense, Goal]\n  - [Parts, Nowhere]\n");
    Boot();
    ASSERT_EQ(errors.size(), 1u);
    // "Nowhere" stands on the third line of the file, after "apart:" and the first pair.
    EXPECT_NE(errors[0].find("LayerCollisions.yaml:3"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos) << errors[0];
}

TEST_F(PhysicsAssets, MaterialsComeFromAssetsOrAreWrittenInPlace) {
    assets.Write("PhysicsMaterial/Rubber.yaml", "friction: 0.9\nbounciness: 0.7\nbounceCombine: Maximum\n");
    assets.Write("Parts/Ball.yaml", R"(name: Ball
components:
  - BoxCollider: {material: PhysicsMaterial/Rubber}
children:
  - name: Ice
    components:
      - BoxCollider: {material: {friction: 0.05, frictionCombine: Minimum}}
)");
    assets.Write("Parts/Broken.yaml",
                 "name: Broken\ncomponents:\n  - BoxCollider: {material: {friction: 1, grip: 2}}\n");
    Boot();
    // The ball names a material file, while its child Ice writes the values straight into the
    // collider.
    SceneObject* ball = Templates::Instantiate("Parts/Ball");
    ASSERT_NE(ball, nullptr) << (errors.empty() ? "" : errors.front());
    const PhysicsMaterial& rubber = ball->GetComponent<BoxCollider>()->material;
    EXPECT_FLOAT_EQ(rubber.friction, 0.9f);
    EXPECT_FLOAT_EQ(rubber.bounciness, 0.7f);
    EXPECT_EQ(rubber.bounceCombine, Combine::Maximum);
    const PhysicsMaterial& ice = ball->transform().Find("Ice")->object().GetComponent<BoxCollider>()->material;
    EXPECT_FLOAT_EQ(ice.friction, 0.05f);
    EXPECT_EQ(ice.frictionCombine, Combine::Minimum);

    // One unknown key, "grip", is enough to refuse the whole template.
    EXPECT_EQ(Templates::Instantiate("Parts/Broken"), nullptr);
    // Looks through all errors for one that gives both the line and the key, so other messages
    // beside it do no harm.
    const bool named = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("Broken.yaml:3") != std::string::npos && e.find("grip") != std::string::npos;
    });
    EXPECT_TRUE(named) << (errors.empty() ? "" : errors.front());
}
