/*
 * Keeps the hero passed to `Init` and offers it to the base class as `Owner`.
 */
#include "game/heroes/hero_suction_blow_area.h"

#include "game/heroes/hero_suction.h"

namespace game {

REGISTER_COMPONENT(HeroSuctionBlowArea);

void HeroSuctionBlowArea::Init(HeroSuction& sucHero) { _sucHero = &sucHero; }

AirHero* HeroSuctionBlowArea::Owner() const { return _sucHero.Get(); }

} // namespace game
