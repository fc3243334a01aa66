// The small containers: a map readable from both sides, a queue that keeps the newest items, list helpers.
#include "game/app/limited_queue.h"
#include "game/app/list_extension.h"
#include "game/app/two_way_dictionary.h"

#include "engine/core/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Checks the containers by filling them, changing them and comparing their whole contents. The
// dictionary tests share a fixture that starts with two pairs and diverts the engine's log into
// warnings, so a refusal is seen both in the return value and in the logged text. The queue and
// list tests need no fixture and work on local values.
class TwoWayDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        _sink = engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { warnings.emplace_back(text); });
        ASSERT_TRUE(levels.Add("Level01_04", 3));
        ASSERT_TRUE(levels.Add("Level01_07", 7));
    }
    // Puts back the sink that SetUp replaced, since the replacement writes into this fixture's
    // warnings.
    void TearDown() override { engine::Log::SetSink(_sink); }

    TwoWayDictionary<std::string, int> levels;
    std::vector<std::string> warnings;

private:
    engine::Log::Sink _sink;
};

TEST_F(TwoWayDictionaryTest, ReadsFromEitherSideAndRefusesRepeats) {
    EXPECT_EQ(levels[3], "Level01_04");
    EXPECT_EQ(levels["Level01_04"], 3);
    EXPECT_EQ(levels.Count(), 2);
    EXPECT_THROW(levels[4], std::out_of_range);
    EXPECT_THROW(levels["Level01_05"], std::out_of_range);

    // Here 3 is taken, and in the next call Level01_04 is. Neither refusal may leave its free half
    // behind, which the Contains checks on 9 and Level01_05 show.
    EXPECT_FALSE(levels.Add("Level01_05", 3));
    EXPECT_FALSE(levels.Add("Level01_04", 9));
    EXPECT_EQ(levels.Count(), 2);
    EXPECT_FALSE(levels.Contains(9));
    EXPECT_FALSE(levels.Contains("Level01_05"));
    EXPECT_THAT(warnings, ElementsAre(StartsWith("TwoWayDictionary failed to add values! One or both already"),
                                      StartsWith("TwoWayDictionary failed to add values! One or both already")));
}

TEST_F(TwoWayDictionaryTest, RemovesPairsFromBothSides) {
    levels.Remove(3);
    EXPECT_FALSE(levels.Contains("Level01_04"));
    EXPECT_FALSE(levels.Contains(3));
    levels.Remove(std::string("Level01_07"));
    EXPECT_FALSE(levels.Contains(7));
    levels.Remove(42); // not there: nothing
    EXPECT_EQ(levels.Count(), 0);
    // Level01_04 was paired with 3 and 7 with Level01_07, so this cross pairing works only if both
    // removals cleared both sides.
    EXPECT_TRUE(levels.Add("Level01_04", 7)); // both sides are free again
}

TEST_F(TwoWayDictionaryTest, RepairsAKeyWithANewPartner) {
    // The key 3 stays and its old partner Level01_04 drops out; the next Set does the same from
    // the other side.
    levels.Set(3, std::string("Level02_01"));
    EXPECT_EQ(levels[3], "Level02_01");
    EXPECT_EQ(levels["Level02_01"], 3);
    EXPECT_FALSE(levels.Contains("Level01_04"));

    levels.Set(std::string("Level01_07"), 8);
    EXPECT_EQ(levels[8], "Level01_07");
    EXPECT_FALSE(levels.Contains(7));

    levels.Set(3, std::string("Level01_07")); // already paired with 8
    EXPECT_EQ(levels[3], "Level02_01");
    EXPECT_EQ(levels[8], "Level01_07");
    // Exactly one entry: the two successful calls of Set above logged nothing.
    EXPECT_THAT(
        warnings,
        ElementsAre("TwoWayDictionary failed to set value Level01_07! This value already appears in collection"));
    // Set only changes the partner of a key that is present; it does not add a pair.
    EXPECT_THROW(levels.Set(99, std::string("Level09_09")), std::out_of_range);
}

TEST_F(TwoWayDictionaryTest, RefusesNoneAsAKey) {
    int slot = 3;
    // Pointer keys, because the string and int of the fixture have no null value to refuse.
    TwoWayDictionary<const int*, std::string> bySlot;
    EXPECT_FALSE(bySlot.Add(nullptr, "Level01_04"));
    EXPECT_TRUE(bySlot.Add(&slot, "Level01_04"));
    EXPECT_EQ(bySlot.Count(), 1);
    EXPECT_THAT(warnings, ElementsAre("TwoWayDictionary failed to add values! One or both are null!"));
}

TEST(LimitedQueue, KeepsTheNewestItemsOldestFirst) {
    LimitedQueue<int> queue(5);
    // Seven items into a limit of 5 push out 1 and 2.
    for (int item = 1; item <= 7; ++item) queue.Enqueue(item);
    EXPECT_THAT(queue, ElementsAre(3, 4, 5, 6, 7));
    EXPECT_EQ(queue.Peek(), 3);

    queue.SetLimit(3); // trims at the next enqueue, not before
    EXPECT_EQ(queue.Count(), 5);
    // The five kept items and 8 make six; this single call drops 3, 4 and 5 to get down to the new
    // limit.
    queue.Enqueue(8);
    EXPECT_THAT(queue, ElementsAre(6, 7, 8));
    EXPECT_EQ(queue.Dequeue(), 6);
    EXPECT_THAT(queue, ElementsAre(7, 8));

    // Even with a limit of 0 the item just added stays, so the queue holds one item after an
    // enqueue.
    LimitedQueue<int> none(0);
    none.Enqueue(1);
    none.Enqueue(2);
    EXPECT_THAT(none, ElementsAre(2));
}

TEST(ListExtension, ShufflesSwapsAndWraps) {
    // The fixed seed makes the order repeatable. The check that the shuffled list differs relies
    // on it, as a random shuffle may give back the original order.
    std::mt19937 random(7);
    std::vector<int> empty, one{4}, many{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtension::Shuffle(empty, random);
    ListExtension::Shuffle(one, random);
    ListExtension::Shuffle(empty);
    ListExtension::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_THAT(one, ElementsAre(4));
    std::vector<int> shuffled = many;
    ListExtension::Shuffle(shuffled, random);
    EXPECT_NE(shuffled, many);
    // Sorting shows that the shuffle neither lost nor doubled an item.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);

    ListExtension::Swap(many, 0, 7);
    EXPECT_EQ(many.front(), 8);
    EXPECT_EQ(many.back(), 1);
    // After the swap the list is 8, 2, 3, 4, 5, 6, 7, 1: index -1 wraps to the last item, 8 to
    // index 0 and 10 to index 2.
    EXPECT_EQ(ListExtension::GetIndexWrapped(many, -1), 1);
    EXPECT_EQ(ListExtension::GetIndexWrapped(many, 8), 8);
    EXPECT_EQ(ListExtension::GetIndexWrapped(many, 10), 3);
}

} // namespace
} // namespace game
