// The bake steps end to end, with the real tools: what the build runs for every asset.

#include "audio_clip.h"
#include "bake_error.h"
#include "bake_steps.h"
#include "loop_seam.h"
#include "run_command.h"
#include "sound_level.h"
#include "work_dir.h"

#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace bake {
namespace {

using ::testing::HasSubstr;

void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(BakeSteps, EffectIsLevelledAndTrimmed) {
    WorkDir dir;
    // A snap: a fading hiss under a loud 5 ms square thump. Its peaks stand far above its body,
    // so reaching the loudness takes the limiter; the log fade is inaudible long before its end.
    WriteText(dir / "snap.sfx", "[hiss]\nnoise white\nlength 0.6\nenvelope 0 0.6 log\n"
                                "[thump]\ntone square 60\nlength 0.005\ngain 20\n");
    BakeEffect(dir / "snap.sfx", dir / "snap.wav");

    SoundLevel level = MeasureLevel(dir / "snap.wav");
    EXPECT_EQ(LevelProblem(level), "");
    EXPECT_LE(level.peakDb, PEAK_CEILING_DB + 0.05);
    EXPECT_LT(level.seconds, 0.5);
    AudioClip clip = AudioClip::Read(dir / "snap.wav");
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.sampleRate, 44100);
}

TEST(BakeSteps, MusicLoopsSeamlesslyForExactlyItsBars) {
    WorkDir dir;
    // Two bars of 3/4 at 90 a minute: 4 seconds, with a sustained chord ringing over the seam.
    WriteText(dir / "waltz.abc", "X:1\nT:Waltz\nM:3/4\nL:1/4\nQ:1/4=90\nK:G\n"
                                 "%%MIDI program 48\nG B d | [GBd]3 |\n");
    BakeMusic(dir / "waltz.abc", dir / "waltz.ogg", COGWRIGHTS_SOUNDFONT);

    AudioClip clip = AudioClip::Read(dir / "waltz.ogg");
    EXPECT_EQ(clip.Frames(), 4u * 44100u);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_LT(SeamJumpRatio(clip), MAX_SEAM_JUMP_RATIO);
    EXPECT_EQ(LevelProblem(MeasureLevel(dir / "waltz.ogg")), "");
}

TEST(BakeSteps, TuneWithABrokenBarNamesItsLine) {
    WorkDir dir;
    WriteText(dir / "limp.abc", "X:1\nT:Limp\nM:4/4\nL:1/4\nK:C\nC D E F | G A B | c4 |\n");
    try {
        BakeMusic(dir / "limp.abc", dir / "limp.ogg", COGWRIGHTS_SOUNDFONT);
        ADD_FAILURE() << "a bar of three beats in 4/4 was baked";
    } catch (const BakeError& error) { EXPECT_THAT(error.what(), HasSubstr((dir / "limp.abc").string() + ":6:")); }
    EXPECT_FALSE(std::filesystem::exists(dir / "limp.ogg"));
}

TEST(BakeSteps, SvgBecomesATextureOfItsSize) {
    WorkDir dir;
    WriteText(dir / "dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -25 100 50">)"
                               R"(<circle r="20" fill="#d23f34"/></svg>)");
    BakeSvg(dir / "dot.svg", dir / "dot.png", 1.28);

    // The PNG header: width and height in big-endian at bytes 16 and 20, colour type at 25.
    std::ifstream png(dir / "dot.png", std::ios::binary);
    std::vector<unsigned char> header(26);
    png.read(reinterpret_cast<char*>(header.data()), 26);
    ASSERT_TRUE(png);
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(word(16), 128);
    EXPECT_EQ(word(20), 64);
    EXPECT_EQ(header[25], 6) << "RGBA";
}

TEST(BakeSteps, SoundCheckFindsClippingLoudnessAndClicks) {
    WorkDir dir;
    std::filesystem::path folder = dir / "Sound";
    std::filesystem::create_directories(folder / "SFX");
    std::filesystem::create_directories(folder / "Music");
    // sox -n FILE synth ...: clipped square, a whisper, a good tone, a loop cut mid-wave.
    auto make = [&](const std::string& name, std::vector<std::string> effects) {
        std::vector<std::string> args = {"sox", "-R", "-n", "-r", "44100", (folder / name).string(), "synth"};
        args.insert(args.end(), effects.begin(), effects.end());
        RunChecked(args);
    };
    make("SFX/Clipped.wav", {"0.3", "square", "300", "gain", "3"});
    make("SFX/Whisper.wav", {"0.3", "sine", "300", "gain", "-40"});
    make("SFX/Good.wav", {"0.3", "sine", "441", "gain", "-17"});
    make("Music/Cut.ogg", {"1.0156", "sine", "80", "gain", "-17"});

    std::ostringstream report;
    EXPECT_EQ(CheckSounds(folder, report), 3);
    EXPECT_THAT(report.str(), HasSubstr("SFX/Clipped.wav: peak"));
    EXPECT_THAT(report.str(), HasSubstr("FAILS, clips"));
    EXPECT_THAT(report.str(), HasSubstr("FAILS, loudness"));
    EXPECT_THAT(report.str(), HasSubstr("FAILS, clicks at the loop's seam"));
    EXPECT_THAT(report.str(), HasSubstr("4 sounds, 3 with problems"));
}

TEST(BakeSteps, PruneRemovesWhatNoSourceMakes) {
    WorkDir dir;
    std::filesystem::path assets = dir / "assets";
    for (const char* name :
         {"Sound/SFX/click.wav", "Sound/SFX/old_click.wav", "Old/Gone/art.png", "GUI/.a.partial.png"}) {
        std::filesystem::create_directories((assets / name).parent_path());
        WriteText(assets / name, "x");
    }
    WriteText(dir / "manifest.txt", (assets / "Sound/SFX/click.wav").string() + "\n");

    EXPECT_EQ(PruneStale(assets, dir / "manifest.txt"), 3);
    EXPECT_TRUE(std::filesystem::exists(assets / "Sound/SFX/click.wav"));
    EXPECT_FALSE(std::filesystem::exists(assets / "Sound/SFX/old_click.wav"));
    EXPECT_FALSE(std::filesystem::exists(assets / "Old"));
    EXPECT_FALSE(std::filesystem::exists(assets / "GUI"));
}

} // namespace
} // namespace bake
