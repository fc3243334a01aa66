// The binary stream reader against damaged and hostile streams, and the writer's graph coming back whole.
// (The game's preference tests check both against streams of an independent implementation.)
#include "engine/core/log.h"
#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_records.h"
#include "engine/storage/nrbf_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace nrbf_records;
using ::testing::HasSubstr;

/// Builds a stream by hand.
class Bytes {
public:
    // The comma operator appends first and then yields the object itself, which is what lets the
    // calls chain.
    Bytes& Byte(uint8_t value) { return _bytes.push_back(char(value)), *this; }
    // The four bytes go in as they lie in memory, so the stream has the little-endian integers the
    // format asks for only on a little-endian machine.
    Bytes& Int(int32_t value) { return _bytes.append(reinterpret_cast<const char*>(&value), 4), *this; }
    // One length byte goes before the text, so "Box" becomes 3, B, o, x. The format keeps seven
    // bits of length in a byte, so this holds for texts of up to 127 bytes.
    Bytes& String(std::string_view text) { return Byte(uint8_t(text.size())), _bytes.append(text), *this; }
    // Root id, header id, then major and minor version. A root other than the default makes a
    // stream whose root record may not exist.
    Bytes& Header(int32_t root = ROOT_ID) { return Byte(SERIALIZED_STREAM_HEADER).Int(root).Int(-1).Int(1).Int(0); }
    /// A system class "Box" of one member "item" that holds any value.
    Bytes& Box(int32_t id) {
        // The record stops where the value of "item" is due, so the caller must append the record
        // that fills it. Another Box there nests inside this one.
        return Byte(SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES).Int(id).String("Box").Int(1).String("item").Byte(2);
    }
    // Lets a finished chain stand directly where a std::string is wanted, as in the table of
    // cases.
    operator std::string() const { return _bytes; }

private:
    std::string _bytes;
};

// Catches log lines of every level for the length of a test, so that a test can check both that a
// good stream is silent and that a bad one is explained.
class NrbfTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetSink hands back the sink it replaces. TearDown must restore it, because this one
        // points into the fixture and would dangle once the test is gone.
        _sink = Log::SetSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override { Log::SetSink(_sink); }

    std::vector<std::string> lines;

private:
    Log::Sink _sink;
};

// Builds a graph that takes the writer through its special cases: one point reached by three
// paths, neighbouring nulls, packed bytes, an array of mixed values and a null member.
std::shared_ptr<NrbfObject> Sample() {
    auto shared = std::make_shared<NrbfObject>();
    shared->className = "Point";
    shared->library = "Shapes";
    shared->members = {{"x", NrbfType::Primitive(NrbfPrimitive::Double), NrbfValue::Of(1.5)}};

    auto bytes = std::make_shared<NrbfArray>();
    bytes->itemType = NrbfType::Primitive(NrbfPrimitive::Byte);
    // The length is spelled out because the text begins with a zero byte; without it the string
    // would end there and be empty.
    bytes->packed = std::string("\0\1\2", 3);
    auto points = std::make_shared<NrbfArray>();
    points->itemType = NrbfType::Class("Point", "Shapes");
    // The same pointer stands at both ends with two nulls in a row between them, so both the
    // sharing and the positions after a run of nulls are checked.
    points->items = {NrbfValue(shared), NrbfValue(), NrbfValue(), NrbfValue(shared)};
    auto things = std::make_shared<NrbfArray>();
    things->itemType = NrbfType::Object();
    // The items are declared only as objects, so each value has to carry its own type through the
    // stream.
    things->items = {NrbfValue::Of(int64_t(-5)), NrbfValue(std::string("text")), NrbfValue(bytes)};

    auto root = std::make_shared<NrbfObject>();
    root->className = "Drawing";
    root->library = "Shapes";
    root->members = {
        {"name", NrbfType::String(), NrbfValue(std::string("Mill"))},
        {"first", NrbfType::Class("Point", "Shapes"), NrbfValue(shared)},
        {"points", NrbfType::Class("Point[]", "Shapes"), NrbfValue(points)},
        {"things", NrbfType::Object(), NrbfValue(things)},
        {"none", NrbfType::String(), NrbfValue()},
        {"ok", NrbfType::Primitive(NrbfPrimitive::Boolean), NrbfValue::Of(true)},
    };
    return root;
}

