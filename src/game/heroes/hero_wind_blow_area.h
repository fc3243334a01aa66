#pragma once
/// The wind hero's area ("Trigger/WindHeroBlowArea"): hands what stays inside it to the hero it was
/// given with `Init`.

#include "engine/core/object.h"
#include "game/heroes/air_hero_blow_area.h"

namespace game {

class HeroWind;

class HeroWindBlowArea : public AirHeroBlowArea {
public:
    void Init(HeroWind& windHero);

private:
    AirHero* Owner() const override;
    engine::Ref<HeroWind> _windHero;
};

} // namespace game
