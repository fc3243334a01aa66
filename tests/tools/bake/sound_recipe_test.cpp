/*
 * Checks that recipe text becomes the right SoX effect arguments, and that bad text is refused
 * with a message naming the place. Parse splits the text into layers and whole-mix effects, and
 * LayerEffects spells out one parsed layer, so the tests compare argument lists and render no
 * sound.
 */
#include "bake_error.h"
#include "sound_recipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bake {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(SoundRecipe, BuildsSoxArgumentsForLayersAndMix) {
    SoundRecipe recipe = SoundRecipe::Parse(R"(# A falling whistle in a small room.
reverb 20
highpass 80

[whistle]
tone triangle 1200 600   # glides down an octave
length 0.5
start 0.1
envelope 0.01 0.2 sine
bend 0.1 -200 0.05
bend 0.3 300 0.1
lowpass 5000
gain -3

[air]
noise pink
length 0.2
bandpass 3000 1.5
)",
                                            "whistle.sfx");

    // The pad adds 0.6 s of silence to the end before the reverb runs, which gives its tail room
    // to ring out.
    EXPECT_THAT(recipe.MixEffects(), ElementsAre("pad", "0", "0.6", "reverb", "20", "highpass", "80"));
    // The second bend starts at 0.3 and the first ends at 0.1 + 0.05 = 0.15, so SoX is given 0.15.
    // The start time becomes a pad after the fade, because the fade's stop at 0.5 counts from the
    // layer's own beginning.
    ASSERT_EQ(recipe.Layers().size(), 2u);
    // Bends are written at times from the layer's start; SoX counts each from the end of the
    // one before. Effects keep their written order, and the envelope comes last.
    EXPECT_THAT(SoundRecipe::LayerEffects(recipe.Layers()[0]),
                ElementsAre("synth", "0.5", "triangle", "1200-600", "vol", "0.5", "bend", "0.1,-200,0.05",
                            "0.15,300,0.1", "lowpass", "5000", "gain", "-3", "fade", "h", "0.01", "0.5", "0.2", "pad",
                            "0.1"));
    EXPECT_THAT(SoundRecipe::LayerEffects(recipe.Layers()[1]),
                ElementsAre("synth", "0.2", "pinknoise", "vol", "0.5", "bandpass", "3000", "1.5o"));
}

TEST(SoundRecipe, SineGlidesSmoothly) {
    SoundRecipe recipe = SoundRecipe::Parse("[a]\ntone sine 400 200\nlength 0.1\n", "a.sfx");
    // A sine joins its frequencies with / where the triangle above used -, the stepped form of
    // SoX's exponential glide.
    EXPECT_THAT(SoundRecipe::LayerEffects(recipe.Layers()[0]),
                ElementsAre("synth", "0.1", "sine", "400/200", "vol", "0.5"));
}

TEST(SoundRecipe, MistakesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A fault in the layer as a whole is reported at its header's line. The bend case fails
    // because 0.2 + 0.3 = 0.5 lies past 0.4, the envelope case because 0.05 + 0.06 = 0.11 exceeds
    // 0.1.
    const Case cases[] = {
        {"[a]\ntone sine 400\nlength 0.1\nwobble 3\n", "x.sfx:4: 'wobble' is not something a layer can do"},
        {"[a]\ntone sine 40000\nlength 0.1\n", "x.sfx:2: 'tone' wants 20 to 20000, not 40000"},
        {"[a]\ntone sine 400\nlength 0.1s\n", "x.sfx:3: '0.1s' is not a number"},
        {"[a]\ntone organ 400\nlength 0.1\n", "x.sfx:2: 'organ' is not one of sawtooth, sine, square, triangle"},
        {"[a]\ntone sine\n", "x.sfx:2: 'tone' takes a wave and one or two frequencies"},
        {"[a]\ntone sine 400\nlength 1\nbend 0.2 100 0.3\nbend 0.4 100 0.1\n",
         "x.sfx:5: a bend must start after the one before it ends"},
        {"length 0.1\n[a]\n", "x.sfx:1: 'length' is not something the whole sound can do"},
        {"[a]\nreverb 10\n", "x.sfx:2: 'reverb' is not something a layer can do"},
        {"[a]\nlength 0.1\n[b]\n", "x.sfx:1: [a] has no tone, noise or pluck"},
        {"[a]\nnoise white\n", "x.sfx:1: [a] has no length"},
        {"[a]\nnoise white\nlength 0.1\nenvelope 0.05 0.06\n", "x.sfx:1: [a] has an envelope longer than the layer"},
        {"[a b]\n", "x.sfx:1: a section is a name in brackets"},
        {"# nothing but a comment\n", "x.sfx: the recipe has no [layer]"},
    };
    for (const Case& c : cases) {
        try {
            SoundRecipe::Parse(c.text, "x.sfx");
            ADD_FAILURE() << "accepted:\n" << c.text;
        } catch (const BakeError& error) { EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text; }
    }
}

} // namespace
} // namespace bake
