/*
 * Drives AudioPlayer and AudioSystem by hand, one Update per frame, and checks when sounds end,
 * how many are playing and which clips stay loaded. Playing time advances by the seconds given to
 * Update and not by the wall clock, so expected ends can be stated as exact frame counts, with a
 * sound device or without. The system creates players of its own for sounds at a point, and it
 * keeps the clips found by path. The budget test needs a device, since without one no bytes are
 * buffered.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

#include "engine/audio/audio_test_files.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {

// One frame at 60 per second: a clip of 0.5 s at pitch 1 lasts 30 of them.
constexpr double FRAME = 1.0 / 60;

std::shared_ptr<const AudioClip> Tone(double seconds, const char* name = "tone") {
    // Built in memory, so no file is involved; 0.5 s at 8000 Hz gives 4000 equal samples.
    return AudioClip::FromSamples(name, 8000, 1, std::vector<int16_t>(size_t(seconds * 8000), 100));
}

/// Frames until the player falls silent, at most `limit`.
int FramesPlaying(AudioSystem& audio, const AudioPlayer& player, int limit = 1000) {
    int frames = 0;
    // The limit ends the loop for a sound that never falls silent; the count returned is then the
    // limit itself.
    while (player.IsPlaying() && frames < limit) {
        audio.Update(FRAME);
        ++frames;
    }
    return frames;
}

} // namespace

// Frames are length / pitch * 60: 0.5 s at pitch 1.5 takes a third of a second, so 20 frames. Both
// passes of the outer loop must agree, since a missing device may not change when a sound ends.
TEST(AudioPlayer, PlaysAtOnceAndEndsOnTimeInGameTimeWithOrWithoutADevice) {
    for (bool device : {true, false}) {
        AudioSystem audio({}, device);
        const struct {
            float pitch;
            int frames;
        } cases[] = {{1, 30}, {2, 15}, {0.5f, 60}, {1.5f, 20}};
        for (const auto& c : cases) {
            AudioPlayer player(audio);
            player.SetClip(Tone(0.5));
            player.SetPitch(c.pitch);
            player.Play();
            EXPECT_TRUE(player.IsPlaying());
            EXPECT_EQ(FramesPlaying(audio, player), c.frames) << "pitch " << c.pitch << " device " << device;
        }
    }
}

TEST(AudioPlayer, CountsWhileAliveAndAPointSoundUntilItEnds) {
    AudioSystem audio({}, false);
    EXPECT_EQ(audio.PlayerCount(), 0u);
    {
        AudioPlayer player(audio);
        audio.PlayClipAtPoint(Tone(0.1), Vec3(0));
        EXPECT_EQ(audio.PlayerCount(), 2u);
        // The tone of 0.1 s is over after 6 frames, so 10 leave room for its player to be removed.
        for (int i = 0; i < 10; ++i) audio.Update(FRAME);
        EXPECT_EQ(audio.PlayerCount(), 1u) << "the one-shot is gone once heard";
    }
    EXPECT_EQ(audio.PlayerCount(), 0u);
}

TEST(AudioPlayer, PitchChangedMidwayChangesWhenItEnds) {
    AudioSystem audio;
    AudioPlayer player(audio);
    player.SetClip(Tone(1));
    player.Play();
    for (int i = 0; i < 30; ++i) audio.Update(FRAME);
    EXPECT_NEAR(player.Time(), 0.5, 1e-9);
    player.SetPitch(2); // the other half second of clip now takes a quarter second
    // 30 frames used up 0.5 s of the clip. The remaining 0.5 s at pitch 2 lasts 0.25 s, or 15
    // frames; what was already played is not rescaled.
    EXPECT_EQ(FramesPlaying(audio, player), 15);
}

TEST(AudioPlayer, LoopsPausesAndStops) {
    AudioSystem audio;
    AudioPlayer player(audio);
    player.SetClip(Tone(0.1));
    player.SetLoop(true);
    player.Play();
    for (int i = 0; i < 100; ++i) audio.Update(FRAME);
    EXPECT_TRUE(player.IsPlaying());
    // 100 frames are 1.67 s, or 16 whole passes and two thirds of another, so the time must have
    // wrapped to about 0.067.
    EXPECT_LT(player.Time(), 0.1);

    player.Pause();
    const double held = player.Time();
    EXPECT_FALSE(player.IsPlaying());
    audio.Update(FRAME);
    // Compared exactly, because an update during a pause may not add even a small step.
    EXPECT_EQ(player.Time(), held);
    player.UnPause();
    EXPECT_TRUE(player.IsPlaying());

    player.SetLoop(false); // runs out at the end of this pass
    // One pass is 6 frames, so whatever is left of the current one fits in 7, with a frame to
    // spare for rounding.
    EXPECT_LE(FramesPlaying(audio, player), 7);
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0);
}

TEST(AudioPlayer, OneShotsOverlapOnOneSource) {
    AudioSystem audio;
    AudioPlayer player(audio);
    player.PlayOneShot(Tone(0.5));
    for (int i = 0; i < 15; ++i) audio.Update(FRAME);
    player.PlayOneShot(Tone(0.5)); // the first is half done
    EXPECT_TRUE(player.IsPlaying());
    // IsPlaying() holds while at least one one-shot sounds. The first ends 15 frames from here,
    // and the second carries on to 30.
    EXPECT_EQ(FramesPlaying(audio, player), 30); // the second ends 30 frames after it started

    player.PlayOneShot(Tone(0.5));
    player.SetClip(Tone(0.2));
    player.Play();
    player.Stop(); // stops one-shots as well
    EXPECT_FALSE(player.IsPlaying());
}

TEST(AudioPlayer, VolumeAndPitchAreClamped) {
    AudioSystem audio;
    AudioPlayer player(audio);
    // 5 * 0.3f is 1.5 and comes down to 1. NAN needs a case of its own: it compares false with
    // both bounds, so a plain clamp can let it through.
    const struct { float set, volume; } volumes[] = {{5 * 0.3f, 1}, {-1, 0}, {0.25f, 0.25f}, {NAN, 0}};
    for (const auto& v : volumes) {
        player.SetVolume(v.set);
        EXPECT_EQ(player.Volume(), v.volume) << v.set;
    }
    player.SetPitch(-2);
    EXPECT_EQ(player.Pitch(), 0);
}

TEST(AudioPlayer, WithoutAClipNothingPlays) {
    AudioSystem audio;
    AudioPlayer player(audio);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    player.PlayOneShot(nullptr);
    EXPECT_FALSE(player.IsPlaying());
    audio.PlayClipAtPoint(nullptr, Vec3(0));
    EXPECT_EQ(audio.PlayingCount(), 0u);
}

TEST(AudioSystem, ClipAtAPointPlaysOnceOnItsOwnAndEveryStartIsAnnounced) {
    AudioSystem audio;
    std::vector<std::string> heard;
    audio.clipStarted.Subscribe([&](const AudioClip& clip) { heard.push_back(clip.Name()); });
    // The listener stands almost 985 units from the sound; distance may make it faint but does not
    // keep it from starting or counting as playing.
    audio.SetListener({0, 2.3, -985}, Quat(1, 0, 0, 0));
    audio.PlayClipAtPoint(Tone(0.25, "plop"), Vec3(0), 5);
    AudioPlayer player(audio);
    player.SetClip(Tone(0.1, "fuse"));
    player.Play();
    player.PlayOneShot(Tone(0.1, "suck"));
    // Starts are announced in call order, whether they come from a point sound, Play or
    // PlayOneShot.
    EXPECT_EQ(heard, (std::vector<std::string>{"plop", "fuse", "suck"}));
    player.Stop();
    // Stop ends both "fuse" and "suck" on this player. "plop" belongs to another player and goes
    // on until its 15 frames are over.
    EXPECT_EQ(audio.PlayingCount(), 1u);
    for (int i = 0; i < 15; ++i) audio.Update(FRAME);
    EXPECT_EQ(audio.PlayingCount(), 0u);
}

TEST(AudioSystem, FindsClipsByResourcePathOnceAndWarnsOnceForMissingOnes) {
    testfiles::TempFolder folder;
    ASSERT_TRUE(testfiles::WriteTone(folder.path / "a1b2.wav", 0.25, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    // std::less<> lets find() take the string_view as it is, without building a string for each
    // lookup.
    std::map<std::string, std::filesystem::path, std::less<>> index{
        {"Sound/SFX/button_click", folder.path / "a1b2.wav"}};
    int lookups = 0;
    AudioSystem audio([&](std::string_view path) -> std::optional<std::filesystem::path> {
        ++lookups;
        auto it = index.find(path);
        if (it == index.end()) return std::nullopt;
        return it->second;
    });

    std::vector<std::string> warnings;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Warning) warnings.emplace_back(text);
    });
    auto clip = audio.Clip("Sound/SFX/button_click");
    ASSERT_TRUE(clip);
    // The name is the last part of the resource path, not the stem "a1b2" of the file behind it.
    EXPECT_EQ(clip->Name(), "button_click"); // sounds are matched by name, whatever the file is called
    EXPECT_EQ(audio.Clip("Sound/SFX/button_click"), clip);
    EXPECT_FALSE(audio.Clip("Sound/SFX/not_there"));
    EXPECT_FALSE(audio.Clip("Sound/SFX/not_there"));
    Log::SetSink(previous);
    // Four requests but two paths: a path that was not found is remembered too, which also keeps
    // the warning from being repeated.
    EXPECT_EQ(lookups, 2);
    EXPECT_EQ(audio.ClipCount(), 2u) << "each path is kept once, found or not";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Sound/SFX/not_there"), std::string::npos);

    AudioPlayer player(audio);
    player.SetClip(clip);
    player.Play();
    EXPECT_EQ(FramesPlaying(audio, player), 15);
}

// A clip held whole that is not playing gives its samples back to the device beyond a budget, and is
// read from its file again when it plays next; what plays, or is paused, keeps them.
TEST(AudioSystem, TheDeviceHoldsTheSamplesOfClipsNotPlayingOnlyUpToABudget) {
    testfiles::TempFolder folder;
    // Three clips, each over a third of the budget, so that the third one goes over it, and each short
    // enough to be held whole.
    const int rate = 44100, channels = 2;
    // Bytes per second are rate * channels * 2 bytes a sample, 176400 here. The factor 1.2 makes
    // each clip 0.4 of the budget, so two fit at 0.8 and three would need 1.2.
    const double seconds = double(AudioSystem::BUFFER_BUDGET_BYTES) / 3 / (rate * channels * 2) * 1.2;
    for (const char* name : {"a", "b", "c"})
        ASSERT_TRUE(testfiles::WriteTone(folder.path / (std::string(name) + ".wav"), seconds,
                                         SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, channels));
    AudioSystem audio([&](std::string_view path) -> std::optional<std::filesystem::path> {
        return folder.path / (std::string(path) + ".wav");
    });
    // A streamed clip would not count towards the buffered bytes, and the sums below would mean
    // nothing.
    ASSERT_FALSE(audio.Clip("a")->IsStreamed());
    AudioPlayer music(audio), other(audio);
    music.SetClip(audio.Clip("a"));
    music.SetLoop(true);
    music.Play();
    music.Pause();
    // Measured while "a" is the only clip loaded, so this is the size of one clip.
    const size_t one = audio.BufferedBytes();
    if (!one) GTEST_SKIP() << "no sound device";
    for (const char* name : {"b", "c"}) {
        other.SetClip(audio.Clip(name));
        other.Play();
        other.Stop();
    }
    // When "c" comes in, "a" is paused and must stay, so "b", stopped by then, is the one that
    // goes.
    EXPECT_EQ(audio.BufferedBytes(), 2 * one) << "the paused piece and the newest are held, the other let go";

    other.SetClip(audio.Clip("b"));
    other.Play();
    // The limit is raised because the clip's length follows from the budget and may exceed the
    // usual 1000 frames.
    EXPECT_NEAR(FramesPlaying(audio, other, 100000), seconds * 60, 1) << "read again, it plays whole";
    // Loading "b" again pushes out the stopped "c", so the total is still no more than two clips.
    EXPECT_LE(audio.BufferedBytes(), 2 * one);
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
}
