// Records in the preferences: the MS-NRBF stream, checked against streams written by an independent
// implementation of the format.
#include "game/app/preferences_helper.h"

#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "support/temp_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using ::testing::ElementsAre;

// SerializableColor {r 0.25, g 1, b 0.1, a 1}: the whole 256-byte buffer, as the formatter left it.
constexpr const char* FORMATTER_COLOR =
    "AAEAAAD/////AQAAAAAAAAAMAgAAAEFDb2d3cmlnaHRzLCBWZXJzaW9uPTAuMC4wLjAsIEN1bHR1cmU9bmV1dHJhbCwgUHVibGljS2V5VG9rZW49"
    "bnVsbAUBAAAAEVNlcmlhbGl6YWJsZUNvbG9yBAAAAAFyAWcBYgFhAAAAAAsLCwsCAAAAAACAPgAAgD/NzMw9AACAPwsAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAA==";
constexpr size_t FORMATTER_COLOR_LENGTH = 152; // the stream without its zeros
// SerializableVector3 {1, 2, 3}, the stream alone.
constexpr const char* FORMATTER_VECTOR =
    "AAEAAAD/////AQAAAAAAAAAMAgAAAEFDb2d3cmlnaHRzLCBWZXJzaW9uPTAuMC4wLjAsIEN1bHR1cmU9bmV1dHJhbCwgUHVibGljS2V5VG9rZW49"
    "bnVsbAUBAAAAE1NlcmlhbGl6YWJsZVZlY3RvcjMDAAAAAXgBeQF6AAAACwsLAgAAAAAAgD8AAABAAABAQAs=";

class PreferencesHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        _sink = engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override { engine::Log::SetSink(_sink); }

    testing_support::TempAssets temp;
    engine::Engine engine{temp.Options()};
    std::vector<std::string> lines;

private:
    engine::Log::Sink _sink;
};

TEST_F(PreferencesHelperTest, WritesTheStreamTheFormatterWrites) {
    EXPECT_EQ(PreferencesHelper::Encode(SerializableColor(0.25f, 1, 0.1f, 1)), FORMATTER_COLOR);
}

TEST_F(PreferencesHelperTest, ReadsTheFormattersStreamWithOrWithoutItsZeros) {
    const std::string whole = *engine::Base64::Decode(FORMATTER_COLOR);
    for (const std::string& bytes : {whole, whole.substr(0, FORMATTER_COLOR_LENGTH)}) {
        const auto color = PreferencesHelper::DecodeColor(engine::Base64::Encode(bytes));
        ASSERT_TRUE(color) << bytes.size();
        EXPECT_EQ(color->r, 0.25f);
        EXPECT_EQ(color->g, 1.0f);
        EXPECT_EQ(color->b, 0.1f);
        EXPECT_EQ(color->a, 1.0f);
    }
}

// Every cut of the stream, and every single damaged byte, reads as nothing or as a colour: never past
// the end of what is there.
TEST_F(PreferencesHelperTest, ADamagedStreamIsNothing) {
    const std::string stream = engine::Base64::Decode(FORMATTER_COLOR)->substr(0, FORMATTER_COLOR_LENGTH);
    for (size_t length = 0; length < stream.size(); ++length)
        EXPECT_FALSE(PreferencesHelper::DecodeColor(engine::Base64::Encode(stream.substr(0, length)))) << length;
    for (size_t at = 0; at < stream.size(); ++at) {
        std::string damaged = stream;
        damaged[at] = char(0xff);
        PreferencesHelper::DecodeColor(engine::Base64::Encode(damaged));
    }
    EXPECT_FALSE(PreferencesHelper::DecodeColor(FORMATTER_VECTOR)); // another record
    EXPECT_FALSE(PreferencesHelper::DecodeColor("not base64!"));
}

TEST_F(PreferencesHelperTest, KeepsARecordUnderItsKey) {
    PreferencesHelper::SaveObject(SerializableColor(0.5f, 0.25f, 0, 1), "Avatar");
    EXPECT_FALSE(engine.preferences().HasUnsavedChanges()); // saved at once
    const auto color = PreferencesHelper::LoadObject<SerializableColor>("Avatar");
    ASSERT_TRUE(color);
    EXPECT_EQ(color->g, 0.25f);
    EXPECT_TRUE(lines.empty());

    EXPECT_FALSE(PreferencesHelper::LoadObject<SerializableColor>("Never"));
    EXPECT_TRUE(lines.empty()); // a missing key is no fault

    PreferencesHelper::SaveObject(SerializableColor(), "");
    engine.preferences().SetString("Empty", "");
    engine.preferences().SetString("Garbage", "%%%");
    EXPECT_FALSE(PreferencesHelper::LoadObject<SerializableColor>("Empty"));
    EXPECT_FALSE(PreferencesHelper::LoadObject<SerializableColor>("Garbage"));
    EXPECT_THAT(lines, ElementsAre("Could not save object. Keystring was empty.",
                                   "Could not load object. String matching key Empty was empty",
                                   "Could not load object. String matching key Garbage was empty"));
    EXPECT_EQ(engine.preferences().GetString("Garbage"), "%%%"); // left as it was
}

} // namespace
} // namespace game
