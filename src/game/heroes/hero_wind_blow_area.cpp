/*
 * Keeps the hero passed to `Init` and offers it to the base class as `Owner`.
 */
#include "game/heroes/hero_wind_blow_area.h"

#include "game/heroes/hero_wind.h"

namespace game {

REGISTER_COMPONENT(HeroWindBlowArea);

void HeroWindBlowArea::Init(HeroWind& windHero) { _windHero = &windHero; }

AirHero* HeroWindBlowArea::Owner() const { return _windHero.Get(); }

} // namespace game
