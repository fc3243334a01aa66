/*
 * Writes short tones to disk, decodes them and compares the clip's name, channels, rate and length
 * with what was written. Decoding settles the length, while the samples are read from the file on
 * the first call of Samples(), so a file that vanishes in between gives silence and not a failed
 * clip. Failures are seen in two ways: an empty result, and warnings caught by a sink that stands
 * in for the previous one until it is put back.
 */
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

#include "engine/audio/audio_test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace engine;
using testfiles::TempFolder;
using testfiles::WriteTone;

TEST(AudioClip, DecodesWavAndOgg) {
    TempFolder folder;
    const struct {
        const char* file;
        int format;
        int channels;
    } cases[] = {{"beep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1},
                 {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2},
                 {"tune.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteTone(folder.path / c.file, 0.5, c.format, 8000, c.channels)) << c.file;
        auto clip = AudioClip::Decode(folder.path / c.file);
        ASSERT_TRUE(clip) << c.file;
        EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem().string());
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), 8000);
        // The length is frames over rate, here 4000 / 8000 = 0.5, whatever the number of channels.
        EXPECT_NEAR(clip->Length(), 0.5, 1e-3) << c.file;
    }
}

TEST(AudioClip, WavDecoderRefusesOtherFormatsAndBrokenFiles) {
    TempFolder folder;
    ASSERT_TRUE(WriteTone(folder.path / "tune.ogg", 0.1, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
    ASSERT_TRUE(WriteTone(folder.path / "beep.wav", 0.1, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    std::ofstream(folder.path / "junk.wav") << "RIFF and nothing more";

    std::vector<std::string> warnings;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    EXPECT_TRUE(AudioClip::DecodeWav(folder.path / "beep.wav", "external"));
    // The name given by the caller wins over the file's stem, which would be "beep".
    EXPECT_EQ(AudioClip::DecodeWav(folder.path / "beep.wav", "external")->Name(), "external");
    EXPECT_FALSE(AudioClip::DecodeWav(folder.path / "tune.ogg"));
    EXPECT_FALSE(AudioClip::Decode(folder.path / "junk.wav"));
    EXPECT_FALSE(AudioClip::Decode(folder.path / "absent.wav"));
    Log::SetSink(previous);
    // One warning for each refused file: the Ogg, the junk and the absent one. The two good
    // decodes add none.
    EXPECT_EQ(warnings.size(), 3u);
}

TEST(AudioClip, SamplesAreReadWhenFirstAskedForAndKeepTheHeadersLength) {
    TempFolder folder;
    ASSERT_TRUE(WriteTone(folder.path / "kept.ogg", 0.5, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 8000, 2));
    ASSERT_TRUE(WriteTone(folder.path / "gone.wav", 0.25, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1));
    auto kept = AudioClip::Decode(folder.path / "kept.ogg");
    auto gone = AudioClip::Decode(folder.path / "gone.wav");
    ASSERT_TRUE(kept && gone);
    std::filesystem::remove(folder.path / "gone.wav"); // taken away before it ever played

    int warnings = 0;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    // Samples are interleaved, so 4000 stereo frames make 8000 values.
    ASSERT_EQ(kept->Samples().size(), kept->Frames() * 2);
    EXPECT_TRUE(std::any_of(kept->Samples().begin(), kept->Samples().end(), [](int16_t s) { return s != 0; }));
    // The silence has the 2000 frames found at decoding, so timing based on the length still
    // holds.
    ASSERT_EQ(gone->Samples().size(), gone->Frames());
    EXPECT_TRUE(std::all_of(gone->Samples().begin(), gone->Samples().end(), [](int16_t s) { return s == 0; }));
    Log::SetSink(previous);
    EXPECT_EQ(warnings, 1); // the missing one, named
    EXPECT_NEAR(gone->Length(), 0.25, 1e-3);

    // Let go (the device holds them), they are read again alike; samples in memory are the only copy.
    const std::vector<int16_t> first = kept->Samples();
    // The copy in `first` is needed because the clip drops its own samples here and must read
    // kept.ogg again.
    kept->LetSamplesGo();
    EXPECT_EQ(kept->Samples(), first);
    auto made = AudioClip::FromSamples("made", 8000, 1, {1, 2, 3});
    // A clip made from samples has no file to read again, so letting go must leave its samples in
    // place.
    made->LetSamplesGo();
    EXPECT_EQ(made->Samples(), (std::vector<int16_t>{1, 2, 3}));
}
