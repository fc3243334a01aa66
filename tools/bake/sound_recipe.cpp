/*
 * Turns recipe text into SoX argument lists, one for each layer and one for the mix, without
 * running anything itself. Parse drops comments, splits a line into words and wraps them in a
 * RecipeLine, which checks word counts and ranges and words its complaints with file and line.
 * Lines above the first section go to ReadMixLine, later ones to ReadLayerLine for the newest
 * layer. A layer is checked as a whole only when the next section opens or the text ends, so its
 * lines may come in any order. LayerEffects later joins the stored pieces in a fixed order.
 */
#include "sound_recipe.h"

#include "bake_error.h"

#include <charconv>
#include <map>
#include <sstream>

namespace bake {
namespace {

// Limits on what a recipe may ask for. They keep effects short and in the range of hearing.
constexpr double MAX_SECONDS = 10; // a longer sound is music, not an effect
constexpr double MIN_HZ = 20, MAX_HZ = 20000;
constexpr double MAX_BEND_CENTS = 4800; // four octaves either way
constexpr double MAX_GAIN_DB = 40;
constexpr double REVERB_TAIL_SECONDS = 0.6; // room left after the sound for its reverb to ring out
constexpr int ECHO_REPEATS = 4;             // room left for this many echoes

// The keys are the words a recipe may use, the values what SoX is given. Waves map to themselves
// so that Choice can check and translate them the same way as noises and fade shapes.
const std::map<std::string, std::string> WAVES = {
    {"sine", "sine"}, {"square", "square"}, {"triangle", "triangle"}, {"sawtooth", "sawtooth"}};
const std::map<std::string, std::string> NOISES = {
    {"white", "whitenoise"}, {"pink", "pinknoise"}, {"brown", "brownnoise"}};
const std::map<std::string, char> FADE_SHAPES = {
    {"linear", 't'}, {"sine", 'h'}, {"log", 'l'}, {"quarter", 'q'}, {"parabola", 'p'}};

// Plain decimals, never exponents, which SoX does not take for times: 0.15, not 0.150000 or 1.5e-01.
std::string Number(double value) {
    // Fixed notation with six decimals always prints a point, so the trimming below cannot eat the
    // zeros of a whole number: 100 becomes "100.000000", then "100.", then "100". A tiny negative
    // value such as -0.0000001 ends up as "-0" and is returned as "0".
    std::ostringstream out;
    out.precision(6);
    out << std::fixed << value;
    std::string text = out.str();
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// One line of a recipe split into words, with what is needed to complain about it.
class RecipeLine {
public:
    RecipeLine(std::vector<std::string> words, const std::string& file, int line)
        : _words(std::move(words)), _file(file), _line(line) {}

    // Relies on at least one word being there, which Parse ensures by skipping blank lines.
    const std::string& Keyword() const { return _words[0]; }

    void ExpectWords(size_t least, size_t most, const std::string& usage) const {
        // The keyword itself does not count: "tone sine 420 180" gives 3.
        size_t given = _words.size() - 1;
        if (given < least || given > most) Fail("'" + Keyword() + "' takes " + usage);
    }

    size_t Count() const { return _words.size() - 1; }
    // Index 0 is the first word after the keyword. Callers run ExpectWords first, so that a
    // missing word is reported with its usage and line rather than as the std::out_of_range of
    // at().
    const std::string& Word(size_t index) const { return _words.at(index + 1); }

    double NumberAt(size_t index, double low, double high) const {
        const std::string& word = Word(index);
        double value = 0;
        // from_chars stops at the first character that does not fit, so the end must be compared
        // too: "12Hz" reads as 12 but leaves "Hz" over and is refused. An exponent is accepted
        // here, and Number later writes 1e3 as 1000.
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) Fail("'" + word + "' is not a number");
        if (value < low || value > high)
            Fail("'" + Keyword() + "' wants " + Number(low) + " to " + Number(high) + ", not " + word);
        return value;
    }

    template <typename T>
    T Choice(size_t index, const std::map<std::string, T>& choices) const {
        auto found = choices.find(Word(index));
        if (found != choices.end()) return found->second;
        std::string names;
        for (const auto& [name, value] : choices) names += (names.empty() ? "" : ", ") + name;
        Fail("'" + Word(index) + "' is not one of " + names);
    }

    // Being [[noreturn]], this lets Choice end in a call to it without returning a value.
    [[noreturn]] void Fail(const std::string& what) const { throw BakeError(Where() + what); }
    std::string Where() const { return _file + ":" + std::to_string(_line) + ": "; }
    int LineNumber() const { return _line; }

private:
    std::vector<std::string> _words;
    // A reference, not a copy: the file name must outlive the line, as Parse's own parameter does.
    const std::string& _file;
    int _line;
};

// Filters and other shaping that layers and the mix share. Returns false for other words.
bool ReadSharedEffect(const RecipeLine& line, std::vector<std::string>& effects) {
    // The filter keywords are also SoX's effect names, so the word can be passed on as it stands.
    // Effects are appended, so they run in the order written.
    const std::string& word = line.Keyword();
    if (word == "lowpass" || word == "highpass") {
        line.ExpectWords(1, 1, "a frequency in Hz");
        effects.insert(effects.end(), {word, Number(line.NumberAt(0, MIN_HZ, MAX_HZ))});
    } else if (word == "bandpass") {
        line.ExpectWords(2, 2, "a centre frequency in Hz and a width in octaves");
        double centre = line.NumberAt(0, MIN_HZ, MAX_HZ);
        double width = line.NumberAt(1, 0.05, 6);
        // The "o" tells SoX that the width is in octaves; a width of 1.5 is sent as "1.5o".
        effects.insert(effects.end(), {"bandpass", Number(centre), Number(width) + "o"});
    } else if (word == "gain") {
        line.ExpectWords(1, 1, "a number of dB");
        effects.insert(effects.end(), {"gain", Number(line.NumberAt(0, -MAX_GAIN_DB, MAX_GAIN_DB))});
    } else {
        return false;
    }
    return true;
}

// `lastBendEnd` belongs to the caller and carries over from line to line: the end of the layer's
// latest bend, in seconds from the layer's start.
void ReadLayerLine(const RecipeLine& line, RecipeLayer& layer, double& lastBendEnd) {
    const std::string& word = line.Keyword();
    if (word == "tone") {
        line.ExpectWords(2, 3, "a wave and one or two frequencies in Hz");
        std::string wave = line.Choice(0, WAVES);
        // The pitch is one argument even for a glide: "tone sine 420 180" stores "sine" and
        // "420/180", while a square wave stores "420-180".
        std::string pitch = Number(line.NumberAt(1, MIN_HZ, MAX_HZ));
        // A glide is exponential: the pitch moves by the same musical interval each moment.
        // SoX's smooth form of it gives only a flat line for waves other than sine, so those
        // take its stepped form.
        if (line.Count() == 3) pitch += (wave == "sine" ? "/" : "-") + Number(line.NumberAt(2, MIN_HZ, MAX_HZ));
        // Assigned, not appended: a layer has one source, and a later tone, noise or pluck line
        // replaces it.
        layer.source = {wave, pitch};
    } else if (word == "noise") {
        line.ExpectWords(1, 1, "a colour: white, pink or brown");
        layer.source = {line.Choice(0, NOISES)};
    } else if (word == "pluck") {
        line.ExpectWords(1, 1, "a frequency in Hz");
        layer.source = {"pluck", Number(line.NumberAt(0, MIN_HZ, MAX_HZ))};
    } else if (word == "start") {
        line.ExpectWords(1, 1, "a number of seconds");
        layer.start = line.NumberAt(0, 0, MAX_SECONDS);
    } else if (word == "length") {
        line.ExpectWords(1, 1, "a number of seconds");
        layer.length = line.NumberAt(0, 0.001, MAX_SECONDS);
    } else if (word == "envelope") {
        line.ExpectWords(2, 3, "attack and release in seconds, and a shape");
        // Attack and release are not compared with the length here, because the length line may
        // still follow. CheckLayer does that.
        layer.attack = line.NumberAt(0, 0, MAX_SECONDS);
        layer.release = line.NumberAt(1, 0, MAX_SECONDS);
        if (line.Count() == 3) layer.fadeShape = line.Choice(2, FADE_SHAPES);
    } else if (word == "bend") {
        line.ExpectWords(3, 3, "a start in seconds, cents, and a duration in seconds");
        double at = line.NumberAt(0, 0, MAX_SECONDS);
        double cents = line.NumberAt(1, -MAX_BEND_CENTS, MAX_BEND_CENTS);
        double duration = line.NumberAt(2, 0.001, MAX_SECONDS);
        if (at < lastBendEnd) line.Fail("a bend must start after the one before it ends");
        // SoX counts each bend's start from the end of the previous one.
        layer.bends.push_back(Number(at - lastBendEnd) + "," + Number(cents) + "," + Number(duration));
        // A bend at 0.1 lasting 0.2 leaves 0.3 here, so a next bend written at 0.5 is passed to
        // SoX with a start of 0.2.
        lastBendEnd = at + duration;
    } else if (word == "tremolo") {
        line.ExpectWords(2, 2, "a speed in Hz and a depth in percent");
        double speed = line.NumberAt(0, 0.1, 100);
        double depth = line.NumberAt(1, 0, 100);
        layer.effects.insert(layer.effects.end(), {"tremolo", Number(speed), Number(depth)});
    } else if (word == "overdrive") {
        line.ExpectWords(1, 1, "an amount in dB");
        layer.effects.insert(layer.effects.end(), {"overdrive", Number(line.NumberAt(0, 0, 40))});
    } else if (!ReadSharedEffect(line, layer.effects)) {
        line.Fail("'" + word + "' is not something a layer can do");
    }
}

void ReadMixLine(const RecipeLine& line, std::vector<std::string>& effects) {
    const std::string& word = line.Keyword();
    if (word == "reverb") {
        line.ExpectWords(1, 1, "an amount in percent");
        double amount = line.NumberAt(0, 0, 100);
        // The silence is added ahead of the reverb in the chain, so that the tail has samples to
        // sound in.
        effects.insert(effects.end(), {"pad", "0", Number(REVERB_TAIL_SECONDS), "reverb", Number(amount)});
    } else if (word == "echo") {
        line.ExpectWords(2, 2, "a delay in seconds and a decay from 0 to 1");
        double delay = line.NumberAt(0, 0.01, 1);
        // SoX takes the delay in milliseconds, the padding in seconds: a delay of 0.25 gives 1
        // second of padding and an echo at 250.
        double decay = line.NumberAt(1, 0, 0.9);
        // Input and output gains of 0.8 and 0.9 keep the sum of sound and echo from clipping.
        effects.insert(effects.end(), {"pad", "0", Number(delay * ECHO_REPEATS), "echo", "0.8", "0.9",
                                       Number(delay * 1000), Number(decay)});
    } else if (!ReadSharedEffect(line, effects)) {
        line.Fail("'" + word + "' is not something the whole sound can do (put it under a [layer])");
    }
}

void CheckLayer(const RecipeLayer& layer, const std::string& file) {
    // Points at the section's heading, since something left out has no line of its own.
    std::string where = file + ":" + std::to_string(layer.line) + ": [" + layer.name + "] ";
    if (layer.source.empty()) throw BakeError(where + "has no tone, noise or pluck");
    if (layer.length <= 0) throw BakeError(where + "has no length");
    // The slack absorbs floating-point error: an attack of 0.1 and a release of 0.2 add up to
    // slightly more than 0.3, yet must fit a layer of length 0.3.
    if (layer.attack + layer.release > layer.length + 1e-9)
        throw BakeError(where + "has an envelope longer than the layer");
}

} // namespace

SoundRecipe SoundRecipe::Parse(const std::string& text, const std::string& fileName) {
    SoundRecipe recipe;
    std::istringstream lines(text);
    int lineNumber = 0;
    double lastBendEnd = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++lineNumber;
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream words(raw.substr(0, raw.find('#')));
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        // Blank and comment lines have been counted by now, so messages show the line number an
        // editor shows.
        if (parts.empty()) continue;
        RecipeLine line(std::move(parts), fileName, lineNumber);

        const std::string& first = line.Keyword();
        if (first.front() == '[') {
            // Fewer than three characters means an empty name, "[]". Words after the bracket, as
            // in "[knock] loud", are refused as well.
            if (first.size() < 3 || first.back() != ']' || line.Count() != 0)
                line.Fail("a section is a name in brackets, like [knock]");
            // The previous layer is complete now, and must be checked before emplace_back makes
            // the new one the last.
            if (!recipe._layers.empty()) CheckLayer(recipe._layers.back(), fileName);
            RecipeLayer& layer = recipe._layers.emplace_back();
            layer.name = first.substr(1, first.size() - 2);
            layer.line = lineNumber;
            // Bend times restart with the layer; a leftover value would refuse or shift its first
            // bend.
            lastBendEnd = 0;
        } else if (recipe._layers.empty()) {
            // Once a section has opened there is no way back to the mix, so mix lines have to
            // stand first.
            ReadMixLine(line, recipe._mixEffects);
        } else {
            ReadLayerLine(line, recipe._layers.back(), lastBendEnd);
        }
    }
    // Must come before back(), which needs a layer to exist.
    if (recipe._layers.empty()) throw BakeError(fileName + ": the recipe has no [layer]");
    // No heading follows the last layer, so the check in the loop never reaches it.
    CheckLayer(recipe._layers.back(), fileName);
    return recipe;
}

