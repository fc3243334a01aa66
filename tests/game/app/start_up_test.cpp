// The way in, on the real assets: the first scene counts the start and loads the logo; the logo plays its
// jingle over the held-back chapter screen and lets it in after the jingle, or half a second after a tap.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/app/base_components_settings.h"
#include "game/app/game_start.h"
#include "game/app/logo_logic.h"
#include "support/temp_assets.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

// Boots the game on its shipped assets and measures, frame by frame, how the logo gives way to the
// chapter screen. Boot() makes a new engine with scripted input and starts the game, and a test
// then runs frames, taps, and reads the active scene and the LogoLogic component. The preferences
// live in `data`, which stays through a second Boot(), so a restart of the game can be played
// within one test.
class StartUpTest : public ::testing::Test {
protected:
    void Boot() {
        // The old engine goes before the static settings are reset and before the new one is made,
        // so two engines never exist at once.
        engine.reset();
        BaseComponentsSettings::Reset();
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        script = owned.get();
        engine::EngineOptions options = data.ShippedAssetsOptions();
        options.input = std::move(owned);
        engine = std::make_unique<engine::Engine>(std::move(options));
        StartGame(*engine);
    }
    void TearDown() override {
        engine.reset();
        BaseComponentsSettings::Reset();
    }
    /// Seconds of frames until the chapter screen is the active scene, at most `limit`.
    double SecondsUntilChapters(double limit) {
        double waited = 0;
        // The limit ends the wait if the screen never comes; the time returned is then too long
        // for the caller's check.
        while (engine::Scenes::ActiveName() != "ChapterSelectMenu" && waited < limit) {
            engine->RunFrame();
            waited += 1.0 / 60;
        }
        return waited;
    }

    // Declared before the engine so that it is destroyed after it, and kept over several boots so
    // that the counts in the preferences add up.
    testing_support::TempAssets data;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* script = nullptr;
};

TEST_F(StartUpTest, TheLogoPlaysItsJingleThenTheChapterScreenComes) {
    Boot();
    // Two frames take the game from its first scene, which counts the start, to the logo.
    engine->RunFrames(2);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Logo");
    EXPECT_EQ(engine->preferences().GetInt("BOOT_BootCount"), 1);
    // The key must really have been written, not merely read as 0.
    EXPECT_TRUE(engine->preferences().HasKey("useDevServers"));
    EXPECT_EQ(engine->preferences().GetInt("useDevServers"), 0);
    ASSERT_NE(engine::SceneObject::Find("animatedLogo"), nullptr);

    engine->RunSeconds(1);
    auto* logo = engine::SceneObject::Find("LogoLogic")->GetComponent<LogoLogic>();
    EXPECT_TRUE(logo->object().GetComponent<engine::AudioSource>()->IsPlaying()) << "the jingle plays";
    EXPECT_FALSE(logo->IsTransitioning());
    // The jingle lasts 6.19 s; then half a second of fading.
    const double rest = SecondsUntilChapters(10);
    // One second and two frames have already run, so about 5.66 s should remain of the 6.69 s; the
    // tolerance is six frames.
    EXPECT_NEAR(1 + 2.0 / 60 + rest, 6.19 + 0.5, 0.1);

    // The second start uses the same preferences. StartGame alone runs no frame, so the count is
    // still 1 until the first scene gets its turn.
    Boot();
    EXPECT_EQ(engine->preferences().GetInt("BOOT_BootCount"), 1) << "counted when the first scene starts";
    engine->RunFrames(2);
    EXPECT_EQ(engine->preferences().GetInt("BOOT_BootCount"), 2);
}

TEST_F(StartUpTest, ATapFadesAtOnceAndASecondTapChangesNothing) {
    Boot();
    // Far enough before the jingle's end at 6.19 s that only the tap can begin the fade.
    engine->RunSeconds(1.5);
    // Press and release are both scripted before a single frame, which has to see them as a tap.
    script->PointerDown(640, 360);
    script->PointerUp(640, 360);
    engine->RunFrame();
    auto* logo = engine::SceneObject::Find("LogoLogic")->GetComponent<LogoLogic>();
    EXPECT_TRUE(logo->IsTransitioning());
    engine->RunFrames(5);
    script->PointerDown(100, 100);
    script->PointerUp(100, 100);
    const double rest = SecondsUntilChapters(3);
    // Six frames, 0.1 s, ran since the first tap, so about 0.4 s remain. Had the second tap begun
    // the fade again, the sum would be near 0.6 and outside the tolerance.
    EXPECT_NEAR(rest + 6.0 / 60, 0.5, 0.05);
    EXPECT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");
    EXPECT_EQ(engine::SceneObject::Find("animatedLogo"), nullptr);
}

TEST_F(StartUpTest, TheTrayIconsAreBuiltWhileTheLogoPlaysEvenWhenItIsTappedAway) {
    Boot();
    engine->RunFrames(2);
    const engine::TemplateLibrary& library = engine->world().Templates();
    EXPECT_GT(library.QueuedCount(), 0u) << "the icons' templates wait for the logo's spare time";
    // Tapping this early leaves little more than the half second of fading for building the
    // templates.
    script->PointerDown(640, 360);
    script->PointerUp(640, 360);
    size_t leftBeforeChapters = library.QueuedCount();
    for (int frame = 0; frame < 600 && engine::Scenes::ActiveName() != "ChapterSelectMenu"; ++frame) {
        // Read before each frame, so the value left at the end is the count just before the frame
        // that brought in the chapter screen.
        leftBeforeChapters = library.QueuedCount();
        engine->RunFrame();
    }
    EXPECT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");
    EXPECT_EQ(leftBeforeChapters, 0u) << "the chapter screen, which makes the icon cache, finds them all built";
}

