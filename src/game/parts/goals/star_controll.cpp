/*
 * Keeps one list of stars for the whole game in static storage, so no instance is needed. Entries
 * are references that may have gone empty, so counting and gift removal test each one before using
 * it. IsStar tells real stars from gifts, which share the list.
 */
#include "game/parts/goals/star_controll.h"

#include "engine/scene/scene_object.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/goals/invention_star.h"

#include <algorithm>
#include <optional>

namespace game {
std::vector<engine::Ref<InventionStar>>& StarControll::List() {
    if (!inventionStars) inventionStars.emplace();
    return *inventionStars;
}

const std::vector<engine::Ref<InventionStar>>* StarControll::InventionStars() {
    return inventionStars ? &*inventionStars : nullptr;
}

void StarControll::AddStar(InventionStar& star) {
    std::vector<engine::Ref<InventionStar>>& list = List();
    // Compares identity, so the same star reported twice is counted once.
    const auto same = [&star](const engine::Ref<InventionStar>& entry) { return entry.Get() == &star; };
    if (std::none_of(list.begin(), list.end(), same)) list.emplace_back(star);
}

void StarControll::ResetInventionStars() { inventionStars.emplace(); }

int StarControll::GetCompletedStars() {
    if (!inventionStars) return 0;
    return int(std::count_if(inventionStars->begin(), inventionStars->end(),
                             [](const engine::Ref<InventionStar>& star) { return star && star->IsStar(); }));
}

void StarControll::DeleteGift() {
    if (!inventionStars) return;
    std::vector<engine::Ref<InventionStar>>& list = *inventionStars;
    // Searching from the back finds the gift added last.
    const auto last = std::find_if(list.rbegin(), list.rend(),
                                   [](const engine::Ref<InventionStar>& star) { return star && !star->IsStar(); });
    if (last == list.rend()) return;
    engine::SceneObject& gift = (*last)->object();
    // A reverse iterator's base lies one element further on, hence the std::next: in {star, gift,
    // star} it yields index 1, the gift. The erase invalidates `last`, so the object was fetched
    // beforehand.
    list.erase(std::next(last).base());
    InventionController::UnmapInventionPart(&gift);
    if (InventionPart* part = gift.GetComponent<InventionPart>()) {
        std::vector<engine::Ref<InventionPart>>& parts = InventionController::InventionParts();
        std::erase_if(parts, [part](const engine::Ref<InventionPart>& entry) { return entry.Get() == part; });
    }
    // Comes last, since both registry removals above still use the object.
    engine::SceneObject::Destroy(&gift);
}

} // namespace game
