/*
 * Turns a recipe into one mono effect with sox: a 32-bit float WAV per layer, then a mix of them
 * with the recipe's own mix effects, then levelling with 16-bit output options. Intermediate files
 * live in a work folder, and the result is published last, after every earlier step has succeeded.
 */
#include "bake_error.h"
#include "bake_steps.h"
#include "run_command.h"
#include "sound_level.h"
#include "sound_recipe.h"
#include "work_dir.h"

#include <fstream>
#include <sstream>

namespace bake {
namespace {

// Effects are mono: the game places them itself.
constexpr const char* EFFECT_RATE = "44100";
// A trailing stretch quieter than this is cut off (dBFS), so effects end when they fall silent.
constexpr const char* SILENCE_THRESHOLD = "-70d";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void BakeEffect(const std::filesystem::path& in, const std::filesystem::path& out) {
    SoundRecipe recipe = SoundRecipe::Parse(ReadText(in), in.string());
    WorkDir work;

    std::vector<std::string> mix = {"sox", "-R"};
    // sox refuses to mix fewer than two inputs, so a single layer goes through as a plain
    // conversion.
    if (recipe.Layers().size() > 1) mix.emplace_back("-m");
    for (size_t i = 0; i < recipe.Layers().size(); ++i) {
        std::string layerFile = (work / ("layer" + std::to_string(i) + ".wav")).string();
        std::vector<std::string> args = {"sox", "-R", "-r",     EFFECT_RATE, "-c", "1", "-n", "-e", "floating-point",
                                         "-b",  "32", layerFile};
        std::vector<std::string> effects = SoundRecipe::LayerEffects(recipe.Layers()[i]);
        args.insert(args.end(), effects.begin(), effects.end());
        RunChecked(args);
        mix.push_back(layerFile);
    }

    std::string mixed = (work / "mixed.wav").string();
    mix.insert(mix.end(), {"-e", "floating-point", "-b", "32", mixed});
    mix.insert(mix.end(), recipe.MixEffects().begin(), recipe.MixEffects().end());
    // silence trims from the front, so the sound is turned round, its quiet end cut, and turned
    // back. This comes after the mix effects, so a tail they add is trimmed too.
    mix.insert(mix.end(), {"reverse", "silence", "1", "0.001", SILENCE_THRESHOLD, "reverse"});
    RunChecked(mix);

    PartialFile partial(out);
    LevelSound(mixed, partial.Path(), {"-b", "16", "-c", "1"});
    partial.Publish();
}

} // namespace bake
