#include "sound_level.h"

#include "bake_error.h"
#include "run_command.h"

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

    SoundLevel level = MeasureLevel(in);
    if (level.rmsDb < SILENT_DB) throw BakeError(in.string() + ": the sound is silent");

    double gain = TARGET_LOUDNESS_DB - level.rmsDb;
    std::vector<std::string> args = {"sox", "-R", in.string()};
    args.insert(args.end(), outputOptions.begin(), outputOptions.end());
    args.push_back(out.string());
    if (level.peakDb + gain <= PEAK_CEILING_DB) {
        args.insert(args.end(), {"gain", Number(gain)});
    } else {
        // The peaks stand too far above the body of the sound: hold them down with a fast
        // limiter (1 ms attack, 60 ms release, 5 ms look-ahead) that leaves quieter parts alone.
        double threshold = PEAK_CEILING_DB - 0.5;
        args.insert(args.end(), {"gain", Number(gain), "compand", "0.001,0.06",
                                 "6:" + Number(threshold - 40) + "," + Number(threshold - 40) + "," +
                                     Number(threshold) + "," + Number(threshold) + ",0," + Number(threshold),
                                 "0", "-90", "0.005"});
    }
    RunChecked(args);
}

std::string LevelProblem(const SoundLevel& level) {
    if (level.peakDb >= CLIPPING_DB) return "clips (peak " + Number(level.peakDb) + " dBFS)";
    if (std::abs(level.rmsDb - TARGET_LOUDNESS_DB) > LOUDNESS_TOLERANCE_DB)
        return "loudness " + Number(level.rmsDb) + " dBFS, target " + Number(TARGET_LOUDNESS_DB);
    return {};
}

} // namespace bake
