#include "game/heroes/air_hero_blow_area.h"

#include "game/heroes/hero_suction.h"
#include "game/heroes/hero_wind.h"

namespace game {

REGISTER_COMPONENT(HeroWindBlowArea);
REGISTER_COMPONENT(HeroSuctionBlowArea);

void AirHeroBlowArea::OnTriggerStayed(engine::Collider& other) {
    if (AirHero* hero = _hero.Get()) hero->EnteredBlowAreaTrigger(other);
}

void HeroWindBlowArea::Init(HeroWind& windHero) { _hero = &windHero; }

void HeroSuctionBlowArea::Init(HeroSuction& sucHero) { _hero = &sucHero; }

} // namespace game
