// Effects on the pool of ten sources, found again by their sound; music by name, eased and switchable.
#include "../../engine/audio/audio_test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/app/external_audio_manager.h"
#include "game/app/settings.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

// Plays generated tones through one SoundManager and checks which source carries which sound, how
// loud it is and when it falls silent. Effects share a pool of ten sources, looked up by sound or
// by the source that a play call hands back, while music has a source of its own. Stopping and
// fading act on the sources, and those that have gone silent leave the playing list as frames run,
// so many checks need a frame first. Settings::allowMusic is static and is put back after each
// test.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets.Root() / "Sound/SFX");
        std::filesystem::create_directories(assets.Root() / "Sound/Music");
        // These tones last 2 s and popup below 0.5 s, which lets a returned length tell them
        // apart. cat_hit gets no file on purpose, as tests need a key without a sound.
        for (const char* name : {"Sound/SFX/button_click", "Sound/SFX/fuse", "Sound/SFX/door_hit", "Sound/Music/Menu",
                                 "Sound/Music/Chapter1"})
            ASSERT_TRUE(testfiles::WriteTone(assets.Root() / (std::string(name) + ".wav"), 2.0,
                                             SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        ASSERT_TRUE(testfiles::WriteTone(assets.Root() / "Sound/SFX/popup.wav", 0.5, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        engine = std::make_unique<engine::Engine>(assets.Options());
        Settings::allowMusic = true;
        sounds = &engine::SceneObject::Create("Root").AddComponent<SoundManager>();
        engine->RunFrame();
    }
    void TearDown() override { Settings::allowMusic = false; }

    testing_support::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
    SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, TenSourcesFirstIdleFirstAndTheEleventhIsDropped) {
    // No frame runs between the calls and each tone lasts 2 s, so every call has to take another
    // source.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sounds->PlaySound(SFX::button_click), SoundManager::PLAYED);
    // A refused sound answers with its length in seconds instead of PLAYED, so a caller can tell
    // the two apart.
    EXPECT_FLOAT_EQ(sounds->PlaySound(SFX::popup), 0.5f) << "all busy: the sound's length";
    EXPECT_FALSE(sounds->IsPlayingThisSound(SFX::popup));
    // With no clip there is no length to give, hence 0.
    EXPECT_EQ(sounds->PlaySound(SFX::cat_hit), 0) << "all busy, and no such sound";
    EXPECT_EQ(sounds->PlayingCount(), 10u);

    sounds->StopAllSounds();
    engine->RunFrame();
    EXPECT_EQ(sounds->PlayingCount(), 0u) << "silent sources leave the list at the next frame";
    EXPECT_EQ(sounds->PlaySound(SFX::popup, false, 1, 2, 1), SoundManager::PLAYED);
    EXPECT_FLOAT_EQ(sounds->GetAudioSource(SFX::popup)->Volume(), 0.6f) << "master volume 0.3 x 2";
}

TEST_F(SoundManagerTest, APooledEffectIsFadedAndStoppedByItsOwnSourceWhileOthersPlayTheSameSound) {
    // Both are looped, so neither can end by itself while the other is being faded.
    engine::AudioSource* first = sounds->PlayPooledSound(SFX::fuse, true);
    engine::AudioSource* second = sounds->PlayPooledSound(SFX::fuse, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_TRUE(sounds->IsPlayingOn(second, SFX::fuse));
    EXPECT_FALSE(sounds->IsPlayingOn(second, SFX::popup));

    sounds->FadeOutSound(second, 3);
    // Thirty frames are half a second, enough for the fade to end and the source to leave the
    // list.
    for (int frame = 0; frame < 30; ++frame) engine->RunFrame();
    EXPECT_FALSE(sounds->IsPlayingOn(second, SFX::fuse)) << "gone after a third of a second at 3 a second";
    EXPECT_TRUE(sounds->IsPlayingOn(first, SFX::fuse)) << "the other one hisses on";
    EXPECT_FLOAT_EQ(first->Volume(), SoundManager::MASTER_SFX_VOLUME);

    sounds->StopSound(first);
    // The sound is no longer found as soon as StopSound returns; no frame is run in between.
    EXPECT_FALSE(sounds->IsPlayingThisSound(SFX::fuse));
    sounds->FadeOutSound(first, 3); // a source that plays nothing is left alone
    EXPECT_EQ(sounds->PlayingCount(), 0u);
    for (int i = 0; i < 10; ++i) sounds->PlaySound(SFX::button_click);
    EXPECT_EQ(sounds->PlayPooledSound(SFX::fuse), nullptr) << "all ten busy";
}

TEST_F(SoundManagerTest, KeysThatShareASoundFindEachOtherAndLoopsHoldTheirSource) {
    // Two keys hold the same sound name. The manager searches by that name, so a sound started
    // under one key is found and stopped under the other.
    EXPECT_STREQ(SFX::invention_startStop, SFX::button_click);
    sounds->PlaySound(SFX::invention_startStop);
    EXPECT_TRUE(sounds->IsPlayingThisSound(SFX::button_click));
    sounds->StopSound(SFX::button_click);
    EXPECT_FALSE(sounds->IsPlayingThisSound(SFX::invention_startStop));

    sounds->PlaySound(SFX::fuse, true);
    // Five seconds is more than twice the tone's 2 s, so only looping can keep it going.
    engine->RunSeconds(5);
    EXPECT_TRUE(sounds->IsPlayingThisSound(SFX::fuse)) << "a loop outlasts its sound";
    sounds->FadeOutSound(SFX::fuse, 3);
    // A rate of 3 a second takes 0.05 off per frame. After five frames 0.3 is down to 0.05 and
    // still heard; the sixth reaches zero, and the seventh leaves room for rounding.
    engine->RunFrames(5);
    EXPECT_TRUE(sounds->IsPlayingThisSound(SFX::fuse));
    engine->RunFrames(2);
    EXPECT_FALSE(sounds->IsPlayingThisSound(SFX::fuse)) << "0.3 falls to silence in 0.1 s at a rate of 3";

    // A key without a sound starts silently and reports success.
    EXPECT_EQ(sounds->PlaySound(SFX::cat_hit), SoundManager::PLAYED);
    engine->RunFrame();
    EXPECT_EQ(sounds->PlayingCount(), 0u);
    // Nothing is checked after these two calls: they only have to cope with a key that no source
    // is playing.
    sounds->StopSound(SFX::cat_hit);
    sounds->FadeOutSound(SFX::cat_hit);

    // Silence by design is not a missing sound: nothing plays and nothing is reported.
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so the previous one is put back before the result is
    // checked.
    const engine::Log::Sink previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    EXPECT_EQ(sounds->PlaySound(SFX::windHero_voice), SoundManager::PLAYED);
    engine->RunFrame();
    EXPECT_FALSE(sounds->IsPlayingThisSound(SFX::windHero_voice));
    engine::Log::SetSink(previous);
    // front() is reached only when the check fails, and then the list has an entry.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SoundManagerTest, MusicEasesDownPlaysOnceAndRemembersItsNameWhileOff) {
    engine::AudioSource* music = sounds->MusicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->IsPlaying()) << "loaded, not started";
    sounds->PlayMusic("Menu");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_GT(music->Volume(), 0.98f) << "it starts near full volume";
    engine->RunSeconds(0.5);
    const double time = music->Time();
    sounds->PlayMusic("Menu");
    // An exact comparison works because no frame runs in between; a restart would have set the
    // time back.
    EXPECT_EQ(music->Time(), time) << "the same piece is not started again";
    engine->RunSeconds(0.6);
    // By now 0.5 + 0.6 = 1.1 s have passed, and the volume has come down from nearly 1 to rest at
    // 0.5.
    EXPECT_NEAR(music->Volume(), 0.5f, 1e-6);

    sounds->PlaySound(SFX::button_click);
    sounds->StopAllSounds();
    EXPECT_TRUE(music->IsPlaying()) << "stopping the effects leaves the music";

    Settings::allowMusic = false;
    sounds->PlayMusic("Chapter1");
    // While music is off the source keeps its old clip and only the wanted name changes.
    EXPECT_EQ(music->Clip()->Name(), "Menu");
    EXPECT_EQ(sounds->CurrentMusic(), "Chapter1");
    sounds->StopMusic();
    Settings::allowMusic = true;
    // Called without a name, it starts the piece remembered from the call made while music was
    // off.
    sounds->PlayMusic();
    EXPECT_EQ(music->Clip()->Name(), "Chapter1");
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItselfAndTheKeyTableIsWhole) {
    engine::SceneObject& other = engine::SceneObject::Create("Other");
    other.AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), sounds);
    // The first manager stays the instance at once, but the surplus component is gone only after a
    // frame.
    engine->RunFrame();
    EXPECT_EQ(other.GetComponent<SoundManager>(), nullptr);

    std::set<std::string> keys, values;
    for (const auto& [key, value] : SFX::ALL) {
        keys.insert(key);
        values.insert(value);
    }
    // There are six more keys than distinct sounds, because some keys share one.
    EXPECT_EQ(keys.size(), 162u);
    EXPECT_EQ(values.size(), 156u);
    EXPECT_STREQ(SFX::windHero_voice, "silent_dummy");
    EXPECT_STREQ(SFX::swordInStone_happy, "magic_fanfare");
    // A key put together at run time finds the sound its entry names; one that is not listed stays itself
    // where a sound has that name, and is silence where none has (not a missing sound, looked for each time).
    EXPECT_EQ(SFX::Resolve("hen_happy"), SFX::hen_happy);
    EXPECT_EQ(SFX::Resolve("sleeper_hit"), "oldMan_hit");
    EXPECT_EQ(SFX::Resolve("oldLady_happy"), SFX::oldLady_happy);
    EXPECT_EQ(SFX::Resolve("door_hit"), "door_hit");
    EXPECT_EQ(SFX::Resolve("knight_inAir"), SFX::SILENT);
}

