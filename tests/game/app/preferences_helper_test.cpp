// Records in the preferences: the MS-NRBF streams of the game's records, checked byte for byte against
// streams that an independent implementation of the format wrote (nrbf/make_fixtures.cs).
#include "game/app/preferences_helper.h"

#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/storage/nrbf_reader.h"
#include "engine/storage/preferences.h"
#include "game/app/color_extensions.h"
#include "game/app/key_object.h"
#include "game/app/quaternion_extensions.h"
#include "game/app/serializable_color.h"
#include "game/app/serializable_texture2d.h"
#include "game/app/serializable_vector3_array.h"
#include "game/app/texture2d_extensions.h"
#include "game/app/vector2_extensions.h"
#include "game/app/vector3_extensions.h"
#include "support/temp_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace game {
namespace {

using ::testing::ElementsAre;

// Compares the codec's output with fixture files and reads those files back into equal values,
// then takes records through PreferencesHelper: from an object to Base64 text under a key, and
// back. The sample builders must produce exactly the values that the fixtures hold, since the
// comparison covers whole buffers. The test class collects log lines, so the tests can require
// silence on good input as well as the exact messages on unusable input.
std::string Fixture(std::string_view name) {
    std::ifstream file(std::string(COGWRIGHTS_SOURCE_DIR) + "/tests/game/app/nrbf/" + std::string(name),
                       std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // An expectation rather than an assertion, because an ASSERT macro cannot be used in a
    // function that returns a value. With a missing fixture the failure is recorded and an empty
    // string goes on to the caller.
    EXPECT_FALSE(bytes.str().empty()) << name;
    return bytes.str();
}

/// The stream without the zeros of its buffer: up to its end record, which the reader finds.
std::string StreamOf(const std::string& buffer) {
    // The end record of an MS-NRBF stream is the single byte 11, so dropping zeros from the back
    // stops there and cannot eat into the stream itself.
    std::string stream = buffer;
    while (!stream.empty() && stream.back() == '\0') stream.pop_back();
    return stream;
}

// The bytes of this sample are only carried through the codec; no test decodes them as a picture.
SerializableTexture2D SmallTexture() {
    SerializableTexture2D texture;
    texture.pngData = {137, 80, 78, 71, 1, 2, 3};
    texture.width = 2;
    texture.height = 3;
    texture.name = "Avatar";
    return texture;
}

SerializableTexture2D BigTexture() {
    SerializableTexture2D texture;
    // The cast keeps the low eight bits, so the values wrap: i = 36 gives 252, and i = 37 gives
    // 259 - 256 = 3.
    for (int i = 0; i < 600; ++i) texture.pngData.push_back(uint8_t(i * 7));
    texture.width = 20;
    texture.height = 30;
    return texture;
}

std::map<uint64_t, bool> Flags() {
    std::map<uint64_t, bool> flags;
    // From the fifth key on (5000000035) the keys no longer fit in 32 bits, so a codec that cut
    // them short would fail. Even multiples hold true and odd ones false.
    for (uint64_t key = 1; key <= 8; ++key) flags.emplace(key * 1000000007ULL, key % 2 == 0);
    return flags;
}

/// A record with a moment in it, and the same moment's ticks.
struct Stamp {
    static constexpr std::string_view NRBF_CLASS = "Stamp";
    std::chrono::system_clock::time_point timeStamp;
    int64_t ticks = 0;
    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        // The fields are handed over by reference, so one list can serve both writing and reading.
        // Their names and order are part of the stream, so changing either breaks the match with
        // stamp.bin.
        fields("timeStamp", timeStamp)("ticks", ticks);
    }
    // The fixture check compares the value read with the value written, so a record needs equality
    // over all its fields.
    bool operator==(const Stamp&) const = default;
};

Stamp SampleStamp() {
    using namespace std::chrono;
    const auto moment = sys_days(year(2026) / December / 29) + hours(3) + minutes(45) + seconds(30) + milliseconds(250);
    // Both fields must name the same moment. Ticks are steps of 100 nanoseconds from the start of
    // year 1: 739978 days and 13530.25 seconds make 63934112730.25 seconds, and ten million times
    // that is the number here.
    return {time_point_cast<system_clock::duration>(moment), 639341127302500000};
}

class PreferencesHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine member is built before SetUp runs, so what it logs while starting is not in
        // lines. The sink that was there before is kept for TearDown.
        _sink = engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    // The installed sink writes into this object, so it has to be replaced before the object is
    // destroyed.
    void TearDown() override { engine::Log::SetSink(_sink); }

