#pragma once
/// The stars collected in the current run, in the order they were collected.
///
/// Every star empties it when a run starts (and when it is destroyed, so also when a level is left); a
/// collected star adds itself. Between a goal and the next start it holds the stars of the last run, which
/// the level result counts:
///
///     const int stars = StarControll::GetCompletedStars();
///
/// It may also hold gifts (an older kind of level object that carries a part); they are never counted.

#include "engine/core/object.h"

#include <optional>
#include <vector>

namespace game {

class InventionStar;

class StarControll {
public:
    StarControll() = delete;

    /// Adds a star, unless it is there already. The list is made when first needed.
    static void AddStar(InventionStar& star);
    /// Starts a new, empty list.
    static void ResetInventionStars();
    /// How many stars (gifts not counted) the list holds; 0 when there is none.
    static int GetCompletedStars();
    /// Takes the last gift off the list and out of the part registry, and destroys its object. Nothing
    /// when the list holds no gift.
    static void DeleteGift();

    /// The list itself, or null before it was first made.
    static const std::vector<engine::Ref<InventionStar>>* InventionStars();

private:
    static std::vector<engine::Ref<InventionStar>>& List();

    // None until the first star is added or the list is reset: "never made" reads as 0 stars, like "empty".
    static inline std::optional<std::vector<engine::Ref<InventionStar>>> inventionStars;
};

} // namespace game
