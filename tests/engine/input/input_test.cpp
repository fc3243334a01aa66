// Components read the frame's input through the engine, after the physics steps and before update.
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/scene/component.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts the press and release edges that Update sees, each true adding one. `at` is written only
// while the button is held, so it keeps the last held position through the release.
class PressCounter : public Component {
public:
    int presses = 0, releases = 0;
    Vec2 at{0};

protected:
    void Update() override {
        presses += Input::MouseButtonDown(0);
        releases += Input::MouseButtonUp(0);
        if (Input::MouseButton(0)) at = Input::MousePosition();
    }
};

} // namespace

TEST(Input, ComponentsSeeAScriptedClickInTheirUpdate) {
    testing_support::TempAssets assets;
    auto owned = std::make_unique<ScriptedInputSource>();
    // Moving the unique_ptr into the options does not move the source itself, so this reference
    // stays good after `owned` is empty.
    ScriptedInputSource& script = *owned;
    EngineOptions options = assets.Options();
    options.input = std::move(owned);
    Engine engine(std::move(options));

    PressCounter& counter = SceneObject::Create("Counter").AddComponent<PressCounter>();
    script.PointerDown(640, 100);
    script.PointerUp(640, 100);
    // Both events are already queued, yet this frame delivers only the press, at y 720 - 100 =
    // 620; the release comes with the next.
    engine.RunFrame();
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(counter.releases, 0);
    EXPECT_EQ(counter.at, Vec2(640, 620));
    engine.RunFrame();
    EXPECT_EQ(counter.releases, 1);
    EXPECT_EQ(&Input::System(), &engine.input());
}
