#pragma once
/// The relay on an air hero's area ("ColliderBeam"): every collider that stays inside the area goes to
/// the hero, once per physics step. `HeroWindBlowArea` and `HeroSuctionBlowArea` are its two kinds, one
/// for each hero's area template.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class AirHero;
class HeroSuction;
class HeroWind;

class AirHeroBlowArea : public engine::Component {
public:
    void OnTriggerStayed(engine::Collider& other) override;

protected:
    engine::Ref<AirHero> _hero;
};

class HeroWindBlowArea : public AirHeroBlowArea {
public:
    void Init(HeroWind& windHero);
};

class HeroSuctionBlowArea : public AirHeroBlowArea {
public:
    void Init(HeroSuction& sucHero);
};

} // namespace game
