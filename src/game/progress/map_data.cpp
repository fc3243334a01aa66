/*
 * Binds a chapter record's fields to named keys and answers by a linear search whether a level is
 * in the gift list; an empty list gives false.
 */
#include "game/progress/map_data.h"

#include <algorithm>

namespace game {

void MapData::Describe(engine::Fields& fields) {
    fields("name", name)("id", id)("levelCount", levelCount)("cogwright", cogwright)("chapterReward", chapterReward)(
        "unlockWithChapterReward", unlockWithChapterReward)("levelsContainingGift", levelsContainingGift)(
        "giftsAtEvery10Stars", giftsAtEvery10Stars);
}

bool MapData::LevelContainsGift(int level) const {
    return std::find(levelsContainingGift.begin(), levelsContainingGift.end(), level) != levelsContainingGift.end();
}

} // namespace game
