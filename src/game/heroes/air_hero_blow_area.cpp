#include "game/heroes/air_hero_blow_area.h"

#include "game/heroes/hero_suction.h"
#include "game/heroes/hero_wind.h"

namespace game {

REGISTER_COMPONENT(HeroWindBlowArea);
REGISTER_COMPONENT(HeroSuctionBlowArea);

void AirHeroBlowArea::OnTriggerStayed(engine::Collider& other) {
    if (AirHero* hero = Owner()) hero->EnteredBlowAreaTrigger(other);
}

void HeroWindBlowArea::Init(HeroWind& windHero) { _windHero = &windHero; }

AirHero* HeroWindBlowArea::Owner() const { return _windHero.Get(); }

void HeroSuctionBlowArea::Init(HeroSuction& sucHero) { _sucHero = &sucHero; }

AirHero* HeroSuctionBlowArea::Owner() const { return _sucHero.Get(); }

} // namespace game
