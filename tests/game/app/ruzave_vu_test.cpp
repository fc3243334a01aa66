// Files of the data folder by name and sub-folder, and records kept in them as XML.
#include "game/app/ruzave_vu.h"

#include "game/app/file_storage.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "support/temp_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A record with a field of every kind.
struct Sample : XmlRecord {
    // These defaults are what a loaded record keeps for elements its file lacks, so the tests
    // below depend on their values.
    int count = 7;
    bool open = true;
    float weight = 0.5f;
    std::string label = "start";
    std::vector<int> numbers{1};
    std::vector<bool> flags;

    // The name of the root element; a file with a different root is refused when it is loaded.
    std::string_view XmlName() const override { return "Sample"; }
    // Saving and loading both go through this list. The fields are passed by reference so that
    // loading can fill them, which is why the method is not const.
    void DescribeXml(XmlFields& fields) override {
        fields("count", count)("open", open)("weight", weight)("label", label)("numbers", numbers)("flags", flags);
    }
};

class RuzaveVUTest : public ::testing::Test {
protected:
    void SetUp() override {
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            // Messages below a warning are dropped, so an empty list means no complaint rather
            // than complete silence.
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override { engine::Log::SetSink(_sink); }

    // Puts raw text in place without going through RuzaveVU, so a test can supply content that
    // saving would not produce. The name may contain a sub-folder, which is created first.
    void WriteData(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((temp.DataFolder() / name).parent_path());
        std::ofstream(temp.DataFolder() / name, std::ios::binary) << text;
    }

    testing_support::TempAssets temp;
    engine::Engine engine{temp.Options()};
    std::vector<std::string> warnings;

private:
    engine::Log::Sink _sink;
};

TEST_F(RuzaveVUTest, BuildsPathsInTheDataFolder) {
    const std::string root = temp.DataFolder().string();
    // With one argument the name is a folder and the path ends in a slash; with two it is a file
    // in that folder. An empty folder stands for the data folder itself and adds no second slash.
    EXPECT_EQ(RuzaveVU::BuildPath(""), root + "/");
    EXPECT_EQ(RuzaveVU::BuildPath("Thumbnails"), root + "/Thumbnails/");
    EXPECT_EQ(RuzaveVU::BuildPath("3.jpg", "Thumbnails"), root + "/Thumbnails/3.jpg");
    EXPECT_EQ(RuzaveVU::BuildPath("ChapterProgressData3", ""), root + "/ChapterProgressData3");
}

TEST_F(RuzaveVUTest, SavesAndLoadsRecordsInAnyFolder) {
    // All the values differ from the defaults, so a load that quietly filled in nothing would not
    // pass.
    Sample sample;
    sample.count = -12;
    sample.open = false;
    // 0.1 has no exact binary form, so the text in the file must carry enough digits to give the
    // same float again.
    sample.weight = 0.1f;
    // The ampersand and the angle brackets have a meaning in XML and come back intact only if they
    // are escaped on the way out.
    sample.label = "Tom & <Jerry>";
    sample.numbers = {3, 0, 2};
    sample.flags = {true, false};
    ASSERT_TRUE(RuzaveVU::SaveObject(sample, "sample", "Records/Old"));
    EXPECT_TRUE(RuzaveVU::FileExists("sample", "Records/Old"));
    EXPECT_FALSE(RuzaveVU::FileExists("sample"));

    const auto loaded = RuzaveVU::LoadObject<Sample>("sample", "Records/Old");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->count, -12);
    EXPECT_FALSE(loaded->open);
    EXPECT_EQ(loaded->weight, 0.1f);
    EXPECT_EQ(loaded->label, "Tom & <Jerry>");
    // The list from the file replaces the default {1} instead of being appended to it.
    EXPECT_EQ(loaded->numbers, (std::vector<int>{3, 0, 2}));
    EXPECT_EQ(loaded->flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(warnings.empty());

    // Fixes the exact text, from the byte-order mark to the last line break: two spaces of indent,
    // booleans as words, and an empty list as a closed element.
    EXPECT_EQ(RuzaveVU::ToXml(Sample()), "\xEF\xBB\xBF"
                                         R"(<?xml version="1.0" encoding="utf-8"?>
<Sample>
  <count>7</count>
  <open>true</open>
  <weight>0.5</weight>
  <label>start</label>
  <numbers>
    <int>1</int>
  </numbers>
  <flags />
</Sample>
)");
}

TEST_F(RuzaveVUTest, MissingElementsKeepTheirDefaults) {
    // A boolean may also be written as 1, and the element that Sample does not know is passed
    // over.
    WriteData("old", "<Sample><label>kept</label><flags><boolean>1</boolean></flags><extra>9</extra></Sample>");
    const auto loaded = RuzaveVU::LoadObject<Sample>("old");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->count, 7);
    EXPECT_EQ(loaded->weight, 0.5f);
    EXPECT_EQ(loaded->label, "kept");
    // Without a numbers element the list keeps its default entry, whereas the flags, which are
    // present, are filled.
    EXPECT_EQ(loaded->numbers, std::vector<int>{1});
    EXPECT_EQ(loaded->flags, std::vector<bool>{true});
}

