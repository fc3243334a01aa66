// The app root: one for the whole game, the menu music by the stored setting, the hidden build
// information, and the backgrounds of invention scenes with their music.
#include "../../engine/audio/audio_test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/app/background_manager.h"
#include "game/app/base_components_settings.h"
#include "game/app/game_controller.h"
#include "game/app/game_start.h"
#include "game/app/settings.h"
#include "game/app/sound_manager.h"
#include "game/app/touch_listener.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// The real game from its first scene, on the baked assets.

/// Runs frames until the chapter screen has had one whole frame.
void ReachChapters(engine::Engine& engine) {
    // The limit of 600 frames makes a start that never gets to the menu fail in the caller's
    // checks instead of hanging the test.
    for (int i = 0; i < 600 && engine::Scenes::ActiveName() != "ChapterSelectMenu"; ++i) engine.RunFrame();
}

TEST(AppRoot, AFreshInstallPlaysTheMenuMusicAndRemembersItSwitchedOff) {
    // One data folder serves three starts of the game, so a setting stored by one is found by the
    // next: start 0 plays and switches the music off, start 1 is silent and switches it on, start
    // 2 plays again.
    testing_support::TempAssets data;
    for (int start = 0; start < 3; ++start) {
        // Static settings survive from one turn of the loop to the next, so they are reset to give
        // each start the state of a new process.
        BaseComponentsSettings::Reset();
        engine::EngineOptions options = data.ShippedAssetsOptions();
        engine::Engine engine(std::move(options));
        StartGame(engine);
        ReachChapters(engine);
        engine::SceneObject* root = engine::SceneObject::Find("_GameController");
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->GetComponent<TouchListener>(), nullptr);
        SoundManager* sounds = SoundManager::Instance();
        ASSERT_NE(sounds, nullptr);
        engine.RunFrame();
        engine::AudioSource* music = sounds->MusicSource();
        ASSERT_NE(music, nullptr);
        if (start == 0) {
            EXPECT_TRUE(music->IsPlaying()) << "on by default";
            EXPECT_EQ(music->Clip()->Name(), "Menu");
            root->GetComponent<GameController>()->ToggleMusic(false);
            EXPECT_FALSE(music->IsPlaying());
        } else if (start == 1) {
            EXPECT_FALSE(Settings::allowMusic);
            EXPECT_FALSE(music->IsPlaying()) << "still off after a restart";
            root->GetComponent<GameController>()->ToggleMusic(true);
            EXPECT_TRUE(music->IsPlaying());
        } else {
            EXPECT_TRUE(music->IsPlaying());
        }
        // The root outlives the next scene change.
        engine::Scenes::Load("Empty");
        engine.RunFrames(2);
        // Compares pointers, since a root built again by the new scene would have the same name.
        EXPECT_EQ(engine::SceneObject::Find("_GameController"), root);
    }
    BaseComponentsSettings::Reset();
}

TEST(AppRoot, OneRootForTwoInitializersAndABuildGestureInDevelopment) {
    testing_support::TempAssets assets;
    assets.Write("_GameController.yaml", "name: _GameController\ncomponents:\n  - GameController: {}\n");
    assets.Write("Build/BuildVersionTemplate.yaml", "name: BuildVersionTemplate\n");
    assets.Write("Scenes/Twice.yaml", "objects:\n  - components: [GameControllerInitializer: {}]\n"
                                      "  - components: [GameControllerInitializer: {}]\n");
    auto owned = std::make_unique<engine::ScriptedInputSource>();
    // Taken before ownership moves into the options. Moving the unique_ptr leaves the object where
    // it is, so the reference holds as long as the engine keeps its input source.
    engine::ScriptedInputSource& keys = *owned;
    engine::EngineOptions options = assets.Options();
    options.input = std::move(owned);
    options.environment = engine::Environment::Fixed({{"COGWRIGHTS_DEV", "1"}});
    engine::Engine engine(std::move(options));
    engine::Scenes::Load("Twice");
    engine.RunFrames(2);
    int roots = 0;
    // Each comparison adds 0 or 1. Find would return a single object and so hide a second root.
    for (engine::SceneObject* top : engine.world().Roots()) roots += top->Name() == "_GameController";
    EXPECT_EQ(roots, 1);
    auto* controller = engine::SceneObject::Find("_GameController")->GetComponent<GameController>();

    keys.KeyDown("F12");
    // The checks stand on both sides of the two-second mark: nothing at 1.9 s, the object at 2.1
    // s.
    engine.RunSeconds(1.9);
    EXPECT_EQ(controller->BuildVersionObject(), nullptr);
    engine.RunSeconds(0.2);
    engine::SceneObject* shown = controller->BuildVersionObject();
    ASSERT_NE(shown, nullptr) << "after two seconds of F12";
    // F12 is still down here, at 3.1 s; holding it longer must not make a second object.
    engine.RunSeconds(1);
    EXPECT_EQ(controller->BuildVersionObject(), shown) << "shown once";
    keys.KeyUp("F12");
    // The object appeared between 1.9 and 2.1 s, and the time is now 10.2 s, so it would be at
    // least 8.1 s old.
    engine.RunSeconds(7.1);
    EXPECT_EQ(controller->BuildVersionObject(), nullptr) << "gone after eight seconds";
}

