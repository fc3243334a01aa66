/*
 * Passes the circle's trigger events to the hero set by Init, which does the filtering itself;
 * while the reference yields no hero, the events are dropped.
 */
#include "game/heroes/hero_magnet_effect_area.h"

#include "game/heroes/hero_magnet.h"

namespace game {

REGISTER_COMPONENT(HeroMagnetEffectArea);

void HeroMagnetEffectArea::Init(HeroMagnet& magneticHero) { _hero = &magneticHero; }

void HeroMagnetEffectArea::OnTriggerStayed(engine::Collider& other) {
    if (HeroMagnet* hero = _hero.Get()) hero->EnteredPowerAreaTrigger(other);
}

void HeroMagnetEffectArea::OnTriggerExited(engine::Collider& other) {
    if (HeroMagnet* hero = _hero.Get()) hero->LeftBlowAreaTrigger(other);
}

} // namespace game
