#include "audio_clip.h"
#include "bake_error.h"
#include "bake_steps.h"
#include "loop_seam.h"
#include "midi_timing.h"
#include "run_command.h"
#include "sound_level.h"
#include "work_dir.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bake {
namespace {

constexpr int MUSIC_RATE = 44100;
// Ogg Vorbis quality from 0 to 10; 6 is about 190 kbit/s in stereo, clean for sampled instruments.
constexpr const char* MUSIC_QUALITY = "6";

// The converter says "Warning in line-char 8-3 : ..." and carries on, writing a tune whose bars
// or voices are out of step, which then loops out of time. Every such message fails the bake.
void FailOnConverterComplaints(const std::string& output, const std::filesystem::path& in) {
    std::string problems;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        for (const char* kind : {"Error in line-char ", "Warning in line-char "}) {
            size_t at = line.find(kind);
            if (at == std::string::npos) continue;
            size_t number = at + std::strlen(kind);
            size_t dash = line.find('-', number);
            size_t colon = line.find(" : ", number);
            if (dash == std::string::npos || colon == std::string::npos) continue;
            problems += in.string() + ":" + line.substr(number, dash - number) + ": " + line.substr(colon + 3) + "\n";
        }
    }
    if (!problems.empty()) {
        problems.pop_back();
        throw BakeError(problems);
    }
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

void BakeMusic(const std::filesystem::path& in, const std::filesystem::path& out,
               const std::filesystem::path& soundfont) {
    WorkDir work;
    std::filesystem::path midi = work / "tune.mid";
    CommandResult converted = RunCommand({"abc2midi", in.string(), "-o", midi.string()});
    FailOnConverterComplaints(converted.output, in);
    if (converted.status != 0 || !std::filesystem::exists(midi))
        throw BakeError(in.string() + ": abc2midi made no tune:\n" + converted.output);
    double loopSeconds = MidiTiming::Parse(ReadBytes(midi), in.string()).LoopSeconds();

    // The synthesiser renders on past the last note until its reverb has died away.
    std::filesystem::path rendered = work / "rendered.wav";
    RunChecked({"fluidsynth", "-n", "-i", "-q", "-r", std::to_string(MUSIC_RATE), "-F", rendered.string(),
                soundfont.string(), midi.string()});

    AudioClip clip = AudioClip::Read(rendered);
    FoldIntoLoop(clip, static_cast<size_t>(std::llround(loopSeconds * clip.sampleRate)));
    std::filesystem::path loop = work / "loop.wav";
    clip.WriteFloatWav(loop);

    PartialFile partial(out);
    LevelSound(loop, partial.Path(), {"-C", MUSIC_QUALITY});
    partial.Publish();
}

} // namespace bake