    /// Our stored text of `value` is the fixture's, and the fixture reads back as `value`.
    template <typename T>
    void ExpectSameAsFixture(std::string_view fixture, const T& value) {
        // An ASSERT below leaves only this function, and the test goes on with its next fixture;
        // the trace tells which one failed.
        SCOPED_TRACE(fixture);
        const std::string buffer = Fixture(fixture);
        // The zeros that fill up the buffer are compared too, so the right stream in a buffer of
        // the wrong size fails.
        EXPECT_EQ(*engine::Base64::Decode(PreferencesHelper::Encode(NrbfCodec<T>::Write(value))), buffer);
        for (const std::string& bytes : {buffer, StreamOf(buffer)}) { // with and without the zeros
            const auto graph = engine::NrbfReader::Read(bytes);
            ASSERT_TRUE(graph);
            T read{};
            ASSERT_TRUE(NrbfCodec<T>::Read(*graph, read));
            EXPECT_TRUE(read == value);
        }
    }

    // Declared before the engine, whose options come from it, and therefore destroyed after it.
    testing_support::TempAssets temp;
    engine::Engine engine{temp.Options()};
    std::vector<std::string> lines;

private:
    engine::Log::Sink _sink;
};

TEST_F(PreferencesHelperTest, WritesAndReadsWhatTheIndependentFormatterDoes) {
    ExpectSameAsFixture("color.bin", SerializableColor(0.25f, 1, 0.1f, 1));
    ExpectSameAsFixture("vector3array.bin", SerializableVector3Array({{1, 2, 3}, {-4, 0.5, 0}}));
    ExpectSameAsFixture("emptyvectors.bin", SerializableVector3Array());
    ExpectSameAsFixture("texture.bin", SmallTexture());
    ExpectSameAsFixture("bigtexture.bin", BigTexture()); // one big piece grows the buffer to just its size
    ExpectSameAsFixture("keyobject.bin", KeyObject{"Anna", 3});
    ExpectSameAsFixture("stamp.bin", SampleStamp()); // a moment in universal time
    ExpectSameAsFixture("stringlist.bin", NrbfList<std::string>{{"a@b.c", "d@e.f"}});
    ExpectSameAsFixture("emptylist.bin", NrbfList<std::string>{});
    ExpectSameAsFixture("colordict.bin",
                        std::map<int32_t, SerializableColor>{{3, {1, 0, 0, 1}}, {7, {0, 0.5f, 1, 0.25f}}});
    // A std::map is walked in key order, so "one" comes before "two" here whatever the order of
    // the initialiser.
    ExpectSameAsFixture("textdict.bin", std::map<std::string, std::string>{{"one", "uno"}, {"two", "dos"}});
    ExpectSameAsFixture("flagdict.bin", Flags());
    ExpectSameAsFixture("emptydict.bin", std::map<int32_t, int32_t>{});
    // As a map key, KeyObject needs an ordering as well as the equality used by the comparison.
    ExpectSameAsFixture("keyobjectdict.bin", std::map<KeyObject, int32_t>{{KeyObject{"Anna", 3}, 10}});
    EXPECT_TRUE(lines.empty());
}

