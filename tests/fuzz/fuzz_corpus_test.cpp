// The short form of the fuzzers: each harness over its committed corpus in tests/fuzz/corpus/NAME/ (the
// seeds the game's own writers made, and every input that once found a fault), in both test suites.
#include "fuzz/invention_text_fuzz.h"
#include "fuzz/nrbf_fuzz.h"
#include "fuzz/preferences_fuzz.h"
#include "fuzz/progress_record_fuzz.h"
#include "fuzz/server_replies_fuzz.h"
#include "fuzz/server_requests_fuzz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fuzzing {
namespace {

std::string& CurrentInput() {
    static std::string name;
    return name;
}

template <typename Harness>
void Replay(const std::string& corpus) {
    const std::filesystem::path folder = std::filesystem::path(COGWRIGHTS_SOURCE_DIR) / "tests/fuzz/corpus" / corpus;
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << folder;

    OnFailure() = [](const std::string& what) { ADD_FAILURE() << CurrentInput() << ": " << what; };
    {
        Harness harness;
        for (const std::filesystem::path& input : inputs) {
            std::ifstream file(input, std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            CurrentInput() = input.filename().string();
            harness.Run(bytes.str());
        }
    }
    OnFailure() = nullptr;
}

TEST(FuzzCorpus, Nrbf) { Replay<NrbfFuzz>("nrbf"); }
TEST(FuzzCorpus, Preferences) { Replay<PreferencesFuzz>("preferences"); }
TEST(FuzzCorpus, ProgressRecord) { Replay<ProgressRecordFuzz>("progress_record"); }
TEST(FuzzCorpus, InventionText) { Replay<InventionTextFuzz>("invention_text"); }
TEST(FuzzCorpus, ServerReplies) { Replay<ServerRepliesFuzz>("server_replies"); }
TEST(FuzzCorpus, ServerRequests) { Replay<ServerRequestsFuzz>("server_requests"); }

} // namespace
} // namespace fuzzing