TEST_F(RuzaveVUTest, WhatCannotBeReadIsNothingWithAWarning) {
    EXPECT_FALSE(RuzaveVU::LoadObject<Sample>("never-written"));
    EXPECT_FALSE(RuzaveVU::LoadObject<Sample>(""));
    EXPECT_TRUE(warnings.empty()); // a missing file is no fault

    // In turn: a file that breaks off, a word where a number belongs, a fraction in a list of
    // whole numbers, and the wrong root element. For the list, the warning names the field and not
    // the inner element.
    const std::pair<const char*, const char*> bad[] = {
        {"<Sample><count>7", "Could not read cut"},
        {"<Sample><count>seven</count></Sample>", "'seven' is not a valid value of count"},
        {"<Sample><numbers><int>1.5</int></numbers></Sample>", "'1.5' is not a valid value of numbers"},
        {"<Other><count>1</count></Other>", "it holds a <Other>, not a <Sample>"},
    };
    for (const auto& [text, warning] : bad) {
        // Emptied in each round, so that exactly one warning can be required per bad file.
        warnings.clear();
        WriteData("cut", text);
        EXPECT_FALSE(RuzaveVU::LoadObject<Sample>("cut")) << text;
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_THAT(warnings[0], HasSubstr(warning));
    }
}

TEST_F(RuzaveVUTest, RefusesNamesThatLeaveTheDataFolder) {
    // The file really exists right beside the data folder, so the refusals below cannot be
    // explained by a missing file.
    const std::string outside = (temp.DataFolder().parent_path() / "outside").string();
    std::ofstream(outside) << "<Sample />";
    EXPECT_FALSE(RuzaveVU::FileExists("../outside"));
    // The detour through another folder ends at the same outside file, so checking just the start
    // of the name would not be enough.
    EXPECT_FALSE(RuzaveVU::LoadObject<Sample>("../assets/../outside"));
    // The folder is checked as well as the name.
    EXPECT_FALSE(RuzaveVU::SaveObject(Sample(), "x", "../.."));
    EXPECT_FALSE(RuzaveVU::SaveObject(Sample(), ""));
    // Deleting reports nothing back, so the file still being there is the proof.
    RuzaveVU::DeleteFile("../outside");
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST_F(RuzaveVUTest, DeletesFilesAndFolders) {
    ASSERT_TRUE(RuzaveVU::SaveObject(Sample(), "1.jpg", "Thumbnails"));
    ASSERT_TRUE(RuzaveVU::SaveObject(Sample(), "keep"));
    RuzaveVU::DeleteFile("nothing-here");
    // The file lies in the data folder itself, so asking for it in Thumbnails must leave it alone.
    // Like the missing name before it, this gives no warning.
    RuzaveVU::DeleteFile("keep", "Thumbnails");
    EXPECT_TRUE(RuzaveVU::FileExists("keep"));

    RuzaveVU::DeleteDirectory("Thumbnails");
    EXPECT_FALSE(RuzaveVU::FileExists("1.jpg", "Thumbnails"));
    EXPECT_TRUE(warnings.empty());
    // Unlike a missing file, a missing folder is worth a warning.
    RuzaveVU::DeleteDirectory("Thumbnails");
    EXPECT_THAT(warnings, ElementsAre("Path does not exist: " + RuzaveVU::BuildPath("Thumbnails")));
    RuzaveVU::DeleteDirectory(""); // never the whole data folder
    EXPECT_TRUE(RuzaveVU::FileExists("keep"));
    RuzaveVU::DeleteFile("keep");
    EXPECT_FALSE(RuzaveVU::FileExists("keep"));
}

// A game killed while it writes a record finds the old record or the new one when it starts again.
TEST_F(RuzaveVUTest, AKillInMidWriteKeepsTheOldRecordOrTheNew) {
    constexpr size_t ENTRIES = 300000; // several megabytes of XML, so that a kill often lands in a write
    Sample big;
    big.numbers.assign(ENTRIES, 0);
    // A complete record exists before the first round, so even a kill before the child's first
    // write leaves something to load.
    ASSERT_TRUE(RuzaveVU::SaveObject(big, "record"));
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it does not go on to run the rest of the test or
        // its clean-up; the kill ends it.
        if (child == 0) {
            for (int value = 1;; ++value) {
                big.numbers.assign(ENTRIES, value);
                RuzaveVU::SaveObject(big, "record");
            }
        }
        // The wait grows from 20 ms in round 0 to 125 ms in round 7, so the kills fall at
        // different points of the child's work.
        usleep(useconds_t(20000 + round * 15000));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing is still writing when the record
        // is read.
        waitpid(child, nullptr, 0);

        const auto loaded = RuzaveVU::LoadObject<Sample>("record");
        ASSERT_TRUE(loaded) << "round " << round;
        // Has to come before the count, because front must not be called on an empty list.
        ASSERT_EQ(loaded->numbers.size(), ENTRIES);
        // Each write uses a single value throughout, so a list of equal numbers is one whole
        // record. Which write it came from does not matter.
        EXPECT_EQ(std::count(loaded->numbers.begin(), loaded->numbers.end(), loaded->numbers.front()), long(ENTRIES))
            << "mixed record in round " << round;
    }
}

