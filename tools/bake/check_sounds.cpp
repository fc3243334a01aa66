/*
 * Walks a folder of baked sounds, measures each one and writes a line about it to the report, then
 * a line of totals. An Ogg file is also decoded to measure the jump at its loop point. A sound
 * counts once as a failure, however many things are wrong with it.
 */
#include "audio_clip.h"
#include "bake_error.h"
#include "bake_steps.h"
#include "loop_seam.h"
#include "sound_level.h"

#include <algorithm>
#include <ostream>

namespace bake {

int CheckSounds(const std::filesystem::path& folder, std::ostream& report) {
    std::vector<std::filesystem::path> sounds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        bool hidden = entry.path().filename().string().front() == '.';
        if (entry.is_regular_file() && !hidden && (extension == ".wav" || extension == ".ogg"))
            sounds.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps reports comparable between runs.
    std::sort(sounds.begin(), sounds.end());

    int failures = 0;
    for (const std::filesystem::path& sound : sounds) {
        std::string name = std::filesystem::relative(sound, folder).string();
        std::string problem;
        try {
            SoundLevel level = MeasureLevel(sound);
            problem = LevelProblem(level);
            report << name << ": peak " << level.peakDb << " dBFS, loudness " << level.rmsDb << " dBFS";
            // Music is baked as Ogg and always loops; effects are WAV and play once.
            if (sound.extension() == ".ogg") {
                double seam = SeamJumpRatio(AudioClip::Read(sound));
                report << ", seam " << seam;
                // A level problem found earlier is kept, since only one is reported; a ratio of
                // exactly 10 still passes.
                if (seam > MAX_SEAM_JUMP_RATIO && problem.empty()) problem = "clicks at the loop's seam";
            }
        } catch (const BakeError& error) {
            // A BakeError from one sound becomes that sound's problem, and the loop goes on to the
            // next.
            problem = error.what();
            report << name;
        }
        report << (problem.empty() ? "" : ": FAILS, " + problem) << "\n";
        if (!problem.empty()) ++failures;
    }
    report << sounds.size() << " sounds, " << failures << " with problems\n";
    return failures;
}

} // namespace bake
