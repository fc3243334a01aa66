// The save-folder check: an older build's data folder, set by the platform, is looked into once at start.
#include "game/app/persistent_data_merger.h"
#include "game/app/persistent_data_path_sanity_checker.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/environment.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "support/temp_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace game {
namespace {

using ::testing::ElementsAre;

// Runs the save-folder check in a freshly started engine with different settings for the old
// folder: none, the data folder itself, a folder with content, an empty one and a missing one.
// Check starts the engine, adds the checker with or without this counting merger, and lets one
// frame trigger the work. The tests then look at the captured log lines, the number of merges and
// the list of files in the data folder, where the check's marker file must not remain.
class CountingMerger : public PersistentDataMerger {
public:
    bool MergeContentIntoPersistentDatapath() override {
        // The marker is there while the merge runs, and only in the data folder.
        markerDuringMerge = engine::Engine::Current().files().Exists("PersistentDatapathLocation");
        // Counts the call and reports success in one step, since the count is above zero after the
        // increment.
        return ++merges > 0;
    }
    int merges = 0;
    bool markerDuringMerge = false;
};

class SaveFolderCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        _sink = engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        // The folder starts out empty; tests that need something to be found in it add a file
        // themselves.
        std::filesystem::create_directories(old);
    }
    void TearDown() override {
        // The engine is taken down while the sink still points at this object, so anything it logs
        // on the way out has a valid place to go.
        engine.reset();
        engine::Log::SetSink(_sink);
    }

    /// Boots with the old data folder set to `folder` (or not at all), and runs the check, with a
    /// merger or without.
    void Check(std::optional<std::string> folder, bool withMerger) {
        auto options = temp.Options();
        // The environment is fixed in both cases, so a variable set on the machine that runs the
        // test has no influence.
        options.environment = folder ? engine::Environment::Fixed({{"COGWRIGHTS_OLD_DATA_FOLDER", *folder}})
                                     : engine::Environment::Fixed({});
        engine.reset(); // one engine at a time
        // The old merger went with its engine, so the pointer would dangle. It stays null when a
        // run is made without a merger.
        merger = nullptr;
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine->files().Write("slot.txt", "[I]:"); // today's data folder is there and holds something
        // Drops what starting the engine and writing the file have logged, leaving just the
        // check's own lines.
        lines.clear();
        engine::SceneObject& object = engine::SceneObject::Create("SaveFolderCheck");
        auto& checker = object.AddComponent<PersistentDataPathSanityChecker>();
        if (withMerger) {
            merger = &object.AddComponent<CountingMerger>();
            // Has to be set before the frame below, because the checker looks for its merger when
            // it starts.
            checker.persistentDataMerger = engine::Ref<PersistentDataMerger>(merger);
        }
        engine->RunFrame(); // it checks when it starts
    }

    testing_support::TempAssets temp;
    // Its value is computed from temp, so it must be declared after it.
    std::filesystem::path old = temp.Root().parent_path() / "old";
    std::unique_ptr<engine::Engine> engine;
    CountingMerger* merger = nullptr;
    std::vector<std::string> lines;

private:
    engine::Log::Sink _sink;
};

TEST_F(SaveFolderCheckTest, WithNoOldFolderNothingIsTouched) {
    Check(std::nullopt, true);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(merger->merges, 0);
    EXPECT_EQ(engine->files().List(), std::vector<std::string>{"slot.txt"}); // no marker was ever written
}

TEST_F(SaveFolderCheckTest, TheDataFolderItselfIsWell) {
    Check(temp.DataFolder().string(), true); // the setting gains its "/"
    // Both paths lead to the same folder, so the slot.txt seen through the old one is not data
    // left elsewhere, and no merge starts.
    EXPECT_THAT(lines, ElementsAre("Persistent datapath sanity check result: All is well!"));
    EXPECT_EQ(merger->merges, 0);
    EXPECT_EQ(engine->files().List(), std::vector<std::string>{"slot.txt"}); // the marker is gone
}

TEST_F(SaveFolderCheckTest, DataElsewhereGoesToTheMergerOrIsReported) {
    // One file is enough to make the old folder count as holding content.
    std::ofstream(old / "3.txt") << "[I]:";
    const std::string folder = old.string() + "/";

    Check(folder, true);
    EXPECT_EQ(merger->merges, 1);
    EXPECT_TRUE(merger->markerDuringMerge);
    EXPECT_THAT(lines, ElementsAre("Persistent datapath sanity check: Found content outside persistent datapath: " +
                                   folder + "! Trying to recover data..."));
    // The counting merger copies nothing, so 3.txt does not appear here, and the marker it saw
    // during the merge has been removed.
    EXPECT_EQ(engine->files().List(), std::vector<std::string>{"slot.txt"});

    // The same content without a merger: it is reported and otherwise left alone.
    Check(folder, false);
    EXPECT_THAT(lines, ElementsAre("Persistent datapath sanity check result: Found content outside persistent "
                                   "datapath: " +
                                   folder + "! Missing strategy to recover potential lost data."));
    EXPECT_EQ(engine->files().List(), std::vector<std::string>{"slot.txt"});
}

TEST_F(SaveFolderCheckTest, AnEmptyOrMissingOldFolderHasNothingToMerge) {
    // The first folder exists but is empty, the second was never created. Neither leads to a merge
    // or a log line, not even the one saying that all is well.
    for (const std::string& folder : {old.string(), old.string() + "/gone/"}) {
        Check(folder, true);
        EXPECT_EQ(merger->merges, 0) << folder;
        EXPECT_TRUE(lines.empty()) << folder;
        EXPECT_EQ(engine->files().List(), std::vector<std::string>{"slot.txt"}) << folder;
    }
}

TEST_F(SaveFolderCheckTest, TellsItsPathAndListsAFolder) {
    Check(std::nullopt, false);
    const std::string path = PersistentDataPathSanityChecker::PersistentDataPath();
    EXPECT_EQ(path, temp.DataFolder().string() + "/");
    // Asking a second time must give the same path, without another slash at its end.
    EXPECT_EQ(PersistentDataPathSanityChecker::PersistentDataPath(), path);

    std::filesystem::create_directories(old / "Thumbnails");
    std::ofstream(old / "3.txt") << "x";
    // With one folder and one file the expected text does not depend on the order in which the
    // file system lists its entries.
    EXPECT_EQ(PersistentDataPathSanityChecker::ContentsAt(old.string()),
              "----CONTENTS AT " + old.string() + "\nDirectories: 1\n" + (old / "Thumbnails").string() +
                  "\nFiles: 1\n" + (old / "3.txt").string() + "\n");
    EXPECT_TRUE(PersistentDataPathSanityChecker::FolderHasSaveData(old.string()));
    // A missing folder simply counts as holding no data.
    EXPECT_FALSE(PersistentDataPathSanityChecker::FolderHasSaveData(old.string() + "/missing"));

    engine::SceneObject& object = engine::SceneObject::Create("Merger");
    // The base merger merges nothing and says so by returning false, so a real merge needs a
    // derived class like the one above.
    EXPECT_FALSE(object.AddComponent<PersistentDataMerger>().MergeContentIntoPersistentDatapath());
    EXPECT_EQ(lines.back(), "No merge...");
}

} // namespace
} // namespace game
