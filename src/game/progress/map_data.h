#pragma once
/// One chapter of the story, as its author wrote it in the chapter catalogue.

#include "engine/scene/fields.h"

#include <string>
#include <vector>

namespace game {

struct MapData : engine::Describable {
    /// "Map" and the id ("Map3"); also the name of the chapter's map scene.
    std::string name;
    /// Chapter ids run 1, 2, 3 ... without gaps.
    int id = 0;
    /// Levels are numbered 1 to `levelCount`.
    int levelCount = 0;
    /// The hero template under "Parts/" that the chapter's first level introduces.
    std::string cogwright;
    /// The part given for completing the chapter; its icon is "PartIcons/" and this name.
    std::string chapterReward;
    /// Further parts given with the chapter reward.
    std::vector<std::string> unlockWithChapterReward;
    /// Levels that carried a gift in the older release, for importing its progress.
    std::vector<int> levelsContainingGift;
    /// The star gifts: entry k is given at 10 (k + 1) stars of the chapter.
    std::vector<std::string> giftsAtEvery10Stars;

    void Describe(engine::Fields& fields) override;

    bool LevelContainsGift(int level) const;
};

} // namespace game
