/*
 * Fills the star meter when the component starts: it reads the chapter's collected and possible
 * stars, sets the slider, hides the markers of gifts already given and writes the count.
 */
#include "game/progress/map_staro_meter.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/progress/game_map.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/progress/star_meter_slider.h"

#include <algorithm>

namespace game {

void MapStaroMeter::Describe(engine::Fields& fields) {
    fields("gifts", gifts)("starometerSlider", starometerSlider)("starCountText", starCountText);
}

void MapStaroMeter::SetupMeter() {
    int collected = 0, possible = 0;
    ProgressManager::GetChapterStarsCollectedStatistics(GameMap::GetMapID(), collected, possible);
    // The slider receives the star count itself, not a fraction of the possible stars.
    if (starometerSlider) starometerSlider->SetValue(float(collected));
    // A chapter may hold more gifts than it has markers: stop at the last one.
    const int given = std::min(collected / MapDatabase::nrofStarsNeededForGift, int(gifts.size()));
    // With 27 stars and 4 markers `given` is 2, so markers 0 and 1 go. Markers are only hidden
    // here, not shown again.
    for (int i = 0; i < given; ++i)
        if (gifts[i]) gifts[i]->SetActive(false);
    const std::string text = std::to_string(collected) + "/" + std::to_string(possible);
    for (const engine::Ref<engine::TextMesh>& mesh : starCountText)
        if (mesh) mesh->text = text;
}

REGISTER_COMPONENT(MapStaroMeter);

} // namespace game