TEST_F(PreferencesHelperTest, MirrorsCopyTheEngineValues) {
    const engine::Color color(0.25f, 0.5f, 0.75f, 1);
    EXPECT_EQ(ColorExtensions::ConvertToSerializableColor(color).ConvertToColor().b, 0.75f);
    EXPECT_EQ(Vector2Extensions::ConvertToSerializableVector2({1.5, -2}).ConvertToVector2(), engine::Vec2(1.5, -2));
    EXPECT_EQ(Vector3Extensions::ConvertToSerializableVector3({1, 2, 3}).ConvertToVector3(), engine::Vec3(1, 2, 3));
    const engine::Quat turn = engine::math::FromEuler({0, 0, 90});
    const engine::Quat back = QuaternionExtensions::ConvertToSerializableQuaternion(turn).ConvertToQuaternion();
    // Half of 90 degrees is 45, so w and z are both about 0.7071. Unlike 1.5 or 0.75, that has no
    // exact binary form and may lose its last digits on the way, hence the tolerance.
    EXPECT_NEAR(back.w, turn.w, 1e-6);
    EXPECT_NEAR(back.z, turn.z, 1e-6);
    EXPECT_TRUE(SerializableVector3Array(std::vector<engine::Vec3>{}).ConvertToVector3Array().empty());
    // The second element is the one checked, so the order of the vectors counts as well as their
    // values.
    EXPECT_EQ(SerializableVector3Array({{1, 2, 3}, {4, 5, 6}}).ConvertToVector3Array()[1], engine::Vec3(4, 5, 6));

    // Width and height differ, so swapping them on either way would be noticed.
    engine::Image picture(3, 2);
    picture.Fill({0, 0.5f, 1, 1});
    const auto texture = engine::Texture::FromImage(picture, {}, "Avatar");
    const SerializableTexture2D stored = Texture2DExtensions::ConvertToSerializableTexture2D(*texture);
    EXPECT_EQ(stored.width, 3);
    EXPECT_EQ(stored.height, 2);
    EXPECT_EQ(stored.name, "Avatar");
    const auto restored = stored.ConvertToTexture2D();
    EXPECT_EQ(restored->Width(), 3);
    EXPECT_EQ(restored->Name(), "Avatar");
    EXPECT_EQ(restored->ReadPixels().Pixels(), picture.Pixels());
}

TEST_F(PreferencesHelperTest, KeepsARecordUnderItsKey) {
    PreferencesHelper::SaveObject(SerializableColor(0.5f, 0.25f, 0, 1), "Avatar");
    EXPECT_FALSE(engine.preferences().HasUnsavedChanges()); // saved at once
    const auto stored = engine::Base64::Decode(engine.preferences().GetString("Avatar"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 256u); // the stream and the zeros of its buffer
    EXPECT_EQ(PreferencesHelper::LoadObject<SerializableColor>("Avatar"), SerializableColor(0.5f, 0.25f, 0, 1));

    // The table pairs a filled array with an empty one under 64-bit keys, so a record nested in a
    // dictionary is covered in both states.
    const std::map<uint64_t, SerializableVector3Array> table{{9, SerializableVector3Array({{1, 2, 3}})}, {4, {}}};
    PreferencesHelper::SaveObject(table, "Table");
    // The variable is const, so decltype gives a const map type; the qualifier has to come off to
    // name the plain type that is loaded.
    EXPECT_EQ(PreferencesHelper::LoadObject<std::remove_cvref_t<decltype(table)>>("Table"), table);
    EXPECT_TRUE(lines.empty());
}

TEST_F(PreferencesHelperTest, NothingToSaveOrNothingUsableStoredIsLoggedAndNothing) {
    EXPECT_FALSE(PreferencesHelper::LoadObject<SerializableColor>("Never"));
    EXPECT_TRUE(lines.empty()); // a missing key is no fault

    // First an object without a key, then a key without an object. Each gets its own message, and
    // neither leaves an entry behind.
    PreferencesHelper::SaveObject(SerializableColor(), "");
    PreferencesHelper::SaveObject(static_cast<const SerializableColor*>(nullptr), "Avatar");
    EXPECT_FALSE(engine.preferences().HasKey("Avatar"));
    EXPECT_FALSE(engine.preferences().HasKey(""));

    // Three stored texts that fail at different stages: nothing to decode, text that does not
    // decode, and a sound stream that holds a different record.
    engine.preferences().SetString("Empty", "");
    engine.preferences().SetString("Garbage", "%%%");
    engine.preferences().SetString("Vector", engine::Base64::Encode(Fixture("vector3array.bin")));
    EXPECT_FALSE(PreferencesHelper::LoadObject<SerializableColor>("Empty"));
    EXPECT_FALSE(PreferencesHelper::LoadObject<SerializableColor>("Garbage")); // not Base64: no throw
    EXPECT_FALSE(PreferencesHelper::LoadObject<SerializableColor>("Vector"));  // another record
    // Five failing calls give six lines, because Garbage is reported once by the decoding and once
    // more by the load. The missing key from the start of the test adds none.
    EXPECT_THAT(lines,
                ElementsAre("Could not save object. Keystring was empty.", "Could not save object. Object was null.",
                            "Could not load object. String matching key Empty was empty",
                            "A stored record is not Base64",
                            "Could not load object. String matching key Garbage was empty",
                            "Could not load object. String matching key Vector was empty"));
    EXPECT_EQ(engine.preferences().GetString("Garbage"), "%%%"); // left as it was
}

} // namespace
} // namespace game
