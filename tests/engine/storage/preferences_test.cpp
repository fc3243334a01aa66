/*
 * Checks the preference store through its public calls: typed values, saving to preferences.json,
 * the delayed flush and the handling of a damaged file. Each test gets its own temporary folder, a
 * clock that moves only when told to, and a list of the warnings logged. To prove that a value
 * reached the file, a test writes through one store and reads through a second one opened on the
 * same folder. A delayed write needs two steps, the clock moved on and then a call to Poll.
 */
#include "engine/core/log.h"
#include "engine/platform/virtual_clock.h"
#include "engine/storage/preferences.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view text) {
            // Lines below Warning are dropped, so a merely informative message cannot upset the
            // checks on the list.
            if (level >= LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override { Log::SetSink(_previousSink); }

    // Names of the damaged stores that were put aside in the fixture's folder; empty when the file
    // loaded.
    std::vector<std::string> Aside() const {
        std::vector<std::string> names;
        for (const std::string& name : files.List())
            if (name.starts_with("preferences.json.damaged-")) names.push_back(name);
        return names;
    }

    // Must stay declared before the files, which are built from its root.
    testing_support::TempAssets temp;
    Files files{temp.Root()};
    VirtualClock clock;
    std::vector<std::string> warnings;

private:
    Log::Sink _previousSink;
};

TEST_F(PreferencesTest, MissingKeysReadAsNothing) {
    Preferences prefs(files, clock);
    EXPECT_EQ(prefs.GetInt("BOOT_BootCount"), 0);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.0f);
    EXPECT_EQ(prefs.GetString("Config_CurrentLanguage"), "");
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_FALSE(prefs.HasKey("BOOT_BootCount"));

    prefs.SetString("k", "text");
    EXPECT_EQ(prefs.GetInt("k"), 0); // another kind reads as missing
    EXPECT_EQ(prefs.GetString("k"), "text");
    prefs.SetInt("k", 3); // replaces the text
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
    EXPECT_EQ(prefs.GetInt("k"), 3);

    prefs.SetInt("other", 1);
    prefs.DeleteKey("k");
    EXPECT_FALSE(prefs.HasKey("k"));
    EXPECT_TRUE(prefs.HasKey("other"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("other"));
}