TEST_F(NrbfTest, AGraphComesBackWholeWithSharedObjectsShared) {
    const std::string stream = NrbfWriter::Write(NrbfValue(Sample()));
    // The zeros after the end of the message must be ignored, since the preferences keep streams
    // padded this way.
    const auto read = NrbfReader::Read(stream + std::string(100, '\0'));
    ASSERT_TRUE(read);
    const NrbfObject* root = read->AsObject();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->className, "Drawing");
    EXPECT_EQ(root->library, "Shapes");
    EXPECT_EQ(*root->Find("name")->value.AsString(), "Mill");
    EXPECT_TRUE(root->Find("none")->value.IsNull());
    EXPECT_EQ(root->Find("ok")->value.As<bool>(), true);

    const NrbfObject* first = root->Find("first")->value.AsObject();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Find("x")->value.As<double>(), 1.5);
    const NrbfArray* points = root->Find("points")->value.AsArray();
    ASSERT_TRUE(points && points->Count() == 4);
    // Compares addresses, not contents: an equal copy of the point would fail here.
    EXPECT_EQ(points->items[0].AsObject(), first); // one object, written once
    EXPECT_EQ(points->items[3].AsObject(), first);
    EXPECT_TRUE(points->items[1].IsNull() && points->items[2].IsNull());

    const NrbfArray* things = root->Find("things")->value.AsArray();
    ASSERT_TRUE(things && things->Count() == 3);
    EXPECT_EQ(things->items[0].As<int64_t>(), -5);
    EXPECT_EQ(things->items[0].As<int32_t>(), std::nullopt); // of another type
    EXPECT_EQ(*things->items[1].AsString(), "text");
    EXPECT_EQ(things->items[2].AsArray()->packed, std::string("\0\1\2", 3));
    EXPECT_TRUE(lines.empty());

    EXPECT_EQ(NrbfWriter::Write(*read), stream); // and is written the same again
}

// Every cut of a stream is nothing, and no damaged byte reads past the end or crashes.
TEST_F(NrbfTest, ACutOrDamagedStreamIsNothing) {
    const std::string stream = NrbfWriter::Write(NrbfValue(Sample()));
    // Stops one short of the full size, so every proper prefix is tried, from the empty stream to
    // one that lacks just its last byte.
    for (size_t length = 0; length < stream.size(); ++length)
        EXPECT_FALSE(NrbfReader::Read(stream.substr(0, length))) << length;
    for (size_t at = 0; at < stream.size(); ++at)
        for (char bad : {'\xff', '\x7f', '\0'}) {
            // The result is not checked, because a changed byte, such as a letter in a name, can
            // still leave a readable stream. In the top byte of a count, 0x7f makes it huge and
            // 0xff makes it negative.
            std::string damaged = stream;
            damaged[at] = bad;
            NrbfReader::Read(damaged);
        }
}

/// An array of 1000 references to one array of 2000 bytes: small, but two million values written out.
std::string SharedTooOften() {
    Bytes shared;
    // The references come before the array they name, so id 2 is resolved only later. The whole
    // stream takes 7037 bytes, yet 1000 times 2000 bytes makes 2,000,000 values once the sharing
    // is undone.
    shared.Header().Byte(ARRAY_SINGLE_OBJECT).Int(1).Int(1000);
    for (int i = 0; i < 1000; ++i) shared.Byte(MEMBER_REFERENCE).Int(2);
    shared.Byte(ARRAY_SINGLE_PRIMITIVE).Int(2).Int(2000).Byte(2);
    return std::string(shared) + std::string(2000, '\1') + char(MESSAGE_END);
}

