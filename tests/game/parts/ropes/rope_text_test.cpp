// Ropes, balloons and bags in the invention text: their ends and sizes survive a save and a load, and a
// friend's text that names a missing end or an impossible size loses that item only.
#include "engine/core/log.h"
#include "game/invention/storage_control.h"
#include "game/parts/balloons/bag.h"
#include "game/parts/balloons/balloon.h"
#include "rope_fixture.h"
#include "support/invention_text.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::HasSubstr;

using testing_support::Item;

// The literals are compared with saved text character for character, so position, field order and
// number format must be exactly what a save writes. The leading index is the item's place in the
// list, while [ID] is a separate number: the anchor is item 0 with id 1.
const std::string ANCHOR = Item(0, "RopeAnchor", "(0,4,0)", "[ID]:1:[ID][AP]:0:[AP]");
const std::string BAG = Item(1, "Bag", "(2,2,0)", "[ID]:2:[ID][BS]:1.3:[BS][AP]:1:[AP]");
// The closing part of every expected text. Its `RopePart,2` is the count that Save() passes in, so
// the two must change together.
const std::string TAIL = "[Q]:[W]:RopePart,2:[W]:[Q][BG]::[BG]";

// `ends` goes in unchecked, so a test can pass broken lists as well as good ones. In "0,0,1,0" the
// first pair leads to the anchor and the second to the bag.
std::string RopeItem(int index, const std::string& ends) {
    return Item(index, "Rope", "(0,0,0)", "[ID]:3:[ID][RO]:" + ends + ":[RO]");
}

class RopeText : public RopeFixture {
protected:
    void SetUp() override {
        RopeFixture::SetUp();
        // SetSink hands back the sink it replaces, which is kept for TearDown. The lambda holds
        // `this`, so it must not stay installed after the fixture is gone.
        sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(sink);
        engine::Log::ResetErrorCount();
        RopeFixture::TearDown();
    }
    static std::string Save() { return StorageControl::GetItemsSaveStringWithoutSaving({{"RopePart", 2}}); }

    std::vector<std::string> warnings;
    engine::Log::Sink sink;
};

TEST_F(RopeText, ARopeAndASizeLoadAndSaveAsTheyWere) {
    const std::string text = ANCHOR + BAG + RopeItem(2, "0,0,1,0") + TAIL;
    const auto loaded = StorageControl::LoadItemsFromString(text, false);
    ASSERT_EQ(loaded.size(), 3u);
    const Rope& rope = *loaded[2]->GetComponent<Rope>();
    EXPECT_TRUE(rope.HasBothEnds());
    EXPECT_EQ(rope.startAttachPoint.Get(), &PointOf(*loaded[0]->GetComponent<InventionPart>()));
    EXPECT_EQ(rope.endAttachPoint.Get(), &PointOf(*loaded[1]->GetComponent<InventionPart>()));
    ASSERT_EQ(InventionController::ropeManager->Ropes().size(), 1u);
    EXPECT_FLOAT_EQ(loaded[1]->GetComponent<Bag>()->Size(), 1.3f);
    EXPECT_EQ(Save(), text);
    // A frame lets the parts' own updates run; the second save shows that none of them alters what
    // was loaded.
    engine.RunFrame();
    EXPECT_EQ(Save(), text) << "and a frame later";
}

TEST_F(RopeText, ARopeWithAMissingEndIsDroppedAndTheRestRuns) {
    // Three ways to fail: item 5 does not exist, both ends are the same point on the anchor, and a
    // list of three numbers instead of four.
    for (const std::string ends : {"0,0,5,0", "0,0,0,0", "3,1,4"}) {
        SCOPED_TRACE(ends);
        // Without this, a warning from an earlier case would satisfy the check for this one.
        warnings.clear();
        const auto loaded = StorageControl::LoadItemsFromString(ANCHOR + BAG + RopeItem(2, ends) + TAIL, false);
        ASSERT_EQ(loaded.size(), 2u);
        EXPECT_THAT(warnings, ::testing::Contains(HasSubstr("had rope errors")));
        engine.RunFrame();
        EXPECT_EQ(Save(), ANCHOR + BAG + TAIL) << "nothing of the rope is written";
        InventionController::StartInvention();
        engine.RunFrames(3);
        InventionController::StopInvention();
        engine.RunFrame();
        // The anchor loaded properly, so a dropped rope must not leave its point marked as taken.
        EXPECT_FALSE(PointOf(*loaded[0]->GetComponent<InventionPart>()).isUsed);
        for (engine::SceneObject* o : loaded) engine::SceneObject::Destroy(o);
        engine.RunFrame();
    }
}

TEST_F(RopeText, ASizeThePhysicsCannotHoldFailsItsItem) {
    const std::string good = Item(0, "Balloon", "(3,0,0)", "[ID]:5:[ID][BS]:1.5:[BS][AP]:0:[AP]");
    // Besides text that is no number, the list has finite values that are still refused: zero, a
    // negative, 1e30 and 100.5. The empty string is the exception and loads.
    for (const char* size : {"NaN", "Infinity", "-Infinity", "0", "-1", "1e30", "100.5", "big", ""}) {
        SCOPED_TRACE(size);
        warnings.clear();
        const std::string bad = Item(1, "Balloon", "(0,0,0)", std::string("[ID]:6:[ID][BS]:") + size + ":[BS]");
        // The good balloon comes first, so `loaded[0]` is it whether or not the second one loads.
        const auto loaded = StorageControl::LoadItemsFromString(good + bad + TAIL, false);
        if (std::string(size).empty()) {
            EXPECT_EQ(loaded.size(), 2u) << "no size is the template's";
        } else {
            ASSERT_EQ(loaded.size(), 1u);
            EXPECT_THAT(warnings, ::testing::Contains(HasSubstr("had error with: loading item")));
            EXPECT_EQ(InventionController::InventionParts().size(), 1u) << "the failed balloon is gone";
        }
        EXPECT_FLOAT_EQ(loaded[0]->GetComponent<Balloon>()->Size(), 1.5f);
        // Immediate, because no frame runs between cases and the next one counts the parts again.
        for (engine::SceneObject* o : loaded) engine::SceneObject::DestroyImmediate(o);
    }
}

TEST_F(RopeText, ARopeBeingDrawnIsNotSavedAndTheItemsAfterItKeepTheirNumbers) {
    InventionPart& anchor = Place("Parts/RopeAnchor", {0, 4, 0});
    engine.RunFrame();
    Rope& drawn = *engine::Templates::Instantiate("Parts/Rope", &partsRoot->transform())->GetComponent<Rope>();
    drawn.Init();
    // Only one end is attached, which is the state of a rope still being drawn.
    drawn.AddAttachPoint(&PointOf(anchor), false);
    InventionPart& bag = Place("Parts/Bag", {2, 2, 0});
    engine.RunFrame();
    // Ids and size are set by hand to match the literals. The rope is created between the two
    // parts, yet the bag must be saved as item 1 with point 1, not 2.
    anchor.SetIdFromStorageControll(1);
    bag.SetIdFromStorageControll(2);
    bag.GetComponent<Bag>()->SetSize(1.3f);
    EXPECT_EQ(Save(), ANCHOR + BAG + TAIL);
}

} // namespace
} // namespace game