// Builds a small asset tree with two backgrounds that differ in music and light, and a third
// outside EnvironmentParts that no name may reach.
class BackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets.Root() / "Sound/Music");
        // The file names matter, not the sound: the tests tell the pieces apart by clip name.
        for (const char* piece : {"Menu", "Chapter3"})
            ASSERT_TRUE(testfiles::WriteTone(assets.Root() / "Sound/Music" / (std::string(piece) + ".wav"), 1,
                                             SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        assets.Write("EnvironmentParts/BgHills.yaml", "name: BgHills\ncomponents:\n  - BackgroundMusic: {}\n");
        assets.Write("EnvironmentParts/BgTropic.yaml",
                     "name: BgTropic\ncomponents:\n  - BackgroundMusic: {musicClip: Sound/Music/Chapter3}\n"
                     "  - AmbientLighting: {ambientLight: [0.5, 0.5, 0.7, 1]}\n");
        assets.Write("Hidden/BgSecret.yaml", "name: BgSecret\n");
        engine = std::make_unique<engine::Engine>(assets.Options());
        auto& camera = engine::SceneObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        // Set before the SoundManager is added, so that it finds music allowed from its first
        // frame. The setting is static, which is why TearDown switches it off again.
        Settings::allowMusic = true;
        engine::SceneObject::Create("Root").AddComponent<SoundManager>();
        engine->RunFrame();
    }
    void TearDown() override { Settings::allowMusic = false; }
    // Gives an empty string when there is no source, no clip or no sound, so a test can compare
    // names without checking each of these first.
    std::string Playing() {
        engine::AudioSource* music = SoundManager::Instance()->MusicSource();
        return music && music->IsPlaying() && music->Clip() ? music->Clip()->Name() : "";
    }

    testing_support::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(BackgroundTest, OnlyExistingBackgroundsAreShownAndEachPlaysItsMusic) {
    BackgroundManager& backgrounds = *BackgroundManager::Instance();
    EXPECT_EQ(backgrounds.GetCurrentBackgroundName(), "");
    // With nothing shown yet, an empty name brings up the default background, BgHills.
    backgrounds.SetNewBackground("");
    engine->RunFrame();
    EXPECT_EQ(backgrounds.GetCurrentBackgroundName(), "BgHills");
    EXPECT_EQ(Playing(), "Menu") << "a background without a piece plays the menu music";
    engine::SceneObject* hills = engine::SceneObject::Find("BgHills");

    // None of these names may replace the object on show. The first is the current background with
    // a suffix that is ignored, the paths try to leave the folder, and "Hills" lacks the prefix.
    // Falling back to BgHills also changes nothing here, as it is already shown.
    for (const char* name : {"BgHills(Clone)", "", "BgNowhere", "../Hidden/BgSecret", "Hidden/BgSecret", "Hills"}) {
        backgrounds.SetNewBackground(name);
        EXPECT_EQ(engine::SceneObject::Find("BgHills"), hills) << name << ": unchanged";
    }

    backgrounds.SetNewBackground("BgTropic(Clone)");
    // The frame lets the old background go and the new one's music and light take effect before
    // they are checked.
    engine->RunFrame();
    EXPECT_EQ(backgrounds.GetCurrentBackgroundName(), "BgTropic");
    EXPECT_EQ(Playing(), "Chapter3");
    // The third of the four ambientLight numbers in BgTropic.yaml.
    EXPECT_FLOAT_EQ(engine->render().AmbientLight().b, 0.7f);
    EXPECT_EQ(engine::SceneObject::Find("BgHills"), nullptr);
    backgrounds.SetNewBackground("BgNowhere");
    engine->RunFrame();
    // From another background the fallback can be seen: an unknown name leads to BgHills and does
    // not keep BgTropic.
    EXPECT_EQ(backgrounds.GetCurrentBackgroundName(), "BgHills");
    // BgHills sets no light of its own, so a blue of 0.7 here would be left over from BgTropic.
    EXPECT_FLOAT_EQ(engine->render().AmbientLight().b, 1) << "a new background starts from white light";
}

} // namespace
} // namespace game
