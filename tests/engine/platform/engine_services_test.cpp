// The engine boots on a virtual clock, a temporary data folder and a fixed environment, and runs its
// services inside the frame.
#include "engine/animation/animation_system.h"
#include "engine/animation/tween_system.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/net/http_client.h"
#include "engine/platform/platform_settings.h"
#include "engine/platform/virtual_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

/// Asks for an address in its first update and notes the frame in which the answer came.
class Asker : public Component {
public:
    static inline int answers = 0;
    uint64_t askedIn = 0, answeredIn = 0;

protected:
    void Update() override {
        if (askedIn) return;
        askedIn = Time::FrameCount();
        Engine::Current().http().Get("", this, [this](const HttpResponse&) {
            answeredIn = Time::FrameCount();
            ++answers;
        });
    }
};

class EngineServices : public testing::Test {
protected:
    EngineOptions Options() {
        EngineOptions options{assets.Root()};
        options.dataFolder = data.Root();
        options.environment = Environment::Fixed({{"COGWRIGHTS_EDITION", "L"}, {"COGWRIGHTS_SERVER", "http://dns"}});
        return options;
    }

    testing_support::TempAssets assets, data;
};

TEST_F(EngineServices, BootOnAVirtualClockAndATemporaryFolder) {
    Engine engine(Options());
    EXPECT_EQ(engine.settings().Edition(), "L");
    EXPECT_EQ(engine.settings().ServerAddress(), "http://dns");
    EXPECT_EQ(engine.files().Root(), data.Root());

    engine.RunFrames(60);
    EXPECT_NEAR(engine.clock().Seconds(), 1.0, 1e-9); // the virtual clock moves a frame at a time
}

TEST_F(EngineServices, PreferencesSaveThemselvesWithinASecondAndAtTheEnd) {
    {
        Engine engine(Options());
        engine.preferences().SetInt("BOOT_BootCount", 1);
        engine.RunFrames(30);
        EXPECT_FALSE(engine.files().Exists("preferences.json"));
        engine.RunFrames(31);
        EXPECT_TRUE(engine.files().Exists("preferences.json"));
        engine.preferences().SetString("Config_CurrentLanguage", "German"); // left for the end
    }
    Engine again(Options());
    EXPECT_EQ(again.preferences().GetInt("BOOT_BootCount"), 1);
    EXPECT_EQ(again.preferences().GetString("Config_CurrentLanguage"), "German");
}

TEST_F(EngineServices, RepliesComeInALaterFrameAndEndWithTheirOwner) {
    Engine engine(Options());
    Asker::answers = 0;
    Asker& kept = SceneObject::Create("Kept").AddComponent<Asker>();
    Ref<Asker> gone = &SceneObject::Create("Gone").AddComponent<Asker>();
    engine.RunFrame();
    ASSERT_EQ(kept.askedIn, 1u);
    SceneObject::Destroy(&gone->object());
    engine.RunFrames(5);

    EXPECT_GT(kept.answeredIn, kept.askedIn);
    EXPECT_FALSE(gone);
    EXPECT_EQ(Asker::answers, 1);
    EXPECT_EQ(engine.http().Pending(), 0u);
}

TEST_F(EngineServices, AnEngineLetGoBeforeALaterOneIsNeverCurrentAgain) {
    // As when a test makes the next engine in place of the last: the new one is made first.
    auto first = std::make_unique<Engine>(Options());
    auto second = std::make_unique<Engine>(Options());
    first.reset();
    ASSERT_EQ(Engine::CurrentOrNull(), second.get());
    EXPECT_EQ(World::CurrentOrNull(), &second->world());
    EXPECT_EQ(AnimationSystem::CurrentOrNull(), &second->animation());
    EXPECT_EQ(TweenSystem::CurrentOrNull(), &second->animation().tweens());

    second.reset();
    EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
    EXPECT_EQ(AnimationSystem::CurrentOrNull(), nullptr);
    EXPECT_EQ(TweenSystem::CurrentOrNull(), nullptr);
}

} // namespace