// Every beat that can be seen lands with the sound that goes with it: each piece of the logo springs
// into view, and the cog takes off, within a frame of its sound starting
// (the jingle's waits must not let the frames' rounding add up).
TEST_F(StartUpTest, EachBeatOfTheLogoLandsWithItsSound) {
    Boot();
    std::map<std::string, std::vector<double>> heard; // sound -> the game times it started
    // Subscribed before the logo scene is reached, so that none of its sounds is missed.
    engine->audio().clipStarted.Subscribe(
        [&](const engine::AudioClip& clip) { heard[clip.Name()].push_back(engine::Time::Now()); });
    while (engine::Scenes::ActiveName() != "Logo") engine->RunFrame();

    std::map<std::string, double> shown; // piece -> the first frame it is drawn at any size
    std::vector<double> takeOffs;        // frames in which the cog leaves the bench, going up
    double lastY = 0, lastRise = 0;
    while (engine::SceneObject* logo = engine::SceneObject::Find("animatedLogo")) {
        engine->RunFrame();
        // That frame may have removed the logo scene and with it the object `logo` points to, so
        // it is looked up again before use.
        if (!engine::SceneObject::Find("animatedLogo")) break;
        // A piece counts as seen once its scale is above zero; only the first such frame is kept.
        for (const engine::Transform* piece : logo->transform().Children())
            if (piece->LocalScale().x > 0 && !shown.contains(piece->object().Name()))
                shown[piece->object().Name()] = engine::Time::Now();
        const engine::SceneObject* cog = engine::SceneObject::Find("/animatedLogo/Cog");
        const double y = cog->transform().LocalPosition().y, rise = y - lastY;
        // A take-off is a change from falling or resting to rising. Starts within 0.1 s of the
        // last one count as the same hop.
        if (rise > 0 && lastRise <= 0 && (takeOffs.empty() || engine::Time::Now() - takeOffs.back() > 0.1))
            takeOffs.push_back(engine::Time::Now());
        lastY = y;
        lastRise = rise;
    }

    // The small extra absorbs the rounding in times added up frame by frame.
    constexpr double ONE_FRAME = 1.0 / 60 + 1e-6;
    const auto expectBeat = [&](const std::string& sound, size_t nth, double seen, const std::string& what) {
        // A sound never heard has an empty list and fails here instead of being read past its end.
        // The assertion leaves only the lambda, so the other beats are still checked.
        ASSERT_GT(heard[sound].size(), nth) << sound;
        const double sounded = heard[sound][nth];
        EXPECT_NEAR(seen, sounded, ONE_FRAME) << what << " against " << sound << " #" << nth + 1;
    };
    // The next two checks index takeOffs[0] and [1], so the test must stop here if there are
    // fewer.
    ASSERT_GE(takeOffs.size(), 2u);
    expectBeat("Q-hopp1", 0, takeOffs[0], "the cog's first hop");
    expectBeat("Q-hopp2", 0, takeOffs[1], "the cog's second hop");
    expectBeat("Quillomar", 0, shown["Plate"], "the name plate");
    // The sound's count starts at 0 and the pieces' names at 1: the first PopZ belongs to Pop1,
    // the eighth to Pop8.
    for (size_t pop = 0; pop < 8; ++pop)
        expectBeat("PopZ", pop, shown[fmt::format("Pop{}", pop + 1)], fmt::format("pop {}", pop + 1));
    expectBeat("Ballong3", 0, shown["Balloon"], "the balloon");
    expectBeat("KlockspelBlomma1", 0, shown["Flower"], "the flower");
}

TEST(StartUp, EveryEditionBootsToTheChapterScreen) {
    for (const char* edition : {"none", "L", "AMAZON", "MARVELIN", "DODARERO", "STEAM"}) {
        SCOPED_TRACE(edition);
        testing_support::TempAssets data;
        // The settings are static, so without this an edition would start with what the previous
        // one had set.
        BaseComponentsSettings::Reset();
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        engine::ScriptedInputSource& script = *owned;
        engine::EngineOptions options = data.ShippedAssetsOptions();
        options.input = std::move(owned);
        // The edition comes from a fixed environment, so the variables of the machine running the
        // test have no say.
        options.environment = engine::Environment::Fixed({{"COGWRIGHTS_EDITION", edition}});
        engine::Engine engine(std::move(options));
        StartGame(engine);
        engine.RunFrames(3);
        EXPECT_EQ(engine.render().IsFullScreen(), std::string_view(edition) == "STEAM")
            << "only the desktop store's edition fills the screen";
        script.PointerDown(640, 360);
        script.PointerUp(640, 360);
        // 120 frames are 2 s, well under the jingle's length, so the chapter screen can come in
        // time only through the tap.
        for (int i = 0; i < 120 && engine::Scenes::ActiveName() != "ChapterSelectMenu"; ++i) engine.RunFrame();
        EXPECT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");
        EXPECT_EQ(BaseComponentsSettings::AppSuffixName(BaseComponentsSettings::appSuffix), edition);
        engine.RunFrames(2);
        EXPECT_NE(engine::SceneObject::Find("_GameController"), nullptr);
    }
    // Leaves nothing of the last edition to the tests that run afterwards.
    BaseComponentsSettings::Reset();
}

} // namespace
} // namespace game