TEST_F(SoundManagerTest, CollisionSoundsFollowTheSpeedOfBothBodies) {
    // Builds a moving body and returns its collider, which is what the sound manager is given on a
    // collision.
    auto body = [](const char* name, engine::Vec3 velocity) -> engine::Collider& {
        auto& object = engine::SceneObject::Create(name);
        auto& rigidbody = object.AddComponent<engine::Rigidbody>();
        auto& collider = object.AddComponent<engine::BoxCollider>();
        rigidbody.SetVelocity(velocity);
        return collider;
    };
    // The ground has no rigidbody, so only the ball's speed counts.
    engine::Collider& ground = engine::SceneObject::Create("Ground").AddComponent<engine::BoxCollider>();
    struct Case {
        engine::Vec3 velocity;
        float volume, pitch;
    };
    // In the first case the 9 along z is ignored: the speed in the plane is about 0.71, too soft
    // to hear. (3, 4) has speed 5 and gives half volume at a slightly lower pitch, while speeds of
    // 8 and about 7.07 both give full volume.
    for (const Case& c :
         {Case{{0.5, 0.5, 9}, 0, 1}, Case{{5, 5, 0}, 1, 1}, Case{{3, 4, 0}, 0.5f, 0.95f}, Case{{8, 0, 0}, 1, 1}}) {
        engine::Collider& ball = body("Ball", c.velocity);
        EXPECT_FLOAT_EQ(SoundManager::VelocityVolume(ball, ground), c.volume) << c.velocity.x;
        const float answer = sounds->PlayVelocityBasedSound(SFX::button_click, ball, ground);
        if (c.volume == 0) {
            // The answer is the click's length of 2 s, the same as for a sound refused by a full
            // pool.
            EXPECT_FLOAT_EQ(answer, 2) << "too soft: not played";
            continue;
        }
        ASSERT_EQ(answer, SoundManager::PLAYED);
        engine::AudioSource* source = sounds->GetAudioSource(SFX::button_click);
        // The master volume is multiplied by that of the collision: 0.3 * 0.5 = 0.15 in the third
        // case.
        EXPECT_FLOAT_EQ(source->Volume(), 0.3f * c.volume);
        EXPECT_FLOAT_EQ(source->Pitch(), c.pitch);
        // Stopped so that the next case's lookup by sound cannot find this source.
        sounds->StopSound(source);
    }
}

TEST(ExternalAudio, KeepsEveryWavFileShippedBesideTheGameByName) {
    testing_support::TempAssets assets;
    std::filesystem::create_directories(assets.Root() / "StreamingAssets");
    ASSERT_TRUE(
        testfiles::WriteTone(assets.Root() / "StreamingAssets/moo.wav", 0.25, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    // This file differs from the other in name and format, so a lookup of "baa" shows whether the
    // format is filtered.
    ASSERT_TRUE(
        testfiles::WriteTone(assets.Root() / "StreamingAssets/baa.ogg", 0.25, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
    engine::Engine engine(assets.Options());
    auto& external = engine::SceneObject::Create("External").AddComponent<ExternalAudioManager>();
    // Both files must be in place before this frame, after which the clips can be asked for by
    // name.
    engine.RunFrame();
    ASSERT_NE(external.GetExternalAudioClip("moo"), nullptr);
    EXPECT_NEAR(external.GetExternalAudioClip("moo")->Length(), 0.25, 0.01);
    EXPECT_EQ(external.GetExternalAudioClip("baa"), nullptr) << "only WAV files";
}

} // namespace
} // namespace game
