// A fuzzer's entry points: each input goes to one harness from tests/fuzz/ (named when the fuzzer is
// built), made once for the whole run.
//
//     COGWRIGHTS_FUZZ_SEEDS=DIR build-fuzz/bin/fuzz-nrbf    writes the harness's seeds into DIR and ends

#include COGWRIGHTS_FUZZ_HEADER

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

COGWRIGHTS_FUZZ_TARGET& Harness() {
    static auto* harness = new COGWRIGHTS_FUZZ_TARGET(); // never destroyed: the fuzzer may exit anywhere
    return *harness;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("COGWRIGHTS_FUZZ_SEEDS")) {
        std::filesystem::create_directories(folder);
        int number = 0;
        for (const std::string& seed : COGWRIGHTS_FUZZ_TARGET::Seeds()) {
            const std::string name = std::string(folder) + "/seed-" + std::to_string(++number);
            std::ofstream(name, std::ios::binary) << seed;
        }
        std::printf("%d seeds written to %s\n", number, folder);
        std::exit(0);
    }
    Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Harness().Run(fuzzing::Bytes(data, size));
    return 0;
}