std::vector<std::string> SoundRecipe::LayerEffects(const RecipeLayer& layer) {
    // Synthesis runs at full scale; halving it leaves filters room to ring without clipping.
    constexpr double HEADROOM = 0.5;

    // The knock "tone sine 420 180" of length 0.09 with envelope 0.002 0.08 and lowpass 2200
    // becomes: synth 0.09 sine 420/180 vol 0.5 lowpass 2200 fade l 0.002 0.09 0.08.
    std::vector<std::string> args = {"synth", Number(layer.length)};
    args.insert(args.end(), layer.source.begin(), layer.source.end());
    args.insert(args.end(), {"vol", Number(HEADROOM)});
    if (!layer.bends.empty()) {
        args.emplace_back("bend");
        args.insert(args.end(), layer.bends.begin(), layer.bends.end());
    }
    args.insert(args.end(), layer.effects.begin(), layer.effects.end());
    // The fade follows the effects, so it shapes their output too. Its middle number is where the
    // fade-out ends, counted from the start of the audio.
    if (layer.attack > 0 || layer.release > 0) {
        args.insert(args.end(), {"fade", std::string(1, layer.fadeShape), Number(layer.attack), Number(layer.length),
                                 Number(layer.release)});
    }
    // Leading silence goes last: put in before the fade, it would shift the sound against the
    // fade's times.
    if (layer.start > 0) args.insert(args.end(), {"pad", Number(layer.start)});
    return args;
}

} // namespace bake
