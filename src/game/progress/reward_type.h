#pragma once

namespace game {

/// What a `ChapterRewardText` celebrates. Values are fixed: templates give them by number.
enum class RewardType { Rocket = 0, Fish = 1, Background = 2, Crown = 3, Chapter = 4, ChapterComplete = 5 };

} // namespace game
