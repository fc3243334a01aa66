#pragma once
/// The suction hero's area ("Trigger/SuctionHeroBlowArea"): hands what stays inside it to the hero it was
/// given with `Init`.

#include "engine/core/object.h"
#include "game/heroes/air_hero_blow_area.h"

namespace game {

class HeroSuction;

class HeroSuctionBlowArea : public AirHeroBlowArea {
public:
    void Init(HeroSuction& sucHero);

private:
    AirHero* Owner() const override;
    engine::Ref<HeroSuction> _sucHero;
};

} // namespace game
