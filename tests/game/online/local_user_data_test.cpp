// The player's own online account: nothing before registration, a record that round-trips and is
// replaced whole, and an identifier (the account's password) that every installation gets once, keeps in
// a file only its owner may read, and takes over from where older builds kept it.
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/online/local_user_data.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

// Runs LocalUserData against a real engine whose files live in the temporary folder `data`. The
// tests write through its static calls, then drop the engine and call Boot() again on the same
// folder, so what they read afterwards must have come from disk. The folder is declared before the
// engine, so it outlives the engine at teardown.
class LocalUserDataTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void Boot() {
        engine::EngineOptions options = data.ShippedAssetsOptions();
        game = std::make_unique<engine::Engine>(std::move(options));
    }
    testing_support::TempAssets data;
    std::unique_ptr<engine::Engine> game;
};

TEST_F(LocalUserDataTest, TheRecordIsThereOnlyAfterRegistration) {
    EXPECT_EQ(LocalUserData::LocalUserDatabaseId(), 0);
    EXPECT_EQ(LocalUserData::LocalUserName(), "");
    // A name alone makes no account: without a saved record the call writes nothing, so the key
    // stays absent.
    LocalUserData::SetLocalUserName("ann");
    EXPECT_FALSE(game->preferences().HasKey(LocalUserData::PREFERENCE_KEY));

    LocalUserData::Save(LocalUserData("ann", "12"));
    // The second save leaves nothing of the first, and the rename after it touches only the name:
    // the id stays 13 while "bob" becomes "bobby".
    LocalUserData::Save(LocalUserData("bob", "13"));
    LocalUserData::SetLocalUserName("bobby");
    game.reset();
    Boot();
    EXPECT_EQ(LocalUserData::LocalUserDatabaseId(), 13);
    EXPECT_EQ(LocalUserData::LocalUserName(), "bobby");

    // An id that is not a plain run of digits, or that is too large (99999999999 is beyond a
    // signed 32-bit number), reads as 0, the same as having no account.
    for (const std::string bad : {"", "x1", "12 ", "-4", "99999999999"}) {
        LocalUserData::Save(LocalUserData("ann", bad));
        EXPECT_EQ(LocalUserData::LocalUserDatabaseId(), 0) << bad;
    }
    game->preferences().SetString(LocalUserData::PREFERENCE_KEY, "not a record");
    EXPECT_FALSE(LocalUserData::Load());
}

TEST_F(LocalUserDataTest, EveryInstallationGetsItsOwnPrivateIdentifier) {
    EXPECT_FALSE(LocalUserData::HasLocalUserIdentifier());
    // Asking for the identifier is what creates it; the check above shows that there was none
    // before.
    const std::string identifier = LocalUserData::LocalUserIdentifier();
    EXPECT_EQ(identifier.size(), 32u);
    EXPECT_EQ(identifier.find_first_not_of("0123456789abcdef"), std::string::npos);
    game.reset();
    Boot();
    EXPECT_EQ(LocalUserData::LocalUserIdentifier(), identifier);
    const auto perms = std::filesystem::status(data.DataFolder() / LocalUserData::IDENTIFIER_FILE).permissions();
    // Masking with `all` leaves the nine read, write and execute bits, which must be exactly 0600.
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(game->preferences().GetString(LocalUserData::IDENTIFIER_PREFERENCE_KEY), "");

    // A second folder stands for a second installation, which must draw an identifier of its own.
    testing_support::TempAssets other;
    engine::EngineOptions options = other.ShippedAssetsOptions();
    game = std::make_unique<engine::Engine>(std::move(options));
    EXPECT_NE(LocalUserData::LocalUserIdentifier(), identifier);
}

TEST_F(LocalUserDataTest, AnIdentifierKeptInThePreferencesMovesIntoItsFile) {
    game->preferences().SetString(LocalUserData::IDENTIFIER_PREFERENCE_KEY, "12345_OLD");
    EXPECT_TRUE(LocalUserData::HasLocalUserIdentifier());
    EXPECT_EQ(LocalUserData::LocalUserIdentifier(), "12345_OLD");
    // The move must also remove the old key, or the password would remain in the preferences as
    // well as in its private file.
    EXPECT_FALSE(game->preferences().HasKey(LocalUserData::IDENTIFIER_PREFERENCE_KEY));
    EXPECT_EQ(game->files().Read(LocalUserData::IDENTIFIER_FILE), "12345_OLD");
    LocalUserData::SetLocalUserIdentifier("777_STEAM");
    EXPECT_EQ(LocalUserData::LocalUserIdentifier(), "777_STEAM");
}

} // namespace
} // namespace game
