// Sources and listeners in scenes: loaded from templates, following game time and their object's life.
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/temp_assets.h"

#include "engine/audio/audio_test_files.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Gives each test its own asset folder and an engine running on it. GoogleTest builds a new
// fixture per test, so the constructor writes sounds and templates first and SetUp then starts the
// engine with everything in place.
class AudioInScenes : public testing::Test {
protected:
    AudioInScenes() {
        std::filesystem::create_directories(assets.Root() / "Sound/SFX");
        // EXPECT and not ASSERT, because ASSERT returns from the function on failure and cannot be
        // used in a constructor.
        EXPECT_TRUE(testfiles::WriteTone(assets.Root() / "Sound/SFX/fuse.wav", 0.5, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        EXPECT_TRUE(testfiles::WriteTone(assets.Root() / "Sound/SFX/plop.ogg", 0.25, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
        // The volume of 1.5 is out of range on purpose: the source must report 1 after loading.
        assets.Write("Parts/Fuse.yaml", R"(name: Fuse
components:
  - AudioSource: {clip: Sound/SFX/fuse, volume: 1.5, pitch: 2}
)");
        assets.Write("Parts/Quiet.yaml", R"(name: Quiet
components:
  - AudioSource: {clip: Sound/SFX/fuse, playOnAwake: false, loop: true}
)");
        // The clip stands on a line of its own, the fourth, so that the reported line can be told
        // from that of the component, the third.
        assets.Write("Parts/Broken.yaml", R"(name: Broken
components:
  - AudioSource:
      clip: Sound/SFX/nowhere
)");
    }
    void SetUp() override { engine = std::make_unique<Engine>(assets.Options()); }

    int FramesPlaying(const AudioSource& source) {
        int frames = 0;
        while (source.IsPlaying() && frames < 1000) {
            engine->RunFrame();
            ++frames;
        }
        return frames;
    }

    // Declared before the engine, and so destroyed after it: the assets outlive the engine that
    // reads them.
    testing_support::TempAssets assets;
    std::unique_ptr<Engine> engine;
};

} // namespace

TEST_F(AudioInScenes, TemplateSourcePlaysOnAwakeAndEndsOnTime) {
    SceneObject* fuse = Templates::Instantiate("Parts/Fuse");
    ASSERT_TRUE(fuse);
    AudioSource* source = fuse->GetComponent<AudioSource>();
    ASSERT_TRUE(source && source->Clip());
    EXPECT_EQ(source->Clip()->Name(), "fuse");
    EXPECT_TRUE(source->IsPlaying()); // at once, before any frame
    EXPECT_EQ(source->Volume(), 1.0f);
    // 0.5 s at pitch 2 lasts 0.25 s, which is 15 frames of 1/60 s.
    EXPECT_EQ(FramesPlaying(*source), 15); // half a second at pitch 2
}

TEST_F(AudioInScenes, DisablingStopsAndEnablingReplays) {
    SceneObject* fuse = Templates::Instantiate("Parts/Fuse");
    AudioSource* source = fuse->GetComponent<AudioSource>();
    // Moves the sound on before it is disabled; otherwise a time of 0 later would not show that it
    // starts over instead of resuming.
    engine->RunFrames(5);
    fuse->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    fuse->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);

    SceneObject* quiet = Templates::Instantiate("Parts/Quiet");
    AudioSource* looping = quiet->GetComponent<AudioSource>();
    EXPECT_FALSE(looping->IsPlaying());
    looping->Play();
    // The clip lasts 30 frames at pitch 1, so after 100 only a looping source can still be
    // playing.
    engine->RunFrames(100);
    EXPECT_TRUE(looping->IsPlaying());
    looping->PlayOneShot(engine->audio().Clip("Sound/SFX/plop"));
    // Must end the loop and the one-shot together, as a "plop" left over would keep IsPlaying()
    // true.
    looping->Stop();
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioInScenes, UnknownSoundInATemplateNamesFileAndLine) {
    // Check reports the unknown clip as text, without an instance being made by the test.
    const std::optional<std::string> error = engine->world().Templates().Check("Parts/Broken");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("Broken.yaml:4"), std::string::npos) << *error;
    EXPECT_NE(error->find("Sound/SFX/nowhere"), std::string::npos) << *error;
}

TEST_F(AudioInScenes, MissingSoundAtRunTimeIsSilentWithOneWarning) {
    int warnings = 0;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    SceneObject& object = SceneObject::Create("Horn");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(engine->audio().Clip("Sound/SFX/honk"));
    source.Play();
    // Asks for the same path a second time: the system remembers the miss, so the count of
    // warnings stays at one. Playing without a clip does nothing.
    source.SetClip(engine->audio().Clip("Sound/SFX/honk"));
    source.Play();
    Log::SetSink(previous);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(warnings, 1);
}

TEST_F(AudioInScenes, ListenerFollowsItsObject) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.transform().SetPosition({0, 2.3, -985});
    camera.AddComponent<AudioListener>();
    // The position is already right before any frame has run, so adding the component takes it
    // over at once.
    EXPECT_EQ(engine->audio().ListenerPosition(), Vec3(0, 2.3, -985));
    camera.transform().SetPosition({4, 2.3, -985});
    // Later moves reach the audio system during a frame, so one is run before the position is read
    // again.
    engine->RunFrame();
    EXPECT_EQ(engine->audio().ListenerPosition(), Vec3(4, 2.3, -985));
}