TEST_F(NrbfTest, HostileStreamsAreNothingWithALineThatSaysWhy) {
    // The reason is a piece of text that the logged line must contain, so each stream has to fail
    // for its own cause and not merely fail.
    struct Case {
        const char* what;
        std::string stream;
        const char* reason;
    };
    // Several cases claim 0x7fffffff items with almost no bytes behind them, so the claim itself
    // has to be refused. In the overlong text, 0xff 0x7f is a length in groups of seven bits: 127
    // + 127 * 128 = 16383, with nothing following.
    const Case cases[] = {
        {"no header", Bytes().Byte(MESSAGE_END), "header"},
        {"another version", Bytes().Byte(0).Int(1).Int(-1).Int(2).Int(0).Byte(MESSAGE_END), "version 2"},
        {"a huge primitive array",
         Bytes().Header().Byte(ARRAY_SINGLE_PRIMITIVE).Int(1).Int(0x7fffffff).Byte(8).Byte(MESSAGE_END), "items"},
        {"a huge array of objects", Bytes().Header().Byte(ARRAY_SINGLE_OBJECT).Int(1).Int(0x7fffffff), "items"},
        {"more nulls than items",
         Bytes().Header().Byte(ARRAY_SINGLE_OBJECT).Int(1).Int(2).Byte(OBJECT_NULL_MULTIPLE).Int(0x7fffffff), "nulls"},
        {"a negative count", Bytes().Header().Byte(ARRAY_SINGLE_STRING).Int(1).Int(-3), "count of -3"},
        {"a text longer than the stream", Bytes().Header().Byte(BINARY_OBJECT_STRING).Int(1).Byte(0xff).Byte(0x7f),
         "ends early"},
        {"a record of calls", Bytes().Header().Byte(21).Int(0), "record type 21"},
        {"a reference to nothing", Bytes().Header().Box(1).Byte(MEMBER_REFERENCE).Int(7).Byte(MESSAGE_END), "record 7"},
        {"an object that holds itself", Bytes().Header().Box(1).Byte(MEMBER_REFERENCE).Int(1).Byte(MESSAGE_END),
         "holds itself"},
        {"an id used twice", Bytes().Header().Box(1).Byte(BINARY_OBJECT_STRING).Int(1).String("a").Byte(MESSAGE_END),
         "used twice"},
        {"a class of a library not there",
         Bytes().Header().Byte(CLASS_WITH_MEMBERS_AND_TYPES).Int(1).String("A").Int(0).Int(9).Byte(MESSAGE_END),
         "library 9"},
        {"a primitive of no known type",
         Bytes().Header().Box(1).Byte(MEMBER_PRIMITIVE_TYPED).Byte(18).Byte(MESSAGE_END), "primitive type 18"},
        {"a two-dimensional array",
         Bytes().Header().Byte(BINARY_ARRAY).Int(1).Byte(2).Int(2).Int(1).Int(1).Byte(1).Byte(MESSAGE_END), "shape"},
        {"a missing root", Bytes().Header(5).Byte(MESSAGE_END), "record 5"},
        {"one part shared too often", SharedTooOften(), "shared parts"},
    };
    for (const Case& test : cases) {
        lines.clear();
        EXPECT_FALSE(NrbfReader::Read(test.stream)) << test.what;
        // An assertion that ends the test, because the next line reads the first entry and needs
        // it to exist.
        ASSERT_EQ(lines.size(), 1u) << test.what;
        EXPECT_THAT(lines[0], HasSubstr(test.reason)) << test.what;
    }

    Bytes deep;
    deep.Header();
    // Each Box becomes the value of the one before it, so the reader would have to go 200 levels
    // down.
    for (int id = 1; id <= 200; ++id) deep.Box(id);
    EXPECT_FALSE(NrbfReader::Read(std::string(deep))); // nested in place far deeper than any record
}

} // namespace
} // namespace engine
