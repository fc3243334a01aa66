// cw-bake: turns the editable sources under assets/ into what the game loads.
//
//   cw-bake svg IN.svg OUT.png PIXELS_PER_UNIT
//   cw-bake music IN.abc OUT.ogg SOUNDFONT.sf2
//   cw-bake effect IN.sfx OUT.wav
//   cw-bake check-sounds FOLDER
//   cw-bake prune FOLDER MANIFEST
//
// The build runs one of these per asset; see cmake/Bake.cmake and docs/assets.md.

#include "bake_error.h"
#include "bake_steps.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: cw-bake svg IN.svg OUT.png PIXELS_PER_UNIT\n"
                 "       cw-bake music IN.abc OUT.ogg SOUNDFONT.sf2\n"
                 "       cw-bake effect IN.sfx OUT.wav\n"
                 "       cw-bake check-sounds FOLDER\n"
                 "       cw-bake prune FOLDER MANIFEST\n";
    return 2;
}

double PositiveNumber(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(value > 0))
        throw bake::BakeError("'" + text + "' is not a positive number");
    return value;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    const std::string& command = args[0];
    try {
        if (command == "svg" && args.size() == 4) {
            bake::BakeSvg(args[1], args[2], PositiveNumber(args[3]));
        } else if (command == "music" && args.size() == 4) {
            bake::BakeMusic(args[1], args[2], args[3]);
        } else if (command == "effect" && args.size() == 3) {
            bake::BakeEffect(args[1], args[2]);
        } else if (command == "check-sounds" && args.size() == 2) {
            return bake::CheckSounds(args[1], std::cout) == 0 ? 0 : 1;
        } else if (command == "prune" && args.size() == 3) {
            if (int removed = bake::PruneStale(args[1], args[2]))
                std::cout << "Removed " << removed << " baked files whose sources are gone\n";
        } else {
            return Usage();
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
