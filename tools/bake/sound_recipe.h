#pragma once

#include <string>
#include <vector>

namespace bake {

/// One voice of a sound effect: a source (tone, noise or plucked string) shaped by an
/// envelope, pitch bends and filters, starting some time into the effect.
struct RecipeLayer {
    std::string name;
    int line = 0;                     ///< where its section starts, for messages
    std::vector<std::string> source;  ///< the synth arguments, after the length
    double start = 0;                 ///< seconds from the start of the effect
    double length = 0;                ///< seconds
    double attack = 0, release = 0;   ///< seconds of fade in and fade out
    char fadeShape = 'l';             ///< SoX fade curve
    std::vector<std::string> bends;   ///< SoX bend triples, each relative to the one before
    std::vector<std::string> effects; ///< filters and the like, in the order written
};

/// A sound effect written as text, baked with SoX. The format is described in docs/assets.md:
///
///     # A wooden knock.
///     [knock]
///     tone sine 420 180
///     length 0.09
///     envelope 0.002 0.08
///     lowpass 2200
///
/// Every word is checked and every number range-checked as it is read, so the SoX command
/// lines built from a recipe hold nothing but known effects and plain numbers.
class SoundRecipe {
public:
    /// Reads a recipe. Throws BakeError naming `fileName` and the line at fault.
    static SoundRecipe Parse(const std::string& text, const std::string& fileName);

    const std::vector<RecipeLayer>& Layers() const { return _layers; }

    /// SoX arguments that make one layer, to follow `sox -n OUTPUT`.
    static std::vector<std::string> LayerEffects(const RecipeLayer& layer);

    /// SoX effects that apply to the mix of all layers: echo, reverb and filters.
    const std::vector<std::string>& MixEffects() const { return _mixEffects; }

private:
    std::vector<RecipeLayer> _layers;
    std::vector<std::string> _mixEffects;
};

} // namespace bake