TEST_F(RuzaveVUTest, PicturesAreWrittenAndReadBackInAnyFolder) {
    engine::Image picture(4, 2);
    picture.Fill({1, 0.5, 0, 1});
    ASSERT_TRUE(RuzaveVU::SaveImagePNG(&picture, "3.png", "Thumbnails"));
    const std::optional<engine::Image> png = RuzaveVU::LoadImage("3.png", "Thumbnails");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Pixels(), picture.Pixels()) << "PNG keeps every pixel";

    ASSERT_TRUE(RuzaveVU::SaveImageJPG(&picture, "3.jpg", "Thumbnails", 90));
    const std::optional<engine::Image> jpeg = RuzaveVU::LoadImage("3.jpg", "Thumbnails");
    ASSERT_TRUE(jpeg);
    // JPEG is lossy, so the size is compared here and not the pixels.
    EXPECT_EQ(jpeg->Width(), 4);
    EXPECT_EQ(jpeg->Height(), 2);
    EXPECT_TRUE(warnings.empty());

    // A missing picture is turned down with false and, as the later check shows, without a
    // warning.
    EXPECT_FALSE(RuzaveVU::SaveImagePNG(nullptr, "none.png", ""));
    EXPECT_FALSE(RuzaveVU::SaveImageJPG(nullptr, "none.jpg", "", 90));
    EXPECT_FALSE(RuzaveVU::LoadImage("missing.png"));
    EXPECT_TRUE(warnings.empty()) << "a missing picture is no warning";

    WriteData("broken.png", "not a picture");
    EXPECT_FALSE(RuzaveVU::LoadImage("broken.png"));
    EXPECT_FALSE(RuzaveVU::SaveImagePNG(&picture, "../outside.png", ""));
    // One warning for the file that is not a picture and one for the name that leaves the data
    // folder.
    EXPECT_EQ(warnings.size(), 2u);
}

} // namespace
} // namespace game

namespace game {
namespace {

// The older keyed store: values of any kind under text keys, in one Base64 line of its own file.
TEST_F(RuzaveVUTest, AKeyedStoreKeepsItsValuesAcrossAReadAndShrugsOffADamagedFile) {
    {
        // The inner scope ends this store before the file is examined, so a later store can have
        // its values only from the disk.
        FileStorage store("Keyed");
        EXPECT_EQ(store.GetObjectFromStorage("name"), nullptr);
        EXPECT_TRUE(store.AddToStorage("name", engine::NrbfValue(std::string("Ada")), false));
        EXPECT_TRUE(store.AddToStorage("volume", engine::NrbfValue::Of(0.5f), false));
        // The last argument decides whether an existing key may be replaced; without it the call
        // returns false and the old value stays.
        EXPECT_FALSE(store.AddToStorage("name", engine::NrbfValue(std::string("Bo")), false)) << "kept";
        EXPECT_TRUE(store.AddToStorage("name", engine::NrbfValue(std::string("Cy")), true)) << "replaced";
        EXPECT_FALSE(RuzaveVU::FileExists("Keyed.txt")) << "adding writes nothing";
        ASSERT_TRUE(store.SaveToFile());
    }
    std::ifstream file(temp.DataFolder() / "Keyed.txt", std::ios::binary);
    std::string line;
    std::getline(file, line);
    EXPECT_TRUE(line.starts_with("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";

    FileStorage again("Keyed");
    ASSERT_NE(again.GetObjectFromStorage("name"), nullptr);
    // AsString gives a pointer that is null for a value that is not text, so it is checked before
    // it is followed.
    ASSERT_NE(again.GetObjectFromStorage("name")->AsString(), nullptr);
    EXPECT_EQ(*again.GetObjectFromStorage("name")->AsString(), "Cy");
    ASSERT_NE(again.GetObjectFromStorage("volume"), nullptr);
    EXPECT_EQ(again.GetObjectFromStorage("volume")->As<float>(), 0.5f);

    WriteData("Keyed.txt", "\xEF\xBB\xBFnot a stream at all\n");
    warnings.clear();
    // The file is read on construction. Unreadable content leaves an empty store and a warning
    // that names the file.
    FileStorage damaged("Keyed");
    EXPECT_EQ(damaged.GetObjectFromStorage("name"), nullptr);
    EXPECT_THAT(warnings, ::testing::Contains(HasSubstr("Keyed.txt")));
    RuzaveVU::SaveText("ignored", "Note.txt");
    EXPECT_FALSE(RuzaveVU::FileExists("Note.txt"));
    EXPECT_EQ(RuzaveVU::LoadText("Note.txt"), "");
}

} // namespace
} // namespace game
