/*
 * Forwards each collider staying in the area to its hero, if there is one.
 */
#include "game/heroes/air_hero_blow_area.h"

#include "game/heroes/air_hero.h"

namespace game {

void AirHeroBlowArea::OnTriggerStayed(engine::Collider& other) {
    if (AirHero* hero = Owner()) hero->EnteredBlowAreaTrigger(other);
}

} // namespace game