TEST_F(PreferencesTest, ValuesComeBackExactly) {
    {
        Preferences prefs(files, clock);
        prefs.SetInt("min", INT_MIN);
        prefs.SetInt("max", INT_MAX);
        prefs.SetFloat("tenth", 0.1f);
        // The smallest normal float. Written with a fixed number of decimals it would come back as
        // zero.
        prefs.SetFloat("tiny", 1.1754944e-38f);
        // Has no fraction, to check that the kind survives the file as well as the number.
        prefs.SetFloat("whole", 5.0f);
        prefs.SetString("name", "Åsa \"の\" \\ [I]:");
        prefs.SetString("empty", "");
        EXPECT_TRUE(prefs.Save());
    }
    Preferences prefs(files, clock);
    EXPECT_EQ(prefs.GetInt("min"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("max"), INT_MAX);
    EXPECT_EQ(prefs.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("tiny"), 1.1754944e-38f);
    EXPECT_EQ(prefs.GetFloat("whole"), 5.0f);
    EXPECT_EQ(prefs.GetInt("whole"), 0); // still a float
    EXPECT_EQ(prefs.GetString("name"), "Åsa \"の\" \\ [I]:");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferencesTest, FlushesByItselfShortlyAfterAChange) {
    Preferences prefs(files, clock);
    prefs.SetInt("UNLOCKED", 1);
    clock.Advance(Preferences::FLUSH_DELAY / 2);
    prefs.SetInt("UNLOCKED", 2); // the delay runs from the first unsaved change
    prefs.Poll();
    EXPECT_FALSE(files.Exists("preferences.json"));
    // The two halves add up to one full delay since the first change. Had the second change
    // restarted the delay, only half of it would have passed and the next Poll would write
    // nothing.
    clock.Advance(Preferences::FLUSH_DELAY / 2);
    prefs.Poll();
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(Preferences(files, clock).GetInt("UNLOCKED"), 2);

    // What is left unsaved at the end is written on the way out.
    {
        Preferences last(files, clock);
        last.SetString("LocalUserData", "abc");
    }
    EXPECT_EQ(Preferences(files, clock).GetString("LocalUserData"), "abc");
}

TEST_F(PreferencesTest, AFailedWriteIsTriedAgain) {
    Preferences prefs(files, clock);
    std::filesystem::create_directory(temp.Root() / "preferences.json"); // nothing can be renamed over it
    prefs.SetInt("crown", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    EXPECT_FALSE(warnings.empty());

    std::filesystem::remove(temp.Root() / "preferences.json");
    // The failed save left the change pending, so a Poll after a full delay makes the new attempt.
    clock.Advance(Preferences::FLUSH_DELAY);
    prefs.Poll();
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(Preferences(files, clock).GetInt("crown"), 1);
}

TEST_F(PreferencesTest, ADamagedStoreIsKeptAsideAndStartsEmpty) {
    // Covers broken syntax, wrong shapes, wrong kinds and numbers out of range: 99999999999 is
    // above the largest int, 2147483647, and 1e39 is above the largest float, about 3.4e38.
    for (std::string_view damaged :
         {"", "{\"ints\": {\"a\": 1", "[1, 2]", "{\"ints\": 5}", "{\"ints\": {\"a\": \"one\"}}",
          "{\"ints\": {\"a\": 1e20}}", "{\"ints\": {\"a\": 99999999999}}", "{\"texts\": {\"a\": 1}}", "\xff\xfe",
          "{\"floats\": {\"a\": 1e39}}"}) {
        SCOPED_TRACE(std::string(damaged));
        // A folder for each input, so that the count of files below covers this round alone.
        testing_support::TempAssets folder;
        Files own(folder.Root());
        ASSERT_TRUE(own.Write("preferences.json", damaged));
        warnings.clear();
        {
            Preferences prefs(own, clock);
            // Nothing is salvaged, not even from the input that breaks off after a complete entry
            // for "a".
            EXPECT_FALSE(prefs.HasKey("a"));
            EXPECT_EQ(warnings.size(), 1u);
            // Saved when the store goes out of scope, which creates the second of the two files
            // counted below.
            prefs.SetInt("b", 2);
        }
        const std::vector<std::string> names = own.List();
        ASSERT_EQ(names.size(), 2u);
        // The index relies on sorted names: preferences.json comes before the longer name that
        // begins with it.
        EXPECT_EQ(own.Read(names[1]), std::string(damaged)); // kept aside, byte for byte
        EXPECT_EQ(Preferences(own, clock).GetInt("b"), 2);   // and a sound store in its place
    }
}

// The file cannot hold infinity or NaN: such a float stays out of it, and the rest of the store survives.
TEST_F(PreferencesTest, AFloatThatIsNoFiniteNumberIsNotSavedAndSpoilsNothing) {
    {
        Preferences prefs(files, clock);
        prefs.SetFloat("volume", std::numeric_limits<float>::infinity());
        prefs.SetFloat("pitch", std::numeric_limits<float>::quiet_NaN());
        prefs.SetInt("BOOT_BootCount", 4);
        // In memory the value stays readable; only the file leaves it out.
        EXPECT_EQ(prefs.GetFloat("volume"), std::numeric_limits<float>::infinity());
        EXPECT_TRUE(prefs.Save());
    }
    Preferences prefs(files, clock);
    // A file that failed to load would have been renamed, so an empty list shows that the saved
    // one was readable.
    EXPECT_TRUE(Aside().empty());
    EXPECT_EQ(prefs.GetInt("BOOT_BootCount"), 4);
    EXPECT_FALSE(prefs.HasKey("volume"));
    EXPECT_FALSE(prefs.HasKey("pitch"));
}

} // namespace
} // namespace engine
