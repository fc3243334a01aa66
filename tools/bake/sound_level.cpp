#include "sound_level.h"

#include "bake_error.h"
#include "run_command.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

// Reads the first number after a label such as "RMS lev dB" in SoX's stats table. With more
// than one channel the first column is the overall figure.
double StatsValue(const std::string& stats, const std::string& label, const std::filesystem::path& file) {
    std::istringstream lines(stats);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(label, 0) != 0) continue;
        std::istringstream fields(line.substr(label.size()));
        std::string field;
        fields >> field;
        if (field == "-inf") return -200;
        try {
            return std::stod(field);
        } catch (const std::exception&) { break; }
    }
    throw BakeError(file.string() + ": sox stats gave no '" + label + "'");
}

std::string Number(double value) {
    std::ostringstream text;
    text.precision(4);
    text << std::fixed << value;
    return text.str();
}

} // namespace

SoundLevel MeasureLevel(const std::filesystem::path& file) {
    std::string stats = RunChecked({"sox", file.string(), "-n", "stats"});
    SoundLevel level;
    level.peakDb = StatsValue(stats, "Pk lev dB", file);
    level.rmsDb = StatsValue(stats, "RMS lev dB", file);
    level.seconds = StatsValue(stats, "Length s", file);
    return level;
}

void LevelSound(const std::filesystem::path& in, const std::filesystem::path& out,
                const std::vector<std::string>& outputOptions) {
    // Below this the sound is silence or a mistake, and levelling would only amplify noise.
    constexpr double SILENT_DB = -80;
    // A limiter lets the sharpest transients through in part; each further pass catches more.
    constexpr int MAX_LIMITER_PASSES = 3;
    // The limiter aims this far under the ceiling (dB), so that what slips through still fits.
    constexpr double LIMITER_MARGIN_DB = 0.5;

    SoundLevel level = MeasureLevel(in);
    if (level.rmsDb < SILENT_DB) throw BakeError(in.string() + ": the sound is silent");

    // Where the peaks stand too far above the body of the sound to reach the target loudness
    // under the ceiling, a fast limiter (1 ms attack, 60 ms release, 5 ms look-ahead) holds them
    // down and leaves the quieter parts alone. Its in-between results go beside `in`.
    std::filesystem::path current = in;
    for (int pass = 0; pass < MAX_LIMITER_PASSES && level.peakDb + TARGET_LOUDNESS_DB - level.rmsDb > PEAK_CEILING_DB;
         ++pass) {
        std::filesystem::path limited = in.parent_path() / ("limited" + std::to_string(pass) + ".wav");
        std::string knee = Number(PEAK_CEILING_DB - LIMITER_MARGIN_DB);
        std::string below = Number(PEAK_CEILING_DB - LIMITER_MARGIN_DB - 40);
        RunChecked({"sox", "-R", current.string(), "-e", "floating-point", "-b", "32", limited.string(), "gain",
                    Number(TARGET_LOUDNESS_DB - level.rmsDb), "compand", "0.001,0.06",
                    "6:" + below + "," + below + "," + knee + "," + knee + ",0," + knee, "0", "-90", "0.005"});
        current = limited;
        level = MeasureLevel(current);
    }

    // The last step to the target never lifts a peak over the ceiling.
    double gain = std::min(TARGET_LOUDNESS_DB - level.rmsDb, PEAK_CEILING_DB - level.peakDb);
    std::vector<std::string> args = {"sox", "-R", current.string()};
    args.insert(args.end(), outputOptions.begin(), outputOptions.end());
    args.insert(args.end(), {out.string(), "gain", Number(gain)});
    RunChecked(args);
}

std::string LevelProblem(const SoundLevel& level) {
    if (level.peakDb >= CLIPPING_DB) return "clips (peak " + Number(level.peakDb) + " dBFS)";
    if (std::abs(level.rmsDb - TARGET_LOUDNESS_DB) > LOUDNESS_TOLERANCE_DB)
        return "loudness " + Number(level.rmsDb) + " dBFS, target " + Number(TARGET_LOUDNESS_DB);
    return {};
}

} // namespace bake
