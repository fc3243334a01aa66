// Long clips (music) played from their files a little at a time.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_reader.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_system.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "support/temp_assets.h"

#include "engine/audio/audio_test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace engine;
using testfiles::TempFolder;
using testfiles::WriteTone;

namespace {

// A low rate keeps the files small, even those long enough to be streamed.
constexpr int RATE = 8000;
/// Long enough to stream.
constexpr double MUSIC_SECONDS = AudioClip::STREAM_LONGER_THAN_SECONDS + 5;

/// Waits, on the wall clock, for the device to play and the streaming thread to refill; at most a few
/// seconds, far more than a buffer lasts.
bool WaitForRefill(const AudioSystem& audio, size_t beyond) {
    // 100 waits of 50 ms make 5 s at most, and the loop leaves as soon as the count passes
    // `beyond`.
    for (int i = 0; i < 100 && audio.StreamedFrames() <= beyond; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return audio.StreamedFrames() > beyond;
}

} // namespace

// Compares what the reader delivers piece by piece with the same clip decoded whole. At 0.3 s a
// pass is 2400 frames.
TEST(AudioClipReader, ReadsThePassWholeAndLoopsOnWithoutASeam) {
    TempFolder folder;
    const struct {
        const char* file;
        int format, channels;
    } cases[] = {{"tune.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2}, {"beep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteTone(folder.path / c.file, 0.3, c.format, RATE, c.channels)) << c.file;
        const auto clip = AudioClip::Decode(folder.path / c.file);
        ASSERT_TRUE(clip);
        const std::vector<int16_t> pass = clip->Samples();

        // Pieces of an odd size, so that the seam falls inside one: two and a half passes read on.
        AudioClipReader looping(*clip);
        // 777 frames do not divide 2400: three pieces reach frame 2331, and the fourth holds the
        // last 69 frames of the pass and the first 708 of the next.
        std::vector<int16_t> heard, piece(777 * size_t(c.channels));
        while (heard.size() < pass.size() * 5 / 2) {
            // A looping read fills the whole piece, even across the seam; a short count here would
            // be heard as a gap.
            ASSERT_EQ(looping.Read(piece, true), 777u) << c.file;
            heard.insert(heard.end(), piece.begin(), piece.end());
        }
        // The index wraps at the end of the pass, so the first sample after the seam must equal
        // the first of the clip exactly.
        for (size_t i = 0; i < heard.size(); ++i)
            ASSERT_EQ(heard[i], pass[i % pass.size()]) << c.file << " sample " << i << " of a pass of " << pass.size();

        AudioClipReader once(*clip);
        size_t frames = 0;
        // Without looping the reads give 777, 777, 777 and 69 frames, then 0, which ends the loop.
        for (size_t got; (got = once.Read(piece, false)) > 0;) frames += got;
        EXPECT_EQ(frames, clip->Frames()) << c.file;
        EXPECT_EQ(once.Read(piece, false), 0u) << "a pass that does not loop is over";
    }
}

TEST(AudioStream, MusicStartsAtOnceIsFedAsItPlaysAndStopsWithItsPlayer) {
    TempFolder folder;
    ASSERT_TRUE(WriteTone(folder.path / "Menu.ogg", MUSIC_SECONDS, SF_FORMAT_OGG | SF_FORMAT_VORBIS, RATE, 2));
    AudioSystem audio([&](std::string_view path) -> std::optional<std::filesystem::path> {
        return folder.path / (std::string(path) + ".ogg");
    });
    if (!audio.HasDevice()) GTEST_SKIP() << "no sound device";
    const auto music = audio.Clip("Menu");
    // The rest of the test holds only for a clip above the streaming length, so this is made sure
    // of first.
    ASSERT_TRUE(music && music->IsStreamed());

    AudioPlayer player(audio);
    player.SetClip(music);
    player.SetLoop(true);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(audio.StreamCount(), 1u);
    EXPECT_EQ(audio.BufferedBytes(), 0u) << "nothing of it is held whole";
    // The frames that fit in all buffers at the start. A count above this can only come from a
    // buffer filled a second time.
    const size_t queuedAhead = size_t(AudioStream::BUFFERS * AudioStream::BUFFER_SECONDS * RATE);
    // Waits in real time because the device drains buffers by its own clock. No Update is called
    // meanwhile, so refilling does not depend on game frames.
    EXPECT_TRUE(WaitForRefill(audio, queuedAhead)) << "played buffers are filled again";

    // Game time keeps the loop, as for any clip.
    for (int i = 0; i < int(MUSIC_SECONDS * 60) + 30; ++i) audio.Update(1.0 / 60);
    EXPECT_TRUE(player.IsPlaying());
    // The updates add up to one pass and 30 frames, so the time wraps to 0.5. The tolerance covers
    // the rounding of many added steps of 1/60.
    EXPECT_NEAR(player.Time(), 0.5, 1e-6);

    player.Pause();
    player.UnPause();
    // A pause keeps the stream open, and resuming must not open a second one. Only the Stop below
    // lets it go.
    EXPECT_EQ(audio.StreamCount(), 1u);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(audio.StreamCount(), 0u);

    // A short clip is held whole, as before.
    AudioPlayer effect(audio);
    // Written after the system was created, which works because the path is looked up when the
    // clip is asked for.
    ASSERT_TRUE(WriteTone(folder.path / "plop.ogg", 0.2, SF_FORMAT_OGG | SF_FORMAT_VORBIS, RATE, 1));
    effect.SetClip(audio.Clip("plop"));
    effect.Play();
    EXPECT_EQ(audio.StreamCount(), 0u);
    EXPECT_GT(audio.BufferedBytes(), 0u);
}

TEST(AudioStream, MusicOfASceneObjectStopsWhenTheObjectGoes) {
    testing_support::TempAssets assets;
    std::filesystem::create_directories(assets.Root() / "Sound/Music");
    ASSERT_TRUE(WriteTone(assets.Root() / "Sound/Music/Chapter1.ogg", MUSIC_SECONDS, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                          RATE, 2));
    Engine engine(assets.Options());
    if (!engine.audio().HasDevice()) GTEST_SKIP() << "no sound device";
    SceneObject& background = SceneObject::Create("BgHills");
    AudioSource& source = background.AddComponent<AudioSource>();
    source.SetClip(engine.audio().Clip("Sound/Music/Chapter1"));
    source.SetLoop(true);
    source.Play();
    engine.RunFrames(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(engine.audio().StreamCount(), 1u);
    SceneObject::Destroy(&background);
    // The stream has to be gone once the next frame has run. From Destroy on, the test asks only
    // the engine and leaves `source` alone, since it belongs to the destroyed object.
    engine.RunFrame();
    EXPECT_EQ(engine.audio().StreamCount(), 0u);
}
